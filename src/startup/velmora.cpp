#include "app/scene/control.h"
#include "app/system/system_update.h"
#include "startup/startup.h"

namespace {

// Quitting ends the program from inside a frame by unwinding through here.
struct TReleaseOnExit {
  ~TReleaseOnExit() { ReleaseProgramObjects(); }
};

}  // namespace

void RunVelmora() {
  const TReleaseOnExit release;
  StartPlatform();
  MakeProgramObjects();
  RegisterTunables();
  SaveOnQuitHook = [] { SaveOnQuit(); };
  InitSequence();
}

#include "platform/core/failure.h"
#include "startup/startup.h"

// The game takes no command-line options.
int main() {
  return RunProgram(RunVelmora);
}

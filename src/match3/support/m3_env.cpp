#include "match3/support/m3_env.h"

#include <chrono>
#include <cstdio>

#include "match3/support/m3_canvas.h"
#include "platform/random.h"

namespace {

int MilliSecsSince(std::chrono::steady_clock::time_point start) {
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// The board's own world when no other is installed: real clocks from the first call, a delta
// of one frame, a generator seeded from the clock, no pointer and no keys, console lines on
// standard output and no picture.
class TM3StandaloneEnv : public TM3Env {
 public:
  TM3StandaloneEnv() : start_(std::chrono::steady_clock::now()) {}
  int AppMilliSecs() override { return MilliSecsSince(start_); }
  int SystemMilliSecs() override { return MilliSecsSince(start_); }
  float Delta() override { return 1; }
  int Rand(int a, int b) override { return ::Rand(a, b); }
  float Rnd(float a, float b) override { return ::Rnd(a, b); }
  float MouseX() override { return -1000; }
  float MouseY() override { return -1000; }
  int MouseLeftPressed() override { return 0; }
  int MouseRightPressed() override { return 0; }
  bool MouseLeftHolded() override { return false; }
  void MouseClear() override {}
  bool CheatsMode() override { return false; }
  int KeyHit(M3Key) override { return 0; }
  void Print(const String& line) override { std::printf("%s\n", line.ToUtf8().c_str()); }
  void MessageBox(const String& text) override { Print(text); }
  int GraphicsWidth() override { return 1024; }
  int GraphicsHeight() override { return 768; }
  void PlayCue(M3Cue) override {}
  String DataFolder() override { return ""; }
  TM3Canvas& Canvas() override { return canvas_; }

 private:
  std::chrono::steady_clock::time_point start_;
  TM3NullCanvas canvas_;
};

TM3Env* installed = nullptr;

}  // namespace

TM3Env& M3Env() {
  if (installed) return *installed;
  static TM3StandaloneEnv standalone;
  return standalone;
}

TM3Env* SetM3Env(TM3Env* env) {
  TM3Env* previous = installed;
  installed = env;
  return previous;
}

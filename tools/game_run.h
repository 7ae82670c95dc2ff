#pragma once
// What the tools that run the whole game under the real clock share: the processor and memory
// readings, the OpenGL back end with a meter, and the home folder they start from.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/graphics/draw_backend.h"
#include "platform/graphics/pixmap.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace game_run {

using Wall = std::chrono::steady_clock;

/// The calling thread's processor time in seconds.
inline double ThreadCpu() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
inline double StatusMiB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::atof(line.c_str() + prefix.size()) / 1024.0;
  }
  return 0;
}

/// The OpenGL back end with a meter: it counts the batches of each frame and the main
/// thread's processor and wall time spent inside the back end.
class TMeteredBackend : public TDrawBackend {
 public:
  explicit TMeteredBackend(std::unique_ptr<TDrawBackend> inner) : inner_(std::move(inner)) {}

  double cpuInside = 0;
  int batches = 0;
  int presents = 0;
  Wall::time_point firstPresent{};
  Wall::time_point lastPresentEnd{};

  bool OpenMode(int width, int height, bool fullScreen, int& outWidth, int& outHeight,
                String& cause) override {
    // Full screen is the benchmark's screen: a window of 1366 × 768, since the offscreen
    // driver's own display is smaller.
    if (fullScreen) {
      width = 1366;
      height = 768;
    }
    const bool opened = inner_->OpenMode(width, height, false, outWidth, outHeight, cause);
    std::fprintf(stderr, "graphics mode %d x %d asked, %d x %d opened\n", width, height, outWidth,
                 outHeight);
    return opened;
  }
  void CloseMode() override { inner_->CloseMode(); }
  void SetTitle(const String& title) override { inner_->SetTitle(title); }
  void Clear(const gfx::TPixelRect& area, float red, float green, float blue) override {
    const double start = ThreadCpu();
    inner_->Clear(area, red, green, blue);
    cpuInside += ThreadCpu() - start;
  }
  void DrawQuads(gfx::TPageSet& pages, const gfx::TVertex* vertices, int quads,
                 const gfx::TPixelRect& clip, bool shade) override {
    const double start = ThreadCpu();
    ++batches;
    inner_->DrawQuads(pages, vertices, quads, clip, shade);
    cpuInside += ThreadCpu() - start;
  }
  void FitPages(gfx::TPageSet& pages) override {
    const double start = ThreadCpu();
    inner_->FitPages(pages);
    cpuInside += ThreadCpu() - start;
  }
  void UploadPages(gfx::TPageSet& pages) override {
    const double start = ThreadCpu();
    inner_->UploadPages(pages);
    cpuInside += ThreadCpu() - start;
  }
  void Present() override {
    const double start = ThreadCpu();
    // One pixel read back waits until the frame has really been drawn, so that the software
    // renderer's work lands in the frame that caused it.
    TPixmap pixel(1, 1);
    inner_->ReadPixels({0, 0, 1, 1}, pixel);
    inner_->Present();
    cpuInside += ThreadCpu() - start;
    lastPresentEnd = Wall::now();
    if (presents++ == 0) firstPresent = lastPresentEnd;
  }
  bool ReadPixels(const gfx::TPixelRect& area, TPixmap& out) override {
    return inner_->ReadPixels(area, out);
  }
  bool WantsQuads() const override { return inner_->WantsQuads(); }
  void PumpEvents() override {
    const double start = ThreadCpu();
    inner_->PumpEvents();
    cpuInside += ThreadCpu() - start;
  }
  void WarpPointer(int x, int y) override { inner_->WarpPointer(x, y); }
  void SetPointerVisible(bool visible) override { inner_->SetPointerVisible(visible); }
  bool DesktopSize(int& width, int& height) override {
    // The benchmark's screen, whatever the display says.
    width = 1366;
    height = 768;
    return true;
  }

 private:
  std::unique_ptr<TDrawBackend> inner_;
};

/// A click a tool's script asks for: the pointer moves at once, the button goes down three
/// frames later and up two frames after that, so the game sees a hover, a press and a release.
class TScriptedClick {
 public:
  void Start(TRig& rig, int x, int y, int frame) {
    at_ = frame;
    rig.MovePointer(x, y);
  }
  /// Presses and releases on their frames; true on the frame the click ends.
  bool Step(TRig& rig, int frame) {
    if (at_ < 0) return false;
    if (frame == at_ + 3) rig.PressButton();
    if (frame != at_ + 5) return false;
    rig.ReleaseButton();
    at_ = -1;
    return true;
  }
  bool Pending() const { return at_ >= 0; }

 private:
  int at_ = -1;
};

/// Writes the home folder of a player called TESTER who has just been made: full screen (which
/// the meter opens as a 1366 × 768 window), no sound or music, no tips.
inline void WriteTesterHome(TempFolder& home) {
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt",
             "SoundVolume = 0.0\nMusicVolume = 0.0\nFullScreen = 1\nMusicOn = 0\nSoundOn = 0\n"
             "TutorialOn = 0\n");
  home.Write("Library/Preferences/.Velmora/Profiles/Profiles.txt",
             "CurrProfile = \"84-69-83-84-69-82\"\nProfile{\n\tName = \"TESTER\"\n}\n");
  home.Write("Library/Preferences/.Velmora/Profiles/84-69-83-84-69-82.txt",
             "Data{\n\tName = \"TESTER\"\n}\n");
}

}  // namespace game_run

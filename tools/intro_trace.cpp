// The intro's frame trace: the real game with its shipped data runs from its start-up on
// OpenGL (offscreen without a display, or in the X window of $DISPLAY) at 1366 × 768 under the
// real clock. A script waits at the main menu, clicks Play, waits a while with the pace window
// shown, picks the relaxed pace and watches the whole intro into the first level. It prints:
//
//   - the worst whole frames (wall time from the end of one frame to the shown next one, the
//     pacing wait left out) from the click on the pace to the intro's first scene, and around
//     each scene change (from 40 frames before the new scene to 40 after it);
//   - the worst frame inside each scene away from its changes, and the share of the intro's
//     frames over 16.7 ms;
//   - the resident memory (and the pool's decoded pixmaps) at the main menu, with the pace
//     window up just before the click, in the intro's last frame and once the first level
//     stands.
//
//   velmora_intro_trace [--skip-after-scene N] [--frames-out FILE]
//
// With --skip-after-scene the skip button is pressed once scene N shows, and the memory is
// read again once the level stands. --frames-out writes every frame: its number, the scene
// shown, the whole frame in ms. It is a tool: it prints what it measured and judges nothing.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "game_run.h"
#include "level/screen/main_game.h"
#include "platform/graphics/decode_pool.h"
#include "platform/graphics/draw_backend.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "story/scenes/intro_outro.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

using game_run::StatusMiB;
using game_run::TMeteredBackend;
using game_run::Wall;

double PoolMiB() {
  return static_cast<double>(DecodedPixmapBytes()) / (1024.0 * 1024.0);
}

struct TFrame {
  int scene = 0;  // 0 before the intro's first scene, -1 after its last
  double ms = 0;
};

struct TMemory {
  const char* where;
  double rss = 0;
  double pool = 0;
};

class TTrace {
 public:
  TTrace(TMeteredBackend& meter, int skipAfter) : meter_(meter), skipAfter_(skipAfter) {}
  void OnFrame(TRig& rig, int frame);
  void Print(const char* framesOut) const;

 private:
  enum class Step { Loading, Menu, ToPick, Pick, Intro, Level, Done };
  void Remember(const char* where) { memory_.push_back({where, StatusMiB("VmRSS"), PoolMiB()}); }

  TMeteredBackend& meter_;
  int skipAfter_;
  Step step_ = Step::Loading;
  int stepFrame_ = 0;
  bool marked_ = false;
  Wall::time_point wallMark_{};
  game_run::TScriptedClick click_;
  bool tracing_ = false;
  bool skipped_ = false;
  std::vector<TFrame> frames_;
  std::vector<TMemory> memory_;
};

int SceneShown() {
  if (!Intro || !Control::CurrScreen || Control::CurrScreen != Intro) return 0;
  return Intro->TextNumber;
}

void TTrace::OnFrame(TRig& rig, int frame) {
  if (marked_ && tracing_) {
    const double ms =
        std::chrono::duration<double>(meter_.lastPresentEnd - wallMark_).count() * 1e3;
    int scene = SceneShown();
    // Once the intro has shown, what is not its scene is the way out to the level.
    if (scene == 0 && (step_ == Step::Intro || step_ == Step::Level || step_ == Step::Done)) {
      scene = -1;
    }
    frames_.push_back({scene, ms});
  }
  // From the release on, the frames are the entry's.
  if (click_.Step(rig, frame) && step_ == Step::Pick) tracing_ = true;
  const int since = frame - stepFrame_;
  const auto next = [&](Step step) {
    step_ = step;
    stepFrame_ = frame;
  };
  const auto top = Control::CurrScreen ? Control::CurrScreen->ShowedPopUps.Last() : nullptr;
  const bool onMenu = Control::CurrScreen && Control::CurrScreen->Name == "MainMenu";
  switch (step_) {
    case Step::Loading:
      if (onMenu) next(Step::Menu);
      break;
    case Step::Menu:
      if (since == 240) {
        Remember("main menu");
        click_.Start(rig, 1258, 700, frame);
        next(Step::ToPick);
      }
      break;
    case Step::ToPick:
      if (top && top->Name == "PickMode") next(Step::Pick);
      break;
    case Step::Pick:
      // The pace window stays up for two seconds, as a player reads it.
      if (since == 120 && !click_.Pending()) {
        Remember("pace window, before the click");
        click_.Start(rig, 648, 326, frame);
      }
      if (SceneShown() > 0) next(Step::Intro);
      break;
    case Step::Intro:
      if (skipAfter_ > 0 && !skipped_ && SceneShown() >= skipAfter_ && since > 60 &&
          Intro->ButtonSkip) {
        skipped_ = true;
        Intro->isSkiping = 1;
      }
      if (SceneShown() > 0 && SceneShown() == Intro->Scenes.Count() && Intro->Fade > 0.9f &&
          Intro->isSceneSwitching != 0 && memory_.size() < 3) {
        Remember("the intro's last frame");
      }
      if (skipped_ && Intro->GlobalFade > 0.9f && memory_.size() < 3) {
        Remember("the intro's last frame (skipped)");
      }
      if (Control::CurrScreen && Control::CurrScreen->Name == "MainGame" && MainGame &&
          MainGame->Level) {
        next(Step::Level);
      }
      break;
    case Step::Level:
      if (since == 300) {
        Remember("first level, 5 s in");
        next(Step::Done);
      }
      break;
    case Step::Done:
      rig.RequestQuit();
      break;
  }
  wallMark_ = Wall::now();
  marked_ = true;
}

void PrintWorst(const char* what, std::vector<double> ms) {
  std::sort(ms.rbegin(), ms.rend());
  std::printf("%-34s", what);
  for (std::size_t i = 0; i < std::min<std::size_t>(3, ms.size()); ++i)
    std::printf(" %7.1f", ms[i]);
  std::printf("\n");
}

void TTrace::Print(const char* framesOut) const {
  if (framesOut) {
    std::ofstream out(framesOut);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      out << i << ' ' << frames_[i].scene << ' ' << frames_[i].ms << '\n';
    }
  }
  std::printf("worst three whole frames, ms:\n");
  // The first frame of each scene, and of the level.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    if (i > 0 && frames_[i].scene != frames_[i - 1].scene) starts.push_back(i);
  }
  std::vector<double> entry;
  for (std::size_t i = 0; i < (starts.empty() ? frames_.size() : starts[0]); ++i) {
    entry.push_back(frames_[i].ms);
  }
  PrintWorst("click to the first scene", entry);
  std::vector<bool> nearChange(frames_.size(), false);
  for (std::size_t s = 1; s < starts.size(); ++s) {
    const std::size_t at = starts[s];
    std::vector<double> around;
    for (std::size_t i = at >= 40 ? at - 40 : 0; i < std::min(frames_.size(), at + 40); ++i) {
      around.push_back(frames_[i].ms);
      nearChange[i] = true;
    }
    char what[64];
    if (frames_[at].scene < 0) {
      std::snprintf(what, sizeof what, "scene %d to the level", frames_[at - 1].scene);
    } else {
      std::snprintf(what, sizeof what, "scene %d to %d", frames_[at - 1].scene, frames_[at].scene);
    }
    PrintWorst(what, around);
  }
  int over = 0, inIntro = 0;
  for (std::size_t s = 0; s < starts.size(); ++s) {
    const int scene = frames_[starts[s]].scene;
    if (scene <= 0) continue;
    std::vector<double> inside;
    for (std::size_t i = starts[s]; i < frames_.size() && frames_[i].scene == scene; ++i) {
      ++inIntro;
      if (frames_[i].ms > 16.7) ++over;
      if (!nearChange[i]) inside.push_back(frames_[i].ms);
    }
    char what[64];
    std::snprintf(what, sizeof what, "inside scene %d", scene);
    PrintWorst(what, inside);
  }
  std::printf("intro frames over 16.7 ms: %d of %d\n", over, inIntro);
  std::printf("resident MiB (decoded pixmaps in the pool, MiB):\n");
  for (const auto& m : memory_) std::printf("  %-34s %7.1f (%5.1f)\n", m.where, m.rss, m.pool);
}

}  // namespace

int main(int argc, char** argv) {
  int skipAfter = 0;
  const char* framesOut = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--skip-after-scene") && i + 1 < argc) {
      skipAfter = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--frames-out") && i + 1 < argc) {
      framesOut = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: velmora_intro_trace [--skip-after-scene N] [--frames-out FILE]\n");
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TempFolder home;
  TEnvGuard env{"HOME", home.Root().string()};
  game_run::WriteTesterHome(home);
  SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
  static TTrace* trace = nullptr;
  TRunOutcome outcome;
  {
    TRig rig({.drawing = TRigOptions::Drawing::None, .steppedClock = false, .maxFrames = 60 * 300});
    auto timed = std::make_unique<TMeteredBackend>(MakeOpenGLDrawBackend());
    trace = new TTrace(*timed, skipAfter);
    UseDrawBackend(std::move(timed));
    outcome = rig.Run(RunVelmora, [](TRig& r, int frame) { trace->OnFrame(r, frame); });
  }
  trace->Print(framesOut);
  std::printf("the run ended after %d frames%s%s\n", outcome.frames,
              outcome.message.IsEmpty() ? "" : ": ", outcome.message.ToUtf8().c_str());
  SetMessageBoxBackend(nullptr);
  delete trace;
  return 0;
}

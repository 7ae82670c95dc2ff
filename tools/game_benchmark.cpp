// The whole-game benchmark: the real game with its shipped data runs from its start-up on
// OpenGL (offscreen without a display, or in the X window of $DISPLAY) at 1366 × 768 under the
// real clock, and a script plays it the way a person would: it waits at the main menu, picks
// Play and the relaxed pace, watches the intro, enters the first level, waits there with the
// board at rest, sets off the shield's bombs again and again, goes to the city map and at the
// end alternates the map and the first level many times. For each scene it prints, over its
// frames:
//
//   - the game's own work a frame: the main thread's processor time from one frame's end to
//     the next one's, less what it spent inside the drawing back end (OpenGL and the window);
//   - the draw calls a frame;
//   - the whole frame, wall time from the end of one frame to the shown next one (the wait
//     that paces the game to 60 frames a second left out).
//
// and, at the scene's end, the resident memory and the process's peak from its start. Once: the
// time from the program's start to its first picture, from the end of the splash to the main
// menu, the peak from the start through the splash and the loading, the peak inside the first
// level, and the memory after each replay of it.
//
//   velmora_game_benchmark [--frames N] [--replays N] [--replay-frames N]
//
// It is a tool: it prints what it measured against the figures to reach and judges nothing.
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/system/settings.h"
#include "framework/input/mouse.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/splash/loading_screen.h"
#include "game_run.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/main_game.h"
#include "map/screen/map_screen.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "platform/core/random.h"
#include "platform/gfx/page_set.h"
#include "platform/graphics/decode_pool.h"
#include "platform/input/input.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "story/scenes/intro_outro.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"
#include "support/unlocked_map.h"

namespace {

using game_run::StatusMiB;
using game_run::ThreadCpu;
using game_run::TMeteredBackend;
using game_run::Wall;

const Wall::time_point kProgramStart = Wall::now();

double Seconds(Wall::time_point from, Wall::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

/// The heap in use, large blocks mapped on their own included.
double HeapMiB() {
  const auto info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct TFrame {
  double gameMs = 0;
  double wholeMs = 0;
  int drawCalls = 0;
};

struct TScene {
  const char* name;
  double gameTarget;
  std::vector<TFrame> frames;
  /// Resident memory, the process's peak from its start and the texture pages in use at the
  /// scene's end.
  double residentMiB = 0;
  double peakMiB = 0;
  int pages = 0;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

bool Current(const char* name) {
  return Control::CurrScreen && Control::CurrScreen->Name == name;
}

bool BoardAtRest() {
  if (!MainGame || !MainGame->Game || !MainGame->Level) return false;
  const auto& game = *MainGame->Game;
  return !game.ChipsAreMoving && game.pairsList.IsEmpty() && FlyObjectsList.IsEmpty() &&
         MainGame->State == 0 && MainGame->Mode == 0 && MainGame->ShowedPopUps.IsEmpty();
}

struct TOptions {
  int frames = 600;
  int replays = 20;
  int replayFrames = 300;
};

/// The script: a sequence of steps, each waiting for its screen, then measuring frames.
class TBench {
 public:
  TBench(const TOptions& options, TMeteredBackend& meter) : options_(options), meter_(meter) {}

  void OnFrame(TRig& rig, int frame);
  void Print() const;

 private:
  enum class Step {
    Splash,
    Loading,
    MenuSettle,
    Menu,
    ToIntro,
    IntroSettle,
    Intro,
    ToLevel,
    LevelSettle,
    LevelRest,
    LevelBombs,
    ToMap,
    MapSettle,
    Map,
    Replay,
    Done
  };
  void Measure(TScene& scene, Step next, int frame);
  void Close(TScene& scene);
  void ClickLayout(TRig& rig, float x, float y, int frame);
  void FireShield(TRig& rig, int frame);
  void EnterFirstLevel();

  TOptions options_;
  TMeteredBackend& meter_;
  Step step_ = Step::Splash;
  int since_ = 0;
  int stepFrame_ = 0;
  // The frame's start: the end of the last frame's script.
  double cpuMark_ = 0;
  double insideMark_ = 0;
  int batchMark_ = 0;
  Wall::time_point wallMark_ = Wall::now();
  bool marked_ = false;
  // A click in progress: the pointer arrives, the button goes down and up on later frames.
  game_run::TScriptedClick click_;

 public:
  TScene menu{"main menu", 0.5, {}};
  TScene intro{"story scene (intro)", 0.5, {}};
  TScene rest{"level at rest (1-1)", 0.5, {}};
  TScene bombs{"level with bombs (1-1)", 1.5, {}};
  TScene map{"city map", 0.5, {}};
  TScene alternating{"map and level, in turn", 0.5, {}};
  double firstPicture = 0;
  double splashEnd = 0;
  double menuShown = 0;
  double peakInLevel = 0;
  double peakAtMenu = 0;
  double rssInLevel = 0;
  int shieldUses = 0;
  std::vector<double> replayRss;
  std::vector<double> replayHeap;
};

// The level screen's layout is 1024 × 768, centred in the 1366-wide screen.
void TBench::ClickLayout(TRig& rig, float x, float y, int frame) {
  click_.Start(rig, static_cast<int>(x + 171.5f), static_cast<int>(y + 0.5f), frame);
}

void TBench::Measure(TScene& scene, Step next, int frame) {
  if (static_cast<int>(scene.frames.size()) >= options_.frames) {
    Close(scene);
    step_ = next;
    stepFrame_ = frame;
  }
}

void TBench::Close(TScene& scene) {
  scene.residentMiB = StatusMiB("VmRSS");
  scene.peakMiB = StatusMiB("VmHWM");
  scene.pages = gfx::Pages().PageCount();
}

void TBench::EnterFirstLevel() {
  Settings::TutorialOn = 0;
  TProfile& player = *CurrProfile;
  player.FLOW_StartNew();
  player.Tips.clear();
  player.CurrStageID = 1;
  player.CurrLevelId = 1;
  player.Mode = 0;
  if (player.Map && !std::dynamic_pointer_cast<TUnlockedMap>(player.Map)) {
    player.Map = std::make_shared<TUnlockedMap>(player.Map);
  }
  SeedRnd(1);
  player.FLOW_PlayFromMap();
}

// The shield sends its five bombs onto random chips; it is charged again at once, as a
// player who collects quickly would have it.
void TBench::FireShield(TRig& rig, int frame) {
  if (!MainGame || !CurrProfile || MainGame->State != 0 || MainGame->Mode != 0) return;
  auto& button = *MainGame->PowerUp[3];
  if (!button.isActivated) {
    CurrProfile->CurrPowerUp[3] = TPowerUpObj::PowerMaxCollect[3];
    button.Activate();
    return;
  }
  const float bx = button.x - static_cast<float>(button.HandleX) + button.w / 2.0f;
  const float by = button.y - static_cast<float>(button.HandleY) + button.h / 2.0f;
  ClickLayout(rig, bx, by, frame);
  ++shieldUses;
}

void TBench::OnFrame(TRig& rig, int frame) {
  // The frame just shown, measured from the end of the last script to its picture.
  if (marked_) {
    TFrame measured;
    const double insideNow = meter_.cpuInside;
    // The picture was shown at the end of the back end's Present; what came after it (the
    // pacing wait) is not the frame's work.
    measured.wholeMs = Seconds(wallMark_, meter_.lastPresentEnd) * 1000.0;
    measured.gameMs = ((ThreadCpu() - cpuMark_) - (insideNow - insideMark_)) * 1000.0;
    measured.drawCalls = meter_.batches - batchMark_;
    TScene* scene = nullptr;
    switch (step_) {
      case Step::Menu:
        scene = &menu;
        break;
      case Step::Intro:
        scene = &intro;
        break;
      case Step::LevelRest:
        scene = &rest;
        break;
      case Step::LevelBombs:
        scene = &bombs;
        break;
      case Step::Map:
        scene = &map;
        break;
      default:
        break;
    }
    if (scene) scene->frames.push_back(measured);
  }
  if (frame == 1) firstPicture = Seconds(kProgramStart, meter_.firstPresent);
  if (frame == 2) rig.GainFocus();
  if (std::getenv("VELMORA_BENCH_TRACE") && (frame % 120 == 0 || step_ <= Step::Loading)) {
    std::fprintf(stderr,
                 "frame %d step %d MiB resident %.1f peak %.1f heap %.1f decoded %.1f pages %d "
                 "screen %s suspended %d calls %d mouse %.0f,%.0f top %s\n",
                 frame, static_cast<int>(step_), StatusMiB("VmRSS"), StatusMiB("VmHWM"), HeapMiB(),
                 static_cast<double>(DecodedPixmapBytes()) / (1024.0 * 1024.0),
                 gfx::Pages().PageCount(),
                 Control::CurrScreen ? Control::CurrScreen->Name.ToUtf8().c_str() : "-",
                 AppSuspended() ? 1 : 0, meter_.batches - batchMark_, mouse->x, mouse->y,
                 Control::CurrScreen && Control::CurrScreen->ShowedPopUps.Last()
                     ? Control::CurrScreen->ShowedPopUps.Last()->Name.ToUtf8().c_str()
                     : "-");
  }
  // The level's own peak: the highest resident reading of its frames.
  if (step_ == Step::LevelSettle || step_ == Step::LevelRest || step_ == Step::LevelBombs) {
    peakInLevel = std::max(peakInLevel, StatusMiB("VmRSS"));
  }
  click_.Step(rig, frame);
  since_ = frame - stepFrame_;
  const auto next = [&](Step step) {
    step_ = step;
    stepFrame_ = frame;
  };
  switch (step_) {
    case Step::Splash:
      if (LoadingScreen && LoadingScreen->ByloStart == 1) {
        splashEnd = Seconds(kProgramStart, Wall::now());
        next(Step::Loading);
      }
      break;
    case Step::Loading:
      if (Current("MainMenu")) {
        menuShown = Seconds(kProgramStart, Wall::now());
        peakAtMenu = StatusMiB("VmHWM");
        next(Step::MenuSettle);
      }
      break;
    case Step::MenuSettle:
      if (since_ >= 120) next(Step::Menu);
      break;
    case Step::Menu:
      Measure(menu, Step::ToIntro, frame);
      break;
    case Step::ToIntro:
      if (!click_.Pending() && since_ % 60 == 0) {
        const auto top = Control::CurrScreen ? Control::CurrScreen->ShowedPopUps.Last() : nullptr;
        if (top && top->Name == "PickMode") {
          click_.Start(rig, 648, 326, frame);
        } else if (!top && Current("MainMenu")) {
          click_.Start(rig, 1258, 700, frame);
        }
      }
      if (Current("Intro")) next(Step::IntroSettle);
      break;
    case Step::IntroSettle:
      if (since_ >= 60) next(Step::Intro);
      break;
    case Step::Intro:
      Measure(intro, Step::ToLevel, frame);
      if (step_ == Step::ToLevel) EnterFirstLevel();
      break;
    case Step::ToLevel:
      if (Current("MainGame") && MainGame->Level) next(Step::LevelSettle);
      if (since_ > 3000) next(Step::Done);
      break;
    case Step::LevelSettle:
      // A window over the board is clicked away; the board then comes to rest.
      if (MainGame->ShowedPopUps.Count() > 0 && !click_.Pending() && since_ % 45 == 0) {
        click_.Start(rig, 683, 600, frame);
      }
      if (since_ >= 180 && BoardAtRest()) next(Step::LevelRest);
      break;
    case Step::LevelRest:
      Measure(rest, Step::LevelBombs, frame);
      break;
    case Step::LevelBombs:
      if (!click_.Pending() && since_ % 40 == 0) FireShield(rig, frame);
      Measure(bombs, Step::ToMap, frame);
      if (step_ == Step::ToMap) {
        rssInLevel = StatusMiB("VmRSS");
        CrossToScreen(MapScreen, nullptr);
      }
      break;
    case Step::ToMap:
      if (Current("MapScreen")) next(Step::MapSettle);
      break;
    case Step::MapSettle:
      if (since_ >= 240) next(Step::Map);
      break;
    case Step::Map:
      Measure(map, Step::Replay, frame);
      break;
    case Step::Replay: {
      // Each replay: into the first level, bombs for a while, back to the map, and the
      // memory read once the map stands again.
      const int round = options_.replayFrames + 180;
      const int at = since_ % round;
      const int index = since_ / round;
      if (index >= options_.replays) {
        Close(alternating);
        next(Step::Done);
        break;
      }
      if (at == 0) EnterFirstLevel();
      if (at > 60 && at < options_.replayFrames && Current("MainGame") && !click_.Pending() &&
          at % 40 == 0) {
        FireShield(rig, frame);
      }
      if (at == options_.replayFrames) CrossToScreen(MapScreen, nullptr);
      if (at == round - 1) {
        replayRss.push_back(StatusMiB("VmRSS"));
        replayHeap.push_back(HeapMiB());
      }
      break;
    }
    case Step::Done:
      rig.RequestQuit();
      break;
  }
  cpuMark_ = ThreadCpu();
  insideMark_ = meter_.cpuInside;
  batchMark_ = meter_.batches;
  wallMark_ = Wall::now();
  marked_ = true;
}

void PrintScene(const TScene& scene) {
  std::vector<double> game, whole, calls;
  for (const auto& f : scene.frames) {
    game.push_back(f.gameMs);
    whole.push_back(f.wholeMs);
    calls.push_back(f.drawCalls);
  }
  std::printf(
      "%-24s %6zu  %7.3f %7.3f (<= %.1f)  %4.0f %4.0f (<= 32)  %7.2f %7.2f (<= 16.7)  %6.1f "
      "%6.1f %3d\n",
      scene.name, scene.frames.size(), Percentile(game, 0.5), Percentile(game, 0.9),
      scene.gameTarget, Percentile(calls, 0.5), Percentile(calls, 1.0), Percentile(whole, 0.5),
      Percentile(whole, 0.99), scene.residentMiB, scene.peakMiB, scene.pages);
}

void TBench::Print() const {
  std::printf("\n%-24s %6s  %-25s  %-19s  %s\n", "scene", "frames", "game ms: median p90",
              "draw calls: med max",
              "whole frame ms: median p99  resident and peak MiB (<= 200), pages");
  for (const auto* scene : {&menu, &map, &intro, &rest, &bombs}) PrintScene(*scene);
  // Loading the level or the map is no frame of a scene: the alternation shows memory alone.
  std::printf("%-24s %6s  %7s %7s %8s  %4s %4s %8s  %7s %7s %10s  %6.1f %6.1f %3d\n",
              alternating.name, "-", "", "", "", "", "", "", "", "", "", alternating.residentMiB,
              alternating.peakMiB, alternating.pages);
  std::printf("\nshield uses in the level with bombs and the replays: %d\n", shieldUses);
  std::printf("start to first picture:          %.3f s (<= 0.3)\n", firstPicture);
  std::printf("start to end of the splash:      %.3f s\n", splashEnd);
  std::printf("end of the splash to main menu:  %.3f s (<= 3)\n", menuShown - splashEnd);
  std::printf("peak memory from the start to the main menu: %.1f MiB (<= 200)\n", peakAtMenu);
  std::printf("peak memory in the first level:  %.1f MiB (<= 200); resident there %.1f MiB\n",
              peakInLevel, rssInLevel);
  if (!replayRss.empty()) {
    std::printf(
        "after each turn of the map and the first level, resident MiB / heap in use MiB:\n");
    for (std::size_t i = 0; i < replayRss.size(); ++i) {
      std::printf("  %2zu: %7.1f / %6.1f\n", i + 1, replayRss[i], replayHeap[i]);
    }
    std::printf("growth from replay 2 to the last: resident %+.1f MiB, heap %+.2f MiB\n",
                replayRss.back() - replayRss[std::min<std::size_t>(1, replayRss.size() - 1)],
                replayHeap.back() - replayHeap[std::min<std::size_t>(1, replayHeap.size() - 1)]);
  }
}

int Number(int argc, char** argv, int& i) {
  return i + 1 < argc ? std::atoi(argv[++i]) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames")) {
      options.frames = std::max(1, Number(argc, argv, i));
    } else if (!std::strcmp(argv[i], "--replays")) {
      options.replays = std::max(0, Number(argc, argv, i));
    } else if (!std::strcmp(argv[i], "--replay-frames")) {
      options.replayFrames = std::max(120, Number(argc, argv, i));
    } else {
      std::fprintf(stderr,
                   "usage: velmora_game_benchmark [--frames N] [--replays N] "
                   "[--replay-frames N]\n");
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The game finds its data beside the executable.
  TempFolder home;
  TEnvGuard env{"HOME", home.Root().string()};
  game_run::WriteTesterHome(home);
  auto boxes = std::make_unique<TRecordedMessageBoxes>();
  auto* shownBoxes = boxes.get();
  SetMessageBoxBackend(std::move(boxes));
  TBench* bench = nullptr;
  TRunOutcome outcome;
  {
    TRig rig(
        {.drawing = TRigOptions::Drawing::None, .steppedClock = false, .maxFrames = 60 * 60 * 30});
    auto metered = std::make_unique<TMeteredBackend>(MakeOpenGLDrawBackend());
    TMeteredBackend& meter = *metered;
    UseDrawBackend(std::move(metered));
    static TBench* made = nullptr;
    made = new TBench(options, meter);
    bench = made;
    outcome = rig.Run(RunVelmora, [](TRig& r, int frame) { made->OnFrame(r, frame); });
  }
  bench->Print();
  std::printf("the run ended after %d frames%s%s\n", outcome.frames,
              outcome.message.IsEmpty() ? "" : ": ", outcome.message.ToUtf8().c_str());
  for (const auto& text : shownBoxes->Texts()) {
    std::printf("message box: %s\n", text.ToUtf8().c_str());
  }
  SetMessageBoxBackend(nullptr);
  delete bench;
  return 0;
}

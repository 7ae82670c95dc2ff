#include "monkey/monkey.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/scene/app_obj.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/scene/screen.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_object.h"
#include "framework/input/mouse.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "frontend/splash/loading_screen.h"
#include "game/bot/level_bot.h"
#include "level/screen/main_game.h"
#include "level/windows/lose_pop_up.h"
#include "level/windows/summary.h"
#include "map/objects/map_object.h"
#include "map/screen/map_buy_button.h"
#include "map/screen/map_buy_window.h"
#include "map/screen/map_screen.h"
#include "platform/core/clock.h"
#include "platform/graphics/image.h"
#include "platform/input/input.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "story/dialogs/dialog_wait_for_click.h"
#include "story/player/dialogs_pop_up.h"
#include "story/raid/war_story.h"
#include "story/scenes/intro_outro.h"
#include "story/tutorial/tip.h"
#include "story/tutorial/tutorial_pop_up.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

constexpr int kWidth = 1366;
constexpr int kHeight = 768;
// A window that takes no input for this long has stopped the game.
constexpr int kStuckMs = 60000;
// A probe presses Escape and clicks the buttons in reach for this many frames; the screen or
// the window on top must change within them.
constexpr int kProbeFrames = 1800;
constexpr const char* kProfiles = "Library/Preferences/.Velmora/Profiles/";
// Levels in each of the five stages.
constexpr int kStageLevels[] = {13, 19, 20, 21, 22};
// Every object of the city, in the order the chapters build them: bought all, the end
// position's Play leads to the outro.
constexpr const char* kAllPurchases =
    "1 3 5 31 6 32 7 9 23 16 17 11 18 27 15 14 19 20 21 24 22 25 82 26 28 81 29 4 30 33 34 35";
// A new city, as a new player's profile holds it: the first chapter, nothing bought. Its fourth
// purchase is a raid's.
constexpr const char* kNewCity =
    "Map{\n\tEtap = 0\n\tObjects = \"514 515 1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 "
    "1011 1012 1013 1014 1015 1016 1017 1018 1019 1020 31 4 11 24 14 9 1021 81 82 83 84\"\n}\n";
// The first-level tips wait on these levels of the first stage; a profile's "Tutorial" lists
// the tips still to come, here every one.
constexpr int kTipLevels[] = {1, 2, 4, 7};
// A guided start that has not reached its place in this many frames lets the monkey loose
// where it is.
constexpr int kGuideFrames = 9000;
// Where the guided starts lead, in the order that the first of them take, turned by the seed.
enum class TGuide { None, Win, Lose, Outro, Raid };
constexpr TGuide kGuides[] = {TGuide::Win, TGuide::Lose, TGuide::Outro, TGuide::Raid};
constexpr int kGuideCount = static_cast<int>(std::size(kGuides));
// Starts 2 to this one are the guided starts that every run takes.
constexpr int kLastFirstGuided = 1 + kGuideCount;

// A stepped clock whose frames last what the monkey says: from 0 to 500 ms.
class TMonkeyClock : public TClock {
 public:
  int MilliSecs() override { return static_cast<int>(ms_); }
  void Delay(int ms) override { ms_ += std::max(0, ms); }
  void OnFlip() override { ms_ += next; }
  bool IsStepped() const override { return true; }
  int next = 16;

 private:
  long long ms_ = 1000;
};

const Key kKeys[] = {Key::Escape, Key::Return, Key::Space, Key::Backspace, Key::Tab,  Key::Left,
                     Key::Right,  Key::Up,     Key::Down,  Key::Pause,     Key::A,    Key::Num1,
                     Key::M,      Key::P,      Key::S,     Key::Delete,    Key::Home, Key::End};

// The window that input goes to: the topmost shown over the current screen, if any.
TPopUp* InputWindow() {
  const auto& screen = Control::CurrScreen;
  if (!screen || screen->ShowedPopUps.IsEmpty()) return nullptr;
  return screen->ShowedPopUps.Last().get();
}

// World places of the enabled nodes under the node: where buttons are likely to be.
void CollectTargets(const TAppObj& node, std::vector<std::pair<int, int>>& out, int depth = 0) {
  if (depth > 8 || out.size() > 400) return;
  for (const auto& child : node.Objects) {
    if (!child || !child->isEnabled) continue;
    int x = static_cast<int>(child->x);
    int y = static_cast<int>(child->y);
    // A picture is aimed at its middle: its handle is at its top-left corner.
    if (const auto* image = dynamic_cast<const TUIImage*>(child.get())) {
      // A button keeps no size of its own: its picture's is the one clicked.
      const float w = image->RectW > 0 ? image->RectW : static_cast<float>(ImageWidth(image->obj));
      const float h = image->RectH > 0 ? image->RectH : static_cast<float>(ImageHeight(image->obj));
      x += static_cast<int>(w * child->ScaleX * 0.5f);
      y += static_cast<int>(h * child->ScaleY * 0.5f);
    }
    if (x > -200 && x < kWidth + 200 && y > -200 && y < kHeight + 200) out.emplace_back(x, y);
    CollectTargets(*child, out, depth + 1);
  }
}

class TMonkey {
 public:
  TMonkey(std::uint64_t seed, long long frames)
      : random_(seed), budget_(frames), firstGuide_(static_cast<int>(seed % kGuideCount)) {}

  TMonkeyReport Run() {
    TempFolder home;
    TEnvGuard env{"HOME", home.Root().string()};
    auto boxes = std::make_unique<TRecordedMessageBoxes>();
    const TRecordedMessageBoxes* seen = boxes.get();
    SetMessageBoxBackend(std::move(boxes));
    // The run lasts its frames, and at least until its first guided starts are through.
    while ((report_.frames < budget_ || report_.starts < kLastFirstGuided) &&
           report_.fault.IsEmpty()) {
      ++report_.starts;
      guide_ = report_.starts > 1 ? Stage(home) : TGuide::None;
      guideFrames_ = 0;
      TRig rig({.drawing = TRigOptions::Drawing::Recorded, .maxFrames = 1 << 30});
      auto clock = std::make_unique<TMonkeyClock>();
      clock_ = clock.get();
      SetClock(std::move(clock));
      quitAsked_ = false;
      probeFrames_ = 0;
      nextProbe_ = 300 + Roll(900);
      // The first start only makes a player: a short one leaves more of a short run to the
      // places that the later starts lead to.
      startFrames_ = report_.starts == 1 ? 300 + Roll(600) : 400 + Roll(3600);
      lockedSince_ = -1;
      calibrated_ = 0;
      plan_.clear();
      hand_ = std::make_unique<TLevelHand>(random_(), 10);
      const auto outcome = rig.Run(RunVelmora, [this](TRig& r, int frame) { Step(r, frame); });
      clock_ = nullptr;
      if (!report_.fault.IsEmpty()) break;
      // The game's own quit buttons and keys end it as the monkey's quit requests do.
      if (outcome.end != TRunOutcome::End::Exited || outcome.status != 0) {
        Fault("the game ended with status " + String::FromInt(outcome.status) + ": " +
              outcome.message);
      }
      if (!seen->Texts().empty()) Fault("a message box opened: " + seen->Texts().front());
    }
    SetMessageBoxBackend(nullptr);
    report_.screensSeen = static_cast<int>(screens_.size());
    report_.seen = screens_;
    return report_;
  }

 private:
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  void Fault(const String& what) {
    if (!report_.fault.IsEmpty()) return;
    String where = Control::CurrScreen ? Control::CurrScreen->Name : String("no screen");
    if (const TPopUp* window = InputWindow()) where += ", window " + window->Name;
    report_.fault = "frame " + String::FromInt(report_.frames) + " (start " +
                    String::FromInt(report_.starts) + ", " + where + "): " + what;
  }

  // The places of the buttons that take input now: those of the window on top, or else the
  // screen's.
  static std::vector<std::pair<int, int>> Targets() {
    std::vector<std::pair<int, int>> targets;
    if (TPopUp* window = InputWindow()) {
      CollectTargets(*window, targets);
    } else if (Control::CurrScreen) {
      CollectTargets(*Control::CurrScreen, targets);
    }
    return targets;
  }

  // Layout coordinates back to pointer pixels, up to `jitter` away from the place.
  std::pair<int, int> Aim(std::pair<int, int> at, int jitter) {
    const float lx = static_cast<float>(at.first + Roll(2 * jitter + 1) - jitter);
    const float ly = static_cast<float>(at.second + Roll(2 * jitter + 1) - jitter);
    return {std::clamp(static_cast<int>((lx - offsetX_) / scaleX_ + 0.5f), 0, kWidth - 1),
            std::clamp(static_cast<int>((ly - offsetY_) / scaleY_ + 0.5f), 0, kHeight - 1)};
  }

  std::pair<int, int> Target() {
    const auto targets = Targets();
    if (!targets.empty() && Roll(4) != 0) {
      return Aim(targets[static_cast<std::size_t>(Roll(static_cast<int>(targets.size())))], 15);
    }
    return {Roll(kWidth), Roll(kHeight)};
  }

  // A probe clicks the buttons in reach in turn, from a random one on, near their middles: a
  // place where one button of many leads elsewhere (the level's menu button among the board's
  // panels and tools) is left within a round of clicks, not only by luck.
  std::pair<int, int> ProbeTarget() {
    const auto targets = Targets();
    if (targets.empty() || Roll(8) == 0) return {Roll(kWidth), Roll(kHeight)};
    const std::size_t turn = static_cast<std::size_t>(probeTurn_++) % targets.size();
    return Aim(targets[turn], 3);
  }

  void Watch(TRig& rig) {
    if (Control::CurrScreen) screens_.insert(Control::CurrScreen->Name.ToUtf8());
    const TPopUp* window = InputWindow();
    if (window) screens_.insert(window->Name.ToUtf8());
    // A tip is no window: the level screen draws it over the board.
    if (Tutorial && Tutorial->CurrTip && Control::CurrScreen == MainGame) {
      screens_.insert(Tutorial->Name.ToUtf8());
    }
    const int now = MilliSecs();
    if (window && window->isLocked) {
      if (lockedSince_ < 0 || lockedWindow_ != window) lockedSince_ = now, lockedWindow_ = window;
      if (now - lockedSince_ > kStuckMs) {
        Fault("the window " + window->Name + " has taken no input for a minute");
        rig.Stop();
      }
    } else {
      lockedSince_ = -1;
    }
  }

  void Step(TRig& rig, int) {
    ++report_.frames;
    Watch(rig);
    // Time goes on while the player waits for a quit, as it does on a real clock: a frame
    // time held at 0 would stand the splash's clock still.
    clock_->next = Roll(100) < 75 ? 16 + Roll(2) : Roll(100) < 70 ? Roll(51) : Roll(501);
    if (quitAsked_) return AwaitQuit(rig);
    // Each start lasts a while, then the player quits: the next start finds what it saved. A
    // guided start's time begins where the guide lets go.
    if (report_.frames >= budget_ && report_.starts >= kLastFirstGuided && guide_ == TGuide::None)
      return Quit(rig);
    if (guide_ == TGuide::None && --startFrames_ <= 0) return Quit(rig);

    if (Calibrating(rig)) return;
    if (guide_ != TGuide::None) return Guide(rig);
    if (probeFrames_ > 0 || --nextProbe_ <= 0) return Probe(rig);
    if (focusFrames_ > 0 && --focusFrames_ == 0) rig.GainFocus();
    if (minimisedFrames_ > 0 && --minimisedFrames_ == 0) rig.Restore();
    if (!plan_.empty()) {
      const TPlanned step = plan_.front();
      plan_.erase(plan_.begin());
      rig.MovePointer(step.x, step.y);
      if (step.button == 1) rig.PressButton();
      if (step.button == -1) rig.ReleaseButton();
      return;
    }

    const int action = Roll(1000);
    if (action < 200) {
      // A click as a hand makes it: over the place, down, held a few frames, up.
      const auto [x, y] = Target();
      plan_.push_back({x, y, 0});
      plan_.push_back({x, y, 1});
      for (int i = Roll(4); i > 0; --i) plan_.push_back({x, y, 0});
      plan_.push_back({x, y, -1});
    } else if (action < 240) {
      const auto [x, y] = Target();
      plan_.push_back({x, y, 1});
      const auto [tx, ty] = Target();
      const int steps = 1 + Roll(12);
      for (int i = 1; i <= steps; ++i)
        plan_.push_back({x + (tx - x) * i / steps, y + (ty - y) * i / steps, 0});
      plan_.push_back({tx, ty, -1});
    } else if (action < 300) {
      const auto [x, y] = Target();
      rig.MovePointer(x, y);
    } else if (action < 325) {
      rig.Tap(kKeys[Roll(static_cast<int>(std::size(kKeys)))]);
    } else if (action < 328) {
      rig.Type("Ab 1");
    } else if (action < 331) {
      rig.Wheel(Roll(5) - 2);
    } else if (action < 334 && focusFrames_ == 0) {
      rig.LoseFocus();
      focusFrames_ = 1 + Roll(120);
    } else if (action < 335 && minimisedFrames_ == 0) {
      rig.Minimise();
      minimisedFrames_ = 1 + Roll(120);
    } else if (action == 999 && Roll(2) == 0) {
      Quit(rig);
    }
  }

  // A quit must end the game within a few seconds of frames once the main loop runs. The
  // splash before it plays its images out and leaves the request to the main loop, so its
  // frames do not count, though a splash that outlasts a minute of game time is a fault. A
  // window or screen that opens forgets the keys held and hit before it, so Alt+F4 is pressed
  // again, Alt too, as a player would.
  void AwaitQuit(TRig& rig) {
    const bool splash =
        LoadingScreen && Control::CurrScreen == LoadingScreen && LoadingScreen->ByloStart == 0;
    if (splash) {
      if (MilliSecs() - quitAskedAt_ > kStuckMs) {
        Fault("the splash did not end within a minute of a quit request");
        rig.Stop();
      }
    } else {
      ++sinceQuit_;
    }
    if (quitByKeys_ && (sinceQuit_ + 1) % 30 == 0) {
      rig.Release(Key::LeftAlt);
      rig.Press(Key::LeftAlt);
      rig.Tap(Key::F4);
    }
    if (sinceQuit_ > 600) {
      Fault(String("a quit request (") + (quitByKeys_ ? "Alt+F4" : "the window's close") +
            ") was not honoured");
      rig.Stop();
    }
  }

  // What the player sees as "where am I": the screen, the window that takes input and how
  // many windows are shown.
  std::tuple<const TScreen*, const TPopUp*, int> Place() const {
    const auto& screen = Control::CurrScreen;
    return {screen.get(), InputWindow(), screen ? screen->ShowedPopUps.Count() : 0};
  }

  // The game must keep taking input: from any place the monkey has led it to, Escape and
  // clicks on the buttons in reach, at ordinary frame times, lead somewhere else (another
  // screen, or a window opened or closed) within kProbeFrames. A place that only time changes
  // (loading, a fade) passes too.
  void Probe(TRig& rig) {
    clock_->next = 16;
    if (probeFrames_ == 0) {
      if (focusFrames_ > 0) rig.GainFocus(), focusFrames_ = 0;
      if (minimisedFrames_ > 0) rig.Restore(), minimisedFrames_ = 0;
      rig.ReleaseButton();
      plan_.clear();
      probeFrom_ = Place();
      probeFrames_ = 1;
      probeTurn_ = Roll(1000);
      return;
    }
    if (Place() != probeFrom_) {
      ++report_.probes;
      probeFrames_ = 0;
      nextProbe_ = 600 + Roll(1500);
      return;
    }
    if (++probeFrames_ > kProbeFrames) {
      String shown;
      if (Control::CurrScreen) {
        for (const auto& window : Control::CurrScreen->ShowedPopUps) {
          shown += " " + window->Name + (window->isLocked ? " (locked)" : "");
        }
      }
      if (MainGame && Control::CurrScreen == MainGame) {
        shown += "; level state " + String::FromInt(MainGame->State) + ", mode " +
                 String::FromInt(MainGame->Mode);
      }
      const auto targets = Targets();
      Fault("the game stopped taking input: " + String::FromInt(kProbeFrames) +
            " frames of Escape and clicks on its buttons changed neither screen nor window" +
            " (windows shown:" + shown + "; " + String::FromInt(static_cast<int>(targets.size())) +
            " buttons in reach)");
      rig.Stop();
    }
    // A click takes three frames: over the place, down, up; Escape now and then.
    const int phase = probeFrames_ % 8;
    if (phase == 0 && Roll(4) == 0) {
      rig.Tap(Key::Escape);
    } else if (phase == 1) {
      const auto [x, y] = ProbeTarget();
      rig.MovePointer(x, y);
    } else if (phase == 2) {
      rig.PressButton();
    } else if (phase == 4) {
      rig.ReleaseButton();
    }
  }

  // Between starts the monkey sometimes moves the saved game on, as a player who kept playing
  // would find it: on the city map with money to spend, at another level of the campaign, or at
  // its end. Some starts are guided: the monkey plays a level to its win (the summary, and the
  // tips of a first-stage level whose tips are made new again), waits in a timed level until
  // its time runs out (the lost-level window), goes from the end position with the whole city
  // bought to the outro, or buys a new city's first chapter to its raid, and is let loose once
  // there. Only the current profile's file changes, line by line, so everything else the game
  // saved stays as it wrote it.
  TGuide Stage(const TempFolder& home) {
    // The first starts after the first take the guided ways, in an order that turns with the
    // seed, then the map, a level and the end in turn, so that every run sees them, not by
    // chance; later starts pick at random.
    const int turns[] = {50, 80, 95};
    TGuide guide = TGuide::None;
    int pick = 0;
    if (report_.starts <= kLastFirstGuided) {
      guide = kGuides[(report_.starts - 2 + firstGuide_) % kGuideCount];
    } else if (report_.starts <= kLastFirstGuided + 3) {
      pick = turns[report_.starts - kLastFirstGuided - 1];
    } else {
      pick = Roll(100);
      if (pick >= 88) guide = kGuides[Roll(kGuideCount)];
    }
    if (guide == TGuide::None && pick < 35) return guide;
    std::string list = home.Read(std::string(kProfiles) + "Profiles.txt");
    std::smatch found;
    if (!std::regex_search(list, found, std::regex("CurrProfile = \"([0-9-]+)\""))) {
      // Every profile deleted, or none made yet: a player named MONKEY with a new city.
      list = "CurrProfile = \"77-79-78-75-69-89\"\nProfile{\n\tName = \"MONKEY\"\n}\n";
      home.Write(std::string(kProfiles) + "Profiles.txt", list);
      home.Write(
          std::string(kProfiles) + "77-79-78-75-69-89.txt",
          std::string("Data{\n\tName = \"MONKEY\"\n\tLevel = 1\n\tStage = 1\n}\n") + kNewCity);
      std::regex_search(list, found, std::regex("CurrProfile = \"([0-9-]+)\""));
    }
    const std::string name = std::string(kProfiles) + found[1].str() + ".txt";
    std::string file = home.Read(name);
    if (file.find("Data{") == std::string::npos) return TGuide::None;
    auto set = [&file](const std::string& key, const std::string& value) {
      const std::regex line("\t" + key + " = [^\n]*\n");
      const std::string wanted = "\t" + key + " = " + value + "\n";
      if (std::regex_search(file, line)) {
        file = std::regex_replace(file, line, wanted, std::regex_constants::format_first_only);
      } else {
        file.insert(file.find("Data{") + 6, wanted);
      }
    };
    auto level = [&set](int stage, int at) {
      set("CurrScreen", "\"MainGame\"");
      set("Stage", std::to_string(stage));
      set("Level", std::to_string(at));
    };
    if (guide == TGuide::Win) {
      // The relaxed pace, so that the hand's win is never cut short by the clock.
      level(1, kTipLevels[Roll(4)]);
      set("Mode", "0");
      set("Tutorial", "\"1 2 3 4 5 6 7 8 9 10 11 12 13 14\"");
      // The options may have turned the tips off.
      const std::string settings = "Library/Preferences/.Velmora/Data/Settings.txt";
      const std::string kept = home.Read(settings);
      if (!kept.empty())
        home.Write(settings,
                   std::regex_replace(kept, std::regex("TutorialOn = [^\n]*"), "TutorialOn = 1"));
    } else if (guide == TGuide::Lose) {
      const int stage = 1 + Roll(5);
      level(stage, 1 + Roll(kStageLevels[stage - 1]));
      set("Mode", "1");
    } else if (guide == TGuide::Raid) {
      // A new city with money to buy it, its story not yet seen: the guide buys the chapter's
      // four objects in turn, through the chapter's and the buildings' dialogs, and the fourth
      // starts its raid. The player stands where a first chapter is bought: past the first
      // level, so that the map's Play leads on to the second.
      set("CurrScreen", "\"MapScreen\"");
      set("Stage", "1");
      set("Level", "2");
      set("Money", "1000000");
      set("BoughtUpgrades", "\"\"");
      set("Dialogs", "\"\"");
      const std::regex map("Map\\{[^}]*\\}\n?");
      file =
          std::regex_search(file, map) ? std::regex_replace(file, map, kNewCity) : file + kNewCity;
    } else if (guide == TGuide::Outro) {
      set("CurrScreen", "\"MapScreen\"");
      set("Stage", "5");
      set("Level", "23");
      set("BoughtUpgrades", std::string("\"") + kAllPurchases + " \"");
    } else if (pick < 70) {
      // Most often the map: its slots, purchases, raids, build and chapter dialogs.
      set("CurrScreen", "\"MapScreen\"");
      set("Money", "1000000");
    } else if (pick < 88) {
      const int stage = 1 + Roll(5);
      level(stage, 1 + Roll(kStageLevels[stage - 1]));
    } else {
      set("CurrScreen", "\"MapScreen\"");
      set("Stage", "5");
      set("Level", "23");
    }
    home.Write(name, file);
    return guide;
  }

  // A guided start: from the main menu to its place with clicks on the buttons that lead
  // there, the windows on the way clicked through, the level played by the hand or left to
  // its clock; once the place is reached (or the guide gives up) the monkey is let loose.
  void Guide(TRig& rig) {
    const auto& screen = Control::CurrScreen;
    const TPopUp* window = InputWindow();
    const bool reached = (guide_ == TGuide::Win && window == LevelSummary.get()) ||
                         (guide_ == TGuide::Lose && window == LosePopUp.get()) ||
                         (guide_ == TGuide::Outro && screen == Outro) ||
                         (guide_ == TGuide::Raid && window == WarStory.get());
    if (reached || ++guideFrames_ > kGuideFrames) {
      if (reached) ++report_.guided;
      guide_ = TGuide::None;
      rig.ReleaseButton();
      nextProbe_ = 20 + Roll(150);
      // The first guided starts are let loose a short while, so that a short run takes them all.
      startFrames_ = report_.starts <= kLastFirstGuided ? 200 + Roll(400) : 300 + Roll(1500);
      return;
    }
    clock_->next = 50;
    if (!screen) return;
    if (screen == MainGame && MainGame->Level && !window) {
      if (guide_ == TGuide::Lose) {
        // A player who has walked away from a timed level: long frames, no input.
        clock_->next = 400 + Roll(101);
        return;
      }
      // A tip fully shown is clicked away where it is drawn; otherwise the hand plays.
      const auto tip = Tutorial ? Tutorial->CurrTip : nullptr;
      if (tip && !hand_->Busy()) {
        if (tip->Alpha == 1 && tip->dAlpha == 1) {
          GuideClick(rig, 512, tip->DrawY + tip->Height / 2);
        } else {
          rig.ReleaseButton();
        }
        return;
      }
      clock_->next = 100;
      const TPointerScale pointer{scaleX_, offsetX_, scaleY_, offsetY_};
      hand_->OnFrame(rig, static_cast<int>(report_.frames), pointer);
      return;
    }
    if (window == Dialogs.get()) {
      // A dialog line waits for a click anywhere but on its skip button; one shown whole is
      // clicked at once.
      const auto& dialog = Dialogs->CurrDialog;
      const bool waits = Dialogs->YPer == 0 && dialog &&
                         dynamic_cast<const TDialogWaitForClick*>(dialog->CurrPart.get());
      return GuideClick(rig, 512, 200, waits ? 8 : 24);
    }
    if (window) {
      // Any other window on the way: its buttons in turn.
      if (guideFrames_ % 24 == 0) {
        const auto targets = Targets();
        if (!targets.empty()) {
          const auto at = targets[static_cast<std::size_t>(probeTurn_++) % targets.size()];
          return GuideClick(rig, at.first, at.second);
        }
      }
      return GuideClick(rig, -1, -1);
    }
    if (screen == MainMenu) return GuideClick(rig, MainMenu->ButtonPlay.get());
    if (screen == MapScreen && guide_ == TGuide::Raid) {
      // The city builds in game time: longer frames spend fewer of them on it.
      clock_->next = 100;
      return GuideBuy(rig);
    }
    // The map's Play leads to the level, or at the end with the city bought, to the outro.
    if (screen == MapScreen) return GuideClick(rig, MapScreen->ButtonPlay.get());
    rig.ReleaseButton();
  }

  // On the map, as a player buys: once the city stands still, the first slot that is shown,
  // open and affordable, then the buy window's Buy.
  void GuideBuy(TRig& rig) {
    auto& map = *MapScreen;
    bool still = !map.ThereWillBeDialog && !map.CheckNextChapterDialog &&
                 !map.isSomethingBuildNow() && map.PlayPanel && !map.PlayPanel->isMoving() &&
                 map.BuyWindow;
    for (const auto& slot : map.ButtonMap) {
      if (slot && (slot->dMovePer != 0 || slot->MovePer != 0 || slot->p != slot->dp)) still = false;
    }
    if (!still) return GuideClick(rig, -1, -1);
    const auto& window = *map.BuyWindow;
    if (window.ShowPer == 1 && window.dShowPer == 1 && window.CurrMapObj) {
      return GuideClick(rig, window.BuyButton.get());
    }
    if (window.ShowPer != 0) return GuideClick(rig, -1, -1);
    const int cash = CurrProfile ? CurrProfile->Cash : 0;
    for (const auto& slot : map.ButtonMap) {
      if (!slot || !slot->MapObject || slot->p != 1 || slot->dp != 1) continue;
      if (map.isButtonLocked(*slot) || slot->MapObject->Price > cash) continue;
      return GuideClick(rig, static_cast<int>(slot->x) + 64, static_cast<int>(slot->y) + 48);
    }
    GuideClick(rig, -1, -1);
  }

  // A click of the guide at a layout point, as a hand makes it: the pointer arrives, the
  // button goes down a few frames later and up two after; one every `every` frames. A point of
  // (-1, -1) only finishes the click under way.
  void GuideClick(TRig& rig, int x, int y, int every = 24) {
    const int phase = guideFrames_ % every;
    if (phase == 0 && x >= 0) {
      rig.MovePointer(
          std::clamp(static_cast<int>((x - offsetX_) / scaleX_ + 0.5f), 0, kWidth - 1),
          std::clamp(static_cast<int>((y - offsetY_) / scaleY_ + 0.5f), 0, kHeight - 1));
      guideAimed_ = true;
    } else if (phase == 3 && guideAimed_) {
      rig.PressButton();
    } else if (phase == 5 && guideAimed_) {
      rig.ReleaseButton();
      guideAimed_ = false;
    }
  }

  void GuideClick(TRig& rig, TUIObject* widget) {
    if (!widget || !widget->isActivated || widget->isMoving()) return GuideClick(rig, -1, -1);
    GuideClick(
        rig, static_cast<int>(widget->x - static_cast<float>(widget->HandleX) + widget->w / 2.0f),
        static_cast<int>(widget->y - static_cast<float>(widget->HandleY) + widget->h / 2.0f));
  }

  // Pointer pixels map to layout coordinates by a scale and an offset; two points read back
  // through the game's own mouse give both, at each start once the mouse exists.
  bool Calibrating(TRig& rig) {
    if (calibrated_ >= 3) return false;
    if (!mouse) return true;
    if (calibrated_ == 0) {
      rig.MovePointer(100, 100);
    } else if (calibrated_ == 1) {
      x0_ = mouse->x;
      y0_ = mouse->y;
      rig.MovePointer(900, 700);
    } else {
      scaleX_ = (mouse->x - x0_) / 800.0f;
      scaleY_ = (mouse->y - y0_) / 600.0f;
      if (scaleX_ <= 0 || scaleY_ <= 0) {
        // The mouse does not follow yet: try again.
        calibrated_ = 0;
        return true;
      }
      offsetX_ = x0_ - 100 * scaleX_;
      offsetY_ = y0_ - 100 * scaleY_;
    }
    ++calibrated_;
    return true;
  }

  void Quit(TRig& rig) {
    quitAsked_ = true;
    quitAskedAt_ = MilliSecs();
    sinceQuit_ = 0;
    if (focusFrames_ > 0) rig.GainFocus(), focusFrames_ = 0;
    if (minimisedFrames_ > 0) rig.Restore(), minimisedFrames_ = 0;
    if (!plan_.empty()) rig.ReleaseButton(), plan_.clear();
    quitByKeys_ = Roll(2) != 0;
    if (!quitByKeys_) {
      rig.RequestQuit();
    } else {
      // Alt stays held: the frame must see it down with the F4 hit.
      rig.Press(Key::LeftAlt);
      rig.Tap(Key::F4);
    }
  }

  std::mt19937_64 random_;
  long long budget_;
  int firstGuide_ = 0;
  TGuide guide_ = TGuide::None;
  int guideFrames_ = 0;
  bool guideAimed_ = false;
  std::unique_ptr<TLevelHand> hand_;
  TMonkeyReport report_;
  TMonkeyClock* clock_ = nullptr;
  std::set<std::string> screens_;
  bool quitAsked_ = false;
  bool quitByKeys_ = false;
  int sinceQuit_ = 0;
  int quitAskedAt_ = 0;
  struct TPlanned {
    int x, y, button;  // 1 down, -1 up, 0 only moved
  };
  std::vector<TPlanned> plan_;
  int calibrated_ = 0;
  float scaleX_ = 1, offsetX_ = 0, scaleY_ = 1, offsetY_ = 0;
  float x0_ = 0, y0_ = 0;
  int focusFrames_ = 0;
  int minimisedFrames_ = 0;
  int lockedSince_ = -1;
  const TPopUp* lockedWindow_ = nullptr;
  int probeFrames_ = 0;
  int probeTurn_ = 0;
  int startFrames_ = 0;
  int nextProbe_ = 0;
  std::tuple<const TScreen*, const TPopUp*, int> probeFrom_{};
};

}  // namespace

TMonkeyReport RunMonkey(std::uint64_t seed, long long frames) {
  return TMonkey(seed, frames).Run();
}

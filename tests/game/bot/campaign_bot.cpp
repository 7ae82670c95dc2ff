#include "game/bot/campaign_bot.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <utility>

#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/system/app_clock.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_object.h"
#include "app/widgets/ui_text_button.h"
#include "framework/input/mouse.h"
#include "frontend/menu/credits.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/prof_build_data.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/enter_name.h"
#include "frontend/windows/pick_mode.h"
#include "level/screen/main_game.h"
#include "level/windows/lose_pop_up.h"
#include "level/windows/summary.h"
#include "map/model/map.h"
#include "map/objects/map_object.h"
#include "map/screen/map_buy_button.h"
#include "map/screen/map_buy_window.h"
#include "map/screen/map_screen.h"
#include "match3/game/game.h"
#include "platform/core/random.h"
#include "platform/system/files.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "story/dialog_show/dialog_show.h"
#include "story/dialogs/dialog.h"
#include "story/dialogs/dialog_wait_for_click.h"
#include "story/player/dialogs_pop_up.h"
#include "story/raid/war_story.h"
#include "story/scenes/intro_outro.h"
#include "story/tutorial/tip.h"
#include "story/tutorial/tip_condition.h"
#include "story/tutorial/tutorial_pop_up.h"
#include "support/guards.h"
#include "support/temp_folder.h"

namespace {

// Frames between two looks at a screen without a board: a person takes a moment too.
constexpr int kThink = 15;
// A click: the pointer arrives, the button goes down three frames later and up two after.
constexpr int kPressAfter = 3;
constexpr int kReleaseAfter = 5;
// Five minutes of game time.
constexpr int kStallFrames = 5 * 60 * 60;

// Console lines that tell of a file the game could not read or use.
constexpr const char* kFailureMarks[] = {
    "not loaded", "ERROR",     "cannot",    "Cannot",       "missing",
    "unreadable", "Napotkano", "could not", "No character", "No level to play"};

// The files the game looks for and may lack by design: the marker files beside the program,
// the per-user folder and its files before the first start makes them, the compiled dialogs
// before they are first made, the data folder's other place, the splash pictures past the
// ones shipped, and a screen's own text lines and object file.
bool IsOptionalFile(const std::string& path, const std::string& home) {
  static const std::regex optional(
      "(Cheats|NoSound|Nostory|NoDialogs)\\.txt|Resources/Gfx|_Game/data/Dialogs\\.dat|"
      "_Game/Splash/Splash[0-9]+\\.(png|jpg)|_Game/Local/[A-Z]+/txt/[A-Za-z]+\\.txt|"
      "_Game/Local/[A-Z]+/Data/[A-Za-z]+/Objects\\.txt");
  if (path.rfind(home, 0) == 0) return true;
  return std::regex_match(path, optional);
}

bool Shown(const TAppObj& node) {
  for (const TAppObj* n = &node; n; n = n->Parent) {
    if (!n->isEnabled) return false;
  }
  return node.Alpha > 0;
}

// A widget a person can click: drawn, enabled, awake and not sliding.
bool Clickable(const std::shared_ptr<TUIObject>& widget) {
  return widget && Shown(*widget) && widget->isActivated && widget->isAvailableForClicking &&
         !widget->isMoving();
}

bool Showing(const std::shared_ptr<TPopUp>& window) {
  return window && Control::CurrScreen && Control::CurrScreen->ShowedPopUps.Contains(window);
}

class TCampaign {
 public:
  TCampaign(const TCampaignOptions& options, TRecordedMessageBoxes* boxes)
      : options_(options), boxes_(boxes), hand_(options.seed, options.framesPerMove) {
    hand_.likesBoardPowerUps = true;
    hand_.holdsLastCoins = true;
  }

  void OnFrame(TRig& rig, int frame);
  TCampaignResult result;

 private:
  void Observe(int frame);
  void Decide(TRig& rig, int frame);
  void OnWindow(TRig& rig, int frame, TPopUp& window);
  void OnMap(int frame);
  void OnLevel(TRig& rig, int frame);
  void Stop(const std::string& why);
  /// Clicks the middle of the widget's hit rectangle as the last update placed it.
  bool ClickWidget(int frame, const std::shared_ptr<TUIObject>& widget);
  void ClickAt(int frame, float x, float y);
  void StepClick(TRig& rig, int frame);

  TCampaignOptions options_;
  TRecordedMessageBoxes* boxes_;
  TRig* rig_ = nullptr;
  TLevelHand hand_;
  TPointerCalibration calibration_;
  int clickAt_ = -1;
  // The last frame on which the game moved on (a new screen, window, dialog line, move or
  // purchase), and what it showed then.
  int lastChange_ = 0;
  std::string lastState_;
  int nextLook_ = 0;
  int levelsRecorded_ = 0;
  bool typed_ = false;
  bool playClicked_ = false;
  std::set<const void*> introScenes_, outroScenes_;
  bool raidShowing_ = false;
  float creditsY_ = 0;
  bool creditsSeen_ = false;
  bool creditsAfterGame_ = false;
  std::size_t bought_ = 0;
};

void TCampaign::Stop(const std::string& why) {
  if (!why.empty() && result.stuck.empty()) {
    std::string where = Control::CurrScreen ? Control::CurrScreen->Name.ToUtf8() : "no screen";
    if (Control::CurrScreen && !Control::CurrScreen->ShowedPopUps.IsEmpty())
      where += " under " + Control::CurrScreen->ShowedPopUps.Last()->Name.ToUtf8();
    result.stuck = why + " (on " + where + ", frame " + std::to_string(result.frames) + ")";
  }
  if (CurrProfile) result.cash = CurrProfile->Cash;
  rig_->Stop();
}

void TCampaign::ClickAt(int frame, float x, float y) {
  clickAt_ = frame;
  const auto& pointer = calibration_.Scale();
  rig_->MovePointer(pointer.PixelX(x), pointer.PixelY(y));
}

bool TCampaign::ClickWidget(int frame, const std::shared_ptr<TUIObject>& widget) {
  if (!Clickable(widget)) return false;
  ClickAt(frame, widget->x - static_cast<float>(widget->HandleX) + widget->w / 2.0f,
          widget->y - static_cast<float>(widget->HandleY) + widget->h / 2.0f);
  return true;
}

void TCampaign::StepClick(TRig& rig, int frame) {
  if (frame == clickAt_ + kPressAfter) rig.PressButton();
  if (frame >= clickAt_ + kReleaseAfter) {
    rig.ReleaseButton();
    clickAt_ = -1;
  }
}

// What the frame just drawn shows: dialogs and tips, the scenes of the intro and the outro,
// raids, purchases and the credits.
void TCampaign::Observe(int frame) {
  result.frames = frame;
  // The game's own content, once it has loaded.
  if (result.dialogsInGame.empty()) {
    for (const auto& dialog : DialogsList) {
      result.dialogsInGame.insert(dialog->id);
      result.dialogConditions[dialog->id] = std::to_string(dialog->ShowCondition) + " " +
                                            std::to_string(dialog->ShowConditionData[0]) + " " +
                                            std::to_string(dialog->ShowConditionData[1]);
    }
  }
  if (result.tipsInGame.empty()) {
    for (const auto& tip : TipsList) result.tipsInGame.insert(tip->id);
  }
  if (result.objectsToBuy == 0 && MapScreen) {
    for (const auto& chapter : MapScreen->BuyQueue) {
      for (const int id : chapter) result.objectsToBuy += id != 0 ? 1 : 0;
    }
  }
  if (boxes_ && !boxes_->Texts().empty()) {
    for (const auto& text : boxes_->Texts()) result.messageBoxes.push_back(text.ToUtf8());
    Stop("a message box opened: " + result.messageBoxes.front());
  }
  const auto& screen = Control::CurrScreen;
  if (playClicked_ && result.afterPlay.empty() && screen && screen != MainMenu && screen != Crosser)
    result.afterPlay = screen->Name.ToUtf8();
  if (Showing(Dialogs) && Dialogs->CurrDialog) result.dialogsSeen.insert(Dialogs->CurrDialog->id);
  if (Tutorial && Tutorial->CurrTip) result.tipsSeen.insert(Tutorial->CurrTip->id);
  if (screen && screen == Intro && Intro->CurrScene) introScenes_.insert(Intro->CurrScene.get());
  if (screen && screen == Outro && Outro->CurrScene) outroScenes_.insert(Outro->CurrScene.get());
  result.introScenes = static_cast<int>(introScenes_.size());
  result.outroScenes = static_cast<int>(outroScenes_.size());
  const bool raid = Showing(WarStory);
  if (raid && !raidShowing_) ++result.raids;
  raidShowing_ = raid;
  if (screen && screen == Credits) {
    if (Credits->WasTheGameEnd == 1) creditsAfterGame_ = true;
    // The roll starts again from the bottom once its last line has gone over the top.
    if (creditsSeen_ && Credits->y > creditsY_ + 1 && creditsAfterGame_)
      result.creditsRolled = true;
    creditsY_ = Credits->y;
    creditsSeen_ = true;
  }
  if (CurrProfile && CurrProfile->BoughtUpgrades.Count() > static_cast<int>(bought_)) {
    result.purchases.push_back(CurrProfile->BoughtUpgrades.Last()->id);
    bought_ = static_cast<std::size_t>(CurrProfile->BoughtUpgrades.Count());
  }
  hand_.Watch(frame);
  if (screen && screen == MainGame && MainGame->Game) {
    for (const int kind : {101, 102, 103}) {
      if (MainGame->Game->isChipOnBoard(kind)) result.boardPowerUps.insert(kind);
    }
  }
  if (hand_.result.entered && hand_.Levels() > levelsRecorded_ && hand_.Ended()) {
    levelsRecorded_ = hand_.Levels();
    result.levels.push_back(hand_.result);
    if (hand_.result.won) ++result.levelsWon;
    if (hand_.result.lost) ++result.levelsLost;
  }
}

void TCampaign::OnFrame(TRig& rig, int frame) {
  rig_ = &rig;
  Observe(frame);
  if (frame >= options_.maxFrames) Stop("the run took too long");
  // A game that shows the same for five minutes of its time has stopped taking the input.
  std::string state = Control::CurrScreen ? Control::CurrScreen->Name.ToUtf8() : "";
  if (Control::CurrScreen) {
    for (const auto& window : Control::CurrScreen->ShowedPopUps)
      state.append("/").append(window->Name.ToUtf8());
  }
  if (Dialogs && Dialogs->CurrDialog)
    state.append(" dialog part ")
        .append(
            std::to_string(reinterpret_cast<std::uintptr_t>(Dialogs->CurrDialog->CurrPart.get())));
  state.append(" moves ").append(std::to_string(hand_.result.moves + hand_.result.tools));
  state.append(" bought ").append(std::to_string(bought_));
  if (state != lastState_) {
    lastState_ = state;
    lastChange_ = frame;
  }
  if (frame - lastChange_ > kStallFrames) Stop("nothing moved on for five minutes");
  if (!calibration_.Done()) {
    calibration_.OnFrame(rig);
    return;
  }
  if (clickAt_ >= 0) {
    StepClick(rig, frame);
    return;
  }
  if (options_.watch) {
    const TCampaignLook look = options_.watch(rig, frame);
    if (look == TCampaignLook::Hold) return;
    if (look == TCampaignLook::Stop) {
      result.finished = true;
      Stop("");
    }
  }
  const auto& screen = Control::CurrScreen;
  if (screen && screen == MainGame && screen->ShowedPopUps.IsEmpty()) {
    OnLevel(rig, frame);
    return;
  }
  if (frame < nextLook_) return;
  nextLook_ = frame + kThink;
  Decide(rig, frame);
}

// On the board: a tip fully shown is clicked away where it is drawn; otherwise the hand plays.
void TCampaign::OnLevel(TRig& rig, int frame) {
  const auto tip = Tutorial ? Tutorial->CurrTip : nullptr;
  if (tip && !hand_.Busy()) {
    if (tip->Alpha == 1 && tip->dAlpha == 1 && frame >= nextLook_) {
      nextLook_ = frame + kThink;
      ClickAt(frame, 512, static_cast<float>(tip->DrawY) + static_cast<float>(tip->Height) / 2);
    }
    return;
  }
  // The player goes after the board power-ups that tips still to come wait for.
  hand_.wantedBoardPowerUps.clear();
  for (const auto& pending : TipsList) {
    if (result.tipsSeen.count(pending->id)) continue;
    for (const auto& condition : pending->Conditions) {
      if (const auto* chip = dynamic_cast<const TCondChipPresent*>(condition.get()))
        hand_.wantedBoardPowerUps.insert(chip->id);
    }
  }
  hand_.OnFrame(rig, frame, calibration_.Scale());
}

void TCampaign::Decide(TRig& rig, int frame) {
  const auto& screen = Control::CurrScreen;
  if (!screen || screen == Crosser) return;
  if (const auto top = screen->ShowedPopUps.Last()) {
    OnWindow(rig, frame, *top);
    return;
  }
  if (screen == MainMenu) {
    if (result.creditsRolled) {
      result.backAtMenu = true;
      result.finished = true;
      Stop("");
    }
    if (CurrProfile && ClickWidget(frame, MainMenu->ButtonPlay)) playClicked_ = true;
    return;
  }
  if (screen == MapScreen) {
    OnMap(frame);
    return;
  }
  if (screen == Credits) {
    if (result.creditsRolled) ClickAt(frame, 512, 384);
    return;
  }
  // The intro and the outro are watched to their end; the loading screens need nothing.
}

void TCampaign::OnWindow(TRig& rig, int frame, TPopUp& window) {
  if (&window == EnterName.get()) {
    result.namesAsked = true;
    if (!typed_) {
      rig.Type(String(options_.name.c_str()));
      typed_ = true;
      return;
    }
    ClickWidget(frame, EnterName->ButtonOk);
    return;
  }
  if (&window == PickMode.get()) {
    ClickWidget(frame, options_.mode == 0 ? PickMode->ButtonRelaxed : PickMode->ButtonTImed);
    return;
  }
  if (&window == Dialogs.get()) {
    // A line waits for a click: anywhere but on the skip button.
    const auto& dialog = Dialogs->CurrDialog;
    if (Dialogs->YPer != 0 || !dialog || !dialog->CurrPart) return;
    if (!dynamic_cast<TDialogWaitForClick*>(dialog->CurrPart.get())) return;
    ++result.dialogClicks;
    ClickAt(frame, 512, 200);
    return;
  }
  if (&window == LevelSummary.get()) {
    if (LevelSummary->state == 1) ClickWidget(frame, LevelSummary->ButtonOk);
    return;
  }
  if (&window == LosePopUp.get()) {
    ClickWidget(frame, LosePopUp->ButtonReplay);
    return;
  }
  // The raid and the background show run by themselves.
  if (&window == WarStory.get() || &window == DialogShow.get()) return;
  Stop("an unexpected window: " + window.Name.ToUtf8());
}

void TCampaign::OnMap(int frame) {
  auto& map = *MapScreen;
  if (map.ThereWillBeDialog || map.CheckNextChapterDialog || map.isSomethingBuildNow()) return;
  // The player watches each bought object to its end: a Play before it would drop the end's
  // report, and with it the background show or the dialog that follows.
  for (const auto& object : map.Map->Objects) {
    if (object->WaitForShowTime != 0) return;
  }
  if (!map.PlayPanel || map.PlayPanel->isMoving() || map.ButtonPlay->isMoving()) return;
  for (const auto& slot : map.ButtonMap) {
    if (!slot) continue;
    if (slot->dMovePer != 0 || slot->MovePer != 0 || slot->p != slot->dp) return;
  }
  auto& window = *map.BuyWindow;
  const int cash = CurrProfile ? CurrProfile->Cash : 0;
  if (window.ShowPer == 1 && window.CurrMapObj && window.dShowPer == 1) {
    if (cash >= window.CurrMapObj->Price) {
      ClickWidget(frame, window.BuyButton);
    } else {
      ClickWidget(frame, window.CancelButton);
    }
    return;
  }
  if (window.ShowPer != 0) return;
  if (options_.stopAfterLevels > 0 && result.levelsWon >= options_.stopAfterLevels) {
    // The player quits, and the game saves on the way out.
    if (!result.finished) rig_->RequestQuit();
    result.finished = true;
    if (CurrProfile) result.cash = CurrProfile->Cash;
    return;
  }
  for (const auto& slot : map.ButtonMap) {
    if (!slot || !slot->MapObject || slot->p != 1 || slot->dp != 1) continue;
    if (map.isButtonLocked(*slot) || slot->MapObject->Price > cash) continue;
    ClickAt(frame, slot->x + 64, slot->y + 48);
    return;
  }
  ClickWidget(frame, map.ButtonPlay);
}

// The console is read back from a file in place of the standard output.
class TConsoleCatch {
 public:
  explicit TConsoleCatch(std::string path) : path_(std::move(path)) {
    std::fflush(stdout);
    saved_ = dup(fileno(stdout));
    if (!std::freopen(path_.c_str(), "w", stdout)) saved_ = -1;
  }
  ~TConsoleCatch() { Restore(); }
  TConsoleCatch(const TConsoleCatch&) = delete;
  TConsoleCatch& operator=(const TConsoleCatch&) = delete;
  std::vector<std::string> Lines() {
    Restore();
    std::vector<std::string> lines;
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    dup2(saved_, fileno(stdout));
    close(saved_);
    saved_ = -1;
  }
  std::string path_;
  int saved_ = -1;
};

}  // namespace

TCampaignResult PlayCampaign(const TCampaignOptions& options) {
  TempFolder fresh;
  const std::filesystem::path homeRoot =
      options.home.empty() ? fresh.Root() : std::filesystem::path(options.home);
  TEnvGuard env{"HOME", homeRoot.string()};
  auto boxes = std::make_unique<TRecordedMessageBoxes>();
  TCampaign campaign(options, boxes.get());
  SetMessageBoxBackend(std::move(boxes));
  SeedRnd(options.seed);
  std::set<std::string> missing;
  const std::string homePath = homeRoot.string();
  SetMissingFileWatcher([&](const String& path) {
    const std::string name = path.ToUtf8();
    if (IsOptionalFile(name, homePath) || !missing.insert(name).second) return;
    campaign.result.missingFiles.push_back(name);
  });
  {
    TConsoleCatch console((fresh.Root() / "console.txt").string());
    {
      TRig rig({.drawing = options.drawing, .maxFrames = options.maxFrames + 1000});
      const auto outcome =
          rig.Run(RunVelmora, [&](TRig& r, int frame) { campaign.OnFrame(r, frame); });
      const bool quit = campaign.result.finished && outcome.end == TRunOutcome::End::Exited;
      if (outcome.end != TRunOutcome::End::StoppedByScript && !quit &&
          campaign.result.stuck.empty())
        campaign.result.stuck = "the game ended by itself: " + outcome.message.ToUtf8();
    }
    for (const auto& line : console.Lines()) {
      for (const char* mark : kFailureMarks) {
        if (line.find(mark) != std::string::npos) {
          campaign.result.loadFailures.push_back(line);
          break;
        }
      }
    }
  }
  SetMissingFileWatcher(nullptr);
  SetMessageBoxBackend(nullptr);
  return campaign.result;
}

#include <gtest/gtest.h>

#include <string>

#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/system/app_clock.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "framework/text/formated_text.h"
#include "framework/text/text_class.h"
#include "framework/values/rgb.h"
#include "frontend/profile/profile.h"
#include "map/links/map_links.h"
#include "map/model/map.h"
#include "map/objects/map_object.h"
#include "map/screen/map_buy_button.h"
#include "map/screen/map_buy_window.h"
#include "map/screen/map_screen.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "story/dialogs/dialog.h"
#include "story/player/dialogs_pop_up.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

constexpr const char* kProfiles = "Library/Preferences/.Velmora/Profiles/";
constexpr const char* kPlayerFile = "84-69-83-84-69-82.txt";
/// Canvas x of layout x 0 in the 1366-wide window.
constexpr int kCanvas = 171;

// The real game, continued at the city map by a player with money, driven by real clicks.
class MapRun : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
    home.Write(std::string(kProfiles) + "Profiles.txt",
               "CurrProfile = \"84-69-83-84-69-82\"\nProfile{\n\tName = \"TESTER\"\n}\n");
    WritePlayer(500);
  }
  void TearDown() override { SetMessageBoxBackend(nullptr); }

  /// The player's file: at the city map's chapter `etap` + 1 (the first by default) with
  /// `money` coins.
  void WritePlayer(int money, int etap = 0) {
    home.Write(
        std::string(kProfiles) + kPlayerFile,
        "Data{\n\tName = \"TESTER\"\n\tCurrScreen = \"MapScreen\"\n\tLevel = 2\n\tStage = 1\n"
        "\tMoney = " +
            std::to_string(money) +
            "\n\tBoughtUpgrades = \"\"\n}\nMap{\n\tEtap = " + std::to_string(etap) +
            "\n\tObjects = \"514 515 1001 1002 "
            "1003 1004 1005 1006 1007 1008 1009 1010 1011 1012 1013 1014 1015 1016 1017 1018 "
            "1019 1020 31 4 11 24 14 9 1021 81 82 83 84\"\n}\n");
  }

  std::string PlayerFile() const { return home.Read(std::string(kProfiles) + kPlayerFile); }

  static bool OnTheMap() { return MapScreen && Control::CurrScreen == MapScreen; }
  static bool InterfaceIsBack() {
    for (const auto& slot : MapScreen->ButtonMap) {
      if (slot->dMovePer != 0 || slot->MovePer != 0) return false;
    }
    return !MapScreen->PlayPanel->isMoving() && MapScreen->isSomethingBuildNow() == 0 &&
           MapScreen->ThereWillBeDialog == 0;
  }

  /// A click as the player makes it: the button goes down on one frame and up on the next.
  struct TClicker {
    int x = 0;
    int y = 0;
    int downAt = -1;
    void Start(TRig& rig, int frame, int px, int py) {
      x = px;
      y = py;
      downAt = frame;
      rig.MovePointer(x, y);
      rig.PressButton();
    }
    void Step(TRig& rig, int frame) {
      if (downAt >= 0 && frame == downAt + 2) {
        rig.ReleaseButton();
        downAt = -1;
      }
    }
  };

  /// Runs the game through the main menu's Play to the map, then `onMap` on each frame with
  /// the frames since the map was entered.
  TRunOutcome RunOnTheMap(const std::function<void(TRig&, int)>& onMap) {
    TRig rig;
    TClicker clicker;
    bool sawMenu = false;
    int mapFrame = -1;
    return rig.Run(RunVelmora, [&](TRig& r, int frame) {
      clicker.Step(r, frame);
      if (mapFrame < 0) {
        if (Control::CurrScreen && Control::CurrScreen->Name == "MainMenu") {
          sawMenu = true;
          if (frame % 40 == 0) clicker.Start(r, frame, 1258, 700);
        }
        // The screens of an earlier run are still there until this run's menu shows.
        if (sawMenu && OnTheMap()) mapFrame = frame;
        if (frame > 5000) r.RequestQuit();
        return;
      }
      onMap(r, frame - mapFrame);
      if (frame - mapFrame > 3000) r.RequestQuit();
    });
  }

  /// Buys slot `slot` with real clicks, then runs `after` on each later frame with the frames
  /// since Buy was clicked; `onEntry`, when given, runs on the map's first frame.
  TRunOutcome BuySlot(int slot, const std::function<void(TRig&, int)>& after,
                      const std::function<void()>& onEntry = nullptr) {
    TClicker clicker;
    bool entered = false;
    return RunOnTheMap([&, slot](TRig& r, int since) {
      if (!entered && onEntry) onEntry();
      entered = true;
      clicker.Step(r, since);
      // The slots have risen after 200 frames; the buy window fades in over 20.
      if (since == 200) clicker.Start(r, since, kCanvas + 222 + 150 * slot + 64, 700);
      if (since == 240) {
        EXPECT_EQ(MapScreen->BuyWindow->ShowPer, 1);
        clicker.Start(r, since, kCanvas + 171 + 426 + 60, 162 + 396 + 20);
      }
      if (since > 240) after(r, since - 240);
    });
  }

  void QuitDuringPurchase(int quitAt);

  /// Starts a click at the middle of the Play button.
  static void ClickPlay(TClicker& clicker, TRig& rig, int frame) {
    const auto& play = *MapScreen->ButtonPlay;
    clicker.Start(rig, frame, kCanvas + static_cast<int>(play.x) - play.HandleX + play.w / 2,
                  static_cast<int>(play.y) - play.HandleY + play.h / 2);
  }

  TempFolder home;
  TEnvGuard env{"HOME", home.Root().string()};
};

TEST_F(MapRun, AClickedPurchaseIsPaidSavedBuiltAndTheSlotsAndPlayComeBack) {
  int backAfter = 0;
  std::string savedAtOnce;
  const auto outcome = BuySlot(0, [&](TRig& r, int since) {
    if (since == 5) savedAtOnce = PlayerFile();
    if (since > 5 && InterfaceIsBack() && backAfter == 0) {
      backAfter = since;
      EXPECT_TRUE(MapScreen->Map->isObjectById(1));
      r.RequestQuit();
    }
    if (since > 2000) r.RequestQuit();
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  // The first slot offers object 1, shipped at 45 coins.
  EXPECT_NE(savedAtOnce.find("Money = 455"), std::string::npos) << savedAtOnce;
  EXPECT_NE(savedAtOnce.find("BoughtUpgrades = \"1 \""), std::string::npos);
  // 401 frames of fade, 2000 ms of wait, then the slots rise back over 100 frames.
  EXPECT_GT(backAfter, 401 + 120);
  EXPECT_LT(backAfter, 800);
}

// The buy window as the player sees it with the shipped pictures and texts: Cancel matches
// Buy, the two stand level, and the money caption reads on one line up to its coin.
TEST_F(MapRun, TheBuyWindowsCancelMatchesBuyAndItsMoneyCaptionMeetsItsCoin) {
  TClicker clicker;
  bool looked = false;
  const auto outcome = RunOnTheMap([&](TRig& r, int since) {
    clicker.Step(r, since);
    if (since == 200) clicker.Start(r, since, kCanvas + 222 + 64, 700);
    if (since != 240) return;
    looked = true;
    const auto& window = *MapScreen->BuyWindow;
    ASSERT_EQ(window.ShowPer, 1);
    EXPECT_EQ(window.CancelButton->w, window.BuyButton->w);
    EXPECT_EQ(window.CancelButton->h, window.BuyButton->h);
    EXPECT_EQ(window.CancelButton->y, window.BuyButton->y);
    std::shared_ptr<TUIText> caption;
    for (const auto& child : window.Objects) {
      auto text = std::dynamic_pointer_cast<TUIText>(child);
      if (text && text->Text == MapScreen->GetTxt(1)) caption = text;
    }
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->TextObject[0]->lines, 1);
    SetTextClass(TextBuyWindowYellow);
    // The caption stands at 116 in the window and the money's coin at 265.
    const int end = 116 + TextClassWidth(caption->Text);
    EXPECT_LT(end, 265);
    EXPECT_GT(end, 265 - 48) << "the caption stops " << 265 - end << " px short of its coin";
    r.RequestQuit();
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_TRUE(looked);
}

// Buy is offered from exactly the price, and only a press made while the window is fully
// shown buys: one made during its fade-in is dropped, not kept for later.
TEST_F(MapRun, BuyIsOfferedFromExactlyThePriceAndTakesNoPressDuringTheFade) {
  // The first slot offers object 1, shipped at 45 coins.
  for (const int money : {44, 45}) {
    SCOPED_TRACE(money);
    WritePlayer(money);
    TClicker clicker;
    bool offered = false;
    bool greyed = false;
    bool red = false;
    int cashDuringFade = -1;
    const int buyX = kCanvas + 171 + 426 + 54;
    const int buyY = 162 + 396 + 20;
    const auto outcome = RunOnTheMap([&](TRig& r, int since) {
      clicker.Step(r, since);
      const auto& window = *MapScreen->BuyWindow;
      if (since == 200) clicker.Start(r, since, kCanvas + 222 + 64, 700);
      if (since == 206) {
        EXPECT_GT(window.ShowPer, 0);
        EXPECT_LT(window.ShowPer, 1);
        clicker.Start(r, since, buyX, buyY);
      }
      if (since == 230) cashDuringFade = MapLinks::Player()->GetCash();
      if (since == 240) {
        EXPECT_EQ(window.ShowPer, 1);
        offered = window.BuyButton->isEnabled;
        greyed = window.BuyUnactive->isEnabled;
        const auto& colour = *window.CashText->Class[0]->Color;
        red = colour.r == 255 && colour.g == 0 && colour.b == 0;
        clicker.Start(r, since, buyX, buyY);
      }
      if (since == 270) r.RequestQuit();
    });
    EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
    EXPECT_EQ(cashDuringFade, money) << "a press during the fade-in bought";
    EXPECT_EQ(offered, money >= 45);
    EXPECT_EQ(greyed, money < 45);
    EXPECT_EQ(red, money < 45);
    const std::string saved = PlayerFile();
    EXPECT_NE(saved.find("Money = " + std::to_string(money >= 45 ? money - 45 : money)),
              std::string::npos)
        << saved;
  }
}

// Play clicked as soon as the interface is back after the lamps, two seconds before their
// end is reported: one click starts the level, that report is dropped, and no window opens,
// neither over the map nor over the transition.
TEST_F(MapRun, OnePlayRightAfterAPurchaseStartsTheLevelAndNoWindowOpensOverTheTransition) {
  TClicker clicker;
  int playClicks = 0;
  int clickedAt = -1;
  int leftAt = -1;
  bool windowOnMap = false;
  bool windowOverTransition = false;
  BuySlot(1, [&](TRig& r, int since) {
    clicker.Step(r, since);
    if (Crosser && !Crosser->ShowedPopUps.IsEmpty()) windowOverTransition = true;
    if (!MapScreen->ShowedPopUps.IsEmpty()) windowOnMap = true;
    if (playClicks == 0 && since > 5 && InterfaceIsBack()) {
      ClickPlay(clicker, r, since);
      ++playClicks;
      clickedAt = since;
      EXPECT_NE(FindMapObjectById(3)->WaitForShowTime, 0) << "the lamps' end is still to come";
    }
    if (leftAt < 0 && Control::CurrScreen && Control::CurrScreen->Name == "MainGame") {
      leftAt = since;
    }
    // Well past the two seconds that the report would have waited.
    if (leftAt >= 0 && since > leftAt + 150) r.RequestQuit();
    if (since > 3000) r.RequestQuit();
  });
  EXPECT_EQ(playClicks, 1);
  EXPECT_GE(leftAt, 0) << "the level starts";
  EXPECT_LT(leftAt - clickedAt, 120) << "within one transition of the click";
  EXPECT_FALSE(windowOnMap);
  EXPECT_FALSE(windowOverTransition);
}

// Object 23 is bought while its build dialog is still to be shown. The two objects that it
// hides end their fade-outs and bring the interface back two seconds before its own end
// starts that dialog: until the dialog shows, clicks on a slot or on Play do nothing.
TEST_F(MapRun, NeitherASlotNorPlayTakesAClickFromAPurchaseUntilItsBuildDialogShows) {
  const auto onlyItsBuildDialogUnseen = [] {
    TDialogsPopUp::NoDialog = 0;
    auto& seen = CurrProfile->DialogsShowed;
    seen.clear();
    for (const auto& dialog : DialogsList) {
      const bool its = dialog->ShowCondition == static_cast<int>(DialogCondition::Build) &&
                       dialog->ShowConditionData[0] == 23;
      if (!its) seen.push_back(dialog->id);
    }
  };
  for (const bool play : {false, true}) {
    SCOPED_TRACE(play ? "Play" : "a slot");
    // Chapter 3 offers object 23 in its first slot.
    WritePlayer(500, 2);
    TClicker clicker;
    int dialogAt = -1;
    int reportDue = 0;
    bool expected = false;
    bool targetBack = false;
    bool buyWindowOpened = false;
    bool leftTheMap = false;
    bool dialogOnTime = false;
    BuySlot(
        0,
        [&](TRig& r, int since) {
          clicker.Step(r, since);
          if (since == 5) expected = MapScreen->ThereWillBeDialog == 1;
          if (!OnTheMap()) leftTheMap = true;
          if (leftTheMap) {
            r.RequestQuit();
            return;
          }
          const int due = FindMapObjectById(23)->WaitForShowTime;
          if (due != 0) reportDue = due;
          if (dialogAt < 0 && MapScreen->ShowedPopUps.Contains(Dialogs)) {
            dialogAt = since;
            dialogOnTime = reportDue != 0 && AppMilliSecs() > reportDue;
          }
          if (dialogAt >= 0) {
            if (since > dialogAt + 10) r.RequestQuit();
            return;
          }
          const auto& slot = *MapScreen->ButtonMap[1];
          if (since > 60 &&
              (play ? !MapScreen->PlayPanel->isMoving() : slot.dMovePer == 0 && slot.MovePer == 0))
            targetBack = true;
          // The buy window of the purchase has faded out by then.
          if (since > 40 && MapScreen->BuyWindow->dShowPer > 0) buyWindowOpened = true;
          if (since % 5 == 0) {
            if (play) {
              ClickPlay(clicker, r, since);
            } else {
              clicker.Start(r, since, kCanvas + 222 + 150 + 64, 700);
            }
          }
          if (since > 1500) r.RequestQuit();
        },
        onlyItsBuildDialogUnseen);
    EXPECT_TRUE(expected) << "the purchase expects the build dialog";
    EXPECT_TRUE(targetBack) << "the interface came back before the dialog";
    EXPECT_GE(dialogAt, 0) << "the build dialog shows";
    EXPECT_TRUE(dialogOnTime) << "the dialog comes at the object's end";
    EXPECT_FALSE(buyWindowOpened);
    EXPECT_FALSE(leftTheMap);
  }
}

// Quit while the lamps fade in, wait or rise back: the file holds the purchase and the money
// paid once. (One game run per test: a second run in the same process finds the first run's
// program-wide objects.)
void MapRun::QuitDuringPurchase(int quitAt) {
  BuySlot(1, [&](TRig& r, int since) {
    if (since == quitAt) r.RequestQuit();
  });
  const std::string file = PlayerFile();
  // The second slot offers object 3, shipped at 50 coins.
  EXPECT_NE(file.find("Money = 450"), std::string::npos) << quitAt << file;
  EXPECT_NE(file.find("BoughtUpgrades = \"3 \""), std::string::npos) << quitAt;
  const auto objects = file.substr(file.find("Objects = \""));
  std::string line(1, ' ');
  line.append(objects, 11, objects.find('"', 11) - 11);
  line.push_back(' ');
  EXPECT_NE(line.find(" 3 "), std::string::npos) << "the lamps stand on the saved map " << quitAt;
}

TEST_F(MapRun, AQuitRightAfterBuyKeepsThePurchaseAndChargesOnce) {
  QuitDuringPurchase(20);
}

TEST_F(MapRun, AQuitDuringTheFadeKeepsThePurchaseAndChargesOnce) {
  QuitDuringPurchase(250);
}

TEST_F(MapRun, AQuitDuringTheWaitAfterTheFadeKeepsThePurchaseAndChargesOnce) {
  QuitDuringPurchase(480);
}

}  // namespace

/*
 * Drives the raid window and the dialog show window frame by frame against a temporary data folder
 * and a hand-set clock. The fixture plugs its own counters and background slot into StoryLinks, so
 * a test sees what a window reports back without a real map behind it. A test writes its data,
 * creates and opens a window, then calls Step until the window closes or a frame limit runs out.
 * Step leaves the clock alone, so waits measured in milliseconds pass only when a test moves
 * clock->now.
 */
#include <gtest/gtest.h>

#include "backgrounds/core/background.h"
#include "story/dialog_show/dialog_show.h"
#include "story/raid/war_story.h"
#include "story/support/story_fixture.h"

namespace {

// The hooks capture this fixture, so the destructor has to unplug them: one left in place would
// write into a dead object during a later test. The two window globals are emptied there as well.
class Windows : public StoryTest {
 protected:
  int raidEnds = 0;
  std::shared_ptr<TBackground> levelBackground;
  // Starts at -1 because 0 is a real result: the test with background 12 expects 0 here, which
  // would prove nothing had the field begun at 0.
  int setIndex = -1;
  bool chapterCheckPending = false;

  Windows() {
    StoryLinks::EndRaidObject = [this](const std::shared_ptr<TMapObject>&) { ++raidEnds; };
    StoryLinks::LevelBackground = [this] { return levelBackground; };
    StoryLinks::SetLevelBackground = [this](const std::shared_ptr<TBackground>& b, int index) {
      levelBackground = b;
      setIndex = index;
    };
    StoryLinks::TakeNextChapterCheck = [this] {
      // Reading the flag also clears it, so a pending check is handed out once and a second
      // closing finds nothing due.
      const bool due = chapterCheckPending;
      chapterCheckPending = false;
      return due;
    };
    // Empty Background.txt files are enough for the ten folders to exist. Ten is also the bound
    // that makes background 12 an index without a folder.
    for (int k = 1; k <= 10; ++k)
      folder.Write("gfx/Backgrounds/Background-" + std::to_string(k) + "/Background.txt", "");
    folder.Write("local/en/txt/WarStory.txt", "First caption\nSecond caption\n");
  }
  ~Windows() override {
    StoryLinks::EndRaidObject = nullptr;
    StoryLinks::LevelBackground = nullptr;
    StoryLinks::SetLevelBackground = nullptr;
    StoryLinks::TakeNextChapterCheck = nullptr;
    WarStory = nullptr;
    DialogShow = nullptr;
  }
  /// One frame of the topmost window, as the controller runs it.
  void Step() {
    // Showing a window restarts the frame delta on the hand-set clock.
    delta = 1;
    const auto top = screen->ShowedPopUps.Last();
    if (!top) return;
    top->Interface();
    top->OnUpdate();
    // Raid scenes and chapter cards advance while they are drawn.
    top->OnDraw();
    // A press lasts one frame: left set, it would count again in the next Step.
    if (Dialogs && Dialogs->Button) Dialogs->Button->isPressed = false;
  }
  // Returns the frames the window stayed up. A result equal to the limit means it never closed,
  // which is why callers expect less than the limit. The window must be owned by a shared_ptr,
  // since shared_from_this is used to find it in the list; the const cast is there because the
  // list holds pointers to non-const windows.
  int StepsWhileShown(const TPopUp& window, int limit) {
    int frames = 0;
    while (window.isEnabled &&
           screen->ShowedPopUps.Contains(std::const_pointer_cast<TPopUp>(
               std::static_pointer_cast<const TPopUp>(window.shared_from_this()))) &&
           frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }
  void StartRaid(const std::string& data) {
    folder.Write("data/WarStory-1.txt", data);
    WarStory = CreateWarStoryPopUp();
    WarStory->Setup();
    WarStory->PrepareWarScene(1);
    WarStory->Show();
  }
};

}  // namespace

TEST_F(Windows, RaidScenesOfAnyLengthEndAndFinishTheirObjectOnce) {
  for (const char* lifeTime : {"0", "500", "1000", "3000"}) {
    SCOPED_TRACE(lifeTime);
    // The counter belongs to the fixture and lives through the whole loop, so without this reset
    // the second length would already see 2.
    raidEnds = 0;
    StartRaid(std::string("LifeTime = ") + lifeTime + "\nText { Line = 1; Delay = 100 }\n");
    const int frames = StepsWhileShown(*WarStory, 1000);
    EXPECT_LT(frames, 1000);
    EXPECT_EQ(raidEnds, 1);
  }
}

TEST_F(Windows, CaptionsFollowOneAnotherAlsoWithoutADelay) {
  StartRaid(
      "LifeTime = 20000\n"
      "Text { Line = 1 }\n"
      "Text { Line = 2; Delay = 5000 }\n");
  EXPECT_EQ(WarStory->StoryText->Text, "First caption");
  // The first caption has no Delay, so 20 ms are enough to make the second one due. The second
  // one's 5000 ms must not hold back its own appearance.
  clock->now += 20;
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(WarStory->StoryText->Text, "Second caption");
  EXPECT_TRUE(WarStory->CurrScene->Texts.IsEmpty());
  // Skipping fades the window out from where it stands.
  WarStory->isSkiping = 1;
  EXPECT_LT(StepsWhileShown(*WarStory, 100), 25);
  EXPECT_EQ(raidEnds, 1);
}

TEST_F(Windows, BackgroundWithoutDialogFadesInAndOutAndRunsThePendingChapterCheck) {
  MakePlayer("Dialog { id = 1; ShowCondition = \"CHAPTERSTART 2\" }\n");
  // The link reports 1 and the dialog asks for CHAPTERSTART 2, yet the dialog is expected to
  // start: the condition's number is one above the link's.
  StoryLinks::MapChapter = [] { return 1; };
  DialogShow = CreateDialogShowPopUp();
  player.background = 12;
  chapterCheckPending = true;
  OpenDialogShow(5);
  ASSERT_TRUE(levelBackground);
  // An index of no folder takes the first, and the index built is recorded.
  EXPECT_TRUE(levelBackground->Path.EndsWith("Background-1"));
  EXPECT_EQ(setIndex, 0);
  EXPECT_EQ(levelBackground->index, 0);
  int frames = 0;
  while (DialogShow->isEnabled && frames < 100) {
    Step();
    ++frames;
  }
  // With no dialog to wait for, the fade in leads straight to the fade out. A range of 40 to 44
  // frames catches both a fade that is cut short and a window that lingers.
  EXPECT_GE(frames, 40);
  EXPECT_LT(frames, 45);
  EXPECT_EQ(DialogShow->ObjectId, 0);
  // Closing ran the chapter check, which started the chapter's dialog.
  ASSERT_TRUE(Dialogs->CurrDialog);
  EXPECT_EQ(Dialogs->CurrDialog->id, 1);
}

TEST_F(Windows, TheWindowWaitsForItsDialogAndNeverOpensOverAPlayingOne) {
  MakePlayer(
      "Dialog { id = 1; ShowCondition = \"MAPENTER\" }\n"
      "Dialog { id = 2; ShowCondition = \"BACKGROUNDSHOWED 3\"\n"
      "  Part { type = \"Delay\"; Time = 1000 } }\n"
      "Dialog { id = 3; ShowCondition = \"BUILD 5\" }\n");
  DialogShow = CreateDialogShowPopUp();
  player.background = 3;
  Dialogs->CheckDialogs_MapEnter();
  ASSERT_TRUE(Dialogs->CurrDialog);
  // The object finishes while the chapter card plays: the window waits for its end.
  OpenDialogShow(5);
  EXPECT_FALSE(screen->ShowedPopUps.Contains(DialogShow));
  // The jump covers the time the card needs, and the loop then stops at the first frame that shows
  // the window.
  clock->now += 5000;
  for (int i = 0; i < 200 && !screen->ShowedPopUps.Contains(DialogShow); ++i) Step();
  ASSERT_TRUE(screen->ShowedPopUps.Contains(DialogShow));
  EXPECT_EQ(levelBackground->index, 3);
  for (int i = 0; i < 20; ++i) Step();
  // The background dialog plays over it; the build dialog is left for later.
  ASSERT_TRUE(Dialogs->CurrDialog);
  EXPECT_EQ(Dialogs->CurrDialog->id, 2);
  for (int i = 0; i < 30; ++i) Step();
  // By now 50 frames have passed since the window appeared, more than the 44 a window without a
  // dialog may last. It is still fully shown because the dialog's 1000 ms Delay cannot run out
  // while the clock stands still; the 1500 ms added next let it end.
  EXPECT_EQ(DialogShow->ShowPer, 1);
  clock->now += 1500;
  int frames = 0;
  while (DialogShow->isEnabled && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_FALSE(DialogShow->isEnabled);
  EXPECT_EQ(player.shown, (std::vector<int>{1, 2}));
}

TEST_F(Windows, ObjectsFinishingWhileTheWindowIsShownTakeTheirTurns) {
  MakePlayer("Dialog { id = 1; ShowCondition = \"BUILD 8\" }\n");
  DialogShow = CreateDialogShowPopUp();
  OpenDialogShow(5);
  OpenDialogShow(8);
  // The second call must neither stack another window nor overwrite the object being shown, so the
  // count stays 1 and ObjectId stays 5.
  EXPECT_EQ(screen->ShowedPopUps.Count(), 1);
  EXPECT_EQ(DialogShow->ObjectId, 5);
  // The first showing fades in and out; the second follows and starts object 8's dialog.
  for (int i = 0; i < 60 && !Dialogs->CurrDialog; ++i) Step();
  ASSERT_TRUE(Dialogs->CurrDialog);
  EXPECT_EQ(Dialogs->CurrDialog->id, 1);
  for (int i = 0; i < 100 && screen->ShowedPopUps.Count() > 0; ++i) Step();
  EXPECT_TRUE(screen->ShowedPopUps.IsEmpty());
}

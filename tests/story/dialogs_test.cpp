/*
 * Tests story dialogs from their text form to the end of playback. MakePlayer reads the script and
 * its caption lines; a CheckDialogs call then starts the first unseen dialog whose condition fits
 * and marks it as shown, and each Frame advances its current part. Parts run one after another,
 * most of these taking 20 updates, so the tests count frames exactly. The player's list of shown
 * ids decides what may start later.
 */
#include <gtest/gtest.h>

#include "story/dialogs/dialog_hide_char.h"
#include "story/dialogs/dialog_show_char.h"
#include "story/dialogs/dialog_show_talk.h"
#include "story/dialogs/dialog_wait_for_click.h"
#include "story/dialogs/new_chapter_part.h"
#include "story/support/story_fixture.h"

namespace {

// Parts run in this order. Side is written as left and as Left on purpose, and the last part hides
// a side where nobody stands.
const char* const kTalkDialog =
    "Dialog {\n"
    "\tid = 7\n"
    "\tShowCondition = \"LEVELBEGIN 1 1\"\n"
    "\tPart { type = \"ShowChar\"; Side = \"left\"; Char = 1 }\n"
    "\tPart { type = \"ShowTalk\"; Side = \"left\"; Text = 1; Sound = \"v.wav\"; }\n"
    "\tPart { type = \"WaitForClick\" }\n"
    "\tPart { type = \"HideTalk\"; Side = \"left\" }\n"
    "\t\tPart { type = \"HideChar\"; Side = \"Left\" }\n"
    "\t\tPart { type = \"HideChar\"; Side = \"Right\" }\n"
    "}\n";

}  // namespace

using DialogFile = StoryTest;
using DialogPlayer = StoryTest;

TEST_F(DialogFile, ConditionsAndPartsReadAsWritten) {
  MakePlayer(
      "Dialog { id = 1; ShowCondition = \"levelbegin 3 2\" }\n"
      "Dialog { id = 2; ShowCondition = \"LEVELBEGIN  3\" }\n"
      "Dialog { id = 3; ShowCondition = \"BUILD\" }\n"
      "Dialog { id = 4; ShowCondition = \"CHAPTERSTART 4\"\n"
      "  Part { type = \"showtalk\"; Side = \"r\"; Text = 2 }\n"
      "  Part { type = \"Nothing\" }\n"
      "  Part { type = \"Delay\"; Time = 1500 } }\n"
      "Dialog { id = 5; ShowCondition = \"MAPENTER\" }\n"
      "Dialog { id = 6; ShowCondition = \"ENTERSCREEN 4 4\" }\n",
      "first\nsecond\n");
  ASSERT_EQ(DialogsList.Count(), 6);
  struct Expect {
    int kind, a, b, parts;
  };
  // Kind, two arguments and number of parts, in file order. Dialog 4 has 3 parts: a title card put
  // in front by CHAPTERSTART, the talk and the delay; the part of type Nothing is dropped.
  // MAPENTER also gets a card, hence its 1.
  const Expect expected[] = {{0, 3, 2, 0}, {0, 0, 3, 0}, {1, 0, 0, 0},
                             {3, 4, 0, 3}, {5, 0, 0, 1}, {0, 0, 0, 0}};
  int i = 0;
  for (const auto& dialog : DialogsList) {
    SCOPED_TRACE(dialog->id);
    EXPECT_EQ(dialog->ShowCondition, expected[i].kind);
    EXPECT_EQ(dialog->ShowConditionData[0], expected[i].a);
    EXPECT_EQ(dialog->ShowConditionData[1], expected[i].b);
    EXPECT_EQ(dialog->Parts.Count(), expected[i].parts);
    ++i;
  }
  const auto chapter = GetDialogById(4);
  const auto card = std::dynamic_pointer_cast<TNewChapterPart>(chapter->Parts.First());
  ASSERT_TRUE(card);
  EXPECT_EQ(card->Number, 4);
  // Index 1, because the title card holds index 0.
  const auto talk = std::dynamic_pointer_cast<TDialogShowTalk>(chapter->Parts.ValueAtIndex(1));
  ASSERT_TRUE(talk);
  EXPECT_EQ(talk->Side, 1);
  // Caption numbers start at 1, so Text = 2 picks the second line.
  EXPECT_EQ(talk->Talk->Text->texts.front(), "second");
  EXPECT_EQ(std::dynamic_pointer_cast<TNewChapterPart>(GetDialogById(5)->Parts.First())->Number, 1);
  EXPECT_EQ(GetDialogById(99), nullptr);
}

TEST_F(DialogPlayer, PlaysTalkWaitsForAClickAndEndsWithoutFade) {
  AddCharacter(1);
  WriteVoice("sfx/Chats/v.wav");
  MakePlayer(kTalkDialog, "Hello there\n");
  Dialogs->CheckDialogs_Level_Begin();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(player.shown, std::vector<int>{7});
  // The portrait fades in over 20 updates, drawn by its part; then the player holds it.
  for (int i = 0; i < 19; ++i) Frame();
  EXPECT_TRUE(Dialogs->ShowingCharAtleft());
  Frame();
  ASSERT_TRUE(Dialogs->LeftChar);
  EXPECT_FALSE(Dialogs->ShowingCharAtleft());
  // The bubble takes another 20 updates to arrive, counted from the end of the portrait's part.
  for (int i = 0; i < 20; ++i) Frame();
  ASSERT_TRUE(Dialogs->LeftTalk);
  // The voice starts as the bubble arrives, and the speaker talks for its length.
  ASSERT_TRUE(TTalk::CurrPlayed);
  EXPECT_EQ(TTalk::CurrPlayed, Dialogs->LeftTalk->Sound);
  EXPECT_EQ(Dialogs->LeftChar->isTalking, 1);
  const auto show =
      std::dynamic_pointer_cast<TDialogShowTalk>(GetDialogById(7)->Parts.ValueAtIndex(1));
  EXPECT_EQ(show->x, 10);
  EXPECT_EQ(show->y, 300);
  // The wait needs a click, and not one on the skip button.
  for (int i = 0; i < 50; ++i) Frame();
  EXPECT_TRUE(std::dynamic_pointer_cast<TDialogWaitForClick>(Dialogs->CurrDialog->CurrPart));
  // With the pointer over the skip button, the click must leave the wait as the current part.
  Dialogs->Button->isOver = true;
  mouse->leftPressed = 1;
  Frame();
  EXPECT_TRUE(std::dynamic_pointer_cast<TDialogWaitForClick>(Dialogs->CurrDialog->CurrPart));
  Dialogs->Button->isOver = false;
  mouse->leftPressed = 1;
  Frame();
  // The accepted click ends the wait and lets HideTalk begin in the same frame: the lips stop and
  // the player lets go of the bubble.
  EXPECT_EQ(Dialogs->LeftChar->isTalking, 0);
  EXPECT_EQ(Dialogs->LeftTalk, nullptr);
  // Hide the talk (20), hide the left portrait (20), hide the empty right side (20).
  for (int i = 0; i < 59 && Shown(); ++i) Frame();
  EXPECT_TRUE(Shown());
  Frame();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Dialogs->isEnabled);
  EXPECT_EQ(Dialogs->LeftChar, nullptr);
  // Seen: it never plays again for this player.
  Dialogs->CheckDialogs_Level_Begin();
  EXPECT_FALSE(Shown());
}

TEST_F(DialogPlayer, SkipFadesOutInTwentyFramesAndCountsAsSeen) {
  AddCharacter(1);
  WriteVoice("sfx/Chats/v.wav");
  MakePlayer(kTalkDialog, "Hello\n");
  Dialogs->CheckDialogs_Level_Begin();
  // 20 frames for the portrait and 10 of the bubble's 20, so the talk part would complete in the
  // middle of the fade.
  for (int i = 0; i < 30; ++i) Frame();
  Dialogs->Button->isPressed = true;
  // Handles the button press directly, without advancing a frame, so the fade's 20 frames are
  // counted from here.
  Dialogs->Interface();
  EXPECT_EQ(Dialogs->dYPer, 1);
  // The talk part that completes during the fade must not start a voice.
  for (int i = 0; i < 19; ++i) Frame();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(TTalk::CurrPlayed, nullptr);
  Frame();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(player.shown, std::vector<int>{7});
}

TEST_F(DialogPlayer, ChecksStartOnlyTheFirstDueDialogOfTheirKind) {
  MakePlayer(
      "Dialog { id = 1; ShowCondition = \"BUILD 5\" }\n"
      "Dialog { id = 2; ShowCondition = \"BUILD 5\" }\n"
      "Dialog { id = 3; ShowCondition = \"BACKGROUNDSHOWED 2\" }\n"
      "Dialog { id = 4; ShowCondition = \"CHAPTERSTART 3\" }\n"
      "Dialog { id = 5; ShowCondition = \"LEVELFINISHED 1 1\" }\n");
  // Only a question: it marks nothing as shown, or the check below could not start dialog 1.
  EXPECT_EQ(Dialogs->isDialogAfterBuild(5), 1);
  EXPECT_EQ(Dialogs->isDialogAfterBuild(6), 0);
  Dialogs->CheckDialogs_Build(5);
  EXPECT_EQ(Dialogs->CurrDialog->id, 1);
  // A check while a dialog plays starts and marks nothing.
  Dialogs->CheckDialogs_Build(5);
  EXPECT_EQ(player.shown, std::vector<int>{1});
  // A dialog without parts ends at its first update.
  Frame();
  EXPECT_FALSE(Shown());
  // Dialog 1 has been seen, so the same check moves on to the next one with this condition.
  Dialogs->CheckDialogs_Build(5);
  EXPECT_EQ(Dialogs->CurrDialog->id, 2);
  Frame();
  player.background = 2;
  Dialogs->CheckDialogs_DialogShow();
  EXPECT_EQ(Dialogs->CurrDialog->id, 3);
  Frame();
  // With the map at chapter 2, the dialog for chapter 3 is the one due.
  StoryLinks::MapChapter = [] { return 2; };
  Dialogs->CheckDialogs_Chapter_Start();
  EXPECT_EQ(Dialogs->CurrDialog->id, 4);
  EXPECT_TRUE(std::dynamic_pointer_cast<TNewChapterPart>(Dialogs->CurrDialog->CurrPart));
  // The title card cannot be skipped.
  Dialogs->Button->isPressed = true;
  Dialogs->Interface();
  EXPECT_EQ(Dialogs->dYPer, 0);
  // Both dialogs for build 5 have been shown by now, so none is left to report.
  EXPECT_EQ(Dialogs->isDialogAfterBuild(5), 0);
}

TEST_F(DialogPlayer, NoDialogsMarkerStartsNothing) {
  MakePlayer("Dialog { id = 1; ShowCondition = \"MAPENTER\" }\n");
  TDialogsPopUp::NoDialog = 1;
  Dialogs->CheckDialogs_MapEnter();
  EXPECT_FALSE(Shown());
  // A suppressed dialog is not recorded as seen either.
  EXPECT_TRUE(player.shown.empty());
}

TEST_F(DialogPlayer, TalkOnASideWithoutPortraitAndUnknownCharacterGoOn) {
  MakePlayer(
      "Dialog { id = 1; ShowCondition = \"MAPENTER\"\n"
      "  Part { type = \"ShowChar\"; Side = \"right\"; Char = 42 }\n"
      "  Part { type = \"ShowTalk\"; Side = \"left\"; Text = 1 }\n"
      "  Part { type = \"HideTalk\"; Side = \"left\" }\n"
      "  Part { type = \"HideChar\"; Side = \"right\" } }\n",
      "Nobody listens\n");
  Dialogs->CheckDialogs_MapEnter();
  const auto card = std::dynamic_pointer_cast<TNewChapterPart>(Dialogs->CurrDialog->CurrPart);
  ASSERT_TRUE(card);
  // The card holds for 4000 ms and only moves while drawn.
  clock->now += 5000;
  int frames = 0;
  // The limit turns a dialog that never ends into a failed check instead of an endless loop.
  while (Shown() && frames < 400) {
    // Drawing comes before each update because the title card moves only while drawn; with Frame
    // alone it would not finish.
    Dialogs->OnDraw();
    Frame();
    ++frames;
  }
  EXPECT_FALSE(Shown());
  // The four written parts take 20 updates each, 80 in all, and the card adds its own, so a
  // smaller count would mean that a part was cut short.
  EXPECT_GT(frames, 80);
}

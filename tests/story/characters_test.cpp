/*
 * Tests the character list and the speaker that animates a portrait. The loader builds the fixed
 * list and then lays the positions file over it by id. A speaker works from deadlines that Update
 * compares with the clock, so the tests move the fixture's clock by hand and call Update after
 * each move.
 */
#include <gtest/gtest.h>

#include "app/system/app_clock.h"
#include "story/characters/characters_loader.h"
#include "story/characters/speaker.h"
#include "story/support/story_fixture.h"

using Characters = StoryTest;

TEST_F(Characters, PositionsShiftIntoTheLayoutAndUnknownIdsAreSkipped) {
  folder.Write("Data/CharsPositions.txt",
               "Char { id = 6; CharLeftX = 300; CharRightX = 1100; CharY = 760;\n"
               "  TalkLeftX = 400; TalkRightX = 700; TalkLeftY = 350; TalkRightY = 360 }\n"
               "Char { id = 99; CharLeftX = 5 }\n"
               "Char { id = 2; TalkRIghtY = 123 }\n");
  CreateCharactersLoader()->OnSetup();
  // Still 13: the block for id 99 adds no character.
  ASSERT_EQ(CharactersList.Count(), 13);
  EXPECT_EQ(CharactersList.First()->url, "Gfx/Characters/Bill.png");
  EXPECT_EQ(FindCharacterById(10)->url, "Gfx/Characters/John D.png");
  const auto daisy = FindCharacterById(6);
  // X positions lose 171, so 300 becomes 129 and 1100 becomes 929, while Y positions stay as
  // written.
  EXPECT_EQ(daisy->CharLeftX, 129);
  EXPECT_EQ(daisy->CharRightX, 929);
  EXPECT_EQ(daisy->CharY, 760);
  EXPECT_EQ(daisy->TalkLeftX, 229);
  EXPECT_EQ(daisy->TalkRightY, 360);
  EXPECT_EQ(FindCharacterById(2)->TalkRightY, 123);
  // A character without a block keeps its zeros; a missing portrait measures nothing.
  EXPECT_EQ(FindCharacterById(1)->CharY, 0);
  EXPECT_EQ(FindCharacterById(1)->image, nullptr);
  EXPECT_EQ(FindCharacterById(99), nullptr);
  EXPECT_EQ(CreateChar(99)->Character, nullptr);
  // A speaker without a character must get through Draw without touching its null Character.
  CreateChar(99)->Draw(10, 10, 0, 1, 1);
  CharactersLoader = nullptr;
}

TEST_F(Characters, ASpeakerTalksForItsTimeAndBlinksOnItsTimers) {
  TChar speaker;
  speaker.Reset();
  EXPECT_EQ(speaker.EyesTime, AppMilliSecs() + 3000);
  speaker.StartLips(600);
  // Six steps of 100 ms end exactly at 600, where the speaker still talks; the 50 ms after them
  // end it.
  for (int ms = 0; ms < 600; ms += 100) {
    clock->now += 100;
    speaker.Update();
  }
  EXPECT_EQ(speaker.isTalking, 1);
  EXPECT_GT(speaker.LipsFrame, 0);
  clock->now += 50;
  speaker.Update();
  EXPECT_EQ(speaker.isTalking, 0);
  EXPECT_EQ(speaker.LipsFrame, 0);
  // Now 3650 ms after Reset, past the 3000 ms eye deadline. The eyes switch, and the next deadline
  // is only 250 ms away.
  clock->now += 3000;
  speaker.Update();
  EXPECT_EQ(speaker.EyesSwitch, 1);
  EXPECT_EQ(speaker.EyesTime, AppMilliSecs() + 250);
}

/*
 * Drives the menu windows, the credits and the logo directly through their methods, without a
 * running game loop. Keys, answers and frames are fed in by hand, and the resulting fields are
 * compared. Several of these classes work on globals such as Profiles, Settings, delta and bDir,
 * so the tests set those up first and put them back or clear them at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/system/app_clock.h"
#include "app/system/language.h"
#include "app/system/settings.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "frontend/menu/credits.h"
#include "frontend/menu/orvel_logo.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/enter_name.h"
#include "frontend/windows/options.h"
#include "frontend/windows/profiles.h"
#include "frontend/windows/scores.h"
#include "frontend/windows/yes_or_no.h"
#include "platform/graphics/image.h"
#include "support/temp_folder.h"

namespace {

// Sends the keys one at a time, so backspace and Return pass through the same entry point as
// letters.
void Type(TEnterName& window, const std::u16string& keys) {
  for (const char16_t key : keys) window.TypeChar(key);
}

TEST(EnterName, KeepsAllowedCharactersUpperCasedUpToThirteen) {
  struct TCase {
    std::u16string keys;
    std::u16string name;
  };
  // The Escape case is split into two literals because the e after \x1b would be read as another
  // hex digit. In the long cases 14 letters keep 13, and a backspace then removes the M, leaving
  // 12. Backspace on an empty name does nothing.
  const TCase cases[] = {
      {u"bob", u"BOB"},
      {u"Al Bo_9", u"AL BO_9"},
      {u"a.b,c-d!\t\x1b"
       u"e",
       u"ABCDE"},                // punctuation, tab and Escape are refused
      {u"z\u00e9", u"Z\u00c9"},  // a code above 128 is taken and upper-cased
      {u"\u0080x", u"X"},        // 128 itself is not
      {u"abcdefghijklmn", u"ABCDEFGHIJKLM"},
      {u"abcdefghijklmn\b", u"ABCDEFGHIJKL"},
      {u"\b\bab\b", u"A"},
  };
  for (const auto& c : cases) {
    // A fresh window for each case, since the typed text accumulates in it.
    TEnterName window;
    Type(window, c.keys);
    EXPECT_EQ(window.Enter, String(c.name));
  }
}

TEST(EnterName, ReturnAddsOnlyANameThatIsNotBlank) {
  Profiles = std::make_shared<TProfiles>();
  TEnterName window;
  // Three spaces and Return: no profile is added, and the typed spaces stay in the field.
  Type(window, u"   \r");
  EXPECT_TRUE(Profiles->ProfilesList.IsEmpty());
  EXPECT_EQ(window.Enter, String("   "));
  Profiles = nullptr;
  CurrProfile = nullptr;
}

TEST(YesOrNo, TheLastAnswerChoosesTheCallbackWhenHidden) {
  TYesOrNo window;
  int yes = 0;
  int no = 0;
  // The callbacks only count. YES and NO merely record an answer; the matching callback runs in
  // OnHide.
  window.SetFunctions([&] { ++yes; }, [&] { ++no; });
  window.OnHide();  // hidden without an answer: the stored no
  EXPECT_EQ(no, 1);
  window.YES();
  window.NO();  // Y and N in one frame
  window.OnHide();
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(no, 2);
  window.YES();
  window.OnHide();
  EXPECT_EQ(yes, 1);
  window.SetFunctions(nullptr, nullptr);
  window.NO();
  window.OnHide();  // no callback only closes
  EXPECT_EQ(no, 2);
}

class ScoresTest : public testing::Test {
 protected:
  void SetUp() override { Profiles = std::make_shared<TProfiles>(); }
  void TearDown() override {
    Profiles = nullptr;
    CurrProfile = nullptr;
  }
  // Fills the list directly, which writes no files and allows repeated names.
  void Add(const char* name, int score) {
    auto profile = std::make_shared<TProfile>();
    profile->Name = name;
    profile->Score = score;
    Profiles->ProfilesList.AddLast(profile);
  }
  // Copies the rows into plain pairs, keeping their order, so they can be compared by value.
  std::vector<std::pair<String, int>> Rows() {
    std::vector<std::pair<String, int>> out;
    for (const auto& row : *window.ScoresList) out.emplace_back(row->Name, row->Score);
    return out;
  }
  TScores window;
};

TEST_F(ScoresTest, SixRowsHighestFirstAndTiesInProfileOrder) {
  // With no profiles at all the table is still padded to six rows.
  window.CreateHighScores();
  EXPECT_EQ(window.ScoresList->Count(), 6);
  Add("ANN", 0);
  Add("BOB", 300);
  Add("CY", 300);
  Add("DI", 2000000000);
  window.CreateHighScores();
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  // DI was added last yet comes first. BOB and CY tie at 300 and keep the order in which they were
  // added, so the sort has to be stable.
  EXPECT_EQ(rows[0], (std::pair<String, int>("DI", 2000000000)));
  EXPECT_EQ(rows[1].first, String("BOB"));
  EXPECT_EQ(rows[2].first, String("CY"));
  EXPECT_EQ(rows[3].first, String("ANN"));  // before the empty rows
  EXPECT_EQ(rows[4].second, 0);
}

TEST_F(ScoresTest, MoreThanSixProfilesAreAllListed) {
  for (int i = 0; i < 7; ++i) Add("P", i);
  window.CreateHighScores();
  EXPECT_EQ(window.ScoresList->Count(), 7);
  auto current = std::make_shared<TProfile>();
  // This profile is not in ProfilesList, so the 99 at the top can only have come from CurrProfile.
  current->Score = 99;
  CurrProfile = current;
  window.Check();
  // Check brings the seven rows back to six, with 99 ahead of the scores 0 to 6.
  EXPECT_EQ(window.ScoresList->Count(), 6);
  EXPECT_EQ(window.ScoresList->First()->Score, 99);
}

TEST(Credits, MarkedLinesLoseTheMarkAndOnlyACarriageReturn) {
  TCredits credits;
  // Six lines go in and five come out: the empty line yields no entry, while a lone mark yields
  // one with empty text. The carriage return is dropped after a mark and kept on the unmarked
  // line.
  credits.ReadLines({"#Team\r", "Plain\r", "", "$Title", "#", "#Last"});
  std::vector<String> texts;
  for (const auto& line : credits.lista) texts.push_back(line->txt);
  EXPECT_EQ(texts, (std::vector<String>{"Team", "Plain\r", "Title", "", "Last"}));
}

TEST(Options, VolumesStepByTenthsWithinZeroAndOne) {
  TOptions options;
  Settings::SoundVolume = 0.7f;
  // Tenths are not exact in binary, so plain repeated subtraction can leave a tiny remainder; the
  // exact comparison demands a true 0.
  for (int i = 0; i < 7; ++i) options.VolumeMinusSFX();
  EXPECT_EQ(Settings::SoundVolume, 0.0f);
  options.VolumeMinusSFX();
  EXPECT_EQ(Settings::SoundVolume, 0.0f);
  Settings::MusicVolume = 0;
  for (int i = 0; i < 10; ++i) options.VolumePlusMusic();
  EXPECT_EQ(Settings::MusicVolume, 1.0f);
  // The settings are global, so both volumes are left at an audible middle value for the tests
  // that follow.
  Settings::SoundVolume = Settings::MusicVolume = 0.7f;
}

TEST(OrvelLogo, WaitsForItsStartThenPlaysOnceToTheEnd) {
  const float savedDelta = delta;
  delta = 1;
  TOrvelLogo logo;
  // A start 100 seconds ahead: updates before that moment must change neither State nor Per.
  logo.Time = AppMilliSecs() + 100000;
  logo.Update();
  EXPECT_EQ(logo.State, 0);
  EXPECT_EQ(logo.Per, 0);
  logo.Time = 0;
  // A hundred float steps of 0.01 add up to slightly less than 1, so one more is needed to reach
  // the end, where Per is held at exactly 1.
  for (int frame = 0; frame < 101; ++frame) logo.Update();  // 0.01 a frame, in floats
  EXPECT_EQ(logo.State, 0);  // the drop's last picture is drawn once at its end
  EXPECT_EQ(logo.Per, 1);
  logo.Update();
  EXPECT_EQ(logo.State, 1);
  delta = savedDelta;
}

TEST(OrvelLogo, PutsEachHandleOnWholePixels) {
  // A picture of odd size (211 x 69) in all four places.
  std::ifstream in(std::string(std::getenv("VELMORA_SOURCE_DIR")) +
                       "/assets/gfx/Backgrounds/Background-3/cloud1.png",
                   std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  ASSERT_FALSE(bytes.str().empty());
  TempFolder folder;
  const String savedDir = bDir;
  const String savedLang = Lang;
  bDir = folder.Prefix();
  // Lang is part of the picture path, so it has to match the EN folder written below.
  Lang = "EN";
  for (int i = 0; i < 4; ++i) {
    folder.Write("local/EN/gfx/mainMenu/logo-" + std::to_string(i) + ".png", bytes.str());
  }
  TOrvelLogo::Setup();
  // Half of 211 is 105.5 and half of 69 is 34.5; the fraction is dropped, giving 105 and 34. The
  // third picture is held by its right edge, 211, and the fourth by its left, 0.
  const float expected[4][2] = {{99, 34}, {105, 34}, {211, 34}, {0, 34}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& image = TOrvelLogo::Images[i];
    ASSERT_TRUE(image) << i;
    EXPECT_EQ(ImageXHandle(image), expected[i][0]) << i;
    EXPECT_EQ(ImageYHandle(image), expected[i][1]) << i;
  }
  InitFrontendClassValues();
  bDir = savedDir;
  Lang = savedLang;
}

}  // namespace

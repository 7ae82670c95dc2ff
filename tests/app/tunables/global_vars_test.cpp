/*
 * Checks how variables registered by name take their values from Data/GlobalVars.txt. Registration
 * stores the name in upper case with a link to the variable, and InitGlobalVars then writes each
 * recognised key's value through that link, whatever block it stands in. The registry is global,
 * so the fixture clears it before and after each test, and registration must come before Apply.
 */
#include "app/tunables/global_vars.h"

#include <gtest/gtest.h>

#include "framework/core/data_folder.h"
#include "support/temp_folder.h"

namespace {

class Tunables : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVars::RegisteredVariables.Clear();
    bDir = data.Prefix();
    Register_FloatVar(showSpeed, "POPUPSHOWSPEED");
    Register_BoolVar(autoProfile, "AutoProfileCreate");
    // The names count from 1 and the array from 0, so PowerUp3 belongs to need[2].
    Register_IntVar(need[2], "PowerUp3CollectNeed");
    Register_IntVar(textWidth, "DialogTextWidth");
  }
  void TearDown() override {
    // The entries refer to members of this fixture, so they must not outlive it.
    GlobalVars::RegisteredVariables.Clear();
    bDir = String();
  }
  void Apply(const std::string& file) {
    data.Write("Data/GlobalVars.txt", file);
    InitGlobalVars();
  }

  TempFolder data;
  float showSpeed = 0.025f;
  int autoProfile = 1;
  int need[6] = {};
  int textWidth = 400;
};

TEST_F(Tunables, AreRegisteredUpperCasedInOrder) {
  ASSERT_EQ(GlobalVars::RegisteredVariables.Count(), 4);
  EXPECT_EQ(GlobalVars::RegisteredVariables.ValueAtIndex(1)->name, "AUTOPROFILECREATE");
  EXPECT_TRUE(dynamic_cast<TRegVarBool*>(GlobalVars::RegisteredVariables.ValueAtIndex(1).get()));
}

TEST_F(Tunables, KeysMatchInAnyCaseUnderAnyBlock) {
  Apply("[Game]\n  popupShowSpeed   =  0.5\n[Whatever]\npowerup3collectneed = 26\n");
  EXPECT_EQ(showSpeed, 0.5f);
  EXPECT_EQ(need[2], 26);
  EXPECT_EQ(need[1], 0);
}

TEST_F(Tunables, AFlagIsOnOnlyForTheWordTrue) {
  const std::pair<const char*, int> cases[] = {{"true", 1}, {"TRUE", 1}, {"1", 0}, {"yes", 0}};
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    // Starts at a value that neither outcome uses, so a 0 shows that the flag was written and not
    // merely left alone.
    autoProfile = -1;
    Apply(std::string("[Game]\nAutoProfileCreate = ") + value + "\n");
    EXPECT_EQ(autoProfile, expected);
  }
}

TEST_F(Tunables, AFlagMayBeABool) {
  bool crush = false;
  // The registry now refers to a local variable, so Apply has to run while crush is still in
  // scope.
  Register_BoolVar(crush, "CRUSHTILESEFFECT");
  Apply("[Board]\nCrushTilesEffect = True\n");
  EXPECT_TRUE(crush);
}

TEST_F(Tunables, TheLastOfARepeatedKeyWinsAndUnknownKeysChangeNothing) {
  Apply(
      "DialogTextWidth = 1\n[A]\nDialogTextWidth = 300\nSpeedFPS = 5\n[B]\nDialogTextWidth = "
      "350\n");
  // The key occurs with 1, 300 and 350 in that order, and the last one stands. SpeedFPS matches no
  // registered name and is passed over.
  EXPECT_EQ(textWidth, 350);
  EXPECT_EQ(showSpeed, 0.025f);
  EXPECT_EQ(autoProfile, 1);
}

TEST_F(Tunables, AFileWithoutKnownKeysLeavesEveryDefault) {
  Apply("[Game]\nNothing = 5\n");
  EXPECT_EQ(showSpeed, 0.025f);
  EXPECT_EQ(autoProfile, 1);
  EXPECT_EQ(textWidth, 400);
}

TEST_F(Tunables, TheFirstRegistrationOfANameIsTheOneSet) {
  int second = 7;
  // In upper case this is the name SetUp gave to textWidth, and a key sets only the first entry of
  // its name.
  Register_IntVar(second, "dialogtextwidth");
  Apply("[Game]\nDialogTextWidth = 320\n");
  EXPECT_EQ(textWidth, 320);
  EXPECT_EQ(second, 7);
}

}  // namespace

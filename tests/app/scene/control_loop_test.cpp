/*
 * Checks two parts of the controller: the key that switches the frame rate, and the setup that
 * reads texts and registers a tunable. Both work on global state, so the fixture puts the cheats
 * marker, the frame rate and the list of tunables back before the base fixture is torn down.
 */
#include <gtest/gtest.h>

#include "app/scene/control.h"
#include "app/scene/scene_fixture.h"
#include "app/system/delta_time.h"
#include "app/system/language.h"
#include "app/system/markers.h"
#include "app/system/system_update.h"
#include "app/tunables/global_vars.h"
#include "framework/core/data_folder.h"
#include "platform/input/input_events.h"
#include "support/temp_folder.h"

namespace {

class ControlLoop : public SceneFixture {
 protected:
  void TearDown() override {
    CheatsMode = 0;
    deltaTime->SetFPS(60);
    GlobalVars::RegisteredVariables.Clear();
    SceneFixture::TearDown();
  }
  void PressSpeedKey() {
    // Press and release fall within one input frame, so the update sees a single press and the key
    // is not left held for the next call.
    InputEvents::BeginInputFrame();
    InputEvents::PressKey(Key::Equals);
    InputEvents::ReleaseKey(Key::Equals);
    Control::Update();
  }
};

}  // namespace

TEST_F(ControlLoop, TheSpeedKeyTogglesTheFrameRateOnlyWithTheCheatsMarker) {
  deltaTime->SetFPS(60);
  CheatsMode = 0;
  PressSpeedKey();
  EXPECT_FLOAT_EQ(deltaTime->dFps, 60);
  CheatsMode = 1;
  PressSpeedKey();
  EXPECT_FLOAT_EQ(deltaTime->dFps, 120);
  PressSpeedKey();
  EXPECT_FLOAT_EQ(deltaTime->dFps, 60);
  Control::Update();  // no press, no change
  EXPECT_FLOAT_EQ(deltaTime->dFps, 60);
}

TEST_F(ControlLoop, SetupReadsThePauseTextsTrimmedAndRegistersTheSpeedTunable) {
  TempFolder data;
  data.Write("Local/xx/Txt/Pause.txt", "\t  Paused  \r\n");
  data.Write("Local/xx/Txt/LoadingText.txt", "Loading...\n\n");
  bDir = data.Prefix();
  Lang = "xx";
  // Counted beforehand so that the check holds whatever was registered earlier.
  const int registered = GlobalVars::RegisteredVariables.Count();
  Control::Setup();
  EXPECT_EQ(PausedText, "Paused");
  EXPECT_EQ(LoadingText, "Loading...");
  ASSERT_EQ(GlobalVars::RegisteredVariables.Count(), registered + 1);
  EXPECT_EQ(GlobalVars::RegisteredVariables.Last()->name, "SPEEDFPS");
  EXPECT_EQ(Control::SpeedFPS, 120);
  bDir = String();
}

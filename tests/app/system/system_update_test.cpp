/*
 * Drives UpdateSystem, the per-frame system work, against a recording draw backend, a test audio
 * backend and a clock moved by hand. Losing the focus makes UpdateSystem loop inside a single
 * call, flipping once a pass, until the focus returns or a quit is requested. The flip hook is
 * thus the one place where a test can act during a pause, and a hook that does neither would leave
 * the loop running. A quit runs SaveOnQuitHook and throws ProgramExit, which Frame turns into
 * true.
 */
#include "app/system/system_update.h"

#include <gtest/gtest.h>

#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/sound/global_snd.h"
#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/system/settings.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "platform/audio/audio.h"
#include "platform/core/failure.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input_events.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

namespace {

// A level-like screen is current, the window has had the focus, and a sound plays. The flip
// hook plays the part of the world outside while the pause loop runs.
class SystemUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<TRecordingDrawBackend>();
    // The backend is handed over in the next line, so this plain pointer only observes it and must
    // not be used once TearDown has replaced the backend. The audio pointer follows the same rule.
    drawn = backend.get();
    UseDrawBackend(std::move(backend));
    Graphics(1366, 768, false);
    auto sound = std::make_unique<TTestAudio>(100000);
    audio = sound.get();
    SetAudioBackend(std::move(sound));
    InputEvents::ResetInput();
    InputEvents::FocusGained();
    deltaTime = TDeltaTime::Create(60);
    mouse = std::make_shared<TMouse>();
    clock->now = 1000;
    // The clock already stands at 1000 when the totals are zeroed, so one call each of UpdateDelta
    // and AppMilliSecs takes that as the starting point before a test measures anything.
    AppMillisecsTotal = AppMillisecsCurrent = AppMillisecsReference = 0;
    UpdateDelta();
    AppMilliSecs();
    Control::CurrScreen = level;
    AppLoadingScreen = loading;
    PausedText = "Paused";
    Settings::SoundOn = 1;
    Settings::SoundVolume = 1;
    data.Write("tick.ogg", "");
    tick = LoadAppSound(data.Prefix() + "tick.ogg", 0, 0);
    tick->Play(1, -1, 0.05f);
    saves = 0;
    SaveOnQuitHook = [this] { ++saves; };
  }
  void TearDown() override {
    // The hooks hold references to the test's local variables, which are gone by now, so they are
    // removed before anything else can call them.
    SetFlipHook(nullptr);
    SaveOnQuitHook = nullptr;
    GlobalSnd::SoundsList.Clear();
    Control::CurrScreen = nullptr;
    AppLoadingScreen = nullptr;
    deltaTime->Destroy();
    EndGraphics();
    UseDrawBackend(nullptr);
    SetAudioBackend(nullptr);
    InputEvents::ResetInput();
  }
  // Runs the frame's system work; true when it ended the program.
  bool Frame() {
    clock->now += 16;
    try {
      UpdateSystem();
    } catch (const ProgramExit& exit) {
      // A quit asked for by the player has to end with status 0.
      EXPECT_EQ(exit.Status(), 0);
      return true;
    }
    return false;
  }

  TManualClockGuard clock;
  TempFolder data;
  TRecordingDrawBackend* drawn = nullptr;
  TTestAudio* audio = nullptr;
  std::shared_ptr<TScreen> level = std::make_shared<TScreen>();
  std::shared_ptr<TScreen> loading = std::make_shared<TScreen>();
  std::shared_ptr<TAppSound> tick;
  int saves = 0;
};

TEST_F(SystemUpdate, LosingTheFocusPausesSoundAndTheApplicationClock) {
  int passes = 0;
  bool soundWhilePaused = true;
  SetFlipHook([&] {
    // Turns false at the first pass that finds no channel playing, and then stays false.
    soundWhilePaused = soundWhilePaused && audio->PlayingChannels() > 0;
    // Nine passes add 1000 ms each and the tenth adds 16 ms as it gives the focus back, so 9016 ms
    // go by inside one Frame call.
    if (++passes == 10) {
      InputEvents::FocusGained();
      clock->now += 16;
    } else {
      clock->now += 1000;
    }
  });
  const int before = AppMilliSecs();
  InputEvents::FocusLost();
  EXPECT_FALSE(Frame());
  EXPECT_EQ(passes, 10);
  EXPECT_FALSE(soundWhilePaused);
  EXPECT_EQ(audio->PlayingChannels(), 1);   // resumed
  EXPECT_LT(AppMilliSecs() - before, 100);  // ten seconds away are left out
  // The delta is counted in frames of a 60 per second rate: the last pass's 16 ms and these 17 ms
  // make 33 ms, and 33 * 60 / 1000 = 1.98.
  clock->now += 17;
  UpdateDelta();
  EXPECT_FLOAT_EQ(delta, 1.98f);  // the first frame after sees the last pass, not the pause
  bool textShown = false;
  for (const auto& call : drawn->Calls()) {
    if (call.kind == TDrawCall::Kind::Text && call.text == "Paused") textShown = true;
  }
  EXPECT_TRUE(textShown);
}

TEST_F(SystemUpdate, TheLoadingScreenNeverPauses) {
  // The current screen is the same object as AppLoadingScreen, which is what exempts it from the
  // pause; no flip means the loop was not entered.
  Control::CurrScreen = loading;
  int flips = 0;
  SetFlipHook([&] { ++flips; });
  InputEvents::FocusLost();
  EXPECT_FALSE(Frame());
  EXPECT_EQ(flips, 0);
  EXPECT_EQ(audio->PlayingChannels(), 1);
}

TEST_F(SystemUpdate, AQuitRequestWhilePausedSavesAndEnds) {
  // The focus is never given back, so the request raised in the first pass is the only way out of
  // the loop.
  SetFlipHook([] { InputEvents::RequestQuit(); });
  InputEvents::FocusLost();
  EXPECT_TRUE(Frame());
  EXPECT_EQ(saves, 1);
}

TEST_F(SystemUpdate, AQuitRequestOrAltF4SavesAndEnds) {
  InputEvents::RequestQuit();
  EXPECT_TRUE(Frame());
  EXPECT_EQ(saves, 1);
  InputEvents::PressKey(Key::RightAlt);
  InputEvents::PressKey(Key::F4);
  EXPECT_TRUE(Frame());
  EXPECT_EQ(saves, 2);
}

TEST_F(SystemUpdate, AnF4HitWithoutAltIsLeftForTheScreenAndNeverQuitsAtALaterAlt) {
  // A hit stays counted until KeyHit reads it, even after the key is up and the frame has turned.
  // Quitting on a counted hit would therefore fire at the later Alt, and reading the count in
  // UpdateSystem would take the hit from the screen. The final count of 1 shows it was left
  // unread.
  InputEvents::PressKey(Key::F4);
  InputEvents::ReleaseKey(Key::F4);
  EXPECT_FALSE(Frame());
  InputEvents::BeginInputFrame();       // the frame's flip ends the tap
  InputEvents::PressKey(Key::LeftAlt);  // Alt+Tab, say
  EXPECT_FALSE(Frame());
  EXPECT_FALSE(Frame());
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(KeyHit(Key::F4), 1);  // the level's power-up key reads it in its own step
}

TEST_F(SystemUpdate, TheLoadingTextIsOneFrameCentredOnTheLayout) {
  LoadingText = "Loading...";
  drawn->ClearCalls();
  DrawLoadingText();
  const auto& calls = drawn->Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front().kind, TDrawCall::Kind::Clear);
  EXPECT_EQ(calls.back().kind, TDrawCall::Kind::Flip);
  const auto& text = calls[calls.size() - 2];
  ASSERT_EQ(text.kind, TDrawCall::Kind::Text);
  EXPECT_EQ(text.text, "Loading...");
  // The position is in layout coordinates: (512, 384) is the centre of 1024 by 768, although the
  // window is 1366 wide.
  EXPECT_EQ(text.x, static_cast<float>(512 - TextWidth("Loading...") / 2));
  EXPECT_EQ(text.y, static_cast<float>(384 - TextHeight("Loading...") / 2));
  EXPECT_EQ(text.state.red, 255);
  EXPECT_EQ(text.state.alpha, 1);
}

}  // namespace

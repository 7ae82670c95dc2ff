/*
 * Runs the real game frame by frame from its first line and checks start-up as a whole: the
 * settings file, window size, focus handling, tunables, music and the order of the loading list. A
 * test prepares the home folder, hands the rig a callback that acts at chosen frames, and compares
 * results once Run returns. Several tests wait for LoadingScreen->ByloStart to mark the main
 * loop's first frame, since the splash before it takes frames of its own. Game state lives in
 * globals that outlast a run, so two tests run the game twice in one process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/loading/loader.h"
#include "app/motion/orvel_pop_up.h"
#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/sound/global_snd.h"
#include "app/sound/sound_cues.h"
#include "app/system/settings.h"
#include "framework/input/mouse.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile_map.h"
#include "frontend/splash/loading_screen.h"
#include "level/windows/summary.h"
#include "match3/board/tile.h"
#include "platform/graphics/graphics.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "story/characters/speaker.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

namespace {

// The real game from its first line, on the rig's stepped clock with an empty home folder.
class GameRun : public ::testing::Test {
 protected:
  // Reads the file afresh at each call, so a test can compare what start-up wrote with what
  // quitting saved.
  std::string SettingsFile() const {
    return home.Read("Library/Preferences/.Velmora/Data/Settings.txt");
  }
  // Matches a whole text call of the last frame, not a part of one; it needs a rig made with
  // recorded drawing.
  bool Drew(const TRig& rig, const char* text) const {
    for (const auto& call : rig.LastFrameCalls()) {
      if (call.kind == TDrawCall::Kind::Text && call.text == text) return true;
    }
    return false;
  }
  // Comes before env because env's initializer takes its path from this folder.
  TempFolder home;
  TEnvGuard env{"HOME", home.Root().string()};
};

TEST_F(GameRun, TheFirstStartWritesTheDefaultsLoadsOnUnfocusedAndQuitsOnAltF4) {
  TRig rig({.drawing = TRigOptions::Drawing::Recorded});
  // Zero until the main loop begins; the later steps are offsets from this frame, so the length of
  // the splash does not matter.
  int loopStart = 0;
  // Starts as true so that the final check fails if the run ends before the frame that looks for
  // the pause text.
  bool pausedShown = true;
  float loadedUnfocused = 0;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) {
    if (frame == 2) {
      EXPECT_EQ(SettingsFile(),
                "SoundVolume = 0.699999988\nMusicVolume = 0.699999988\nFullScreen = 1\n"
                "MusicOn = 1\nSoundOn = 1\nTutorialOn = 1\n");
      EXPECT_EQ(GraphicsWidth(), 1366);  // full screen on the desktop
      r.GainFocus();
    }
    // The splash runs first; the main loop begins with the loading screen's first frame.
    if (loopStart == 0) {
      if (LoadingScreen && LoadingScreen->ByloStart == 1) loopStart = frame;
      return;
    }
    // Focus is away from the 3rd to the 30th frame of the loop, which gives loading 27 frames to
    // show progress without it.
    if (frame == loopStart + 3) r.LoseFocus();
    if (frame == loopStart + 30) {
      // Loading goes on in the background: the pause screen never covers the loading screen.
      pausedShown = Drew(r, "Paused");
      loadedUnfocused = LoaderPer();
      EXPECT_EQ(Control::CurrScreen, LoadingScreen);
      r.GainFocus();
    }
    if (frame == loopStart + 35) {
      // Changed only in memory here, so finding it in the file afterwards proves that quitting
      // wrote the settings again.
      Settings::MusicOn = 0;  // as the options would change it
      // Alt is held down, not tapped, so that it is still down when F4 arrives.
      r.Press(Key::LeftAlt);
      r.Tap(Key::F4);
    }
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_EQ(outcome.status, 0);
  // The quit takes effect in the frame of the key press: no further frame is counted.
  EXPECT_EQ(outcome.frames, loopStart + 35);
  EXPECT_FALSE(pausedShown);
  EXPECT_GT(loadedUnfocused, 0);
  EXPECT_NE(SettingsFile().find("MusicOn = 0\n"), std::string::npos);  // saved on quitting
}

TEST_F(GameRun, ANarrowDesktopGetsTheSmallWindowWithTheMouseMappedAndQuitsOnRequest) {
  // FullScreen = 0 is already on disk, so this run starts in a window and not with the full screen
  // default.
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt",
             "SoundVolume = 0.5\nMusicVolume = 0.5\nFullScreen = 0\nMusicOn = 1\nSoundOn = 1\n"
             "TutorialOn = 1\n");
  TRig rig({.desktopWidth = 1280, .desktopHeight = 1024});
  float leftEdge = -1;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) {
    if (frame == 2) {
      EXPECT_EQ(GraphicsWidth(), 1024);
      EXPECT_EQ(GraphicsHeight(), 768);
      r.MovePointer(128, 96);  // the layout's top-left corner in the scaled canvas
    }
    // The pointer was moved in frame 2; the game's mouse is read one frame later, after the move
    // has been taken in.
    if (frame == 3) {
      leftEdge = mouse->x;
      r.RequestQuit();
    }
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_NEAR(leftEdge, 0, 1.5f);
  EXPECT_NE(SettingsFile().find("SoundVolume = 0.5"), std::string::npos);
}

TEST_F(GameRun, AFirstStartAfterAnotherRunInTheProcessStillWritesTheDefaults) {
  home.Write("Library/Preferences/.Velmora/Data/Settings.txt",
             "SoundVolume = 0.5\nMusicVolume = 0.5\nFullScreen = 0\nMusicOn = 0\nSoundOn = 0\n"
             "TutorialOn = 0\n");
  // Frame 2 is late enough for the settings file to exist, as the first test shows, so neither run
  // has to go through the splash.
  const auto quitAtOnce = [](TRig& r, int frame) {
    if (frame == 2) r.RequestQuit();
  };
  EXPECT_EQ(TRig().Run(RunVelmora, quitAtOnce).status, 0);
  // The second run gets a home without a settings file. The first one left 0.5 volumes and zeros
  // in the static settings, and none of these may turn up in the new file.
  TempFolder newHome;
  const TEnvGuard newEnv{"HOME", newHome.Root().string()};
  EXPECT_EQ(TRig().Run(RunVelmora, quitAtOnce).status, 0);
  // 0.699999988 is the float nearest to 0.7, written with nine significant digits.
  EXPECT_EQ(newHome.Read("Library/Preferences/.Velmora/Data/Settings.txt"),
            "SoundVolume = 0.699999988\nMusicVolume = 0.699999988\nFullScreen = 1\nMusicOn = 1\n"
            "SoundOn = 1\nTutorialOn = 1\n");
}

TEST_F(GameRun, TheTunablesFileReachesTheGameAndTheLevelTunesTakeTheirTurnInEveryRun) {
  SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());  // the tunes are missing
  // A second run in the same process starts from a registry of its own.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    TRig rig;
    int loopFrame = 0;
    const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) {
      // After the splash, in the main loop's first frame.
      if (!LoadingScreen || LoadingScreen->ByloStart == 0) return;
      loopFrame = frame;
      EXPECT_EQ(TOrvelPopUp::OrvelPopUpSpeed, 0.05f);
      EXPECT_TRUE(TM3Tile::CrushTilesEffect);
      EXPECT_EQ(Control::SpeedFPS, 120);  // registered after the file was applied
      ASSERT_EQ(isMusicContinued, 1);
      // The first call plays 301; the second moves it to LastMusic and makes 302 current. Both
      // runs have to end on this same pair.
      PlayGameMusic();
      PlayGameMusic();
      EXPECT_EQ(GlobalSnd::CurrMusic->id, 302);
      EXPECT_EQ(GlobalSnd::LastMusic->id, 301);
      r.RequestQuit();
    });
    EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
    // The quit was requested in the loop's first frame, so that frame must also be the last one.
    EXPECT_EQ(outcome.frames, loopFrame);
  }
  SetMessageBoxBackend(nullptr);
}

TEST_F(GameRun, TheLoadingListHoldsTheSixScreensThenTheTwoLoadersThenThe13Windows) {
  TRig rig;
  std::vector<String> queued;
  std::vector<String> lookedUp;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int /*frame*/) {
    if (!LoadingScreen || LoadingScreen->ByloStart == 0) return;
    // Copied in the loop's first frame, while the queue still holds its 21 entries: 6 screens, 2
    // loaders and 13 windows.
    for (const auto& entry : *ToLoadList) queued.push_back(entry->Name);
    for (const char* name :
         {"MAPSCREEN", "mapscreen", "Options", "CaptionsLoader", "LoadingScreen", ""}) {
      // The lookup ignores case and knows fewer names than the queue: Options and CaptionsLoader
      // are queued, yet both give null, noted here as a dash.
      const auto screen = GetScreen(name);
      lookedUp.push_back(screen ? screen->Name : String("-"));
    }
    r.RequestQuit();
  });
  EXPECT_EQ(outcome.end, TRunOutcome::End::Exited);
  EXPECT_EQ(
      queued,
      (std::vector<String>{
          "MainGame",       "MainMenu",         "Intro",    "Outro",        "MapScreen", "Credits",
          "CaptionsLoader", "CharactersLoader", "WarStory", "DialogShow",   "Options",   "Profiles",
          "EnterName",      "YesOrNo",          "Scores",   "LevelSummary", "PickMode",  "Lose",
          "InGameMenu",     "Dialogs",          "Tutorial"}));
  EXPECT_EQ(lookedUp, (std::vector<String>{"MapScreen", "MapScreen", "-", "-", "-", "-"}));
}

TEST_F(GameRun, TheSummaryWindowKeepsASpeakerOfTheCharacterWithId10) {
  TRig rig;
  // Tells the failures apart: -1 means the main menu never came, 0 that the window had no speaker
  // or the speaker no character.
  int speakerCharacter = -1;
  rig.Run(RunVelmora, [&](TRig& r, int /*frame*/) {
    if (Control::CurrScreen != MainMenu) return;
    const auto& speaker = LevelSummary->Char;
    speakerCharacter = speaker && speaker->Character ? speaker->Character->id : 0;
    r.RequestQuit();
  });
  EXPECT_EQ(speakerCharacter, 10);
}

}  // namespace

/*
 * Checks sound effects, music tracks and the sound catalogue against a test audio back end whose
 * channel time follows a clock moved by hand. SetUp resets the static sound state, a test then
 * calls Play, Hide, Pause and the like, and Frame moves the clock and runs GlobalSnd::Update,
 * where fades advance and finished sounds leave the playing list. Catalogue writes a catalogue
 * file on top of that and reaches its entries by position or id. The last test fills the catalogue
 * with silent tunes to follow the choice of level music.
 */
#include <gtest/gtest.h>

#include "app/sound/app_sound.h"
#include "app/sound/global_snd.h"
#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "app/system/settings.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/system/message_box.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

namespace {

// Sound files exist as empty files; the test audio treats any existing file as a sample of
// one second and keeps channel time on the game's clock.
class Sounds : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<TTestAudio>(1000);
    // The move below hands the back end over, so the raw pointer is taken first. It may be used
    // until TearDown replaces the back end.
    audio = backend.get();
    SetAudioBackend(std::move(backend));
    auto boxes = std::make_unique<TRecordedMessageBoxes>();
    messages = boxes.get();
    SetMessageBoxBackend(std::move(boxes));
    bDir = data.Prefix();
    data.Write("sfx/click.ogg", "");
    data.Write("sfx/boom.ogg", "");
    data.Write("sfx/tune.ogg", "");
    data.Write("sfx/tune2.ogg", "");
    Settings::SoundVolume = 1;
    Settings::MusicVolume = 1;
    Settings::SoundOn = 1;
    Settings::MusicOn = 1;
    // With delta at 1, a step of 0.05 changes the volume by 0.05 in each Frame, so a full fade
    // takes 20 frames whatever time they span.
    delta = 1;
    AppMillisecsTotal = AppMillisecsCurrent = AppMillisecsReference = 0;
    clock->now = 1000;
    SoundsAreOff = 0;
  }
  void TearDown() override {
    // These lists and music slots are static and outlive the fixture. Sounds left in them would
    // reach the next test, so they are emptied before the back end goes.
    GlobalSnd::SoundsList.Clear();
    GlobalSnd::AllSoundsList.Clear();
    GlobalSnd::CurrMusic = GlobalSnd::LastMusic = nullptr;
    GlobalSnd::CurrMusicChannel = GlobalSnd::LastMusicChannel = nullptr;
    GlobalSnd::CurrMusicVolume = GlobalSnd::LastMusicVolume = 0;
    SetAudioBackend(nullptr);
    SetMessageBoxBackend(nullptr);
    bDir = String();
  }

  std::shared_ptr<TAppSound> Effect(const char* file) {
    auto sound = LoadAppSound(String("[BDIR]sfx/") + file, 0, 0);
    audio->ClearLog();
    return sound;
  }
  std::shared_ptr<TAppSound> Tune(const char* file) {
    auto sound = LoadAppSound(String("[BDIR]sfx/") + file, 1, 1);
    audio->ClearLog();
    return sound;
  }
  void Frame(int ms = 16) {
    clock->now += ms;
    GlobalSnd::Update();
  }
  int Entries(const std::shared_ptr<TAppSound>& sound) const {
    int n = 0;
    for (const auto& entry : GlobalSnd::SoundsList) n += entry == sound ? 1 : 0;
    return n;
  }

  TManualClockGuard clock;
  TempFolder data;
  TTestAudio* audio = nullptr;
  TRecordedMessageBoxes* messages = nullptr;
};

TEST_F(Sounds, LoadingReadsTheFileOnceAndWarmsItUpSilently) {
  auto sound = std::make_shared<TAppSound>();
  sound->url = "[BDIR]sfx/click.ogg";
  sound->Load();
  EXPECT_EQ(sound->SoundTime, 1000);
  EXPECT_TRUE(sound->snd);
  EXPECT_EQ(audio->PlayingChannels(), 0);
  const auto log = audio->Log();
  sound->Load();
  EXPECT_EQ(audio->Log(), log);
}

TEST_F(Sounds, AMissingFileIsReportedAndTheSoundStaysSilent) {
  auto sound = LoadAppSound("[BDIR]sfx/none.ogg", 0, 0);
  ASSERT_EQ(messages->Texts().size(), 1u);
  EXPECT_EQ(messages->Texts()[0], "No Sound file: '" + bDir + "sfx/none.ogg");
  // Loading counts as done even when it found no file, so isLoaded does not promise a sample; snd
  // tells that.
  EXPECT_EQ(sound->isLoaded, 1);
  EXPECT_EQ(sound->SoundTime, 0);
  EXPECT_FALSE(sound->snd);
  EXPECT_FALSE(sound->chn);
  sound->Play(1, -1, 0.05f);
  EXPECT_EQ(GlobalSnd::SoundsList.Count(), 0);
  EXPECT_EQ(audio->PlayingChannels(), 0);
}

TEST_F(Sounds, PlayStartsAtConstantVolumeOrRamps) {
  auto sound = Effect("click.ogg");
  sound->MyNormalVolume = 0.5f;
  Settings::SoundVolume = 0.8f;
  sound->Play(0.5f, -1, 0.05f);
  // The argument and the sound's own volume are both 0.5. Neither their product, 0.25, nor the 0.8
  // from the settings shows up in dVol.
  EXPECT_EQ(sound->dVol, 0.5f);
  EXPECT_EQ(audio->PlayingChannels(), 1);
  EXPECT_EQ(Entries(sound), 1);

  auto fade = Effect("boom.ogg");
  fade->Play(0, 1, 0.05f);  // a target of 0 or more is ramped to
  // After 19 steps of 0.05 the volume is about 0.95, and the twentieth brings it to 1. The 320 ms
  // this takes lie well inside the one-second sample.
  for (int i = 0; i < 19; ++i) Frame();
  EXPECT_LT(fade->Vol, 1);
  Frame();
  EXPECT_FLOAT_EQ(fade->Vol, 1);
}

TEST_F(Sounds, NothingStartsAtVolumeZeroOrWithEffectsOff) {
  auto sound = Effect("click.ogg");
  // A constant 0 and a ramp from 0 to 0 would both stay silent, so both are refused. A start at 0
  // is accepted when the target is higher.
  sound->Play(0, -1, 0.05f);
  sound->Play(0, 0, 0.05f);
  Settings::SoundVolume = 0;
  sound->Play(1, -1, 0.05f);
  Settings::SoundVolume = 1;
  Settings::SoundOn = 0;
  sound->Play(1, -1, 0.05f);
  EXPECT_EQ(audio->PlayingChannels(), 0);
  EXPECT_EQ(GlobalSnd::SoundsList.Count(), 0);
  EXPECT_EQ(sound->Vol, 1);  // a refused play still sets the ramp
}

TEST_F(Sounds, TheThrottleRefusesARepeatWithinFiftyMilliseconds) {
  auto sound = Effect("click.ogg");
  AppMilliSecs();
  sound->Play(1, -1, 0.05f);
  clock->now += 49;
  sound->Play(1, -1, 0.05f);
  EXPECT_EQ(Entries(sound), 1);
  // This is 50 ms after the first play but just 1 ms after the refused one: a refusal does not
  // restart the wait.
  clock->now += 1;
  sound->Play(1, -1, 0.05f);     // on a second channel; the first plays on
  EXPECT_EQ(Entries(sound), 2);  // both leave once the latest channel ends
  // The second channel started at 50 ms and ends at 1050, which this frame exactly reaches.
  Frame(1000);
  EXPECT_EQ(Entries(sound), 0);
}

TEST_F(Sounds, HideFadesOutAndLeavesThePlayingList) {
  auto sound = Effect("click.ogg");
  sound->Play(1, -1, 0.05f);
  sound->Hide(0.05f);
  // Frames of 1 ms keep the sample far from its end, so it is the fade alone that takes the sound
  // off the list at the twentieth step.
  for (int i = 0; i < 19; ++i) Frame(1);
  EXPECT_EQ(Entries(sound), 1);
  Frame(1);
  EXPECT_EQ(Entries(sound), 0);
  EXPECT_EQ(audio->PlayingChannels(), 0);
}

TEST_F(Sounds, StopLeavesTheListAtTheNextUpdateAndMuteFreezes) {
  auto sound = Effect("click.ogg");
  sound->Play(1, -1, 0.05f);
  sound->Stop();
  EXPECT_EQ(Entries(sound), 1);
  Frame();
  EXPECT_EQ(Entries(sound), 0);

  auto muted = Effect("boom.ogg");
  muted->Play(1, 0, 0.05f);
  muted->Mute();
  Frame(2000);  // its channel would have ended; muted, it is neither faded nor removed
  EXPECT_EQ(Entries(muted), 1);
  EXPECT_EQ(muted->Vol, 1);
}

TEST_F(Sounds, PauseAfterTheEndDoesNothing) {
  auto sound = Effect("click.ogg");
  sound->Play(1, -1, 0.05f);
  // The clock moves without an update, so the sound is still listed although its channel has
  // ended. Pause has to notice that by itself.
  clock->now += 1000;
  sound->Pause();
  EXPECT_EQ(sound->isPaused, 0);
  sound->Resume();
  EXPECT_EQ(audio->PlayingChannels(), 0);
}

TEST_F(Sounds, FreeReleasesAPausedChannel) {
  auto sound = Effect("click.ogg");
  sound->Play(1, -1, 0.05f);
  auto channel = sound->chn;
  sound->Pause();
  sound->Free();
  EXPECT_FALSE(channel->Playing());
  EXPECT_EQ(sound->isLoaded, 0);
  // A paused channel does not report playing either, so the check above cannot tell paused from
  // stopped. This Resume can: a channel that was merely paused would play again.
  channel->Resume();  // a stopped channel does nothing any more
  EXPECT_FALSE(channel->Playing());
  Frame();
  EXPECT_EQ(Entries(sound), 0);
}

// The catalogue: two entries share id 9, and one is a music track.
class Catalogue : public Sounds {
 protected:
  void SetUp() override {
    // The base comes first: the folder prefix and the back ends must be in place, and the switches
    // reset, before the catalogue is read.
    Sounds::SetUp();
    data.Write("sfx/Sounds.txt",
               "Sound{\n\tid = 9\n\tUrl = \"[BDIR]sfx/click.ogg\"\n\tVolume = 0.5\n}\n"
               "Sound{\n\tid = 9\n\tUrl = \"[BDIR]sfx/boom.ogg\"\n}\n"
               "Sound{\n\tid = 107\n\tUrl = \"[BDIR]sfx/tune.ogg\"\n\tisMusic = 1\n"
               "\tisLooped = 1\n}\n"
               "Sound{\n\tid = 108\n\tUrl = \"[BDIR]sfx/tune2.ogg\"\n\tisMusic = 1\n"
               "\tisLooped = TRUE\n}\n"
               "Other{\n\tid = 5\n}\n");
    InitSoundManager();
  }
  std::shared_ptr<TAppSound> At(int index) { return GlobalSnd::AllSoundsList.ValueAtIndex(index); }
};

TEST_F(Catalogue, IsReadWithoutLoadingAnyAudio) {
  ASSERT_EQ(GlobalSnd::AllSoundsList.Count(), 4);
  EXPECT_EQ(At(0)->MyNormalVolume, 0.5f);
  EXPECT_EQ(At(1)->MyNormalVolume, 1);  // 0 or missing means 1
  EXPECT_EQ(At(2)->isMusic, 1);
  EXPECT_EQ(At(2)->isLooped, 1);
  EXPECT_EQ(At(3)->isLooped, 0);  // TRUE is not a number
  EXPECT_EQ(audio->Log().size(), 0u);
}

TEST_F(Catalogue, LoadingTakesTheEffectsOneAFrameAndLeavesMusic) {
  EXPECT_EQ(GlobalSnd::LoadSingleSound(), 0);
  EXPECT_EQ(GlobalSnd::LoadSingleSound(), 0);
  // The first two calls load one effect each. This one finds just music left and returns 1, the
  // sign that loading is finished.
  EXPECT_EQ(GlobalSnd::LoadSingleSound(), 1);
  EXPECT_EQ(At(1)->isLoaded, 1);
  EXPECT_EQ(At(2)->isLoaded, 0);
}

TEST_F(Catalogue, IsEmptyUnderTheNoSoundMarker) {
  GlobalSnd::AllSoundsList.Clear();
  SoundsAreOff = 1;
  InitSoundManager();
  EXPECT_EQ(GlobalSnd::AllSoundsList.Count(), 0);
  EXPECT_EQ(GlobalSnd::LoadSingleSound(), 1);
}

TEST_F(Catalogue, PlayByIdTakesTheFirstEntryAndHonoursTheEffectSwitch) {
  // Both entries with id 9 are loaded, so the second stays silent because the first is chosen, not
  // because it lacks a sample.
  GlobalSnd::LoadSingleSound();
  GlobalSnd::LoadSingleSound();
  GlobalSnd::Click();
  EXPECT_EQ(Entries(At(0)), 1);
  EXPECT_EQ(Entries(At(1)), 0);
  GlobalSnd::PlaySoundById(12345, 1);  // not in the catalogue: nothing, no message
  EXPECT_EQ(messages->Texts().size(), 0u);

  Settings::SoundOn = 0;
  GlobalSnd::PlaySoundById(107, 1);  // not even music
  EXPECT_FALSE(GlobalSnd::CurrMusic);
  GlobalSnd::PlayMusicById(107);  // music does not ask the effect switch
  EXPECT_EQ(GlobalSnd::CurrMusic, At(2));
  EXPECT_EQ(At(2)->isLoaded, 1);  // loaded at its first play
}

TEST_F(Catalogue, MusicTracksCrossFade) {
  GlobalSnd::PlayMusicById(107);
  const auto first = GlobalSnd::CurrMusicChannel;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Playing());
  Frame();
  EXPECT_FLOAT_EQ(GlobalSnd::CurrMusicVolume, 0.05f);
  // The running track moves to the Last slot with the volume it had reached. One step of 0.05 then
  // takes it to 0, while a track at full volume would need 20 frames.
  GlobalSnd::PlayMusicById(108);
  EXPECT_EQ(GlobalSnd::LastMusic, At(2));
  EXPECT_FLOAT_EQ(GlobalSnd::LastMusicVolume, 0.05f);
  Frame();
  EXPECT_FALSE(first->Playing());  // faded from where it was, so gone in one frame
  EXPECT_FALSE(GlobalSnd::LastMusic);
  // With the frame above this makes 26 steps, more than the 20 needed, so an exact 1 shows that
  // the volume is capped.
  for (int i = 0; i < 25; ++i) Frame();
  EXPECT_EQ(GlobalSnd::CurrMusicVolume, 1);
}

TEST_F(Catalogue, MusicOffPausesTheTrackAndOnResumesIt) {
  GlobalSnd::PlayMusicById(107);
  Frame();
  Settings::MusicOn = 0;
  // The switch is just a stored value; the channel is paused or resumed by the next update.
  Frame();
  EXPECT_FALSE(GlobalSnd::CurrMusicChannel->Playing());
  Settings::MusicOn = 1;
  Frame();
  EXPECT_TRUE(GlobalSnd::CurrMusicChannel->Playing());
}

TEST_F(Catalogue, ChangingTracksWithMusicOffReleasesEveryChannel) {
  Settings::MusicOn = 0;
  GlobalSnd::PlayMusicById(107);
  const auto first = GlobalSnd::CurrMusicChannel;
  GlobalSnd::PlayMusicById(108);
  // The first track's channel has now been pushed out of both the current and the last slot. It
  // must be stopped on the way, since with music off it never gets to fade out.
  GlobalSnd::PlayMusicById(107);
  Settings::MusicOn = 1;
  first->Resume();  // released: asking it does nothing
  EXPECT_FALSE(first->Playing());
}

TEST_F(Catalogue, ThePauseScreenResumesOnlyWhatItPaused) {
  GlobalSnd::LoadSingleSound();
  GlobalSnd::PlayMusicById(107);
  Frame();
  Settings::MusicOn = 0;
  Frame();  // the track is paused because music is off
  GlobalSnd::Click();
  GlobalSnd::PauseAllSounds();
  EXPECT_EQ(audio->PlayingChannels(), 0);
  GlobalSnd::ResumeAllSounds();
  EXPECT_FALSE(GlobalSnd::CurrMusicChannel->Playing());  // music stays off
  EXPECT_EQ(audio->PlayingChannels(), 1);                // the click goes on
}

TEST(SoundCues, TheLevelMusicTakesItsTurnWhenContinued) {
  GlobalSnd::AllSoundsList.Clear();
  for (int id = 301; id <= 305; ++id) {
    auto tune = std::make_shared<TAppSound>();
    tune->id = id;
    tune->isMusic = 1;
    tune->isLoaded = 1;  // silent: no file behind it
    GlobalSnd::AllSoundsList.AddLast(tune);
  }
  // When continued, MusicTurn picks the tune: turn 1 gives 301 and turn 5 gives 305, and the sixth
  // call wraps round to 301.
  isMusicContinued = 1;
  MusicTurn = 1;
  int played[6] = {};
  for (int& id : played) {
    PlayGameMusic();
    id = GlobalSnd::CurrMusic->id;
  }
  EXPECT_EQ(played[0], 301);
  EXPECT_EQ(played[4], 305);
  EXPECT_EQ(played[5], 301);

  isMusicContinued = 0;
  // Otherwise the tune is drawn at random. The fixed seed makes the run repeatable, and 50 draws
  // check both ends of the range.
  SeedRnd(7);
  for (int i = 0; i < 50; ++i) {
    PlayGameMusic();
    EXPECT_GE(GlobalSnd::CurrMusic->id, 301);
    EXPECT_LE(GlobalSnd::CurrMusic->id, 305);
  }
  GlobalSnd::AllSoundsList.Clear();
  GlobalSnd::CurrMusic = GlobalSnd::LastMusic = nullptr;
}

}  // namespace

#include "platform/audio/audio.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/core/clock.h"
#include "support/guards.h"

namespace fs = std::filesystem;

namespace {

// A 16-bit WAV file of the samples, `channels` of them to a frame.
fs::path WriteWav(const fs::path& path, const std::vector<std::int16_t>& samples, int rate,
                  int channels) {
  std::string data;
  for (const std::int16_t v : samples) {
    data += static_cast<char>(v & 0xFF);
    data += static_cast<char>((v >> 8) & 0xFF);
  }
  const auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  const auto u16 = [](std::uint16_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
  };
  std::ofstream out(path, std::ios::binary);
  const auto frameBytes = static_cast<std::uint16_t>(2 * channels);
  out << "RIFF" << u32(36 + static_cast<std::uint32_t>(data.size())) << "WAVE"
      << "fmt " << u32(16) << u16(1) << u16(static_cast<std::uint16_t>(channels))
      << u32(static_cast<std::uint32_t>(rate)) << u32(static_cast<std::uint32_t>(rate) * frameBytes)
      << u16(frameBytes) << u16(16) << "data" << u32(static_cast<std::uint32_t>(data.size()))
      << data;
  return path;
}

// A mono 16-bit WAV file of `ms` milliseconds of a quiet tone.
fs::path WriteWav(const fs::path& path, int ms, int rate = 22050) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) /
                                    1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>((i % 50) * 20);
  }
  return WriteWav(path, samples, rate, 1);
}

class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmora-audio-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    SetAudioStreamingThreshold(kDefaultStreamingSeconds);
    CloseAudio();
    SetClock(nullptr);
    fs::remove_all(root_);
  }
  String Path(const char* name) const { return String((root_ / name).string()); }
  fs::path root_;
};

bool WaitUntil(const std::function<bool()>& condition, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return condition();
}

// The mixing thread may run between any two calls into the mixer that do not hold it off.
// While this is set, pausing a channel first gives the output the time of two buffers, as
// the thread may take it just before a pause.
bool mixBeforeEachPause = false;

}  // namespace

extern "C" void Mix_Pause(int channel) {
  static const auto pause = reinterpret_cast<void (*)(int)>(dlsym(RTLD_NEXT, "Mix_Pause"));
  if (mixBeforeEachPause) std::this_thread::sleep_for(std::chrono::milliseconds(60));
  pause(channel);
}

TEST_F(Audio, ASampleReportsItsLengthAndMissingOrForeignFilesGiveNone) {
  WriteWav(root_ / "Voice.wav", 500);
  const auto sample = LoadAudioSample(Path("voice.WAV"));  // any letter case
  ASSERT_NE(sample, nullptr);
  EXPECT_GT(sample->Rate(), 0);
  EXPECT_NEAR(1000.0 * sample->Frames() / sample->Rate(), 500.0, 2.0);
  EXPECT_EQ(LoadAudioSample(Path("missing.wav")), nullptr);
  std::ofstream(root_ / "text.ogg") << "not a sound";
  EXPECT_EQ(LoadAudioSample(Path("text.ogg")), nullptr);
  EXPECT_EQ(LoadSound(nullptr, false), nullptr);
  EXPECT_EQ(CueSound(nullptr), nullptr);
}

TEST_F(Audio, OggVorbisIsDecodedByContent) {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "VELMORA_SOURCE_DIR is not set";
  const fs::path click = fs::path(source) / "assets/sfx/click.ogg";
  if (!fs::exists(click)) GTEST_SKIP() << "no click sound in the assets";
  fs::copy_file(click, root_ / "click.dat");  // the name plays no part
  const auto sample = LoadAudioSample(Path("click.dat"));
  ASSERT_NE(sample, nullptr);
  EXPECT_GT(sample->Frames(), 0);
}

// A 1.5 s tone, mono at 22,050 Hz, so that its playback is converted to the output's layout.
String CopyTone(const fs::path& to) {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  if (source) fs::copy_file(fs::path(source) / "tests/platform/data/tone.ogg", to);
  return String(to.string());
}

TEST_F(Audio, ALongOggDecodedWhileItPlaysHasTheLengthOfItsWholeDecode) {
  const String tone = CopyTone(root_ / "tone.ogg");
  const auto whole = LoadAudioSample(tone);
  ASSERT_NE(whole, nullptr);
  SetAudioStreamingThreshold(1);
  const auto streamed = LoadAudioSample(tone);
  ASSERT_NE(streamed, nullptr);
  EXPECT_EQ(streamed->Rate(), whole->Rate());
  EXPECT_EQ(streamed->Frames(), whole->Frames());
  EXPECT_NEAR(1000.0 * streamed->Frames() / streamed->Rate(), 1500.0, 1.0);
  std::ofstream(root_ / "long.ogg") << "OggS but nothing after it";
  EXPECT_EQ(LoadAudioSample(Path("long.ogg")), nullptr);
}

TEST_F(Audio, StreamedPlaybacksPauseLoopEndAndOutliveTheirSample) {
  SetAudioStreamingThreshold(1);
  std::shared_ptr<TChannel> once, held, looped;
  {
    const auto sample = LoadAudioSample(CopyTone(root_ / "tone.ogg"));
    ASSERT_NE(sample, nullptr);
    once = CueSound(LoadSound(sample, false));
    held = CueSound(LoadSound(sample, false));
    looped = CueSound(LoadSound(sample, true));
  }  // only the channels hold the sample now
  ASSERT_TRUE(once && held && looped);
  EXPECT_FALSE(once->Playing());
  once->SetVolume(0.5f);
  const auto start = std::chrono::steady_clock::now();
  once->Resume();
  held->Resume();
  held->Pause();
  looped->Resume();
  EXPECT_TRUE(once->Playing());
  EXPECT_FALSE(held->Playing());
  EXPECT_TRUE(looped->Playing());
  // The output cannot run ahead of real time, so the one-shot lasts at least its length.
  ASSERT_TRUE(WaitUntil([&] { return !once->Playing(); }, 20000));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1450));
  EXPECT_TRUE(looped->Playing());  // past its length, started with the one-shot
  EXPECT_FALSE(held->Playing());   // a paused playback waits
  held->Resume();
  EXPECT_TRUE(held->Playing());
  held->Stop();
  EXPECT_FALSE(held->Playing());
  looped->Pause();
  EXPECT_FALSE(looped->Playing());
  looped->Resume();
  looped->SetVolume(0.2f);
  EXPECT_TRUE(looped->Playing());
  looped->Stop();
  EXPECT_FALSE(looped->Playing());
}

TEST_F(Audio, WithoutASoundDeviceSoundsPlaySilentlyAndStillEnd) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  testing::internal::CaptureStdout();
  const auto sound =
      LoadSound(LoadAudioSample(String(WriteWav(root_ / "s.wav", 50).string())), false);
  const std::string console = testing::internal::GetCapturedStdout();
  if (old) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  ASSERT_NE(sound, nullptr);
  EXPECT_NE(console.find("runs silently"), std::string::npos) << console;
  const auto channel = CueSound(sound);
  ASSERT_NE(channel, nullptr);
  channel->Resume();
  EXPECT_TRUE(channel->Playing());
  EXPECT_TRUE(WaitUntil([&] { return !channel->Playing(); }, 2000));
}

TEST_F(Audio, ACuedChannelWaitsPausedAndPlaysToItsEnd) {
  const auto sound =
      LoadSound(LoadAudioSample(String(WriteWav(root_ / "s.wav", 150).string())), false);
  ASSERT_NE(sound, nullptr);
  const auto channel = CueSound(sound);
  ASSERT_NE(channel, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  EXPECT_FALSE(channel->Playing());  // held at its start: still there to resume
  channel->SetVolume(0.5f);
  channel->Resume();
  EXPECT_TRUE(channel->Playing());
  channel->Pause();
  EXPECT_FALSE(channel->Playing());
  channel->Resume();
  EXPECT_TRUE(channel->Playing());
  EXPECT_TRUE(WaitUntil([&] { return !channel->Playing(); }, 2000));
  channel->Resume();  // an ended channel stays ended
  EXPECT_FALSE(channel->Playing());
}

TEST_F(Audio, ACuedSoundSoundsFromItsFirstFrameOnceResumedWhereverTheMixerRan) {
  // SDL's disk output writes what the mixer mixes to a file. Frame i of the sound holds i + 1
  // in both channels, in the output's own layout, so the file shows which frames sounded.
  const fs::path output = root_ / "mixed.raw";
  std::vector<std::int16_t> ramp;
  for (int frame = 1; frame <= 4410; ++frame) {
    ramp.insert(ramp.end(), 2, static_cast<std::int16_t>(frame));
  }
  {
    TEnvGuard driver("SDL_AUDIODRIVER", "disk");
    TEnvGuard file("SDL_DISKAUDIOFILE", output.string());
    const auto sample =
        LoadAudioSample(String(WriteWav(root_ / "ramp.wav", ramp, 44100, 2).string()));
    ASSERT_NE(sample, nullptr);
    ASSERT_EQ(sample->Rate(), 44100);
    mixBeforeEachPause = true;
    const auto channel = CueSound(LoadSound(sample, false));
    mixBeforeEachPause = false;
    ASSERT_NE(channel, nullptr);
    channel->Resume();
    ASSERT_TRUE(WaitUntil([&] { return !channel->Playing(); }, 2000));
  }
  CloseAudio();  // the file is whole once the output has closed
  std::ifstream in(output, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::int16_t> mixed(bytes.size() / 2);
  std::memcpy(mixed.data(), bytes.data(), mixed.size() * 2);
  const auto heard = std::find_if(mixed.begin(), mixed.end(), [](auto v) { return v != 0; });
  ASSERT_NE(heard, mixed.end()) << "nothing of the sound was mixed";
  EXPECT_EQ(*heard, 1) << "the first frame that sounded";
  ASSERT_GE(mixed.end() - heard, static_cast<std::ptrdiff_t>(ramp.size()));
  EXPECT_TRUE(std::equal(ramp.begin(), ramp.end(), heard)) << "every frame once, in order";
}

TEST_F(Audio, AtLeast64ChannelsPlayAtOnceAndOldHandlesLeaveNewPlaybacksAlone) {
  const auto loop =
      LoadSound(LoadAudioSample(String(WriteWav(root_ / "l.wav", 100).string())), true);
  ASSERT_NE(loop, nullptr);
  std::vector<std::shared_ptr<TChannel>> channels;
  for (int i = 0; i < 150; ++i) {
    channels.push_back(CueSound(loop));
    ASSERT_NE(channels.back(), nullptr);
    channels.back()->Resume();
  }
  for (const auto& channel : channels) EXPECT_TRUE(channel->Playing());
  for (const auto& channel : channels) channel->Stop();
  for (const auto& channel : channels) EXPECT_FALSE(channel->Playing());

  // A stopped handle must not reach the playback that takes over its channel number.
  const auto fresh = CueSound(loop);
  fresh->Resume();
  for (const auto& channel : channels) {
    channel->Pause();
    channel->Stop();
  }
  EXPECT_TRUE(fresh->Playing());
  // Dropping the last handle of a paused channel frees it; a playing one plays on.
  fresh->Stop();
}

TEST_F(Audio, TheTestBackEndKeepsTimeOnTheGamesClockAndLogsEachCall) {
  SetClock(std::make_unique<TSteppedClock>(1000));
  auto backend = std::make_unique<TTestAudio>(100);
  TTestAudio& audio = *backend;
  SetAudioBackend(std::move(backend));
  WriteWav(root_ / "Click.wav", 10);
  EXPECT_EQ(LoadAudioSample(Path("nothing.wav")), nullptr);
  const auto sound = LoadSound(LoadAudioSample(Path("click.wav")), false);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->sample->Frames(), 4410);  // the back end's fixed length
  const auto channel = CueSound(sound);
  EXPECT_FALSE(channel->Playing());
  channel->SetVolume(0.5f);
  channel->Resume();
  EXPECT_EQ(audio.PlayingChannels(), 1);
  for (int i = 0; i < 5; ++i) ClockFlip();  // 83 ms
  EXPECT_TRUE(channel->Playing());
  channel->Pause();
  Delay(1000);  // paused time does not count
  channel->Resume();
  ClockFlip();  // 100 ms played
  EXPECT_FALSE(channel->Playing());
  channel->Stop();  // does nothing once ended
  EXPECT_EQ(audio.PlayingChannels(), 0);
  const std::vector<String> expected = {"cue " + Path("click.wav"), "volume 0.5", "resume", "pause",
                                        "resume"};
  EXPECT_EQ(audio.Log(), expected);
}

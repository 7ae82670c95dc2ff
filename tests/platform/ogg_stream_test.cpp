#include "platform/audio/ogg_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// tests/platform/data/tone.ogg: 1.5 s (33,075 frames) of a 440 Hz sine, mono, 22,050 Hz,
// made with `sox -n -r 22050 -c 1 -b 16 tone.wav synth 1.5 sine 440 gain -6` and
// `oggenc -q 0`.
constexpr std::int64_t kToneFrames = 33075;
constexpr int kToneRate = 22050;

TSoundFileBytes ReadBytes(const char* relative) {
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  if (!source) return nullptr;
  std::ifstream in(fs::path(source) / relative, std::ios::binary);
  auto bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>());
  return bytes->empty() ? nullptr : bytes;
}

TSoundFileBytes ToneBytes() {
  return ReadBytes("tests/platform/data/tone.ogg");
}

// The output as one level a frame (the loudest channel), for any of the layouts below.
std::vector<float> Levels(const std::vector<std::uint8_t>& out, const TAudioLayout& layout) {
  std::vector<float> levels;
  const int frameBytes = layout.BytesPerFrame();
  for (std::size_t at = 0; at + static_cast<std::size_t>(frameBytes) <= out.size();
       at += static_cast<std::size_t>(frameBytes)) {
    float level = 0;
    for (int c = 0; c < layout.channels; ++c) {
      float v = 0;
      if (layout.format == AUDIO_F32SYS) {
        std::memcpy(&v, &out[at + static_cast<std::size_t>(c) * 4], 4);
      } else {
        std::int16_t s = 0;
        std::memcpy(&s, &out[at + static_cast<std::size_t>(c) * 2], 2);
        v = s / 32768.0f;
      }
      level = std::max(level, std::fabs(v));
    }
    levels.push_back(level);
  }
  return levels;
}

// Fills `frames` frames in pieces of the mixer's usual size.
std::vector<std::uint8_t> Play(TOggStream& stream, const TAudioLayout& layout,
                               std::int64_t frames) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(frames * layout.BytesPerFrame()), 0xAB);
  const int piece = 1024 * layout.BytesPerFrame();
  for (std::size_t at = 0; at < out.size(); at += static_cast<std::size_t>(piece)) {
    const int len = static_cast<int>(std::min<std::size_t>(out.size() - at, piece));
    stream.Fill(out.data() + at, len);
  }
  return out;
}

std::int64_t LastSounding(const std::vector<float>& levels) {
  for (auto i = static_cast<std::int64_t>(levels.size()) - 1; i >= 0; --i) {
    if (levels[static_cast<std::size_t>(i)] > 0.01f) return i;
  }
  return -1;
}

const TAudioLayout kLayouts[] = {
    {kToneRate, AUDIO_S16SYS, 1},  // the file's own: decoded straight into the output
    {44100, AUDIO_S16SYS, 2},
    {48000, AUDIO_F32SYS, 2},
};

}  // namespace

TEST(OggStream, AOneShotGivesTheWholeToneAtTheOutputRateThenSilence) {
  const auto bytes = ToneBytes();
  ASSERT_NE(bytes, nullptr);
  EXPECT_NEAR(OggDeclaredSeconds(*bytes), 1.5, 0.001);
  for (const TAudioLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.rate);
    const auto stream = TOggStream::Open(bytes, layout, false);
    ASSERT_NE(stream, nullptr);
    const std::int64_t frames = kToneFrames * layout.rate / kToneRate;
    EXPECT_EQ(stream->OutputFrames(), frames);
    const auto levels = Levels(Play(*stream, layout, frames + 4096), layout);
    EXPECT_TRUE(stream->Finished());
    // The tone is heard to its end (the resampler may smear its edge a little), and nothing
    // after it but silence.
    EXPECT_NEAR(static_cast<double>(LastSounding(levels)), static_cast<double>(frames), 64.0);
    float loudest = 0;
    for (std::int64_t i = 0; i < frames - 64; ++i) {
      loudest = std::max(loudest, levels[static_cast<std::size_t>(i)]);
    }
    EXPECT_GT(loudest, 0.3f);  // the sine at -6 dB, not silence or noise
    for (std::size_t i = static_cast<std::size_t>(frames) + 64; i < levels.size(); ++i) {
      ASSERT_EQ(levels[i], 0.0f) << i;
    }
  }
}

TEST(OggStream, ALoopedPlaybackGoesBackToTheStartAndNeverFinishes) {
  const auto bytes = ToneBytes();
  ASSERT_NE(bytes, nullptr);
  for (const TAudioLayout& layout : kLayouts) {
    SCOPED_TRACE(layout.rate);
    const auto stream = TOggStream::Open(bytes, layout, true);
    ASSERT_NE(stream, nullptr);
    const std::int64_t frames = stream->OutputFrames();
    const auto levels = Levels(Play(*stream, layout, frames * 3 + 1000), layout);
    EXPECT_FALSE(stream->Finished());
    // The third time round sounds like the first: no silent stretch at the seams either.
    EXPECT_GE(LastSounding(levels), frames * 3 + 900);
    int silentRun = 0;
    int longestSilentRun = 0;
    for (float level : levels) {
      silentRun = level < 0.01f ? silentRun + 1 : 0;
      longestSilentRun = std::max(longestSilentRun, silentRun);
    }
    EXPECT_LT(longestSilentRun, 64);
  }
}

TEST(OggStream, DamagedOrForeignBytesGiveSilenceOrNoDecoder) {
  const auto bytes = ToneBytes();
  ASSERT_NE(bytes, nullptr);
  const TAudioLayout layout = kLayouts[1];
  EXPECT_EQ(TOggStream::Open(std::make_shared<std::vector<unsigned char>>(), layout, false),
            nullptr);
  const std::string text = "not a sound at all, only words";
  const auto foreign = std::make_shared<std::vector<unsigned char>>(text.begin(), text.end());
  EXPECT_EQ(TOggStream::Open(foreign, layout, false), nullptr);
  EXPECT_EQ(OggDeclaredSeconds(*foreign), 0);
  EXPECT_EQ(OggDeclaredSeconds(std::vector<unsigned char>(bytes->begin(), bytes->begin() + 40)), 0);

  // A chained file whose second part has another layout (the tone, then a stereo click at
  // 44.1 kHz) stops at the join rather than play the click as noise.
  const auto click = ReadBytes("assets/sfx/click.ogg");
  ASSERT_NE(click, nullptr);
  auto chained = std::make_shared<std::vector<unsigned char>>(*bytes);
  chained->insert(chained->end(), click->begin(), click->end());
  const TAudioLayout own = kLayouts[0];
  const auto joined = TOggStream::Open(chained, own, false);
  ASSERT_NE(joined, nullptr);
  const auto joinedLevels = Levels(Play(*joined, own, kToneFrames * 2), own);
  EXPECT_TRUE(joined->Finished());
  EXPECT_NEAR(static_cast<double>(LastSounding(joinedLevels)), kToneFrames, 64.0);

  // A file whose middle pages are scrambled (the tone is a single page, so the game's own
  // 8.8 s lost-level music stands in): whatever decodes is played, the damage is skipped,
  // silence follows the end, and neither a one-shot nor a loop holds the caller.
  const auto music = ReadBytes("assets/sfx/music/loss.ogg");
  ASSERT_NE(music, nullptr);
  auto damaged = std::make_shared<std::vector<unsigned char>>(*music);
  for (std::size_t i = damaged->size() / 3; i < damaged->size() / 2; ++i) {
    (*damaged)[i] = static_cast<unsigned char>(i * 131 + 7);
  }
  for (bool looped : {false, true}) {
    SCOPED_TRACE(looped);
    const auto stream = TOggStream::Open(damaged, layout, looped);
    ASSERT_NE(stream, nullptr);
    const std::int64_t frames = stream->OutputFrames();
    const auto levels = Levels(Play(*stream, layout, frames * 2), layout);
    const std::int64_t last = LastSounding(levels);
    if (looped) {
      EXPECT_FALSE(stream->Finished());
      EXPECT_GT(last, frames);  // round again past the damage
    } else {
      EXPECT_TRUE(stream->Finished());
      EXPECT_GT(last, frames / 4);
      EXPECT_LT(last, frames);  // the scrambled part is not played as noise
    }
  }
}

/*
 * Imitates sound output without producing any: a sample is only a path and a length, and a channel
 * works out from MilliSecs() whether it still sounds. LoadSample makes the sample, Cue turns it
 * into a paused channel, and the channel's own calls add lines to a log it shares with the back
 * end. The back end holds channels weakly, so counting them does not keep them alive.
 */
#include <fmt/format.h>

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/core/clock.h"
#include "platform/system/files.h"

namespace {

constexpr int kTestRate = 44100;

class TTestSample : public TAudioSample {
 public:
  TTestSample(String path, int ms) : path_(std::move(path)), ms_(ms) {}
  int Frames() const override {
    // Widened before multiplying, since the product passes the range of a 32-bit int beyond about
    // 48 s; 1000 ms gives 44100 frames.
    return static_cast<int>(static_cast<long long>(ms_) * kTestRate / 1000);
  }
  int Rate() const override { return kTestRate; }
  const String& Path() const { return path_; }
  int Ms() const { return ms_; }

 private:
  String path_;
  int ms_;
};

// Time runs only while the channel is resumed; it ends once it has sounded for its
// sample's length, unless it loops.
class TTestChannel : public TChannel {
 public:
  TTestChannel(std::shared_ptr<std::vector<String>> log, int lengthMs, bool looped)
      : log_(std::move(log)), lengthMs_(lengthMs), looped_(looped) {}
  ~TTestChannel() override {
    // After Stop() the channel is finished, so dropping it does not log a second "stop".
    if (!Finished() && paused_) log_->push_back("stop");
  }

  void SetVolume(float volume) override {
    if (Finished()) return;
    log_->push_back(String(fmt::format("volume {:g}", std::clamp(volume, 0.0f, 1.0f))));
  }
  void Pause() override {
    if (Finished() || paused_) return;
    // Banks the stretch since the last resume: a 1000 ms sample paused after 300 ms has 700 ms
    // left, however long the pause lasts.
    playedMs_ += MilliSecs() - resumedAt_;
    paused_ = true;
    log_->push_back("pause");
  }
  void Resume() override {
    if (Finished() || !paused_) return;
    resumedAt_ = MilliSecs();
    paused_ = false;
    log_->push_back("resume");
  }
  void Stop() override {
    if (Finished()) return;
    stopped_ = true;
    log_->push_back("stop");
  }
  bool Playing() const override { return !paused_ && !Finished(); }

 private:
  bool Finished() const {
    if (stopped_) return true;
    if (looped_) return false;
    const int played = playedMs_ + (paused_ ? 0 : MilliSecs() - resumedAt_);
    return played >= lengthMs_;
  }

  std::shared_ptr<std::vector<String>> log_;
  int lengthMs_;
  bool looped_;
  bool paused_ = true;
  bool stopped_ = false;
  int playedMs_ = 0;
  int resumedAt_ = 0;
};

}  // namespace

std::shared_ptr<TAudioSample> TTestAudio::LoadSample(const String& path) {
  if (FileType(path) != FileKind::File) return nullptr;
  return std::make_shared<TTestSample>(path, sampleMs_);
}

std::shared_ptr<TChannel> TTestAudio::Cue(const TSound& sound) {
  const auto* sample = dynamic_cast<const TTestSample*>(sound.sample.get());
  // A missing sample, or one of another class, is refused before anything is logged.
  if (!sample) return nullptr;
  log_->push_back("cue " + sample->Path());
  auto channel = std::make_shared<TTestChannel>(log_, sample->Ms(), sound.looped);
  channels_.push_back(channel);
  return channel;
}

int TTestAudio::PlayingChannels() const {
  int count = 0;
  for (const auto& weak : channels_) {
    if (const auto channel = weak.lock(); channel && channel->Playing()) ++count;
  }
  return count;
}

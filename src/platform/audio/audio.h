#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

/// Decoded sound data: its length in sample frames and its rate in frames a second.
class TAudioSample {
 public:
  virtual ~TAudioSample() = default;
  virtual int Frames() const = 0;
  virtual int Rate() const = 0;
};

/// A sound ready to play: a sample and whether it repeats until stopped.
struct TSound {
  std::shared_ptr<TAudioSample> sample;
  bool looped = false;
};

/// One playback of a sound. A channel is playing only while it sounds: once it is paused,
/// stopped or at its end, it is not. After it has stopped or ended, nothing it is asked does
/// anything. Dropping the last handle on a paused channel stops it; a playing channel plays on
/// to its end.
class TChannel {
 public:
  virtual ~TChannel() = default;
  /// 0 silent, 1 full; values outside are clamped.
  virtual void SetVolume(float volume) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
};

/// Where sounds are decoded and mixed. The real back end mixes on the platform's audio
/// output, which it opens when the first sample is loaded; where no sound device can be
/// opened it mixes into a silent output instead, so the game runs the same without sound.
class TAudioBackend {
 public:
  virtual ~TAudioBackend() = default;
  virtual std::shared_ptr<TAudioSample> LoadSample(const String& path) = 0;
  /// A new channel holding the sound at its start, paused, at full volume.
  virtual std::shared_ptr<TChannel> Cue(const TSound& sound) = 0;
};

/// The sample of an Ogg Vorbis or WAV file, recognised by its content, or no object when the
/// file cannot be read. The path is looked up ignoring letter case.
std::shared_ptr<TAudioSample> LoadAudioSample(const String& path);
/// A sound from the sample; no object without a sample.
std::shared_ptr<TSound> LoadSound(std::shared_ptr<TAudioSample> sample, bool looped);
/// Cues the sound on a new channel (paused); no object without a sound or sample. At least
/// 64 channels can play at once.
std::shared_ptr<TChannel> CueSound(const std::shared_ptr<TSound>& sound);

/// Puts a back end in place of the current one; none restores the real back end, which is
/// made again on the next load.
void SetAudioBackend(std::unique_ptr<TAudioBackend> backend);
/// Ogg Vorbis files that last longer than this many seconds are kept as their bytes and
/// decoded while they play, each playback on its own; shorter ones, and WAV files, are
/// decoded whole when loaded, so that many can start at once with no decoding. The default
/// streams the music and the story's spoken lines, and keeps every effect and dialog line
/// (at most about 3.2 s) whole.
constexpr double kDefaultStreamingSeconds = 3.5;
void SetAudioStreamingThreshold(double seconds);
/// Lets go of the audio output: it closes, and its thread ends, once no sample is held.
void CloseAudio();

/// A test's back end: a sample is any file that exists, of a fixed length; channels keep
/// time on the game's clock (so the stepped clock ends them), and every call is logged as a
/// line such as "cue sfx/Click.ogg", "volume 0.5", "resume", "pause" or "stop".
class TTestAudio : public TAudioBackend {
 public:
  explicit TTestAudio(int sampleMs = 1000) : sampleMs_(sampleMs) {}
  std::shared_ptr<TAudioSample> LoadSample(const String& path) override;
  std::shared_ptr<TChannel> Cue(const TSound& sound) override;

  const std::vector<String>& Log() const { return *log_; }
  void ClearLog() { log_->clear(); }
  /// How many channels are sounding now.
  int PlayingChannels() const;

 private:
  int sampleMs_;
  std::shared_ptr<std::vector<String>> log_ = std::make_shared<std::vector<String>>();
  std::vector<std::weak_ptr<TChannel>> channels_;
};

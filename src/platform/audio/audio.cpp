#include "platform/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/ogg_stream.h"
#include "platform/core/console.h"
#include "platform/system/files.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelBlock = 64;
// A streamed playback plays a silent chunk of this many frames over and over, and the
// channel's effect writes the decoded frames over it.
constexpr int kStreamChunkFrames = 2048;

double streamingThreshold = kDefaultStreamingSeconds;

// The open audio output. Samples hold it, so it closes (and its mixing thread ends) only
// after the last sample has been freed; the mixer halts a sample's channels when it is freed.
class TMixerDevice {
 public:
  static std::shared_ptr<TMixerDevice> Open();
  ~TMixerDevice();

  int Rate() const { return layout_.rate; }
  int BytesPerFrame() const { return layout_.BytesPerFrame(); }
  const TAudioLayout& Layout() const { return layout_; }
  /// A free channel number, growing the mixer's channels when all are busy.
  int FreeChannel();
  /// Starts the chunk on the channel at full volume and pauses it before the mixing thread
  /// can mix any of it, so that once resumed it sounds from its first frame. False when the
  /// mixer refuses it.
  bool StartPaused(int channel, Mix_Chunk* chunk, int loops);
  std::uint64_t Claim(int channel) { return ++generation_[static_cast<std::size_t>(channel)]; }
  bool Owns(int channel, std::uint64_t generation) const {
    return generation_[static_cast<std::size_t>(channel)] == generation;
  }

 private:
  bool opened_ = false;
  // The output device that the mixer opened, which the mixing thread locks while it mixes.
  SDL_AudioDeviceID output_ = 0;
  TAudioLayout layout_;
  std::vector<std::uint64_t> generation_;
};

// SDL keeps at most this many audio devices open, numbered from 1.
constexpr SDL_AudioDeviceID kMaxAudioDevices = 16;

std::vector<bool> OpenAudioDevices() {
  std::vector<bool> open(kMaxAudioDevices + 1, false);
  for (SDL_AudioDeviceID id = 1; id <= kMaxAudioDevices; ++id) {
    open[id] = SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED;
  }
  return open;
}

// The mixer does not say which device it opened: it is the one that opening it added.
SDL_AudioDeviceID AddedAudioDevice(const std::vector<bool>& before) {
  const std::vector<bool> after = OpenAudioDevices();
  for (SDL_AudioDeviceID id = 1; id <= kMaxAudioDevices; ++id) {
    if (after[id] && !before[id]) return id;
  }
  return 0;
}

std::shared_ptr<TMixerDevice> TMixerDevice::Open() {
  // One output at a time: samples loaded before the back end was let go still hold it.
  static std::weak_ptr<TMixerDevice> live;
  if (auto device = live.lock()) return device;
  auto device = std::make_shared<TMixerDevice>();
  live = device;
  const std::vector<bool> openBefore = OpenAudioDevices();
  bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0;
  if (!open) {
    // No sound device: mix into the silent output so that every channel behaves the same.
    Print("No sound device (" + String(SDL_GetError()) + "); the game runs silently.");
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the next opening tries the real device again
    if (!open) {
      if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
  }
  device->opened_ = true;
  device->output_ = AddedAudioDevice(openBefore);
  Mix_Init(MIX_INIT_OGG);
  // The mixer marks a paused channel with the tick count at which it paused, so a pause in
  // SDL's very first millisecond would not hold. Let that millisecond pass.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  int frequency = kFrequency;
  Uint16 format = MIX_DEFAULT_FORMAT;
  int channels = kOutputChannels;
  Mix_QuerySpec(&frequency, &format, &channels);
  device->layout_ = TAudioLayout{frequency, format, std::max(1, channels)};
  device->generation_.assign(static_cast<std::size_t>(kChannelBlock) * 2, 0);
  Mix_AllocateChannels(static_cast<int>(device->generation_.size()));
  return device;
}

TMixerDevice::~TMixerDevice() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The last subsystem out also frees what SDL keeps for the whole run (its hints).
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int TMixerDevice::FreeChannel() {
  const int count = static_cast<int>(generation_.size());
  for (int channel = 0; channel < count; ++channel) {
    if (!Mix_Playing(channel)) return channel;  // a paused channel counts as playing here
  }
  generation_.resize(generation_.size() + kChannelBlock, 0);
  Mix_AllocateChannels(static_cast<int>(generation_.size()));
  return count;
}

bool TMixerDevice::StartPaused(int channel, Mix_Chunk* chunk, int loops) {
  // The mixing thread mixes with the device locked; the lock nests, so the mixer's own
  // calls take it again inside.
  SDL_LockAudioDevice(output_);
  Mix_Volume(channel, MIX_MAX_VOLUME);
  const bool started = Mix_PlayChannel(channel, chunk, loops) >= 0;
  if (started) Mix_Pause(channel);
  SDL_UnlockAudioDevice(output_);
  return started;
}

class TMixerSample : public TAudioSample {
 public:
  TMixerSample(std::shared_ptr<TMixerDevice> device, Mix_Chunk* chunk)
      : device_(std::move(device)), chunk_(chunk) {}
  ~TMixerSample() override { Mix_FreeChunk(chunk_); }
  int Frames() const override {
    return static_cast<int>(chunk_->alen / std::max(1, device_->BytesPerFrame()));
  }
  int Rate() const override { return device_->Rate(); }
  Mix_Chunk* Chunk() const { return chunk_; }
  const std::shared_ptr<TMixerDevice>& Device() const { return device_; }

 private:
  std::shared_ptr<TMixerDevice> device_;
  Mix_Chunk* chunk_;
};

// A long Ogg Vorbis file, kept as its bytes and decoded while it plays. Each playback has
// a decoder of its own, which a channel effect runs on the mixing thread: the channel plays
// a silent chunk (looped as long as the sound lasts) and the effect writes the decoded frames
// over it, so pausing, volume, halting and channel numbers work as for a whole sample. The
// mixer removes a channel's effects when it halts or ends, and their done callback frees the
// decoder; freeing the chunk halts every channel playing it, as for a whole sample.
class TStreamedSample : public TAudioSample {
 public:
  TStreamedSample(std::shared_ptr<TMixerDevice> device, TSoundFileBytes bytes, int frames)
      : device_(std::move(device)), bytes_(std::move(bytes)), frames_(frames) {
    // Never heard: the channel is silent until its effect is on it, and the effect writes
    // every byte.
    silence_.resize(static_cast<std::size_t>(kStreamChunkFrames) *
                    static_cast<std::size_t>(std::max(1, device_->BytesPerFrame())));
    chunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
  }
  ~TStreamedSample() override {
    if (chunk_) Mix_FreeChunk(chunk_);
  }
  int Frames() const override { return frames_; }
  int Rate() const override { return device_->Rate(); }
  bool Valid() const { return chunk_ != nullptr; }
  Mix_Chunk* Chunk() const { return chunk_; }
  const TSoundFileBytes& Bytes() const { return bytes_; }
  const std::shared_ptr<TMixerDevice>& Device() const { return device_; }

 private:
  std::shared_ptr<TMixerDevice> device_;
  TSoundFileBytes bytes_;
  int frames_;
  std::vector<std::uint8_t> silence_;
  Mix_Chunk* chunk_ = nullptr;
};

// Both run with the mixer's audio lock held: the first on the mixing thread, the second there
// or on the thread that halts the channel. Neither may take the lock again.
void SDLCALL StreamEffect(int /*channel*/, void* stream, int len, void* decoder) {
  static_cast<TOggStream*>(decoder)->Fill(static_cast<std::uint8_t*>(stream), len);
}
void SDLCALL StreamDone(int /*channel*/, void* decoder) {
  delete static_cast<TOggStream*>(decoder);
}

// A handle on one playback. The mixer reuses channel numbers, so each playback claims a new
// generation of its number; a handle whose generation has passed does nothing.
class TMixerChannel : public TChannel {
 public:
  TMixerChannel(std::shared_ptr<TAudioSample> sample, std::shared_ptr<TMixerDevice> device,
                int channel, std::uint64_t generation)
      : sample_(std::move(sample)),
        device_(std::move(device)),
        channel_(channel),
        generation_(generation) {}
  ~TMixerChannel() override {
    if (Mine() && Mix_Paused(channel_)) Mix_HaltChannel(channel_);
  }

  void SetVolume(float volume) override {
    if (!Mine()) return;
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel_, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
  }
  void Pause() override {
    if (Mine()) Mix_Pause(channel_);
  }
  void Resume() override {
    if (Mine()) Mix_Resume(channel_);
  }
  void Stop() override {
    if (Mine()) Mix_HaltChannel(channel_);
  }
  bool Playing() const override { return Mine() && Mix_Playing(channel_) && !Mix_Paused(channel_); }

 private:
  bool Mine() const { return device_->Owns(channel_, generation_); }

  // Holding the sample keeps its data alive for as long as the playback may use it.
  std::shared_ptr<TAudioSample> sample_;
  std::shared_ptr<TMixerDevice> device_;
  int channel_;
  std::uint64_t generation_;
};

class TMixerAudio : public TAudioBackend {
 public:
  std::shared_ptr<TAudioSample> LoadSample(const String& path) override {
    if (!device_ && !tried_) {
      tried_ = true;
      device_ = TMixerDevice::Open();
    }
    if (!device_) return nullptr;
    const TSoundFileBytes bytes = ReadWhole(path);
    if (!bytes) return nullptr;
    if (OggDeclaredSeconds(*bytes) > streamingThreshold) {
      if (auto decoder = TOggStream::Open(bytes, device_->Layout(), false)) {
        const auto frames = static_cast<int>(std::min<std::int64_t>(
            decoder->OutputFrames(), std::numeric_limits<int>::max() - kStreamChunkFrames * 2));
        auto sample = std::make_shared<TStreamedSample>(device_, bytes, frames);
        if (sample->Valid()) return sample;
      }
      // Not a file the decoder takes: the mixer decides, as for any other file.
    }
    SDL_RWops* file = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!file) return nullptr;
    // Closed here: the mixer does not free its source when it fails to decode it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!chunk) return nullptr;
    return std::make_shared<TMixerSample>(device_, chunk);
  }

  std::shared_ptr<TChannel> Cue(const TSound& sound) override {
    if (auto* streamed = dynamic_cast<TStreamedSample*>(sound.sample.get())) {
      return CueStreamed(sound, *streamed);
    }
    auto* sample = dynamic_cast<TMixerSample*>(sound.sample.get());
    if (!sample) return nullptr;
    const auto& device = sample->Device();
    const int channel = device->FreeChannel();
    if (!device->StartPaused(channel, sample->Chunk(), sound.looped ? -1 : 0)) return nullptr;
    return std::make_shared<TMixerChannel>(sound.sample, device, channel, device->Claim(channel));
  }

 private:
  // The whole file, or none when it cannot be read. The path is looked up ignoring case.
  static TSoundFileBytes ReadWhole(const String& path) {
    SDL_RWops* file = SDL_RWFromFile(ResolvePath(path).ToUtf8().c_str(), "rb");
    if (!file) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>();
    const Sint64 size = SDL_RWsize(file);
    bool read = size >= 0 && size < std::numeric_limits<int>::max();
    if (read) {
      bytes->resize(static_cast<std::size_t>(size));
      read = size == 0 || SDL_RWread(file, bytes->data(), 1, bytes->size()) == bytes->size();
    }
    SDL_RWclose(file);
    if (!read) return nullptr;
    return bytes;
  }

  static std::shared_ptr<TChannel> CueStreamed(const TSound& sound, TStreamedSample& sample) {
    auto decoder = TOggStream::Open(sample.Bytes(), sample.Device()->Layout(), sound.looped);
    if (!decoder) return nullptr;
    const auto& device = sample.Device();
    const int channel = device->FreeChannel();
    // A one-shot's chunk plays until the sound's length is covered, with one play to spare;
    // so its channel ends within two chunks (about 0.1 s) after the sound's last frame, and
    // is no longer playing from then on.
    const int loops = sound.looped ? -1 : sample.Frames() / kStreamChunkFrames + 1;
    // Paused before the effect is on, so the decoder starts with the sound's first frame.
    if (!device->StartPaused(channel, sample.Chunk(), loops)) return nullptr;
    if (Mix_RegisterEffect(channel, StreamEffect, StreamDone, decoder.get()) == 0) {
      Mix_HaltChannel(channel);
      return nullptr;
    }
    // The effect is on: its done callback owns the decoder from here and frees it.
    static_cast<void>(decoder.release());
    return std::make_shared<TMixerChannel>(sound.sample, device, channel, device->Claim(channel));
  }

  std::shared_ptr<TMixerDevice> device_;
  bool tried_ = false;
};

std::unique_ptr<TAudioBackend>& Backend() {
  static std::unique_ptr<TAudioBackend> backend;
  return backend;
}

TAudioBackend& CurrentBackend() {
  auto& backend = Backend();
  if (!backend) backend = std::make_unique<TMixerAudio>();
  return *backend;
}

}  // namespace

std::shared_ptr<TAudioSample> LoadAudioSample(const String& path) {
  return CurrentBackend().LoadSample(path);
}

std::shared_ptr<TSound> LoadSound(std::shared_ptr<TAudioSample> sample, bool looped) {
  if (!sample) return nullptr;
  return std::make_shared<TSound>(TSound{std::move(sample), looped});
}

std::shared_ptr<TChannel> CueSound(const std::shared_ptr<TSound>& sound) {
  if (!sound || !sound->sample) return nullptr;
  return CurrentBackend().Cue(*sound);
}

void SetAudioBackend(std::unique_ptr<TAudioBackend> backend) {
  Backend() = std::move(backend);
}

void SetAudioStreamingThreshold(double seconds) {
  streamingThreshold = seconds;
}

void CloseAudio() {
  Backend().reset();
}

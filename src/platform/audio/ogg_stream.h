#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

/// The bytes of a whole sound file, shared by every playback that decodes them.
using TSoundFileBytes = std::shared_ptr<const std::vector<unsigned char>>;

/// How frames are laid out where they are mixed: frames a second, SDL sample format and
/// interleaved channels.
struct TAudioLayout {
  int rate = 44100;
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 2;
  int BytesPerFrame() const { return (SDL_AUDIO_BITSIZE(format) / 8) * channels; }
};

/// The length in seconds that an Ogg Vorbis file's pages declare, read from its first and
/// last pages without decoding anything; 0 when the bytes do not look like Ogg Vorbis. Cheap
/// enough to ask of every file loaded, to choose how it is decoded.
double OggDeclaredSeconds(const std::vector<unsigned char>& bytes);

/// One playback's decoder of an Ogg Vorbis file held in memory. It turns the file into
/// frames of the mixer's layout, converting rate, format and channels when the file's
/// differ, and goes back to the start at the end when it loops. Once the file ends (not
/// looping) or fails to decode, it gives silence. It keeps the file's bytes alive itself, so
/// the sample it came from may be freed while it plays. One thread at a time may use it.
class TOggStream {
 public:
  /// A decoder at the file's start, or none when the bytes cannot be opened as Ogg Vorbis.
  static std::unique_ptr<TOggStream> Open(TSoundFileBytes bytes, const TAudioLayout& out,
                                          bool looped);
  ~TOggStream();
  TOggStream(const TOggStream&) = delete;
  TOggStream& operator=(const TOggStream&) = delete;

  /// The file's length in frames at the output rate.
  std::int64_t OutputFrames() const { return outputFrames_; }
  /// Writes exactly `len` bytes of output: the next decoded frames, then silence.
  void Fill(std::uint8_t* out, int len);
  /// True once the file has played out or failed and all its frames have been handed out;
  /// a looped playback only finishes on failure.
  bool Finished() const { return finished_ && (!convert_ || drained_); }

 private:
  TOggStream() = default;
  bool OpenFile(TSoundFileBytes bytes, const TAudioLayout& out, bool looped);
  // Decodes into `dst`; the bytes written, 0 at the file's end, or -1 on failure.
  long Decode(std::uint8_t* dst, int len);
  // At the file's end: back to the start when looping, else finished.
  void AtEnd();

  struct TFile;
  std::unique_ptr<TFile> file_;
  TAudioLayout out_;
  bool looped_ = false;
  bool finished_ = false;
  bool flushed_ = false;
  bool drained_ = false;
  std::int64_t outputFrames_ = 0;
  std::int64_t framesSinceStart_ = 0;
  // Converts the file's 16-bit frames to the output layout; none when they are the same.
  SDL_AudioStream* convert_ = nullptr;
  // The layout of the file's first part; a later part of a chained file must keep it.
  long fileRate_ = 0;
  int fileChannels_ = 0;
  int fileBytesPerFrame_ = 0;
  std::vector<std::uint8_t> scratch_;
};

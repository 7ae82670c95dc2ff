#include "platform/audio/ogg_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kScratchBytes = 8192;
// Damaged stretches are skipped a gap at a time; past this many gaps in a row the file counts
// as failed and is silent from there, so that damage cannot hold the mixing thread.
constexpr int kMaxHolesPerFill = 64;

std::uint64_t ReadLittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

bool PageAt(const std::vector<unsigned char>& bytes, std::size_t at) {
  return at + 27 <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0 && bytes[at + 4] == 0;
}

// The byte that stands for silence in the layout's format: the middle of the range for the
// unsigned formats, 0 for the signed and float ones.
void FillSilence(std::uint8_t* out, int len, SDL_AudioFormat format) {
  if (len <= 0) return;
  if (SDL_AUDIO_ISSIGNED(format) || SDL_AUDIO_ISFLOAT(format)) {
    std::memset(out, 0, static_cast<std::size_t>(len));
  } else if (SDL_AUDIO_BITSIZE(format) == 8) {
    std::memset(out, 0x80, static_cast<std::size_t>(len));
  } else {
    const bool big = SDL_AUDIO_ISBIGENDIAN(format);
    for (int i = 0; i + 1 < len; i += 2) {
      out[i] = big ? 0x80 : 0x00;
      out[i + 1] = big ? 0x00 : 0x80;
    }
  }
}

}  // namespace

double OggDeclaredSeconds(const std::vector<unsigned char>& bytes) {
  if (!PageAt(bytes, 0)) return 0;
  // The first page holds the identification header alone: type 1, "vorbis", then the
  // version, the channel count and the rate.
  const std::size_t packet = 27 + static_cast<std::size_t>(bytes[26]);
  if (packet + 16 > bytes.size() || bytes[packet] != 1 ||
      std::memcmp(&bytes[packet + 1], "vorbis", 6) != 0) {
    return 0;
  }
  const auto rate = static_cast<double>(ReadLittleEndian(bytes, packet + 12, 4));
  if (rate <= 0) return 0;
  // The last page's granule position is the number of frames up to its end.
  for (std::size_t at = bytes.size() - std::min<std::size_t>(bytes.size(), 27);; --at) {
    if (PageAt(bytes, at)) {
      const auto granule = static_cast<std::int64_t>(ReadLittleEndian(bytes, at + 6, 8));
      return granule > 0 ? static_cast<double>(granule) / rate : 0;
    }
    if (at == 0) return 0;
  }
}

// The file's bytes with a read position of its own, and the decoder reading them.
struct TOggStream::TFile {
  TSoundFileBytes bytes;
  std::size_t position = 0;
  OggVorbis_File vorbis{};
  bool open = false;

  ~TFile() {
    if (open) ov_clear(&vorbis);
  }

  static std::size_t Read(void* dst, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<TFile*>(source);
    if (size == 0) return 0;
    const std::size_t left = file->bytes->size() - file->position;
    const std::size_t items = std::min(count, left / size);
    std::memcpy(dst, file->bytes->data() + file->position, items * size);
    file->position += items * size;
    return items;
  }
  static int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<TFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file->position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    file->position = static_cast<std::size_t>(target);
    return 0;
  }
  static long Tell(void* source) {
    return static_cast<long>(static_cast<TFile*>(source)->position);
  }
};

std::unique_ptr<TOggStream> TOggStream::Open(TSoundFileBytes bytes, const TAudioLayout& out,
                                             bool looped) {
  if (!bytes || bytes->empty()) return nullptr;
  std::unique_ptr<TOggStream> stream(new TOggStream());
  if (!stream->OpenFile(std::move(bytes), out, looped)) return nullptr;
  return stream;
}

bool TOggStream::OpenFile(TSoundFileBytes bytes, const TAudioLayout& out, bool looped) {
  out_ = out;
  looped_ = looped;
  file_ = std::make_unique<TFile>();
  file_->bytes = std::move(bytes);
  const ov_callbacks callbacks{&TFile::Read, &TFile::Seek, nullptr, &TFile::Tell};
  if (ov_open_callbacks(file_.get(), &file_->vorbis, nullptr, 0, callbacks) != 0) return false;
  file_->open = true;
  // Opening a chained file leaves the decoder in its last part: go back to the first.
  if (ov_streams(&file_->vorbis) > 1 && ov_pcm_seek(&file_->vorbis, 0) != 0) return false;
  // A chained file is heard in the layout of its first part.
  const vorbis_info* info = ov_info(&file_->vorbis, 0);
  const ogg_int64_t total = ov_pcm_total(&file_->vorbis, -1);
  if (!info || info->channels <= 0 || info->rate <= 0 || total < 0) return false;
  outputFrames_ = total * out.rate / info->rate;
  fileRate_ = info->rate;
  fileChannels_ = info->channels;
  fileBytesPerFrame_ = 2 * info->channels;
  scratch_.resize(kScratchBytes);
  if (info->rate != out.rate || info->channels != out.channels || out.format != AUDIO_S16SYS) {
    convert_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                  static_cast<int>(info->rate), out.format,
                                  static_cast<Uint8>(out.channels), out.rate);
    if (!convert_) return false;
  }
  return true;
}

TOggStream::~TOggStream() {
  if (convert_) SDL_FreeAudioStream(convert_);
}

long TOggStream::Decode(std::uint8_t* dst, int len) {
  constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  for (int holes = 0; holes < kMaxHolesPerFill; ++holes) {
    int link = 0;
    const long got =
        ov_read(&file_->vorbis, reinterpret_cast<char*>(dst), len, kBigEndian, 2, 1, &link);
    if (got == OV_HOLE) continue;
    if (got < 0) return -1;
    // A chained file whose later part has another layout would be heard as noise.
    const vorbis_info* info = ov_info(&file_->vorbis, link);
    if (got > 0 && (!info || info->channels != fileChannels_ || info->rate != fileRate_)) {
      return -1;
    }
    return got;
  }
  return -1;
}

void TOggStream::AtEnd() {
  // A file that gave nothing since its start would loop on the spot forever.
  if (!looped_ || framesSinceStart_ == 0 || ov_pcm_seek(&file_->vorbis, 0) != 0) {
    finished_ = true;
    return;
  }
  framesSinceStart_ = 0;
}

void TOggStream::Fill(std::uint8_t* out, int len) {
  int done = 0;
  while (done < len && !Finished()) {
    if (!convert_) {
      // The output layout is the file's own: decode straight into it, whole frames only.
      const int room = (len - done) / fileBytesPerFrame_ * fileBytesPerFrame_;
      if (room <= 0) break;
      const long got = Decode(out + done, room);
      if (got > 0) {
        done += static_cast<int>(got);
        framesSinceStart_ += got / fileBytesPerFrame_;
      } else if (got < 0) {
        finished_ = true;
      } else {
        AtEnd();
      }
      continue;
    }
    const int converted = SDL_AudioStreamGet(convert_, out + done, len - done);
    if (converted > 0) {
      done += converted;
      continue;
    }
    if (converted < 0) {
      finished_ = drained_ = true;
      break;
    }
    if (finished_) {
      // What the converter still holds is the file's last frames: let them out, then stop.
      if (flushed_) {
        drained_ = true;
      } else {
        flushed_ = SDL_AudioStreamFlush(convert_) == 0;
        drained_ = !flushed_;
      }
      continue;
    }
    const long got = Decode(scratch_.data(), static_cast<int>(scratch_.size()));
    if (got > 0) {
      framesSinceStart_ += got / fileBytesPerFrame_;
      if (SDL_AudioStreamPut(convert_, scratch_.data(), static_cast<int>(got)) != 0)
        finished_ = true;
    } else if (got < 0) {
      finished_ = true;
    } else {
      AtEnd();
    }
  }
  FillSilence(out + done, len - done, out_.format);
}

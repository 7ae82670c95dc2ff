#include "platform/graphics/decode_pool.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/system/files.h"

namespace {

std::size_t BytesOf(const TPixmapPtr& pixmap) {
  return pixmap ? pixmap->Pixels().size() * sizeof(std::uint32_t) : 0;
}

bool IsPictureName(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* ending : {".png", ".jpg", ".jpeg", ".bmp", ".tga"}) {
    const std::string tail(ending);
    if (name.size() > tail.size() &&
        name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
      return true;
  }
  return false;
}

/// The bytes of a file; none when it cannot be read.
std::optional<std::string> FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<TDecodePool>& ProgramPool() {
  static std::unique_ptr<TDecodePool> pool;
  return pool;
}

}  // namespace

TPixmapPtr DecodePictureFile(const std::string& file) {
  const auto bytes = FileBytes(file);
  return bytes ? LoadPixmapFromMemory(bytes->data(), bytes->size()) : nullptr;
}

std::size_t DecodingBytes(const std::string& bytes) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const auto word = [&](std::size_t at) { return std::size_t{byte(at)} << 8 | byte(at + 1); };
  std::size_t width = 0, height = 0;
  if (bytes.size() >= 24 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
      bytes.compare(12, 4, "IHDR") == 0) {
    // The first chunk, IHDR, gives the width and the height as 32-bit words.
    width = word(16) << 16 | word(18);
    height = word(20) << 16 | word(22);
  } else if (bytes.size() >= 4 && byte(0) == 0xff && byte(1) == 0xd8) {
    // Segments follow the start mark, each a mark and a length, up to the frame header (any
    // start-of-frame mark but those of the Huffman and arithmetic tables), which gives the
    // height and then the width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && byte(at) == 0xff;) {
      const unsigned char mark = byte(at + 1);
      if (mark >= 0xc0 && mark <= 0xcf && mark != 0xc4 && mark != 0xc8 && mark != 0xcc) {
        height = word(at + 5);
        width = word(at + 7);
        break;
      }
      at += 2 + word(at + 2);
    }
  }
  // The decoder's pixels are at most four bytes each, and so are the pixmap's.
  return width * height * 4 * 2;
}

int TDecodePool::DefaultWorkers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 4);
}

TDecodePool::TDecodePool(int workers, std::size_t budgetBytes) : budgetBytes_(budgetBytes) {
  // The decoders set themselves up on first use, which is not safe on several threads at
  // once: they are set up here, before any worker starts.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  for (int i = 0; i < std::max(workers, 1); ++i) {
    workers_.emplace_back([this] {
      Work();
      // The decoders keep per-thread state (their error text), which only threads of the
      // library's own are cleared of on their own.
      SDL_TLSCleanup();
    });
  }
}

TDecodePool::~TDecodePool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  work_.notify_all();
  for (auto& worker : workers_) worker.join();
}

void TDecodePool::Request(const std::vector<std::string>& files) {
  {
    const std::lock_guard lock(mutex_);
    for (const auto& file : files) {
      if (const auto found = entries_.find(file); found != entries_.end()) {
        // A file dropped while a worker decodes it is wanted again: that decode now counts.
        found->second.dropped = false;
        continue;
      }
      entries_.emplace(file, TEntry{});
      queue_.push_back(file);
    }
  }
  work_.notify_all();
}

void TDecodePool::Work() {
  std::unique_lock lock(mutex_);
  const auto held = [&] { return readyBytes_ + decodingBytes_; };
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || (!queue_.empty() && held() < budgetBytes_); });
    if (stopping_) return;
    const std::string file = std::move(queue_.front());
    queue_.pop_front();
    const auto found = entries_.find(file);
    // A file taken or dropped while it waited has no queued entry any more.
    if (found == entries_.end() || found->second.state != State::Queued) continue;
    found->second.state = State::Decoding;
    lock.unlock();
    TPixmapPtr pixmap;
    std::exception_ptr failure;
    std::optional<std::string> bytes;
    try {
      bytes = FileBytes(file);
    } catch (...) {
      failure = std::current_exception();
    }
    const std::size_t cost = bytes ? DecodingBytes(*bytes) : 0;
    lock.lock();
    // Only the worker on it removes an entry being decoded.
    const TEntry& waiting = entries_.at(file);
    work_.wait(lock, [&] {
      return stopping_ || waiting.dropped || waiting.wanted || held() == 0 ||
             held() + cost <= budgetBytes_;
    });
    if (stopping_) return;
    if (waiting.dropped) {
      entries_.erase(file);
      continue;
    }
    decodingBytes_ += cost;
    lock.unlock();
    if (bytes) {
      try {
        pixmap = LoadPixmapFromMemory(bytes->data(), bytes->size());
      } catch (...) {
        failure = std::current_exception();
      }
      bytes.reset();
    }
    lock.lock();
    decodingBytes_ -= cost;
    // The room the decode held is free for the others.
    work_.notify_all();
    auto& entry = entries_.at(file);
    if (entry.dropped) {
      entries_.erase(file);
      continue;
    }
    entry.state = State::Ready;
    entry.bytes = BytesOf(pixmap);
    entry.pixmap = std::move(pixmap);
    entry.failure = failure;
    readyBytes_ += entry.bytes;
    done_.notify_all();
  }
}

bool TDecodePool::Take(const std::string& file, TPixmapPtr& pixmap) {
  std::unique_lock lock(mutex_);
  auto found = entries_.find(file);
  if (found == entries_.end() || found->second.dropped) return false;
  if (found->second.state == State::Queued) {
    // Its turn has not come: it is decoded here rather than waited for.
    entries_.erase(found);
    lock.unlock();
    pixmap = DecodePictureFile(file);
    return true;
  }
  // A decode that waits for room goes ahead for a taker.
  found->second.wanted = true;
  work_.notify_all();
  done_.wait(lock, [&] {
    found = entries_.find(file);
    return found->second.state == State::Ready;
  });
  pixmap = std::move(found->second.pixmap);
  const std::exception_ptr failure = found->second.failure;
  readyBytes_ -= found->second.bytes;
  entries_.erase(found);
  lock.unlock();
  work_.notify_all();
  if (failure) std::rethrow_exception(failure);
  return true;
}

void TDecodePool::Drop() {
  {
    const std::lock_guard lock(mutex_);
    queue_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.state == State::Decoding) {
        it->second.dropped = true;
        ++it;
      } else {
        it = entries_.erase(it);
      }
    }
    readyBytes_ = 0;
  }
  work_.notify_all();
}

std::size_t TDecodePool::Pending() const {
  const std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(
      entries_.begin(), entries_.end(), [](const auto& entry) { return !entry.second.dropped; }));
}

std::size_t TDecodePool::ReadyBytes() const {
  const std::lock_guard lock(mutex_);
  return readyBytes_;
}

void TDecodePool::SetBudget(std::size_t budgetBytes) {
  {
    const std::lock_guard lock(mutex_);
    budgetBytes_ = budgetBytes;
  }
  work_.notify_all();
}

void PrefetchPixmaps(const std::vector<String>& paths, std::size_t budgetBytes) {
  std::vector<std::string> files;
  files.reserve(paths.size());
  // Paths are looked up here, on the main thread; the workers get them as they are on disk.
  for (const auto& path : paths) {
    if (FileType(path) == FileKind::File) files.push_back(ResolvePath(path).ToUtf8());
  }
  if (files.empty()) return;
  auto& pool = ProgramPool();
  if (!pool) pool = std::make_unique<TDecodePool>(TDecodePool::DefaultWorkers(), budgetBytes);
  pool->SetBudget(budgetBytes);
  pool->Request(files);
}

bool TakePrefetchedFile(const std::string& file, TPixmapPtr& pixmap) {
  auto& pool = ProgramPool();
  return pool && pool->Take(file, pixmap);
}

void DropPrefetchedPixmaps() {
  if (auto& pool = ProgramPool()) pool->Drop();
}

std::size_t DecodedPixmapBytes() {
  const auto& pool = ProgramPool();
  return pool ? pool->ReadyBytes() : 0;
}

void StopDecodePool() {
  ProgramPool() = nullptr;
}

std::vector<String> PictureFilesIn(const String& folder) {
  std::vector<String> files;
  // A folder that is missing is no missing file: the look-up goes around FileType.
  const String resolved = ResolvePath(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(resolved.ToUtf8(), error)) return files;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(resolved.ToUtf8(), error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string name = entry.path().filename().string();
    if (IsPictureName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  String base = resolved;
  if (!base.IsEmpty() && !base.EndsWith("/")) base = base + "/";
  for (const auto& name : names) files.push_back(base + String(name));
  return files;
}

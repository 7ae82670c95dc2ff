#include "platform/graphics/decode_pool.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_thread.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

std::unique_ptr<TDecodePool>& ProgramPool() {
  static std::unique_ptr<TDecodePool> pool;
  return pool;
}

}  // namespace

TPixmapPtr DecodePictureFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return LoadPixmapFromMemory(bytes.data(), bytes.size());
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
  for (;;) {
    work_.wait(lock, [&] { return stopping_ || (!queue_.empty() && readyBytes_ < budgetBytes_); });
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
    try {
      pixmap = DecodePictureFile(file);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    // Only the worker on it removes an entry being decoded.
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

void PrefetchPixmaps(const std::vector<String>& paths) {
  std::vector<std::string> files;
  files.reserve(paths.size());
  // Paths are looked up here, on the main thread; the workers get them as they are on disk.
  for (const auto& path : paths) {
    if (FileType(path) == FileKind::File) files.push_back(ResolvePath(path).ToUtf8());
  }
  if (files.empty()) return;
  auto& pool = ProgramPool();
  if (!pool) pool = std::make_unique<TDecodePool>(TDecodePool::DefaultWorkers());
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

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/string.h"
#include "platform/graphics/pixmap.h"

/// Picture files decoded ahead of their use, on worker threads. The game asks for the files
/// it is about to load (`PrefetchPixmaps`); `LoadPixmap` then takes a file's pixmap from here
/// instead of decoding it, waiting for it if a worker is on it and decoding it itself if it
/// still waits its turn, so what it returns never depends on how far the workers got. Only
/// decoding runs off the main thread: images are made from the pixmaps, and go onto the
/// texture pages, on the thread that loads them.
///
/// A pixmap is handed out once and then let go, so decoded pictures count against memory
/// only until they are used. The pixmaps waiting to be taken and the pictures being decoded
/// are kept under a budget together: a worker reads a file's size from its header and waits
/// for takers while decoding it would go past the budget.
///
/// Every call comes from the main thread; the workers touch nothing but the pool's own
/// state, under its lock, and the file they decode.
class TDecodePool {
 public:
  /// Decoded pixmaps waiting to be taken and the decodes in hand may hold this much beside
  /// the pages that the pictures go on. A decode counts its pixels twice (the decoder's and
  /// the pixmap's), so that the largest pictures decode one at a time; one that would go past
  /// the budget waits, unless nothing else is held or its file is being waited for.
  static constexpr std::size_t kBudgetBytes = std::size_t{4} << 20;
  /// The budget while the game waits for the pictures (the loading, pictures drawn for the
  /// first time): the pages are few then or already made for them, and the workers do not wait.
  static constexpr std::size_t kWaitedBudgetBytes = std::size_t{32} << 20;

  /// The number of workers for a machine: min(4, cores − 1), at least one.
  static int DefaultWorkers();

  explicit TDecodePool(int workers, std::size_t budgetBytes = kBudgetBytes);
  /// Waits for the files in hand; the ones not begun are never decoded.
  ~TDecodePool();
  TDecodePool(const TDecodePool&) = delete;
  TDecodePool& operator=(const TDecodePool&) = delete;

  /// Queues files, given as they are on disk, in the order given; a file already queued or
  /// decoded is not queued again.
  void Request(const std::vector<std::string>& files);
  /// The budget for the decodes from now on.
  void SetBudget(std::size_t budgetBytes);
  /// The pixmap of a requested file (none when it could not be decoded); false,
  /// leaving `pixmap` alone, when the file was never requested or was already taken. What a
  /// worker's decode threw is thrown here, as a decode on this thread would have.
  bool Take(const std::string& file, TPixmapPtr& pixmap);
  /// Forgets the files not yet taken; a decode in hand finishes and is thrown away.
  void Drop();
  /// How many files are queued, being decoded or decoded and not yet taken.
  std::size_t Pending() const;
  /// Bytes of decoded pixmaps not yet taken.
  std::size_t ReadyBytes() const;

 private:
  enum class State { Queued, Decoding, Ready };
  struct TEntry {
    State state = State::Queued;
    bool dropped = false;
    /// A taker waits for it: its decode goes ahead whatever the budget.
    bool wanted = false;
    TPixmapPtr pixmap;
    std::size_t bytes = 0;
    /// What the decode threw (out of memory), thrown again to the taker.
    std::exception_ptr failure;
  };

  void Work();

  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::deque<std::string> queue_;
  std::unordered_map<std::string, TEntry> entries_;
  std::size_t budgetBytes_;
  std::size_t readyBytes_ = 0;
  /// What the decodes in hand hold at their height.
  std::size_t decodingBytes_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

/// Decodes a picture file given as it is on disk, the way LoadPixmap does; safe on any
/// thread.
TPixmapPtr DecodePictureFile(const std::string& file);
/// What decoding a file's bytes holds at its height, read from a PNG's or JPEG's header: the
/// decoder's pixels and the pixmap made from them. 0 for other formats and bad headers.
std::size_t DecodingBytes(const std::string& bytes);

// The program's pool, made by the first request. LoadPixmap takes from it, so a screen that
// wants its pictures decoded in parallel asks for its files first and then loads them as
// ever.

/// Starts decoding the files (paths as the game writes them; missing ones are skipped), under
/// that budget from now on.
void PrefetchPixmaps(const std::vector<String>& paths,
                     std::size_t budgetBytes = TDecodePool::kBudgetBytes);
/// The pixmap of a file, given as it is on disk, if the pool has it (see TDecodePool::Take).
bool TakePrefetchedFile(const std::string& file, TPixmapPtr& pixmap);
/// Forgets the prefetched files not yet taken.
void DropPrefetchedPixmaps();
/// Bytes of the program pool's pixmaps waiting to be taken.
std::size_t DecodedPixmapBytes();
/// Ends the workers and forgets every pixmap; the next request starts the pool again.
void StopDecodePool();
/// The picture files (.png, .jpg, .jpeg, .bmp, .tga) directly inside a folder, in name
/// order; none when the folder is missing.
std::vector<String> PictureFilesIn(const String& folder);

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/graphics/decode_pool.h"

namespace {

namespace fs = std::filesystem;

/// A folder of small pictures: PNGs of several sizes with and without alpha, a JPEG from the
/// shipped data when the sources are at hand, a file that is no picture, and a name that
/// is missing.
class DecodePoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velmora-decode-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    for (int i = 0; i < 12; ++i) {
      TPixmap pixels(8 + i * 5, 4 + i * 3);
      for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
          const std::uint32_t alpha =
              i % 2 ? 0xff000000u : (static_cast<std::uint32_t>(x * 9) << 24);
          pixels.WritePixel(x, y, alpha | static_cast<std::uint32_t>(x * 7 + y * 13 + i));
        }
      }
      files_.push_back(Write("pic" + std::to_string(i) + ".png", pixels));
    }
    TPixmap large(600, 600);  // more than a held pixmap may have
    large.Fill(0xff336699);
    files_.push_back(Write("large.png", large));
    std::ofstream(root_ / "broken.png") << "not a picture at all";
    files_.push_back((root_ / "broken.png").string());
    if (const char* source = std::getenv("VELMORA_SOURCE_DIR")) {
      const fs::path jpeg = fs::path(source) / "assets/gfx/gui/loading/back.jpg";
      if (fs::exists(jpeg)) files_.push_back(jpeg.string());
    }
    files_.push_back((root_ / "missing.png").string());
  }
  void TearDown() override {
    StopDecodePool();
    fs::remove_all(root_);
  }
  std::string Write(const std::string& name, const TPixmap& pixels) {
    const auto path = (root_ / name).string();
    EXPECT_TRUE(SavePixmapPNG(pixels, path));
    return path;
  }
  static void ExpectSame(const TPixmapPtr& got, const TPixmapPtr& want, const std::string& file) {
    ASSERT_EQ(got == nullptr, want == nullptr) << file;
    if (!want) return;
    EXPECT_EQ(got->Width(), want->Width()) << file;
    EXPECT_EQ(got->Height(), want->Height()) << file;
    EXPECT_EQ(got->HasAlpha(), want->HasAlpha()) << file;
    EXPECT_TRUE(got->Pixels() == want->Pixels()) << file;
  }

  fs::path root_;
  std::vector<std::string> files_;
};

TEST_F(DecodePoolTest, TakesGiveWhatAPlainDecodeGivesOnceEachInAnyOrder) {
  // Taken at once in reverse order, the first takes find their files still queued, the
  // later ones being decoded or done: each way must give the plain decode's result.
  for (const int workers : {1, 4}) {
    TDecodePool pool(workers);
    pool.Request(files_);
    pool.Request(files_);  // asked twice, still decoded and handed out once
    for (auto file = files_.rbegin(); file != files_.rend(); ++file) {
      TPixmapPtr pixmap;
      ASSERT_TRUE(pool.Take(*file, pixmap)) << *file;
      ExpectSame(pixmap, DecodePictureFile(*file), *file);
      EXPECT_FALSE(pool.Take(*file, pixmap)) << "taken twice: " << *file;
    }
    TPixmapPtr untouched = CreatePixmap(1, 1);
    EXPECT_FALSE(pool.Take((root_ / "never-asked.png").string(), untouched));
    EXPECT_NE(untouched, nullptr);
    EXPECT_EQ(pool.Pending(), 0u);
    EXPECT_EQ(pool.ReadyBytes(), 0u);
  }
}

TEST_F(DecodePoolTest, WorkersWaitPastTheBudgetUntilPixmapsAreTaken) {
  const std::vector<std::string> small(files_.begin(), files_.begin() + 12);
  const auto bytes = [](const std::string& file) {
    return DecodePictureFile(file)->Pixels().size() * 4;
  };
  TDecodePool pool(2, 1);
  pool.Request(small);
  for (int i = 0; i < 500 && pool.ReadyBytes() == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // The decodes in hand count with the pixmaps waiting: past the budget, the worker that
  // began second waits with its file while the first one's pixmap is not taken.
  const std::size_t ready = pool.ReadyBytes();
  EXPECT_TRUE(ready == bytes(small[0]) || ready == bytes(small[1])) << ready;
  EXPECT_EQ(pool.Pending(), small.size());
  // Taken last first, the file that waits for room is decoded for its taker.
  for (auto file = small.rbegin(); file != small.rend(); ++file) {
    TPixmapPtr pixmap;
    ASSERT_TRUE(pool.Take(*file, pixmap));
    ExpectSame(pixmap, DecodePictureFile(*file), *file);
  }
  EXPECT_EQ(pool.ReadyBytes(), 0u);
}

TEST_F(DecodePoolTest, WhatADecodeHoldsIsReadFromThePngOrJpegHeader) {
  for (const auto& file : files_) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto pixmap = DecodePictureFile(file);
    // The decoder's pixels and the pixmap's, four bytes each; nothing for what is no picture.
    const std::size_t expected =
        pixmap ? static_cast<std::size_t>(pixmap->Width()) * pixmap->Height() * 8 : 0;
    EXPECT_EQ(DecodingBytes(bytes), expected) << file;
    EXPECT_EQ(DecodingBytes(bytes.substr(0, 12)), 0u) << file;
  }
}

TEST_F(DecodePoolTest, DroppingOrEndingAtAnyMomentForgetsEveryFile) {
  std::vector<std::string> many;
  for (int round = 0; round < 20; ++round) {
    for (const auto& file : files_) many.push_back(file + std::string(round, '/'));
  }
  for (int wait = 0; wait < 6; ++wait) {
    TDecodePool pool(3);
    pool.Request(many);
    std::this_thread::sleep_for(std::chrono::microseconds(wait * wait * 300));
    pool.Drop();
    EXPECT_EQ(pool.ReadyBytes(), 0u);
    TPixmapPtr pixmap;
    EXPECT_FALSE(pool.Take(many.back(), pixmap));
    // Asked for again after the drop, it is decoded again.
    pool.Request({files_[1]});
    ASSERT_TRUE(pool.Take(files_[1], pixmap));
    ExpectSame(pixmap, DecodePictureFile(files_[1]), files_[1]);
    pool.Request(many);  // left in the queue as the pool ends
  }
}

TEST_F(DecodePoolTest, LoadPixmapTakesPrefetchedFilesAndDecodesAFileLoadedAgainAfresh) {
  const String folder = String(root_.string());
  const auto pictures = PictureFilesIn(folder + "/");
  ASSERT_EQ(pictures.size(), 14u);  // the twelve, large and broken; not the text-named ones
  EXPECT_TRUE(pictures.front().EndsWith("/broken.png"));
  EXPECT_TRUE(PictureFilesIn(folder + "/nowhere").empty());
  PrefetchPixmaps(pictures);
  for (const auto& picture : pictures) {
    const auto loaded = LoadPixmap(picture);
    ExpectSame(loaded, DecodePictureFile(picture.ToUtf8()), picture.ToUtf8());
  }
  EXPECT_EQ(DecodedPixmapBytes(), 0u) << "no pixmap stays once taken";
  // Taken once, a file loaded again is decoded again, to the same pixels; the letter case of
  // the path does not matter.
  const String small = folder + "/PIC2.PNG";
  const auto once = LoadPixmap(small);
  const auto again = LoadPixmap(folder + "/pic2.png");
  EXPECT_NE(once, again);
  ExpectSame(again, once, "loaded again");
  EXPECT_EQ(LoadPixmap(folder + "/missing.png"), nullptr);
  StopDecodePool();
  ExpectSame(LoadPixmap(small), once, "after the pool ended");
}

}  // namespace

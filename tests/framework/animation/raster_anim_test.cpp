/*
 * Loads raster animations from small text files and checks the frames, step times and registry
 * entries that come out. Each test writes its files into a temporary folder, and the data reaches
 * the pictures through [BDIR], which stands for bDir. Message boxes are recorded instead of shown,
 * so a test can tell whether the loader complained.
 */
#include <gtest/gtest.h>

#include "framework/animation/raster_anim.h"
#include "framework/core/data_folder.h"
#include "framework/drawing/recorded_drawing.h"
#include "platform/graphics/pixmap.h"
#include "platform/system/message_box.h"
#include "support/temp_folder.h"

namespace {

class RasterAnims : public RecordedDrawing {
 protected:
  void SetUp() override {
    RecordedDrawing::SetUp();
    // Image caches, message backend and registry are global, so each test starts with empty ones;
    // pictures cached from another test's folder would otherwise leak in.
    ClearImageCaches();
    auto boxes = std::make_unique<TRecordedMessageBoxes>();
    // The pointer is taken before the move hands the recorder over to the backend. It is only
    // borrowed and must not be used after TearDown resets the backend.
    boxes_ = boxes.get();
    SetMessageBoxBackend(std::move(boxes));
    TRasterAnim::RasterAnimsList = std::make_shared<TList<TRasterAnim>>();
    // The path of "x" without its last character is the folder with its closing separator, so
    // "[BDIR]a.png" becomes a full path.
    bDir = folder_.Path("x").Left(folder_.Path("x").Length() - 1);
    SavePixmapPNG(*CreatePixmap(8, 8), folder_.Path("a.png"));
    SavePixmapPNG(*CreatePixmap(64, 32), folder_.Path("atlas.png"));
    folder_.Write("atlas.txt", "1\nChip\n0\n0\n16\n16\n");
  }
  void TearDown() override {
    SetMessageBoxBackend(nullptr);
    ClearImageCaches();
    TRasterAnim::RasterAnimsList = nullptr;
    RecordedDrawing::TearDown();
  }
  // Each call overwrites the same anim.txt, so a test must load one text before it writes the
  // next.
  String Write(const std::string& text) {
    folder_.Write("anim.txt", text);
    return folder_.Path("anim.txt");
  }
  const std::vector<String>& Shown() const { return boxes_->Texts(); }

  TempFolder folder_;

 private:
  TRecordedMessageBoxes* boxes_ = nullptr;
};

// Holds the loader's odd cases together: a fraction for a whole number, a handle of a frame's own,
// doubled spaces, and bars with bad or no times.
const char* kWalker = R"(
id = 7
Name = "walker"
SpecialData = 3.9
Frames {
  Handle = 8, 8
  Frame = "[BDIR]a.png"
  Frame = "[BDIR]atlas.png|Chip", 4, 0
  Frame = "[BDIR]a.png"
}
Anims {
  Anim {
    id = 2
    Name = "Walk"
    AnimTime = 100
    Scale = 2
    Data = "1 2|50 3  4|80 5 "
  }
  Anim {
    id = 3
    Name = "Stand"
    Scale = 0, 2
    Data = "1|x|y 2|"
  }
}
)";

}  // namespace

TEST_F(RasterAnims, LoadsFramesHandlesAndStepTimes) {
  const auto anim = LoadRasterAnim(Write(kWalker));
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->id, 7);
  EXPECT_EQ(anim->Name, String("WALKER"));
  EXPECT_EQ(anim->SpecialData, 3);
  ASSERT_EQ(anim->Frames.size(), 3u);
  // The atlas frame is found through the part before "|": no message at all.
  EXPECT_TRUE(Shown().empty());
  // A handle stays in force until another is given: the second frame sets 4, 0 and the third,
  // which names none, keeps it.
  const std::vector<std::pair<float, float>> handles = {{8, 8}, {4, 0}, {4, 0}};
  for (std::size_t i = 0; i < handles.size(); ++i) {
    EXPECT_EQ(anim->Frames[i]->hx, handles[i].first) << i;
    EXPECT_EQ(anim->Frames[i]->hy, handles[i].second) << i;
  }

  const auto walk = anim->GetAnimByName("walk");
  ASSERT_NE(walk, nullptr);
  // The doubled space is an empty item, which is skipped.
  EXPECT_EQ(walk->Frames, (std::vector<int>{0, 1, 2, 3, 4}));
  // A time after a bar counts from its own frame onwards. AnimTime gives frame 1 its 100, "2|50"
  // sets 50 for frames 2 and 3, and "4|80" sets 80 for 4 and 5.
  EXPECT_EQ(walk->TimeStep, (std::vector<int>{100, 50, 50, 80, 80}));
  EXPECT_EQ(walk->ScaleX, 2);
  EXPECT_EQ(walk->ScaleY, 0);

  const auto stand = anim->GetAnimById(3);
  ASSERT_NE(stand, nullptr);
  // A first scale of 0 puts both scales back to 1, although the second number was 2.
  EXPECT_EQ(stand->ScaleX, 1);
  EXPECT_EQ(stand->ScaleY, 1);
  // Several bars, or a bar with nothing after it, keep the current time.
  EXPECT_EQ(stand->Frames, (std::vector<int>{0, 1}));
  EXPECT_EQ(stand->TimeStep, (std::vector<int>{0, 0}));
  EXPECT_EQ(anim->GetAnimById(9), nullptr);
}

TEST_F(RasterAnims, DrawsOnlyFramesItHolds) {
  const auto anim = LoadRasterAnim(Write(kWalker));
  anim->Draw(10, 20, 0);
  // Three frames take the indices 0 to 2, so 3 and -1 lie just outside either end and must be
  // ignored.
  anim->Draw(10, 20, 3);
  anim->Draw(10, 20, -1);
  const auto images = Calls(TDrawCall::Kind::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].x, 10);
  EXPECT_EQ(images[0].imageHandleX, 8);
}

TEST_F(RasterAnims, RegistryKeepsEveryLoadAndFindsTheFirst) {
  const auto first = LoadRasterAnim(Write(kWalker));
  const auto second = LoadRasterAnim(Write(kWalker));
  EXPECT_EQ(TRasterAnim::RasterAnimsList->Count(), 2);
  EXPECT_EQ(GetRasterAnimById(7), first);
  EXPECT_EQ(GetRasterAnimByName("Walker"), first);
  EXPECT_NE(second, first);
  EXPECT_EQ(GetRasterAnimByName("nobody"), nullptr);
  EXPECT_EQ(LoadRasterAnim(String()), nullptr);
  // The typed null picks the overload for block files; like the empty path, it adds nothing to the
  // registry.
  EXPECT_EQ(LoadRasterAnim(TBlockFilePtr()), nullptr);
  EXPECT_EQ(TRasterAnim::RasterAnimsList->Count(), 2);
}

TEST_F(RasterAnims, MissingFramesAndBlocksAreReportedAndEmpty) {
  const auto anim = LoadRasterAnim(Write("Frames {\n Frame = \"[BDIR]none.png\"\n}\n"));
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0], " File not found: " + folder_.Path("none.png") + "  \n\n");
  // The missing frame keeps its place in the list, so later frames would not shift; drawing it
  // records no image.
  EXPECT_EQ(anim->Frames.size(), 1u);
  EXPECT_TRUE(anim->Anims.empty());
  anim->Draw(0, 0, 0);
  EXPECT_TRUE(Calls(TDrawCall::Kind::Image).empty());
}

/*
 * Checks two kinds of board effect on a hand-set clock: debris pieces that fly and fade, and
 * lightning bolts that grow, hold and are erased. Debris is spawned into the shared
 * BoardEffectsList, which DrawBoardEffects draws and rids of ended pieces; bolts and their sources
 * are drawn directly and report through the return value of draw. Pictures and other class-wide
 * values are shared by all tests, so both fixtures reset them before and after each one. Time
 * passes only through Advance, and its effect shows at the next draw.
 */
#include <cmath>

#include "effects/debris/board_effect.h"
#include "effects/debris/debris_pieces.h"
#include "effects/effects_values.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/support/effects_fixture.h"
#include "framework/core/data_folder.h"
#include "support/temp_folder.h"

namespace {

class Debris : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    // The reset comes before the pictures are put in, since both act on the same class-wide
    // values.
    InitEffectsClassValues();
    BoardEffectsList.Clear();
    for (int slot = 0; slot < 7; ++slot) {
      auto img = std::make_shared<TImg>();
      TPixmap pixels(10 + slot, 10);
      pixels.Fill(0xffffffff);
      img->image = LoadImage(pixels, kFilteredImage);
      TGameBoardEffect::Img[slot] = img;
    }
    TPixmap tile(52, 52);
    tile.Fill(0xff00ff00);
    TCrashedTilePart::TileImg[0] = LoadImage(tile, kFilteredImage);
    TCrashedTilePart::TileImg[1] = LoadImage(tile, kFilteredImage);
  }
  void TearDown() override {
    BoardEffectsList.Clear();
    InitEffectsClassValues();
    EffectsTest::TearDown();
  }

  // The returned pointers share ownership, so a test can still read a piece's last position and
  // alpha after it has left the list.
  std::vector<std::shared_ptr<TGameBoardEffect>> Pieces() const {
    return BoardEffectsList.ToVector();
  }

  void Frame() {
    Advance(16);
    DrawBoardEffects();
  }
};

TEST_F(Debris, ChestPiecesWaitInPlaceThenFlyAndLeave) {
  SpawnChestPieces(200, 300);
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0]->n, 1);
  EXPECT_FLOAT_EQ(pieces[0]->x, 201);
  EXPECT_FLOAT_EQ(pieces[2]->y, 308);
  // Drawn without moving the clock, so the pieces are still at the very start of their lives.
  DrawBoardEffects();
  EXPECT_FLOAT_EQ(pieces[1]->x, 207) << "waiting pieces do not move";
  EXPECT_FLOAT_EQ(pieces[1]->alpha, 1);
  int frames = 0;
  float lastY = pieces[1]->y;
  while (!BoardEffectsList.IsEmpty() && frames < 200) {
    Frame();
    ++frames;
    // The y axis points down, so this limits the fall to 6 pixels a frame; the small excess
    // absorbs float rounding. Upward steps are negative and pass.
    EXPECT_LE(pieces[1]->y - lastY, 6.0001f);
    lastY = pieces[1]->y;
  }
  EXPECT_TRUE(BoardEffectsList.IsEmpty());
  // In steps of 16 ms the earliest end allowed is frame 94, at 1504 ms, and the latest is frame
  // 103, at 1648 ms.
  EXPECT_GE(frames * 16, 1500);
  EXPECT_LE(frames * 16, 1650);
  EXPECT_LT(pieces[0]->x, 201) << "the first piece flies left";
  EXPECT_GT(pieces[1]->x, 207) << "the second flies right";
  EXPECT_FLOAT_EQ(pieces[1]->alpha, 0);
}

TEST_F(Debris, PiecesFadeOverTheEndOfTheirLives) {
  auto chest = TChestEffect::CreateNew(0, 0, 0, 0, 1000, 1);
  SpawnCrashedTileParts(2, 100, 100);
  auto tile = Pieces().back();
  DrawBoardEffects();
  const struct {
    int atMs;
    float chestAlpha, tileAlpha;
  } rows[] = {{500, 1, 1}, {700, 1, 0.6f}, {850, 0.5f, 0.3f}, {1000, 0, 0}};
  int now = 0;
  for (const auto& row : rows) {
    // The rows hold times since the start while Advance takes a step, so the row at 850 after the
    // one at 700 moves the clock by 150 ms.
    Advance(row.atMs - now);
    now = row.atMs;
    DrawBoardEffects();
    // The chest piece fades over the last 30 % of its 1000 ms: at 850 ms the alpha is 1 - (0.85 -
    // 0.7) / 0.3 = 0.5.
    EXPECT_NEAR(chest->alpha, row.chestAlpha, 1e-4) << row.atMs;
  }
  // The tile fragment's life is 1500 ms.
  EXPECT_NEAR(tile->alpha, 1 - (1000.0f / 1500 - 0.5f) / 0.5f, 1e-4);
  Frame();
  EXPECT_FALSE(BoardEffectsList.Contains(chest));
}

TEST_F(Debris, ChainSetsStandMirroredAndFlyAtTheSameAngles) {
  SpawnChainPiecesA(100, 100);
  SpawnChainPiecesB(100, 100);
  const auto links = Pieces();
  ASSERT_EQ(links.size(), 8u);
  // The list keeps the order of spawning, four links of set A and then four of set B, so link k is
  // paired with link k + 4.
  for (int k = 0; k < 4; ++k) {
    auto a = std::dynamic_pointer_cast<TChainEffect>(links[k]);
    auto b = std::dynamic_pointer_cast<TChainEffect>(links[k + 4]);
    EXPECT_EQ(a->n, b->n);
    // Positions are mirrored about x = 100: a link at 103 would stand opposite one at 97.
    EXPECT_FLOAT_EQ(a->x - 100, 100 - b->x);
    EXPECT_FLOAT_EQ(a->y, b->y);
    EXPECT_EQ(a->FlipScaleX, 1);
    EXPECT_EQ(b->FlipScaleX, -1);
    // atan2 keeps the signs of both parts, so equal angles mean that the flight itself is not
    // mirrored, unlike the positions and the horizontal scale.
    EXPECT_NEAR(std::atan2(a->ay, a->ax), std::atan2(b->ay, b->ax), 1e-5);
    EXPECT_LT(a->ay, 0) << "every link starts upwards";
  }
}

TEST_F(Debris, WornTilesBreakIntoSixteenSquares) {
  // Each pair gives a tile id and the picture slot expected for it; -1 stands for no picture.
  for (auto [id, picture] : {std::pair{2, 0}, std::pair{3, 1}, std::pair{5, -1}}) {
    BoardEffectsList.Clear();
    SpawnCrashedTileParts(id, 100, 100);
    const auto parts = Pieces();
    ASSERT_EQ(parts.size(), 16u);
    auto last = std::dynamic_pointer_cast<TCrashedTilePart>(parts[15]);
    // The 52-pixel tile is centred on 100, so its left edge is at 74. Cut four by four, its
    // squares are 13 pixels wide, and the last one starts 3 * 13 = 39 further on, at 113.
    EXPECT_FLOAT_EQ(last->x, 100 - 26 + 39);
    EXPECT_FLOAT_EQ(last->DrawY, 39);
    EXPECT_EQ(last->myImg, picture < 0 ? nullptr : TCrashedTilePart::TileImg[picture]);
    ForgetDraws();
    Frame();
    EXPECT_EQ(Images().size(), picture < 0 ? 0u : 16u) << "parts without a picture draw nothing";
  }
}

TEST_F(Debris, OddPiecesAndSubRanges) {
  auto still = TChestEffect::CreateNew(0, 50, 50, 0, 1500, 7);
  auto empty = std::make_shared<TChestEffect>();
  TGameBoardEffect::Add(empty);
  ForgetDraws();
  DrawBoardEffects();
  EXPECT_FALSE(BoardEffectsList.Contains(empty));
  EXPECT_EQ(Images().size(), 1u) << "the piece of life 0 is removed undrawn";
  for (int k = 0; k < 20; ++k) Frame();
  EXPECT_FLOAT_EQ(still->x, 50);
  EXPECT_FLOAT_EQ(still->rot, 0);
  // CheckPer tests whether per lies in a range and writes the progress through that range to a
  // PomPer slot. Both ends belong to the range: 0.25 gives 0 and 0.5 gives 1.
  still->per = 0.25f;
  EXPECT_EQ(still->CheckPer(3, 0.25f, 0.5f), 1);
  EXPECT_FLOAT_EQ(TGameBoardEffect::PomPer[3], 0);
  still->per = 0.5f;
  EXPECT_EQ(still->CheckPer(3, 0.25f, 0.5f), 1);
  EXPECT_FLOAT_EQ(TGameBoardEffect::PomPer[3], 1);
  still->per = 0.9f;
  EXPECT_EQ(still->CheckPer(3, 0.25f, 0.5f), 0);
  // The progress of 0.9 does lie between 0 and 1, so it is the slot number 12 that is refused.
  EXPECT_EQ(still->CheckPer(12, 0, 1), 0);
}

TEST_F(Debris, ImagesLoadFromTheDataFolder) {
  TempFolder folder;
  bDir = folder.Path("");
  if (!bDir.EndsWith("/")) bDir += u'/';
  // The folders must exist before the pictures can be saved into them.
  std::filesystem::create_directories(folder.Root() / "gfx/effects/Board");
  TPixmap pixels(20, 10);
  pixels.Fill(0xffffffff);
  ASSERT_TRUE(SavePixmapPNG(pixels, bDir + "gfx/effects/Board/Tile0.png"));
  ASSERT_TRUE(SavePixmapPNG(pixels, bDir + "gfx/effects/Board/chain-1.png"));
  InitEffectsClassValues();
  LoadBoardEffectImages();
  // These slots hold an object even where no file was written, so a missing picture shows only
  // when the piece draws nothing, as checked at the end.
  for (int slot = 0; slot < 7; ++slot) EXPECT_NE(TGameBoardEffect::Img[slot], nullptr);
  for (int slot = 7; slot < 10; ++slot) EXPECT_EQ(TGameBoardEffect::Img[slot], nullptr);
  EXPECT_NE(TCrashedTilePart::TileImg[0], nullptr);
  EXPECT_EQ(TCrashedTilePart::TileImg[1], nullptr) << "a missing picture leaves its slot empty";
  // A missing chest picture draws nothing and a missing tile picture breaks into nothing.
  SpawnChestPieces(10, 10);
  SpawnCrashedTileParts(3, 10, 10);
  ForgetDraws();
  for (int k = 0; k < 5; ++k) Frame();
  EXPECT_TRUE(Images().empty());
}

class Lightning : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    InitEffectsClassValues();
    TPixmap pixels(4, 31);
    pixels.Fill(0xffffffff);
    TLGLine::img[0] = LoadImage(pixels, kFilteredImage);
    TLGLine::img[1] = LoadImage(pixels, kFilteredImage);
  }
  void TearDown() override {
    InitEffectsClassValues();
    EffectsTest::TearDown();
  }
};

// A target that counts what bolts do to it. Its position has fractions so that the cut to whole
// pixels can be seen, and onTile decides whether the position is valid.
class CountingChip : public TBoltTarget {
 public:
  int heats = 0, destroys = 0;
  bool onTile = true;
  void HeatUp() override { ++heats; }
  void Destroy(int, int) override { ++destroys; }
  bool TilePosition(float& x, float& y) override {
    x = 300.7f;
    y = 40.2f;
    return onTile;
  }
};

TEST_F(Lightning, ABoltIsCutIntoSegmentsAboutTenPixelsLong) {
  EXPECT_EQ(TLightningBolt::jaggedness, 0.0125f);
  for (int k = 0; k < 20; ++k) {
    auto bolt = CreateLightningBolt(0, 0, 100, 0, 0.3f, 0, 220, 220, 750);
    // A length of 100 gives 100 / 10 + 1 = 11 segments, just as 400 gives 41 in the next test.
    ASSERT_EQ(bolt->lines.size(), 11u);
    // The list is class-wide, yet it holds 10 entries after each of the 20 bolts, so it is filled
    // afresh for each one and does not pile up.
    EXPECT_EQ(TLightningBolt::list.size(), 10u);
    EXPECT_FLOAT_EQ(bolt->lines.back().p2.x, 100);
    EXPECT_FLOAT_EQ(bolt->lines.back().p2.y, 0);
    EXPECT_FLOAT_EQ(bolt->lines[0].p1.x, 0);
    for (size_t s = 1; s < bolt->lines.size(); ++s) {
      // Every segment must start where the one before it ended, or the bolt would show gaps.
      EXPECT_FLOAT_EQ(bolt->lines[s].p1.x, bolt->lines[s - 1].p2.x);
      EXPECT_LE(std::abs(bolt->lines[s].p1.y), 80.5f);
    }
  }
  auto point = CreateLightningBolt(5, 5, 5, 5, 1, 0, 0, 0, 0);
  // With equal ends there is no direction to work from; the result is still one segment, with
  // length and rotation 0.
  ASSERT_EQ(point->lines.size(), 1u);
  EXPECT_EQ(point->lines[0].odl, 0);
  EXPECT_EQ(point->lines[0].rot, 0);
}

TEST_F(Lightning, ABoltGrowsHoldsAndIsErasedFromItsStart) {
  auto chip = std::make_shared<CountingChip>();
  auto bolt = CreateLightningBolt(0, 0, 400, 0, 0.3f, 0, 220, 220, 750, chip);
  const float segments = static_cast<float>(bolt->lines.size());
  ASSERT_EQ(segments, 41);
  EXPECT_EQ(bolt->draw(), 0);
  // The bolt grows by ten segments in each of these draws, and n is the index of the last one
  // shown: segment 10 is visible, segment 11 is not.
  EXPECT_EQ(bolt->n, 10);
  EXPECT_EQ(bolt->lines[0].a, 0) << "segment 0 is never shown";
  EXPECT_EQ(bolt->lines[10].a, 1);
  EXPECT_EQ(bolt->lines[11].a, 0);
  Advance(16);
  bolt->draw();
  EXPECT_EQ(bolt->n, 20);
  while (bolt->n < segments) {
    Advance(16);
    bolt->draw();
  }
  const int heatsWhenWhole = chip->heats;
  // The chip is not heated while the bolt is still growing; the draw that completes the bolt heats
  // it for the first time.
  EXPECT_EQ(heatsWhenWhole, 1);
  int frames = 0;
  while (bolt->draw() == 0 && frames < 200) {
    // lifeTime is a moment on the clock, not a duration, and erasing starts only once the clock
    // has passed it.
    EXPECT_EQ(bolt->e > 0, Now() > bolt->lifeTime);
    Advance(16);
    ++frames;
  }
  EXPECT_GT(Now(), 1000 + 750);
  // The clock starts at 1000 and the hold is 750 ms, so the erasing has to finish in fewer than
  // six frames.
  EXPECT_LT(Now(), 1000 + 750 + 6 * 16);
  EXPECT_EQ(bolt->draw(), 1) << "an ended bolt keeps reporting its end";
  // Heating goes on in the draws of the hold: 750 ms at 16 ms a frame is about 46 frames, less the
  // few spent growing.
  EXPECT_GT(chip->heats, heatsWhenWhole + 30);
}

TEST_F(Lightning, ABoltWithoutHoldIsNeverShown) {
  auto bolt = CreateLightningBolt(0, 0, 100, 0, 0.3f, 0, 220, 220, 0);
  Advance(1);
  EXPECT_EQ(bolt->draw(), 1);
  for (const auto& line : bolt->lines) EXPECT_EQ(line.a, 0);
  auto held = CreateLightningBolt(0, 0, 100, 0, 0.3f, 0, 220, 220, 100);
  delta = 0;
  EXPECT_EQ(held->draw(), 0) << "no end before the hold time is over";
}

TEST_F(Lightning, SegmentHandlesComeFromTheCapsHeight) {
  TempFolder folder;
  // The heights differ on purpose: half of the body's 12 would be 6, so a y handle of 15 on all
  // three pictures can come only from the cap, 31 / 2 rounded down.
  TPixmap cap(7, 31), body(1, 12);
  cap.Fill(0xffffffff);
  body.Fill(0xffffffff);
  ASSERT_TRUE(SavePixmapPNG(cap, folder.Path("line0.png")));
  ASSERT_TRUE(SavePixmapPNG(body, folder.Path("line1.png")));
  ASSERT_TRUE(SavePixmapPNG(body, folder.Path("line2.png")));
  LoadLightningImages(folder.Path("line0.png"), folder.Path("line1.png"), folder.Path("line2.png"));
  EXPECT_EQ(ImageXHandle(TLGLine::img[0]), 6);
  for (const auto& image : TLGLine::img) EXPECT_EQ(ImageYHandle(image), 15);
  LoadLightningImages(folder.Path("none.png"), folder.Path("line1.png"), folder.Path("x.png"));
  EXPECT_EQ(TLGLine::img[0], nullptr);
  auto bolt = CreateLightningBolt(0, 0, 100, 0, 0.3f, 0, 220, 220, 10);
  ForgetDraws();
  bolt->draw();
  EXPECT_EQ(Images().size(), 11u) << "only the bodies draw, hidden ones at alpha 0";
}

TEST_F(Lightning, ASourceFiresAtItsChipOnlyWhileTheChipIsOnATile) {
  auto source = CreateLightning(10, 20, 5);
  EXPECT_EQ(source->life, 250);
  Advance(200);
  EXPECT_EQ(source->draw(), 1);
  EXPECT_TRUE(source->lightnings.IsEmpty()) << "no chip, no bolts";
  auto chip = std::make_shared<CountingChip>();
  chip->onTile = false;
  source->ActChip = chip;
  source->draw();
  EXPECT_TRUE(source->lightnings.IsEmpty());
  chip->onTile = true;
  source->draw();
  ASSERT_EQ(source->lightnings.Count(), 2);
  EXPECT_EQ(source->lightnings.First()->green, 255);
  // The target's 300.7 and 40.2 are cut to whole pixels, not rounded, and replace the start given
  // at creation.
  EXPECT_EQ(source->startX, 300);
  EXPECT_EQ(source->startY, 40);
  // Without a chip the source fires no more bolts, but the pair already under way still runs to
  // its end and acts on the chip.
  source->ActChip.reset();
  for (int k = 0; k < 100 && chip->destroys == 0; ++k) {
    Advance(16);
    source->draw();
  }
  // The loop stops after the first frame with a destroy, so a count of 2 also shows that both
  // bolts ended in the same draw.
  EXPECT_EQ(chip->destroys, 2) << "each bolt of the pair destroys the chip as it ends";
  EXPECT_EQ(source->draw(), 1);
}

}  // namespace

/*
 * Supplies the kinds of board debris and the functions that throw them off a chest, a chain or a
 * tile. A kind's update sets the fade from the progress the base class has just counted, moves the
 * piece by its speeds, and then lets gravity change them. The spawners choose place, delay and
 * random throw and add the pieces to the shared list, which runs them from then on.
 */
#include "effects/debris/debris_pieces.h"

#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

std::array<TImagePtr, 2> TCrashedTilePart::TileImg{};

namespace {

float Sign(float value) {
  return static_cast<float>((value > 0) - (value < 0));
}

constexpr int kDebrisLife = 1500;

}  // namespace

void TChestEffect::update() {
  FadeFrom(0.7f);
  x += adx * delta;
  y += ady * delta;
  // Y grows downward, so a negative ady rises. At a frame delta of 1, a piece thrown at -4 gains
  // 0.2 a frame and turns after 20 frames, about 42 pixels up.
  ady += PredkoscOpadania * delta;
  if (ady > MaxPredkoscOpadania) ady = MaxPredkoscOpadania;
  rot += rotSpeed * Sign(adx) * delta;
}

std::shared_ptr<TChestEffect> TChestEffect::CreateNew(int n, float x, float y, int delay, int life,
                                                      int direction) {
  auto piece = std::make_shared<TChestEffect>();
  piece->MaxLifeTime = life;
  piece->startTime = AppMilliSecs() + delay;
  piece->x = x;
  piece->y = y;
  piece->n = n;
  if (direction == -1 || direction == 1) {
    piece->adx = static_cast<float>(direction) * Rnd(MinPredkoscOdlotu, MaxPredkoscOdlotu);
  } else if (direction == 0) {
    piece->adx = Rnd(-2, 2);
  } else {
    piece->adx = 0;
  }
  piece->ady = -static_cast<float>(
      Rand(static_cast<int>(MinPredkoscWznoszenia), static_cast<int>(MaxPredkoscWznoszenia)));
  piece->rotSpeed = Sign(static_cast<float>(direction)) * Rnd(4, 8);
  // Direction 0 makes the product above 0, so this draws a spin of either sense for it.
  if (piece->rotSpeed == 0) piece->rotSpeed = Rnd(-8, 8);
  Add(piece);
  return piece;
}

void TChainEffect::update() {
  FadeFrom(0.7f);
  x += ax * delta;
  y += ay * delta;
  ay += 0.15f * delta;
  rot += rotSpeed * delta;
}

std::shared_ptr<TChainEffect> TChainEffect::CreateNew(int n, float x, float y, int delay, int life,
                                                      float angle, float flip) {
  auto link = std::make_shared<TChainEffect>();
  const float speed = Rnd(4.5f, 5.5f);
  link->n = n;
  link->x = x;
  link->y = y;
  link->startTime = AppMilliSecs() + delay;
  link->MaxLifeTime = life;
  link->FlipScaleX = flip;
  // The angle is in degrees and a negative one points upward: -45 at speed 5 gives about 3.5 right
  // and 3.5 up.
  link->ax = Cos(angle) * speed;
  link->ay = Sin(angle) * speed;
  link->rotSpeed = Rnd(-3, 3);
  Add(link);
  return link;
}

void TCrashedTilePart::DrawNormal() {
  SetColor(255, 255, 255);
  SetAlpha(alpha);
  SetScale(scale, scale);
  SetRotation(rot);
  SetBlend(Blend::Alpha);
  if (myImg) DrawSubImageRect(myImg, x, y, DrawW, DrawH, DrawX, DrawY, DrawW, DrawH, 0, 0);
}

void TCrashedTilePart::update() {
  FadeFrom(0.5f);
  x += ax * delta;
  y += ay * delta;
  ay += 0.1f * delta;
  rot += rotSpeed * delta;
}

void SpawnChestPieces(float x, float y) {
  TChestEffect::CreateNew(1, x + 1, y - 1, Rand(0, 50), kDebrisLife, -1);
  TChestEffect::CreateNew(0, x + 7, y + 2, Rand(50, 100), kDebrisLife, 1);
  TChestEffect::CreateNew(2, x, y + 8, Rand(35, 70), kDebrisLife, 0);
}

namespace {

// The links from the lower end of the chain up: image, offset of set A, delay range, angle.
struct TLinkPlace {
  int n;
  float dx, dy;
  int delayMin, delayMax;
  float angle;
};
constexpr TLinkPlace kLinks[] = {{3, -17, 18, 10, 20, -25},
                                 {4, -5, 5, 20, 30, -45},
                                 {5, 4, -5, 30, 40, -135},
                                 {6, 18, -18, 40, 50, -155}};

void SpawnChainPieces(float x, float y, float flip) {
  for (const auto& link : kLinks) {
    // Flip mirrors only the sideways offset: the first link starts at x - 17 in set A and x + 17
    // in set B.
    TChainEffect::CreateNew(link.n, x + flip * link.dx, y + link.dy,
                            Rand(link.delayMin, link.delayMax), kDebrisLife, link.angle, flip);
  }
}

}  // namespace

void SpawnChainPiecesA(float x, float y) {
  SpawnChainPieces(x, y, 1);
}

void SpawnChainPiecesB(float x, float y) {
  SpawnChainPieces(x, y, -1);
}

void SpawnCrashedTileParts(int tileId, float x, float y) {
  PlayTileCrashSound();
  // For other ids the picture stays empty; the squares still live out their time in the list but
  // draw nothing.
  TImagePtr picture;
  if (tileId == 2) picture = TCrashedTilePart::TileImg[0];
  if (tileId == 3) picture = TCrashedTilePart::TileImg[1];
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      auto part = std::make_shared<TCrashedTilePart>();
      part->myImg = picture;
      // The grid is 52 pixels wide and centred on the tile, with left edges from x - 26 to x + 13.
      // The source offsets below use the same indices, so the squares form the whole picture until
      // they scatter.
      part->x = x - 26 + 13.0f * static_cast<float>(i);
      part->y = y - 26 + 13.0f * static_cast<float>(j);
      part->DrawX = 13.0f * static_cast<float>(i);
      part->DrawY = 13.0f * static_cast<float>(j);
      part->DrawW = part->DrawH = 13;
      part->rotSpeed = Rnd(-2, 2);
      const float sideways = Rnd(1, 2);
      // Size and side are drawn apart, which keeps slow, nearly vertical throws out.
      part->ax = Rand(0, 1) == 1 ? sideways : -sideways;
      part->ay = Rnd(-2, -1.5f);
      part->MaxLifeTime = kDebrisLife;
      TGameBoardEffect::Add(part);
    }
  }
}

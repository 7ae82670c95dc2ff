#pragma once

#include <array>
#include <memory>

#include "effects/debris/board_effect.h"
#include "platform/graphics/image.h"

/// A piece of a broken chest: thrown up and to its side, it falls under gravity up to a top
/// speed and spins the way it flies. Gravity and speeds are fixed (the names say, in Polish,
/// fall speed, rise speed and fly-off speed).
class TChestEffect : public TGameBoardEffect {
 public:
  float adx = 0;
  float ady = 0;
  float rotSpeed = 8;

  static constexpr float PredkoscOpadania = 0.2f;  // "fall speed": gravity per frame
  static constexpr float MaxPredkoscOpadania = 6;
  static constexpr float MinPredkoscWznoszenia = 2;  // "rise speed"
  static constexpr float MaxPredkoscWznoszenia = 4;
  static constexpr float MinPredkoscOdlotu = 2;  // "fly-off speed"
  static constexpr float MaxPredkoscOdlotu = 4;

  void update() override;
  /// Direction -1 left, 1 right, 0 either way; any other straight up and down.
  static std::shared_ptr<TChestEffect> CreateNew(int n, float x, float y, int delay, int life,
                                                 int direction);
};

/// A link of a broken chain, thrown along an angle at about 5 pixels per frame.
class TChainEffect : public TGameBoardEffect {
 public:
  float ax = 0;
  float ay = 0;
  float rotSpeed = 0;

  void update() override;
  static std::shared_ptr<TChainEffect> CreateNew(int n, float x, float y, int delay, int life,
                                                 float angle, float flip);
};

/// One 13-pixel square of a worn tile layer's picture, thrown up and aside; it turns about
/// its top-left corner and fades over the second half of its life.
class TCrashedTilePart : public TGameBoardEffect {
 public:
  /// The picture the square is cut from; none draws nothing.
  TImagePtr myImg;
  float DrawX = 0, DrawY = 0, DrawW = 0, DrawH = 0;
  float ax = 0;
  float ay = 0;
  float rotSpeed = 0;

  /// The broken-tile pictures of layers with id 2 and 3.
  static std::array<TImagePtr, 2> TileImg;

  void DrawNormal() override;
  void update() override;
};

/// The three pieces of a chest broken at the tile centre (x, y).
void SpawnChestPieces(float x, float y);
/// The four links of a chain; set B stands mirrored but flies at set A's angles.
void SpawnChainPiecesA(float x, float y);
void SpawnChainPiecesB(float x, float y);
/// The sixteen squares of a worn tile layer (its state's id), with the tile-crash sound.
void SpawnCrashedTileParts(int tileId, float x, float y);

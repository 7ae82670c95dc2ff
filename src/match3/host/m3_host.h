#pragma once

#include <memory>

#include "platform/core/list.h"

class TM3Chip;
class TM3ChipData;
class TM3Drop;
class TM3TileData;
/// The level screen's power-up button; the engine only passes it back to its host.
class TPowerUpObj;

/// The board's effects: particle recipes into the host's main particle package, debris thrown
/// off the board and lightning bolts. Positions are screen pixels; times are milliseconds of
/// the application clock.
class TM3Effects {
 public:
  virtual ~TM3Effects() = default;
  virtual void EmitChipBurstSpark(int x, int y, int r, int g, int b, float spread, int life,
                                  int delay) = 0;
  virtual void EmitHammerSpark(int x, int y, int r, int g, int b, float spread, int life,
                               int delay) = 0;
  virtual void EmitPotionSpark(int x, int y, int r, int g, int b, float spread, int life,
                               int delay) = 0;
  virtual void EmitBookSpark(int x, int y, int r, int g, int b, float spread, int life,
                             int delay) = 0;
  virtual void EmitCrossFireFlames(int x, int y, float angle, float length, int life, int count,
                                   int maxDelay) = 0;
  virtual void EmitExplosionRing(int x, int y, float radius, int delay, int life, float angleStep,
                                 int red, int green, int blue, float size) = 0;
  virtual void EmitExplosionRingStaggered(int x, int y, float radius, int delay, int life,
                                          float angleStep, int red, int green, int blue,
                                          float size) = 0;
  /// Breaks the picture of a worn tile layer into falling quarters (and plays its crash cue).
  virtual void SpawnCrashedTileParts(const TM3TileData& tileType, float x, float y) = 0;
  virtual void SpawnChestPieces(float x, float y) = 0;
  virtual void SpawnChainPiecesA(float x, float y) = 0;
  virtual void SpawnChainPiecesB(float x, float y) = 0;
  /// A bolt from one point to another, added to the host's list of bolts.
  virtual void CreateLightningBolt(int x1, int y1, int x2, int y2, float thickness, int red,
                                   int green, int blue, int life) = 0;
};

/// Everything the engine reaches of the screen that hosts the board: the score, the coins, the
/// power-up buttons that collect chips, the reshuffle flight, the list of dropping chips, the
/// swap hint, the border's alpha and the effects. A board runs without a screen by being given
/// a host of its own (tests use a recording one).
class TM3Host {
 public:
  virtual ~TM3Host() = default;
  /// The first button that would collect a chip of this kind now, or none.
  virtual TPowerUpObj* isChipToBeCollected(const TM3ChipData& cd) = 0;
  virtual void CreateFlyCollectChip(const TM3ChipData& cd, TPowerUpObj& button, int x, int y) = 0;
  virtual void AddScore(int x, int y, int points) = 0;
  /// One coin from (x, y) to the money counter; the level's `Cash` grows when it arrives.
  virtual void CreateFlyingCash(int x, int y) = 0;
  /// Takes the chip away on a flight that turns it into `nextCd`; the flight sets the chip's
  /// `myFlyOut` at once, and at its end sets its kind and clears `myFlyOut`.
  virtual void CreateFlyOutAndFlyInChip(const std::shared_ptr<TM3Chip>& chip, TM3ChipData* nextCd,
                                        int x, int y, int delay, int life) = 0;
  /// The list of chips falling off the board, which the host updates and draws.
  virtual TList<TM3Drop>& DropsList() = 0;
  /// Sends the swap hint on show away, when there is one.
  virtual void HideCurrHint() = 0;
  virtual float FrameA() = 0;
  virtual TM3Effects& Effects() = 0;
};

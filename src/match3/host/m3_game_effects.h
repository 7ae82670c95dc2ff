#pragma once

#include "match3/host/m3_host.h"

class TLightningBolt;
class TParticlePackage;

/// The board's effects as the game makes them: particle recipes into the screen's main
/// package, debris into the board-effects list and bolts into the screen's list of bolts. The
/// level screen makes one over its own package and bolt list and hands it out as its host's
/// effects.
class TM3GameEffects : public TM3Effects {
 public:
  TM3GameEffects(TParticlePackage* package, TList<TLightningBolt>* bolts)
      : package_(package), bolts_(bolts) {}

  void EmitChipBurstSpark(int x, int y, int r, int g, int b, float spread, int life,
                          int delay) override;
  void EmitHammerSpark(int x, int y, int r, int g, int b, float spread, int life,
                       int delay) override;
  void EmitPotionSpark(int x, int y, int r, int g, int b, float spread, int life,
                       int delay) override;
  void EmitBookSpark(int x, int y, int r, int g, int b, float spread, int life, int delay) override;
  void EmitCrossFireFlames(int x, int y, float angle, float length, int life, int count,
                           int maxDelay) override;
  void EmitExplosionRing(int x, int y, float radius, int delay, int life, float angleStep, int red,
                         int green, int blue, float size) override;
  void EmitExplosionRingStaggered(int x, int y, float radius, int delay, int life, float angleStep,
                                  int red, int green, int blue, float size) override;
  void SpawnCrashedTileParts(const TM3TileData& tileType, float x, float y) override;
  void SpawnChestPieces(float x, float y) override;
  void SpawnChainPiecesA(float x, float y) override;
  void SpawnChainPiecesB(float x, float y) override;
  void CreateLightningBolt(int x1, int y1, int x2, int y2, float thickness, int red, int green,
                           int blue, int life) override;

 private:
  TParticlePackage* package_;
  TList<TLightningBolt>* bolts_;
};

/*
 * Flies a bomb onto a tile: creation fixes path and delay, the base class moves it, OnUpdate()
 * drops sparks on the way, and OnDestroy() sets off the tile on landing.
 */
#include "level/flying/fly_bomb.h"

#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "effects/recipes/explosion_recipes.h"
#include "level/screen/main_game.h"
#include "match3/board/tile.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

void TFlyBomb::OnDraw() {
  SetColor(255, 255, 255);
  // During the delay OnDraw() still runs, but Per is 0 and so is alpha.
  SetAlpha(Per <= 0.2f ? Per / 0.2f : 1);
  SetScale(CurrS, CurrS);
  SetRotation(CurrRot);
  SetBlend(Blend::Alpha);
  if (BombImage) DrawImage(BombImage, x, y);
}

void TFlyBomb::OnUpdate() {
  const int now = AppMilliSecs();
  // Sparks are spaced by clock time, over 50 ms apart, whatever the frame rate.
  if (now <= PartTime) return;
  PartTime = now + 50;
  EmitFireSpark(x, y, 1.0f, 0.0f, 0.25f, Rand(0, 50), 500,
                MainGame ? MainGame->SecondPackage.get() : nullptr);
}

void TFlyBomb::OnDestroy() {
  PlayFlyBombSound();
  t->FireSmallBombHere();
}

std::shared_ptr<TFlyBomb> CreateFlyBomb(const std::shared_ptr<TM3Tile>& tile, int x, int y,
                                        int delay, int flyTime) {
  auto flight = std::make_shared<TFlyBomb>();
  flight->isReversedSin = true;
  const float sx = static_cast<float>(x);
  const float sy = static_cast<float>(y);
  // The landing point is read once; a tile that moves later does not bend the path.
  flight->SetTrack(sx, sy, tile->ActDrawX, tile->actDrawY, sx, 0, kNoSecondControl, 0);
  flight->SetPosition(sx, sy);
  flight->SetProperties(1, 1, 0, 0, 1, 1);
  flight->t = tile;
  flight->SetLifeTime(flyTime);
  flight->StartTime = AppMilliSecs() + delay;
  AddFlyObject(flight);
  return flight;
}

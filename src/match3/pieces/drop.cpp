/*
 * Runs chips that fall off the screen. CreateM3Drop links a drop into the caller's list and takes
 * its first step at once; after that UpdateAndDrawDrops advances and draws it. Each update fades,
 * moves and accelerates the drop, lets Generate emit a spark, and calls Repulse below the screen.
 * Repulse ends the drop indirectly: it lowers dAlpha, and the fade in later updates then reaches
 * destroy.
 */
#include "match3/pieces/drop.h"

#include "match3/board/chip.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/level/level.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"

namespace {
constexpr float kGravity = 0.2f;
constexpr float kTerminalSpeed = 18;
}  // namespace

std::shared_ptr<TM3Drop> CreateM3Drop(const std::shared_ptr<TM3Chip>& obj, float x, float y,
                                      TM3Game* game, TList<TM3Drop>* list) {
  if (!obj) return nullptr;
  auto drop = std::make_shared<TM3Drop>();
  drop->myM3Game = game;
  if (game && game->level) drop->myM3Level = game->level;
  drop->x = x;
  drop->y = y;
  TM3Env& env = M3Env();
  // Sideways drift gets a size from 0.5 to 2 and a random sign, so a drop never falls quite
  // straight.
  drop->ax = env.Rnd(0.5f, 2.0f);
  if (env.Rand(0, 1) == 1) drop->ax = -drop->ax;
  drop->obj = obj;
  drop->list = list;
  if (list) list->AddLast(drop);
  drop->update();
  return drop;
}

void UpdateAndDrawDrops(TList<TM3Drop>& list) {
  for (const auto& drop : list) {
    drop->update();
    drop->draw();
  }
}

void TM3Drop::update() {
  const auto self = shared_from_this();
  TM3Env& env = M3Env();
  const float delta = env.Delta();
  if (Alpha < dAlpha) {
    Alpha += 0.05f * delta;
    if (Alpha > dAlpha) Alpha = dAlpha;
  }
  if (Alpha > dAlpha) {
    Alpha -= 0.05f * delta;
    // A fade that lands exactly on its target ends the drop too.
    if (Alpha <= dAlpha) {
      Alpha = dAlpha;
      destroy();
      return;
    }
  }
  // The position uses the speed from before this step's gravity; the cap on the speed comes last
  // and so governs the next move.
  x += ax * delta;
  y += speed * delta;
  speed += kGravity * delta;
  Generate();
  if (isRotating) rot += RotSpeed * delta;
  if (speed > kTerminalSpeed) speed = kTerminalSpeed;
  if (!obj || !obj->cd) {
    destroy();
    return;
  }
  // Only a falling drop may bounce. Repulse makes the speed negative, so a drop still below the
  // edge on the next update is not turned round again.
  if (speed > 0) {
    const auto img = obj->cd->GetGFX(0);
    const float height = img ? env.Canvas().ImageHeight(*img) : 0;
    if (y > static_cast<float>(env.GraphicsHeight()) + height) Repulse();
  }
}

void TM3Drop::Repulse() {
  TM3Env& env = M3Env();
  isRotating = true;
  RotSpeed = env.Rnd(1, 2);
  if (env.Rand(0, 1) == 1) RotSpeed = -RotSpeed;
  // Tests the landing speed, before it is halved: landing at 18 rebounds at -9 and stays opaque,
  // landing at 3 rebounds at -1.5 and starts the fade.
  if (speed < 4) dAlpha = 0;
  speed = -speed * 0.5f;
}

void TM3Drop::Generate() {
  TM3Env& env = M3Env();
  if (Alpha < 0.75f || env.AppMilliSecs() < PartTime) return;
  // Leaves at least 25 ms between sparks, whatever the frame rate.
  PartTime = env.AppMilliSecs() + 25;
  if (!myM3Game || !myM3Game->host) return;
  const int sx = M3Int(x + static_cast<float>(env.Rand(-8, 8)));
  const int sy = M3Int(y + static_cast<float>(env.Rand(-8, 8)));
  const int red = env.Rand(220, 255);
  const int green = env.Rand(220, 255);
  const int blue = env.Rand(0, 50);
  myM3Game->host->Effects().EmitChipBurstSpark(sx, sy, red, green, blue, 16, 500, env.Rand(0, 100));
}

void TM3Drop::draw() {
  TM3Canvas& canvas = M3Env().Canvas();
  canvas.SetBlend(M3Blend::Alpha);
  canvas.SetScale(1, 1);
  canvas.SetRotation(rot);
  canvas.SetColor(255, 255, 255);
  canvas.SetAlpha(Alpha);
  if (obj && obj->cd) {
    if (const auto img = obj->cd->GetGFX(0)) canvas.DrawImage(*img, x, y);
  }
}

void TM3Drop::destroy() {
  const auto self = shared_from_this();
  if (list) list->Remove(self);
  if (obj) obj->Free();
}

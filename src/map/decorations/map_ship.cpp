/*
 * Draws the ship lowered by 2 * Sin(180 * p), which is 0 at both ends of the phase and 2 pixels at
 * p = 0.5. The phase advances only when the ship is really drawn.
 */
#include "map/decorations/map_ship.h"

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

TMapShip::TMapShip()
    : Per(CreatePulsar(3 * Rnd(0.001f, 0.0025f), -1)),
      Hor(CreatePulsar(3 * Rnd(0.001f, 0.0025f), -1)) {}

void TMapShip::OnDraw() {
  if (nodraw != 0) return;
  SetAlpha(Alpha);
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  const float p = Per->Update();
  DrawImage(GetImage(), MapX() + static_cast<float>(x), y + 2 * Sin(180.0f * p));
}

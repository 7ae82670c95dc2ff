/*
 * Moves one car a fixed step, draws it at its scrolled place and tells the road when to drop it.
 */
#include "map/objects/car.h"

#include "app/system/app_clock.h"
#include "platform/graphics/draw.h"

int TCar::Draw(float mx) {
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetAlpha(1);
  SetScale(static_cast<float>(Dir < 0 ? DrawDir : -DrawDir), 1);
  x += static_cast<float>(Dir) * Speed;
  const bool second = (n == 0 || n == 1) && Switch == 1;
  if (n >= 0 && n < kKinds)
    DrawImage(second ? CarSecond[n] : CarImg[n], mx + x, static_cast<float>(y));
  if (AppMilliSecs() > SwitchTime) {
    SwitchTime = AppMilliSecs() + 400;
    Switch = 1 - Switch;
  }
  SetScale(1, 1);
  // The limit checked depends on the direction, so a car entering from the right at 2150 is not
  // dropped at once.
  if (Dir == -1 && x < -64) return 1;
  if (Dir == 1 && x > 2100) return 1;
  return 0;
}

/*
 * Fades a star in and hides it at once. `Show` and `Hide` set the progress and its target, and
 * each update moves one towards the other and turns it into alpha.
 */
#include "level/powerups/ui_star.h"

#include "app/widgets/ui_image.h"
#include "effects/recipes/blast_recipes.h"
#include "framework/values/timing.h"
#include "level/screen/main_game.h"
#include "platform/core/math.h"

void TUIStar::OnUpdate() {
  p = MoveTowards(p, dp, 0.025f, -1);
  // The sine eases the end of the fade: progress 0.5 already gives an alpha of about 0.71.
  SetA(Sin(90 * p));
}

void TUIStar::Hide() {
  p = 0;
  dp = 0;
  Disable();
}

void TUIStar::Show() {
  p = 0;
  dp = 1;
  Enable();
  EmitStarShower(Int(x + 25), Int(y + 25), MainGame ? MainGame->SecondPackage.get() : nullptr);
}

std::shared_ptr<TUIStar> CreateUIStar(const String& path, int x, int y, TAppObj* parent) {
  auto star = std::make_shared<TUIStar>();
  if (parent) parent->AddObject(star, true);
  star->SetXY(static_cast<float>(x), static_cast<float>(y));
  star->Image = CreateUIImage(path, 0, 0, star.get());
  return star;
}

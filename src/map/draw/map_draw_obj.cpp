/*
 * Keeps the fade state of a map picture and the part of its block that is common to its
 * subclasses. A draw stores the map first, then moves the opacity, then runs the update and draw
 * hooks, so the hooks see the current scroll and opacity. Loading and saving handle the common
 * fields before the subclass hooks.
 */
#include "map/draw/map_draw_obj.h"

#include "framework/values/timing.h"
#include "map/model/map.h"
#include "map/objects/map_object.h"
#include "map/objects/object_kinds.h"

// Looks at the target alone, so a picture that is already gone still counts as hiding.
int TMapDrawObj::isHiding() {
  return dAlpha == 0 ? 1 : 0;
}

int TMapDrawObj::isShowing() {
  return dAlpha == 1 && Alpha < 1 ? 1 : 0;
}

void TMapDrawObj::Draw(TMap& map, int /*flag*/) {
  TempMap = &map;
  Update();
  OnUpdate();
  OnDraw();
}

void TMapDrawObj::Update() {
  // Fades stop exactly on their target: the owner tests for 1 and 0 with equality.
  Alpha = MoveTowards(Alpha, dAlpha, kFadeStep, -1);
  UpdateEffect();
}

void TMapDrawObj::Load(const TBlockFilePtr& block) {
  x = GetBFInt(block, "Dim", 0);
  y = static_cast<float>(GetBFInt(block, "Dim", 1));
  url = GetBFString(block, "Url", 0);
  OnLoad(block);
}

void TMapDrawObj::Save(const TBlockFilePtr& block) {
  AddIntToBlock(block, "Dim", x, 0, 0);
  // The fraction of y is dropped, so a picture dragged to 100.7 is stored at 100.
  AddIntToBlock(block, "Dim", static_cast<int>(y), 1, 0);
  AddStringToBlock(block, "Url", url, 0, 0);
  AddStringToBlock(block, "Type", GetType(), 0, 0);
  OnSave(block);
}

void TMapDrawObj::ResetShow() {
  Alpha = 0;
  dAlpha = 0;
}

// Starts opaque and heads for transparent, except for a battle object, whose target stays as it
// was.
void TMapDrawObj::ResetShowReversed() {
  Alpha = 1;
  if (!isBattleObject()) dAlpha = 0;
}

void TMapDrawObj::Show() {
  dAlpha = 1;
}

void TMapDrawObj::ShowReversed() {
  if (!isBattleObject()) dAlpha = 0;
}

void TMapDrawObj::ShowNow() {
  dAlpha = 1;
  Alpha = 1;
}

void TMapDrawObj::Hide() {
  dAlpha = 0;
}

void TMapDrawObj::HideNow() {
  Alpha = 0;
  dAlpha = 0;
}

int TMapDrawObj::isBattleObject() {
  // A null owner makes the cast give null, so a picture without an owner is no battle object.
  auto* war = dynamic_cast<TWarObject*>(MyObject);
  return war && war->WarScene != 0 ? 1 : 0;
}

void TMapDrawObj::FinishHide() {
  Alpha = 0;
  dAlpha = 0;
}

float TMapDrawObj::MapX() {
  return TempMap ? TempMap->Mx : 0;
}

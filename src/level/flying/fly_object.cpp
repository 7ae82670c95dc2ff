/*
 * Moves flights along Bézier curves and runs their effects on arrival. Flights advance inside
 * Draw(), so a flight that is not drawn stands still. An update takes the look from the old Per,
 * then advances Per, places the flight and checks for the end.
 */
#include "level/flying/fly_object.h"

#include "app/system/app_clock.h"
#include "framework/values/timing.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

bool TFlyObject::OncheckDestroy() {
  if (Per != 1) return false;
  // The first update at Per 1 only sets the flag, so the look, which lags one step behind, can
  // also reach its end.
  if (!WasEnd) {
    WasEnd = true;
    return false;
  }
  return true;
}

void TFlyObject::UpdatePer() {
  Per = MoveTowards(Per, 1, StepPerFrame(FlyTime, 60), -1);
  if (Per > 1) Per = 1;
}

void TFlyObject::UpdatePosition() {
  float t = Per;
  // Halfway through the time, the plain ease has covered 0.71 of the curve parameter and the
  // reversed one 0.29.
  if (isSin) t = isReversedSin ? 1 - Sin(90 * (1 - Per)) : Sin(90 * Per);
  PlaceOnCurve(t);
}

void TFlyObject::PlaceOnCurve(float t) {
  const float u = 1 - t;
  // With two control points the curve is cubic, otherwise quadratic; both start at x1, y1 and end
  // at x2, y2.
  if (isDouble) {
    x = u * u * u * x1 + 3 * t * u * u * mx1 + 3 * t * t * u * mx2 + t * t * t * x2;
    y = u * u * u * y1 + 3 * t * u * u * my1 + 3 * t * t * u * my2 + t * t * t * y2;
  } else {
    x = u * u * x1 + 2 * t * u * mx1 + t * t * x2;
    y = u * u * y1 + 2 * t * u * my1 + t * t * y2;
  }
}

void TFlyObject::Update() {
  // A waiting flight is not advanced, but Draw() still calls its OnDraw().
  if (AppMilliSecs() < StartTime) return;
  UpdateObject();
  UpdatePer();
  UpdatePosition();
  OnUpdate();
  if (OncheckDestroy()) Destroy();
}

void TFlyObject::Draw() {
  // The flight may leave the list during its update; it is still drawn this once.
  const auto self = shared_from_this();
  Update();
  OnDraw();
}

void TFlyObject::Destroy() {
  // A kept flight stays listed at its end, and its arrival effects do not run.
  if (DontDestroy) return;
  const auto self = shared_from_this();
  // The arrival may append flights (a bomb's coins); the walk standing on this flight reaches
  // them only while the flight is still linked when they are appended.
  OnDestroy();
  FlyObjectsList.Remove(self);
  // Runs after the removal, so the function finds the list without this flight.
  if (AtEndFunc) RunAtEndFunction();
}

void TFlyObject::SetTrack(float sx, float sy, float ex, float ey, float c1x, float c1y, float c2x,
                          float c2y) {
  x1 = sx;
  y1 = sy;
  x2 = ex;
  y2 = ey;
  mx1 = c1x;
  my1 = c1y;
  if (c2x != kNoSecondControl) {
    mx2 = c2x;
    my2 = c2y;
    isDouble = true;
  }
  // Places the flight at once through the virtual call, so easing flags must be set before
  // SetTrack().
  UpdatePosition();
}

void TFlyObject::SetPosition(float px, float py) {
  x = px;
  y = py;
}

void TFlyObject::SetLifeTime(int ms) {
  FlyTime = ms;
}

void TFlyObject::SetFunc(std::function<void()> function) {
  AtEndFunc = std::move(function);
}

void TFlyObject::RunAtEndFunction() {
  if (AtEndFunc) AtEndFunc();
}

void TAdvFlyObject::UpdateObject() {
  // Changes fast at first, then slowly: a turn of 1440 degrees has reached 720 at a third of the
  // time.
  const float s = Sin(90 * Per);
  CurrA = StartA + (EndA - StartA) * s;
  CurrS = StartS + (EndS - StartS) * s;
  CurrRot = StartRot + (EndRot - StartRot) * s;
}

void TAdvFlyObject::ApplyLook() const {
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetAlpha(CurrA);
  SetScale(CurrS, CurrS);
  SetRotation(CurrRot);
}

void TAdvFlyObject::SetProperties(float startA, float endA, float startRot, float endRot,
                                  float startS, float endS) {
  StartA = startA;
  EndA = endA;
  StartRot = startRot;
  EndRot = endRot;
  StartS = startS;
  EndS = endS;
}

void AddFlyObject(const std::shared_ptr<TFlyObject>& flight) {
  FlyObjectsList.AddLast(flight);
}

void DrawFlyObjectsFirst() {
  // Counted afresh on each pass, so the number is as old as the last call.
  FinishedKeptFlyCount = 0;
  for (const auto& flight : FlyObjectsList) {
    flight->OnDrawFirst();
    if (flight->Per == 1 && flight->DontDestroy) ++FinishedKeptFlyCount;
  }
}

void DrawFlyObjects() {
  for (const auto& flight : FlyObjectsList) flight->Draw();
}

void DestroyFlyObjects() {
  // Triggers arrival effects even for flights still under way; kept flights remain.
  for (const auto& flight : FlyObjectsList) flight->Destroy();
}

void ClearFlyObjects() {
  // Drops kept flights too, and does not go through Destroy().
  for (const auto& flight : FlyObjectsList) flight->Detach();
  FlyObjectsList.Clear();
}

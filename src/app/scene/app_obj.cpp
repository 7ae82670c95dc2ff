/*
 * Keeps a tree of nodes in which a node works out its world values from its parent's and then
 * passes the turn to its children. The setters write the local records Dim, TFR and Rgb, while
 * drawing reads the world values, so a change shows after the next Update or Calculate. Both of
 * these go from parent to child, because UpdateSettings needs the parent's values finished.
 */
#include "app/scene/app_obj.h"

#include <cmath>

#include "app/scene/screen.h"
#include "app/widgets/ui_object.h"
#include "framework/values/dim.h"
#include "framework/values/rgb.h"
#include "framework/values/tfr.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

float TAppObj::CPomDist = 0;
float TAppObj::CPomAngle = 0;

TAppObj::TAppObj()
    : Dim(std::make_shared<TDim>()),
      TFR(std::make_shared<TTFR>()),
      Rgb(CreateRGB(255, 255, 255, 1, 1)) {}

TAppObj::~TAppObj() {
  // Children that outlive this node (held elsewhere) must not point back at it.
  for (const auto& child : Objects) {
    // A child that has since been given another parent keeps that link.
    if (child && child->Parent == this) child->Parent = nullptr;
  }
}

void TAppObj::FreeObjects() {
  for (const auto& child : Objects) child->Free();
  Objects.Clear();
}

void TAppObj::FreeBasic() {
  Parent = nullptr;
}

void TAppObj::Free() {
  FreeBasic();
  // OnFree runs while the children are still attached, but with the parent link already gone.
  OnFree();
  FreeObjects();
}

String TAppObj::ToString2(const String& indent) {
  String out = indent + "OBJECT '" + Name + "' - " + String::FromFloat(Dim->x) + ", " +
               String::FromFloat(Dim->y) + "\n";
  const String deeper = indent + "\t";
  for (const auto& child : Objects) out += child->ToString2(deeper);
  return out;
}

void TAppObj::DrawSettings() {
  SetBlend(Blend);
  SetAlpha(Alpha);
  SetScale(ScaleX, ScaleY);
  SetRotation(Rotation);
  SetColor(Red, Green, Blue);
}

void TAppObj::DrawObjects() {
  for (const auto& child : Objects) child->Draw();
}

void TAppObj::Draw() {
  if (!isEnabled) return;
  DrawSettings();
  OnDraw();
  DrawObjects();
  // The children have put their own blend, scale and colour in force, so this node's are applied
  // again for OnDrawEnd.
  DrawSettings();
  OnDrawEnd();
}

void TAppObj::UpdateSettings() {
  float px = 0, py = 0, psx = 1, psy = 1, pr = 0, pa = 1;
  if (Parent) {
    px = Parent->x;
    py = Parent->y;
    psx = Parent->ScaleX;
    psy = Parent->ScaleY;
    pr = Parent->Rotation;
    pa = Parent->Alpha;
  }
  // X goes first, because CountRotatedX stores the length and angle that CountRotatedY reads.
  // Under a parent at (100, 50), turned by 90 degrees and scaled by 2, the offset (10, 0) turns
  // into (0, 10) and lands at (100, 70).
  const float rx = CountRotatedX(Dim->x, Dim->y, pr);
  const float ry = CountRotatedY(pr);
  x = px + rx * psx;
  y = py + ry * psy;
  ScaleX = psx * TFR->sx;
  ScaleY = psy * TFR->sy;
  Rotation = pr + TFR->Rotation;
  Alpha = pa * Rgb->a;
  Red = Rgb->r;
  Green = Rgb->g;
  Blue = Rgb->b;
}

void TAppObj::UpdateObjects() {
  for (const auto& child : Objects) child->Update();
}

void TAppObj::Update() {
  // Returns before the children too, so the subtree of a disabled node keeps its last world
  // values.
  if (!isEnabled) return;
  // This hook and the next come before UpdateSettings, so local values they change count in the
  // same frame; OnUpdate comes after it and sees the new world values.
  OnCountSettings();
  UpdateObjectType();
  UpdateSettings();
  OnUpdate();
  UpdateObjects();
}

float TAppObj::CountRotatedX(float dx, float dy, float rotation) {
  CPomDist = std::sqrt(dx * dx + dy * dy);
  CPomAngle = ATan2(dy, dx);
  return Cos(CPomAngle + rotation) * CPomDist;
}

float TAppObj::CountRotatedY(float rotation) {
  return Sin(CPomAngle + rotation) * CPomDist;
}

void TAppObj::AddObject(const std::shared_ptr<TAppObj>& child, bool atEnd) {
  if (!child) return;
  if (atEnd) {
    Objects.AddLast(child);
  } else {
    Objects.AddFirst(child);
  }
  child->SetParent(this);
}

void TAppObj::RemoveObject(TAppObj& child) {
  for (auto it = Objects.begin(); it != Objects.end(); ++it) {
    if (it->get() == &child) {
      Objects.RemoveLink(it.Link());
      child.Parent = nullptr;
      return;
    }
  }
}

void TAppObj::RemoveFromParent() {
  if (Parent) Parent->RemoveObject(*this);
}

// Runs no update hooks, so a tree can be placed without moving its animations on.
void TAppObj::Calculate() {
  UpdateSettings();
  for (const auto& child : Objects) child->Calculate();
}

void TAppObj::ClearButtons() {
  if (auto* button = dynamic_cast<TUIObject*>(this)) button->Clear();
  for (const auto& child : Objects) child->ClearButtons();
}

void TAppObj::Enable() {
  isEnabled = true;
  OnEnable();
}

void TAppObj::Disable() {
  isEnabled = false;
  OnDisable();
}

// Changes the back link alone; AddObject is the call that also puts the node into the child list.
void TAppObj::SetParent(TAppObj* parent) {
  Parent = parent;
}

void TAppObj::SetDim(const TDim& dim) {
  // Copies the numbers into the node's own record, so the argument is not shared.
  SetXY(dim.x, dim.y);
}

void TAppObj::SetTFR(const TTFR& tfr) {
  SetS(tfr.sx, tfr.sy);
  SetRot(tfr.Rotation);
}

void TAppObj::SetXY(float newX, float newY) {
  Dim->x = newX;
  Dim->y = newY;
}

void TAppObj::SetRot(float rotation) {
  TFR->Rotation = rotation;
}

void TAppObj::SetS(float sx, float sy) {
  TFR->sx = sx;
  TFR->sy = sy;
}

void TAppObj::SetA(float alpha) {
  Rgb->a = alpha;
}

void TAppObj::SetRGB(int r, int g, int b) {
  Rgb->r = r;
  Rgb->g = g;
  Rgb->b = b;
}

void TAppObj::SetStateData(float newX, float newY, float sx, float sy, float rotation,
                           float /*ignored*/, int r, int g, int b, float alpha) {
  SetXY(newX, newY);
  SetRot(rotation);
  SetS(sx, sy);
  SetA(alpha);
  SetRGB(r, g, b);
}

void TAppObj::SetStateDataObjects(const TDim& /*dim*/, const TTFR& /*tfr*/, const TRGB& /*rgb*/) {}

float TAppObj::GetA() {
  return Rgb->a;
}
float TAppObj::GetX() {
  return Dim->x;
}
float TAppObj::GetY() {
  return Dim->y;
}

// The node itself is not tested. Below the direct children the search goes branch by branch, so a
// deep match under the first child wins over a shallower one under the second.
std::shared_ptr<TAppObj> TAppObj::FindObject(const String& name) {
  for (const auto& child : Objects) {
    if (child->Name == name) return child;
  }
  for (const auto& child : Objects) {
    if (auto found = child->FindObject(name)) return found;
  }
  return nullptr;
}

std::shared_ptr<TAppObj> TAppObj::FindObjectInd(int index) {
  return Objects.ValueAtIndex(index);
}

TScreen* TAppObj::FindRootScreen() {
  // Reached with no screen found when the chain of parents ends, as in a tree not yet attached to
  // one.
  if (!Parent) return nullptr;
  if (auto* screen = dynamic_cast<TScreen*>(Parent)) return screen;
  return Parent->FindRootScreen();
}

std::shared_ptr<TAppObj> CreateEmptyAppObj(const String& name, int x, int y, TAppObj* parent) {
  auto node = std::make_shared<TAppObj>();
  node->Name = name;
  node->SetXY(static_cast<float>(x), static_cast<float>(y));
  if (parent) parent->AddObject(node, true);
  return node;
}

void ShowOneOf(TAppObj& shown, TAppObj& hidden) {
  // Enable and Disable run their hooks even when the flag does not change, hence the tests.
  if (!shown.isEnabled) shown.Enable();
  if (hidden.isEnabled) hidden.Disable();
}

/*
 * Keeps a vector object as a tree of nodes that can be saved, loaded, edited, posed and drawn. A
 * parent's list owns its children, while `Hook` and `Root` are weak links upward. A chosen state
 * or animation fills `CurrState`, and Calculate turns it into the Draw values, parents before
 * children. Drawing only reads those values, so Calculate has to run first. Images, the object's
 * animations and the flat list of nodes are taken from the root, so a node without `Root` has no
 * picture.
 */
#include "framework/vector/vector.h"

#include <algorithm>
#include <cmath>

#include "framework/vector/avo_image.h"
#include "framework/vector/vector_obj.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

int TAppVector::CurrX = 0;
int TAppVector::CurrY = 0;

namespace {

std::unique_ptr<TList<TBlockFile>> Blocks(const TBlockFilePtr& block, const String& outer,
                                          const String& inner) {
  // A missing block reads as an empty one.
  return GetBlockFilesList(GetBlockFile(block, outer), inner);
}

}  // namespace

void TAppVector::_SaveBaseData(const TBlockFilePtr& block) const {
  AddStringToBlock(block, "Name", name, 0, 0);
  AddIntToBlock(block, "Layer", Layer, 0, 0);
}

void TAppVector::_SaveStates(const TBlockFilePtr& block) const {
  const auto states = CreateBlockFile("States", block);
  for (const auto& state : States) state->Save(CreateBlockFile("STATE", states));
}

void TAppVector::_SaveSubVectors(const TBlockFilePtr& block) const {
  const auto subs = CreateBlockFile("SubVectors", block);
  for (const auto& child : vectors) child->SaveVector(subs);
}

// The file nests as the tree does: name and layer, a "States" block with one "STATE" each, then a
// "SubVectors" block in which each child writes its own "VECTOR". The load methods look for the
// same names, so both sides have to change together.
void TAppVector::SaveVector(const TBlockFilePtr& parent) const {
  const auto block = CreateBlockFile("VECTOR", parent);
  _SaveBaseData(block);
  _SaveStates(block);
  _SaveSubVectors(block);
}

void TAppVector::_LoadBaseData(const TBlockFilePtr& block) {
  name = GetBFString(block, "Name", 0);
  Layer = Int(GetBFNumber(block, "Layer", 0));
}

void TAppVector::_LoadStates(const TBlockFilePtr& block) {
  if (!block) return;
  const auto list = Blocks(block, "States", "STATE");
  for (const auto& stateBlock : *list) {
    auto state = std::make_shared<TAppVectorState>();
    state->Load(stateBlock);
    // Appended to the states already there, so loading suits a node that has none yet.
    States.AddLast(state);
  }
}

void TAppVector::_LoadSubVectors(const TBlockFilePtr& block) {
  if (!block) return;
  // Every operation on the tree walks it recursively, so a damaged file that nests nodes
  // tens of thousands deep would exhaust the stack: nodes deeper than any object needs are
  // not read.
  int depth = 0;
  for (auto up = Hook.lock(); up; up = up->Hook.lock()) ++depth;
  // A node at the limit keeps its own name and states but gets no children. With a limit of 3,
  // nodes at depths 0 to 3 would be read.
  if (depth >= kDeepestLoadedNode) return;
  const auto list = Blocks(block, "SubVectors", "VECTOR");
  for (const auto& childBlock : *list) {
    auto child = std::make_shared<TAppVector>();
    child->Root = Root;
    // Linked before its block is read, because the nested call measures its depth by climbing
    // `Hook` and passes `Root` on.
    child->Hook = weak_from_this();
    child->LoadVector(childBlock);
    vectors.AddLast(child);
  }
}

void TAppVector::LoadVector(const TBlockFilePtr& block) {
  _LoadBaseData(block);
  _LoadStates(block);
  _LoadSubVectors(block);
}

void TAppVector::InitStates(float dist, float angle) {
  // This first state is also what PopCurrState falls back on when nothing was pushed.
  States.AddLast(CreateVectorState(dist, angle, 1, 1, 0, 1, -1));
}

// Cuts the upward links in the whole subtree but keeps the lists of children. Without `Root`,
// CurrentImage returns null, the size reads as 0 by 0, and CountMyScale and ReCountAnimsData
// return at once.
void TAppVector::Free() {
  Root.reset();
  Hook.reset();
  for (const auto& child : vectors) child->Free();
}

void TAppVector::ReCountAnimsData() {
  const auto root = Root.lock();
  if (!root) return;
  // Taken before this node's list is emptied, which on the root is this very list.
  std::vector<TAppVectorAnimPtr> objectAnims;
  for (const auto& anim : root->anims) objectAnims.push_back(anim);
  anims.Clear();
  // Slot k stands for the root's k-th animation in every node, which lets SetCurrAnimInd pass one
  // index down the tree.
  animsTab.assign(objectAnims.size(), nullptr);
  for (std::size_t k = 0; k < objectAnims.size(); ++k) {
    const auto copy = objectAnims[k]->RecountForSubVector(*this);
    anims.AddLast(copy);
    animsTab[k] = copy;
  }
  // Called on the root, this comes after its list was refilled, so the children derive theirs from
  // the new copies.
  for (const auto& child : vectors) child->ReCountAnimsData();
}

// Lists each node ahead of its descendants. The entries are weak, so the list keeps no node alive.
void TAppVector::CountVectors(std::vector<std::weak_ptr<TAppVector>>& list, int flag) {
  list.push_back(weak_from_this());
  for (const auto& child : vectors) child->CountVectors(list, flag);
}

// Climbs to the top first, so the parents' angles are fresh. Children inherit `Angle` but not
// `Rotation`: under a parent with angle 30 and rotation 10, a child with angle 20 and rotation 5
// gets DrawAngle 50 and DrawRot 55.
void TAppVector::CountMyRotation() {
  const auto parent = Hook.lock();
  float parentAngle = 0;
  if (parent) {
    parent->CountMyRotation();
    parentAngle = parent->DrawAngle;
  }
  DrawAngle = parentAngle + CurrState->Angle;
  DrawRot = DrawAngle + CurrState->Rotation;
}

void TAppVector::CountMyScale() {
  const auto root = Root.lock();
  if (!root) return;
  // Scales of the nodes in between do not count: with 2 on the root, 3 on the parent and 0.5 here,
  // the result is 1.
  DrawScaleX = root->DrawScaleX * CurrState->ScaleX;
  DrawScaleY = root->DrawScaleY * CurrState->ScaleY;
}

// Places the node at its distance from the parent, in the direction of `DrawAngle`, so rotation
// and scale have to be counted before. From a parent at (100, 50), angle 90, distance 20 and scale
// 1 lead to (100, 70). A node without a parent keeps its place.
void TAppVector::CountMyPosition() {
  const auto parent = Hook.lock();
  if (!parent) return;
  parent->CountMyPosition();
  const double angle = DrawAngle;
  DrawX = static_cast<float>(static_cast<double>(parent->DrawX) +
                             static_cast<double>(Cos(static_cast<float>(angle))) * CurrState->Dist *
                                 DrawScaleX);
  DrawY = static_cast<float>(static_cast<double>(parent->DrawY) +
                             static_cast<double>(Sin(static_cast<float>(angle))) * CurrState->Dist *
                                 DrawScaleY);
}

void TAppVector::CountMyAlpha() {
  const auto parent = Hook.lock();
  // Uses the parent's alpha as last counted, without climbing: 0.5 under 0.5 gives 0.25.
  DrawAlpha = (parent ? parent->DrawAlpha : 1) * CurrState->Alpha;
}

void TAppVector::CountMyRect() {
  if (!rect) rect = std::make_shared<TAppVectorRect>();
  const float w = static_cast<float>(GetWidth());
  const float h = static_cast<float>(GetHeight());
  const float hx = CurrState->hx;
  const float hy = CurrState->hy;
  // Corners relative to the handle, in the order top left, top right, bottom right, bottom left.
  // Without an image the size is 0 and all four fall on one point.
  const int dxs[4] = {Int(-hx * DrawScaleX), Int((w - hx) * DrawScaleX), Int((w - hx) * DrawScaleX),
                      Int(-hx * DrawScaleX)};
  const int dys[4] = {Int(-hy * DrawScaleY), Int(-hy * DrawScaleY), Int((h - hy) * DrawScaleY),
                      Int((h - hy) * DrawScaleY)};
  for (int k = 0; k < 4; ++k) {
    // Summed as whole numbers, wide enough that a file's huge handle cannot overflow them.
    const long long dx = dxs[k];
    const long long dy = dys[k];
    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    // Each corner is turned as a distance and an angle: (-20, -10) with DrawRot 90 ends up about
    // (10, -20) from the draw point.
    const float a = ATan2(static_cast<float>(dys[k]), static_cast<float>(dxs[k]));
    (*rect->polyX)[k] = Int(DrawX + Cos(a + DrawRot) * d);
    (*rect->polyY)[k] = Int(DrawY + Sin(a + DrawRot) * d);
  }
}

void TAppVector::CountCurrentState() {
  if (CurrAnim) CurrAnim->CountStepState(*CurrState, CurrAnimPer);
}

void TAppVector::Calculate(int withRect) {
  // The order matters: the animation sets the state that all steps read, the position needs angle
  // and scale, and the rectangle needs rotation, scale and position. Children come last because
  // their alpha reads this node's.
  CountCurrentState();
  CountMyRotation();
  CountMyScale();
  CountMyPosition();
  CountMyAlpha();
  if (withRect != 0) CountMyRect();
  for (const auto& child : vectors) child->Calculate(withRect);
}

namespace {

bool Holds(const std::vector<std::weak_ptr<TAppVector>>& list, const TAppVector* node) {
  return std::any_of(list.begin(), list.end(), [node](const std::weak_ptr<TAppVector>& each) {
    return each.lock().get() == node;
  });
}

void Subtree(TAppVector& node, std::vector<TAppVector*>& out) {
  out.push_back(&node);
  for (const auto& child : node.vectors) Subtree(*child, out);
}

}  // namespace

void TAppVector::AddVector(const std::shared_ptr<TAppVector>& node) {
  if (!node) return;
  // A node under itself or under its own descendant would make the tree a loop.
  for (const TAppVector* at = this; at; at = at->Hook.lock().get()) {
    if (at == node.get()) return;
  }
  vectors.AddLast(node);
  node->Hook = weak_from_this();
  const auto root = Root.lock();
  // Without a root the node is only hooked in; it keeps its layer and is not listed.
  if (!root) return;
  // Counted before the subtree is listed: with 5 nodes in the list the layer is 5. Nodes below it
  // keep theirs.
  node->Layer = static_cast<int>(root->AllVectors.size());
  std::vector<TAppVector*> nodes;
  Subtree(*node, nodes);
  for (TAppVector* each : nodes) {
    each->Root = root;
    // A node already listed is not entered twice.
    if (!Holds(root->AllVectors, each)) root->AllVectors.push_back(each->weak_from_this());
  }
}

void TAppVector::RemoveVector(const std::shared_ptr<TAppVector>& node) {
  if (!node) return;
  // Held here, so that the node lives on after it leaves the list: the caller's pointer may
  // be the list's own entry, which the removal destroys.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::shared_ptr<TAppVector> keep = node;
  vectors.Remove(keep);
  // Root and subtree are taken before Free, which clears `Root`. The plain pointers stay valid
  // because `keep` owns the subtree.
  const auto root = keep->Root.lock();
  std::vector<TAppVector*> nodes;
  Subtree(*keep, nodes);
  keep->Free();
  if (!root) return;
  auto& all = root->AllVectors;
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&](const std::weak_ptr<TAppVector>& each) {
                             const auto locked = each.lock();
                             // Entries whose node is already gone are dropped along with the
                             // removed subtree.
                             return !locked || std::find(nodes.begin(), nodes.end(),
                                                         locked.get()) != nodes.end();
                           }),
            all.end());
}

std::shared_ptr<TAVOImage> TAppVector::CurrentImage() const {
  const auto root = Root.lock();
  if (!root) return nullptr;
  const int index = CurrState->n;
  // An index outside the root's images, such as -1, means that the node shows nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= root->gfx.size()) return nullptr;
  return root->gfx[index];
}

void TAppVector::DrawMyGFX() {
  if (isImageDisabled != 0) return;
  const auto image = CurrentImage();
  if (!image) return;
  SetRotation(DrawRot);
  SetScale(DrawScaleX, DrawScaleY);
  SetAlpha(DrawAlpha);
  // Set before each draw, since nodes with the same index share one image object and may differ in
  // handle.
  image->SetHandle(Int(CurrState->hx), Int(CurrState->hy));
  image->Draw(DrawX, DrawY, 0);
}

void TAppVector::DrawSubsDebug() {
  for (const auto& child : vectors) {
    // Set again for each child, because the DrawDebug of the one before changes the colour and
    // other drawing state.
    SetScale(1, 1);
    SetRotation(0);
    SetBlend(Blend::Alpha);
    SetAlpha(1);
    SetColor(LineR, LineG, LineB);
    DrawLine(DrawX, DrawY, child->DrawX, child->DrawY);
    child->DrawDebug();
  }
}

void TAppVector::DrawMyRect() {
  if (rect) rect->Draw();
}

void TAppVector::DrawDebugMarker(int red, int green, int blue) {
  SetScale(1, 1);
  SetRotation(0);
  SetColor(red, green, blue);
  DrawRect(DrawX - 4, DrawY - 4, 8, 8);
  if (over != 0) {
    // A second marker at half brightness covers the first: 200 becomes 100.
    SetColor(Int(red * 0.5f), Int(green * 0.5f), Int(blue * 0.5f));
    DrawRect(DrawX - 4, DrawY - 4, 8, 8);
  }
  DrawMyRect();
  DrawSubsDebug();
}

void TAppVector::DrawDebug() {
  DrawDebugMarker(CenterR, CenterG, CenterB);
}

int TAppVector::GetWidth() const {
  const auto image = CurrentImage();
  return image ? image->Width : 0;
}

int TAppVector::GetHeight() const {
  const auto image = CurrentImage();
  return image ? image->Height : 0;
}

TAppVectorStatePtr TAppVector::GetState(int index) const {
  if (index < 0) return nullptr;
  int k = 0;
  for (const auto& state : States) {
    if (k++ == index) return state;
  }
  return nullptr;
}

TAppVectorAnimPtr TAppVector::GetAnim(const String& animName) const {
  for (const auto& anim : anims) {
    if (anim->name == animName) return anim;
  }
  return nullptr;
}

void TAppVector::SetCurrStateInd(int index) {
  const auto state = GetState(index);
  // A node without this state also stops the descent, so its children keep their current one.
  if (!state) return;
  // Copied into the node's working state, which is a separate object from the saved one.
  CurrState->CopyFrom(*state);
  CurrStateInd = index;
  for (const auto& child : vectors) child->SetCurrStateInd(index);
}

void TAppVector::SetCurrAnim(const String& animName, float per) {
  const auto anim = GetAnim(animName);
  if (!anim) {
    // An unknown name ends the animation here and in all nodes below, and puts back their earlier
    // pose.
    SetCurrAnimClear();
    return;
  }
  CurrAnim = anim;
  CurrAnimPer = per;
  for (const auto& child : vectors) child->SetCurrAnim(animName, per);
}

void TAppVector::SetCurrAnimInd(int index, float per) {
  if (index < 0 || static_cast<std::size_t>(index) >= animsTab.size() || !animsTab[index]) {
    SetCurrAnimClear();
    return;
  }
  CurrAnim = animsTab[index];
  CurrAnimPer = per;
  for (const auto& child : vectors) child->SetCurrAnimInd(index, per);
}

void TAppVector::SetCurrAnimClear() {
  CurrAnim = nullptr;
  for (const auto& child : vectors) child->SetCurrAnimClear();
  // The animation was written into `CurrState`, so the pose has to be restored once it is gone.
  PopCurrState();
}

void TAppVector::CopyLastState() {
  TAppVectorStatePtr last;
  for (const auto& state : States) last = state;
  // Each node of the subtree gains one state, so nodes with equal counts stay in step and one
  // index still fits them all. A node without states gets a default one.
  States.AddLast(last ? CopyVectorState(*last) : std::make_shared<TAppVectorState>());
  for (const auto& child : vectors) child->CopyLastState();
}

void TAppVector::RemoveState(int index) {
  // Each node drops its own state at this index; one that has none there is left as it is, and the
  // walk goes on.
  const auto state = GetState(index);
  if (state) States.Remove(state);
  for (const auto& child : vectors) child->RemoveState(index);
}

// There is one slot, not a stack: a second push replaces the first.
void TAppVector::PushCurrState() {
  if (!PopState) {
    PopState = CopyVectorState(*CurrState);
  } else {
    PopState->CopyFrom(*CurrState);
  }
}

void TAppVector::PopCurrState() {
  // The slot is not emptied, so repeated pops restore the same pose.
  if (PopState) {
    CurrState->CopyFrom(*PopState);
    return;
  }
  if (const auto first = GetState(0)) CurrState->CopyFrom(*first);
}

void TAppVector::PrintAnim(const String& prefix) {
  Print(prefix + "Anims: " + String::FromInt(anims.Count()));
  for (const auto& anim : anims) {
    Print(prefix + "Anim " + anim->name);
    for (std::size_t j = 0; j < anim->States.size(); ++j) {
      const auto& step = anim->States[j];
      bool own = false;
      // Compares pointers: the step has to refer to one of this node's own state objects, not to
      // an equal copy.
      for (const auto& state : States) own = own || state == step->state;
      Print(prefix + ">> " + step->ToString() +
            (own ? "  INDEX: " + String::FromInt(static_cast<long long>(j))
                 : String("  INDEX NOT FOUND")));
    }
  }
  for (const auto& child : vectors) child->PrintAnim(prefix + "\t");
}

// The new node has neither parent nor root until AddVector links it.
TAppVectorPtr CreateAVOVector(float dist, float angle) {
  auto node = std::make_shared<TAppVector>();
  node->InitStates(dist, angle);
  return node;
}

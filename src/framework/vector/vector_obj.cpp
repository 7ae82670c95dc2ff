/*
 * Runs the root node of a vector object, which also owns the images and the animations. A draw
 * call saves the drawing state, sets the position, lets Calculate work out where the nodes stand,
 * walks AllVectors and restores the state. That list holds weak references in layer order, so
 * drawing does not descend the tree itself. Rotation and scale of the root come from the current
 * drawing state, its alpha from the saved one.
 */
#include "framework/vector/vector_obj.h"

#include <algorithm>

#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/core/stable_sort.h"
#include "platform/graphics/draw.h"
#include "platform/system/files.h"

// One slot shared by all objects: a second Store before the Restore overwrites the first, so the
// pairs must not nest.
TAVODrawState TAppVectorObj::SavedDrawState;

void TAVODrawState::Store() {
  rotation = GetRotation();
  GetScale(scaleX, scaleY);
  alpha = GetAlpha();
  GetColor(red, green, blue);
}

void TAVODrawState::Restore() const {
  SetRotation(rotation);
  SetScale(scaleX, scaleY);
  SetAlpha(alpha);
  SetColor(red, green, blue);
}

// Works only while a shared_ptr owns the object; for one on the stack shared_from_this fails.
std::shared_ptr<TAppVectorObj> TAppVectorObj::Self() {
  return std::static_pointer_cast<TAppVectorObj>(shared_from_this());
}

void TAppVectorObj::CountMyRotation() {
  DrawAngle = GetRotation();
  // With a drawing rotation of 30 and a pose rotation of 15, DrawAngle is 30 and DrawRot is 45.
  DrawRot = DrawAngle + CurrState->Rotation;
}

void TAppVectorObj::CountMyScale() {
  GetScale(DrawScaleX, DrawScaleY);
}

void TAppVectorObj::CountMyAlpha() {
  // Uses the alpha of the last Store, not the current one, so drawing functions call Store before
  // Calculate. A pose alpha of 0.5 under a saved 0.8 gives 0.4.
  DrawAlpha = CurrState->Alpha * SavedDrawState.alpha;
}

void TAppVectorObj::DrawDebug() {
  DrawDebugMarker(CenterR, CenterG, CenterB);
}

void TAppVectorObj::SaveGFX(const TBlockFilePtr& block) const {
  const auto gfxBlock = CreateBlockFile("GFX", block);
  AddIntToBlock(gfxBlock, "gfxs", static_cast<int>(gfx.size()), 0, 0);
  for (std::size_t k = 0; k < gfx.size(); ++k) {
    // An empty slot is written with an empty name, which keeps the numbers of the images after it.
    AddStringToBlock(gfxBlock, "Img" + String::FromInt(static_cast<long long>(k)),
                     gfx[k] ? gfx[k]->_edName : String(), 0, 0);
  }
}

void TAppVectorObj::SaveAnims(const String& folder) const {
  const auto file = CreateBlockFile(folder + "Anims.avo", nullptr);
  const auto block = CreateBlockFile("Anims", file);
  for (const auto& anim : anims) anim->Save(CreateBlockFile("ANIM", block));
  SaveBlockFile(file);
}

void TAppVectorObj::LoadGFX(const TBlockFilePtr& block, const String& folder, int keep) {
  // Every slot is named by an entry of the block, so a damaged file's count beyond its
  // entries could only add empty slots, billions of them for a few bytes.
  const auto gfxBlock = GetBlockFileNO_NEW(block, "GFX");
  const int listed = gfxBlock ? gfxBlock->SubFiles.Count() : 0;
  const int count = std::min(Int(GetBFNumber(block, "GFX::gfxs", 0)), listed);
  Root = Self();
  for (int k = 0; k < count; ++k) {
    const String file = GetBFString(block, "GFX::img" + String::FromInt(k), 0);
    // A count beyond the images listed keeps their slots empty without looking on disk.
    const auto image = file.IsEmpty() ? std::make_shared<TAVOImage>()
                                      : LoadAVOImage(ResolvePath(folder + "images/" + file), keep);
    // The list names the file whether or not the pixels were kept.
    if (image->_edName.IsEmpty()) image->_edName = file;
    // Empty images are added too, because poses refer to images by their place in this list.
    AddImage(image);
  }
}

void TAppVectorObj::LoadAnims(const TBlockFilePtr& block) {
  const auto list = GetBlockFilesList(GetBlockFile(block, "Anims"), "ANIM");
  for (const auto& animBlock : *list) {
    auto anim = std::make_shared<TAppVectorAnim>();
    anim->Load(animBlock, *this);
    anims.AddLast(anim);
  }
  // The table is rebuilt from the whole list, so both hold the same animations in the same order.
  animsTab.clear();
  for (const auto& anim : anims) animsTab.push_back(anim);
  ReCountAnimData();
}

void TAppVectorObj::CountPoints(int flag) {
  AllVectors.clear();
  CountVectors(AllVectors, flag);
  SortVectorsDraw();
}

// Measures the box around all nodes. With temp 0 it measures at scale 1 and rotation 0 and keeps
// the result as the pose's own size; otherwise it measures the nodes as they now stand and fills
// only the temporary size of the working pose.
void TAppVectorObj::CountCorners(int temp) {
  const float sx = DrawScaleX;
  const float sy = DrawScaleY;
  // The limits start inside out, so that the first point replaces both.
  int minX = 3000000;
  int minY = 3000000;
  int maxX = -3000000;
  int maxY = -3000000;
  if (temp == 0) {
    SetScale(1, 1);
    SetRotation(0);
    Calculate(1);
  }
  CountPoints(1);
  if (PrintMyData != 0) Print("COUNTING");
  const auto widen = [&](int x, int y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  for (const auto& weak : AllVectors) {
    const auto node = weak.lock();
    if (!node) continue;
    if (node->rect) {
      for (int k = 0; k < 4; ++k) widen((*node->rect->polyX)[k], (*node->rect->polyY)[k]);
    } else {
      // A node without a rectangle still counts, as the single point where it stands.
      widen(Int(node->DrawX), Int(node->DrawY));
    }
  }
  const auto makeBox = [&](int w, int h) {
    // The box is relative to the object, so it stays valid when the object moves. Corners from -10
    // to 30 with DrawX at 5 give x = -15 and width 40.
    return CreateDim(static_cast<float>(minX) - DrawX, static_cast<float>(minY) - DrawY,
                     static_cast<float>(w), static_cast<float>(h), 0, 0, 0, 0, 0);
  };
  // The extent of a file's far-flung nodes may not fit an int; it saturates.
  const auto extent = [](int from, int to) {
    return static_cast<int>(
        std::clamp(static_cast<long long>(to) - from, -2147483647LL - 1, 2147483647LL));
  };
  if (temp != 0) {
    CurrState->TempWidth = extent(minX, maxX);
    CurrState->TempHeight = extent(minY, maxY);
    CurrState->tempBox = makeBox(CurrState->TempWidth, CurrState->TempHeight);
    return;
  }
  CurrState->Width = extent(minX, maxX);
  CurrState->Height = extent(minY, maxY);
  // The working pose is a separate object from the stored one, so the size goes into both;
  // otherwise it would not be kept with the pose.
  if (const auto stored = GetState(CurrStateInd)) {
    stored->Width = CurrState->Width;
    stored->Height = CurrState->Height;
    stored->box = makeBox(CurrState->Width, CurrState->Height);
  }
  CurrState->box = makeBox(CurrState->Width, CurrState->Height);
  SetScale(sx, sy);
  Calculate(1);
}

void TAppVectorObj::OnlyCount() {
  Calculate(0);
}

void TAppVectorObj::CalculateObj(int boxes) {
  Calculate(boxes);
  if (boxes != 0) {
    // Calculate has to come first: this call takes the scale to put back from DrawScaleX and
    // DrawScaleY. The second call then measures at that scale.
    CountCorners(0);
    CountCorners(1);
  }
}

// Draws from the values of the last Calculate, so a changed pose or position needs a new Calculate
// first. Nodes that no longer exist are skipped.
void TAppVectorObj::Draw() {
  // Taken first: a node's drawing may not change the list, but it is walked by value.
  const auto nodes = AllVectors;
  for (const auto& weak : nodes) {
    if (const auto node = weak.lock()) node->DrawMyGFX();
  }
}

void TAppVectorObj::DrawState(int index) {
  const int previous = CurrStateInd;
  SetCurrStateInd(index);
  Calculate(0);
  Draw();
  SetCurrStateInd(previous);
}

void TAppVectorObj::DrawDebugFrame() {
  // The boxes exist only after a measuring pass such as CalculateObj(1).
  if (!CurrState->box || !CurrState->tempBox) return;
  // The temporary box already includes the scale, so drawing it scaled would apply that twice. The
  // drawing state is left changed here; the callers restore it.
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetAlpha(1);
  SetColor(0, 0, 0);
  const TDim& box = *CurrState->tempBox;
  const float x = DrawX + box.x;
  const float y = DrawY + box.y;
  DrawRect(x, y, box.w, 1);
  DrawRect(x, y, 1, box.h);
  DrawRect(x + box.w, y, 1, box.h);
  DrawRect(x, y + box.h, box.w, 1);
}

void TAppVectorObj::SetCurrStateName(const String& stateName) {
  if (const auto stored = GetState(CurrStateInd)) stored->Name = stateName;
}

void TAppVectorObj::AddImage(const TAVOImagePtr& image) {
  // One slot more, kept in amortised steps: a file may list a great many images.
  gfx.push_back(image);
}

void TAppVectorObj::AddNewState() {
  CopyLastState();
}

void TAppVectorObj::ReCountAnimData() {
  // Only the children are told, since the object itself holds the animations.
  for (const auto& child : vectors) child->ReCountAnimsData();
}

void TAppVectorObj::AddAnim(const TAppVectorAnimPtr& anim) {
  anims.AddLast(anim);
  animsTab.push_back(anim);
  ReCountAnimData();
}

// Going from 4 to 6 slots leaves the two new ones null; shrinking drops the images at the end, and
// a negative size leaves none.
void TAppVectorObj::ResizeGFX(int size) {
  std::vector<TAVOImagePtr> slots(static_cast<std::size_t>(std::max(0, size)));
  for (std::size_t k = 0; k < slots.size() && k < gfx.size(); ++k) slots[k] = gfx[k];
  gfx = std::move(slots);
}

// Lower layers come first and so are drawn beneath. Layers 1, 0, 1 become 0, 1, 1, with the two
// equal nodes in their former order. A reference whose node is gone compares as equal.
void TAppVectorObj::SortVectorsDraw() {
  StableMergeSort(AllVectors, [](const std::weak_ptr<TAppVector>& earlier,
                                 const std::weak_ptr<TAppVector>& later) {
    const auto a = earlier.lock();
    const auto b = later.lock();
    return a && b && CompareAVOLayers(*a, *b) > 0;
  });
}

// Searches the draw list, not the tree: of several nodes with the same name, the one drawn first
// is returned.
TAppVectorPtr TAppVectorObj::GetVector(const String& vectorName) const {
  const String wanted = vectorName.Upper();
  for (const auto& weak : AllVectors) {
    auto node = weak.lock();
    if (node && node->name.Upper() == wanted) return node;
  }
  return nullptr;
}

TAppVectorObjPtr CreateAVO() {
  auto object = std::make_shared<TAppVectorObj>();
  object->InitStates(0, 0);
  object->Root = object;
  // The object lists itself, so Draw reaches it too. This reference and Root are weak, so the
  // object does not keep itself alive.
  object->AllVectors.push_back(object);
  object->Calculate(0);
  return object;
}

int CompareAVOLayers(const TAppVector& a, const TAppVector& b) {
  return a.Layer - b.Layer;
}

void DrawAVO(TAppVectorObj& object, float x, float y) {
  TAppVectorObj::SavedDrawState.Store();
  object.DrawX = x;
  object.DrawY = y;
  object.Calculate(0);
  object.Draw();
  TAppVectorObj::SavedDrawState.Restore();
}

void DrawAVODebug(TAppVectorObj& object, float x, float y) {
  TAppVectorObj::SavedDrawState.Store();
  object.DrawX = x;
  object.DrawY = y;
  // Measures as well as calculates, because the frame needs both boxes of the working pose.
  object.CalculateObj(1);
  object.DrawDebug();
  object.DrawDebugFrame();
  TAppVectorObj::SavedDrawState.Restore();
}

void DrawAVOState(TAppVectorObj& object, int index, float x, float y) {
  TAppVectorObj::SavedDrawState.Store();
  object.DrawX = x;
  object.DrawY = y;
  // DrawState calculates after selecting the pose, so no Calculate is needed before it.
  object.DrawState(index);
  TAppVectorObj::SavedDrawState.Restore();
}

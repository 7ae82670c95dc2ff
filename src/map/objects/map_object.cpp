#include "map/objects/map_object.h"

#include "app/system/app_clock.h"
#include "framework/core/data_folder.h"
#include "framework/text/string_helpers.h"
#include "map/decorations/map_crowd.h"
#include "map/decorations/map_fire.h"
#include "map/decorations/map_murder.h"
#include "map/decorations/map_prisoners.h"
#include "map/decorations/map_ship.h"
#include "map/decorations/map_train.h"
#include "map/draw/map_draw_image.h"
#include "map/links/map_links.h"
#include "map/model/map.h"
#include "map/objects/object_kinds.h"
#include "map/screen/map_buy_window.h"
#include "map/screen/map_screen.h"

namespace {
/// The time between the end of a fade-in and its report.
constexpr int kShowReportDelay = 2000;

/// The bought object's end that starts no dialog lets the slots and Play take clicks again.
/// The ends of the objects that its purchase hides or adds come earlier and leave the
/// expected build dialog waiting.
void ClearExpectedDialog(const TMapObject& ended) {
  if (MapScreen && MapScreen->BoughtObject.lock().get() == &ended) MapScreen->ThereWillBeDialog = 0;
}
}  // namespace

TMapObject::TMapObject() = default;
TMapObject::~TMapObject() = default;

TMapObjectPtr FindMapObjectById(int id) {
  if (!MapObjectsList) return nullptr;
  for (const auto& object : *MapObjectsList) {
    if (object->id == id) return object;
  }
  return nullptr;
}

TMapDrawObjPtr TMapObject::CreateDrawObject(const String& type) {
  if (type == "IMAGE") return std::make_shared<TMapDrawImage>();
  if (type == "CAR-IMAGE") return std::make_shared<TMapDrawCarImage>();
  if (type == "FIREPOINT") return std::make_shared<TMapFire>();
  if (type == "SHIP") return std::make_shared<TMapShip>();
  if (type == "PRISONERS") return std::make_shared<TMapPrisoners>();
  if (type == "CROWD") return std::make_shared<TMapCrowd>();
  if (type == "TRAIN") return std::make_shared<TMapTrain>();
  if (type == "MURDER") return std::make_shared<TMapMurder>();
  return nullptr;
}

void TMapObject::Draw(TMap& map) {
  if (WaitForShowTime != 0 && AppMilliSecs() > WaitForShowTime) {
    WaitForShowTime = 0;
    FinishShow();
  }
  const float previous = LastAlpha;
  for (const auto& drawObject : DrawObjects) {
    drawObject->Draw(map, 1);
    LastAlpha = drawObject->Alpha;
  }
  if (previous < 1 && LastAlpha == 1) WaitForShowTime = AppMilliSecs() + kShowReportDelay;
  if (previous > 0 && LastAlpha == 0) FinishHide();
  OnDraw();
}

void TMapObject::LoadObjects(const TBlockFilePtr& block) {
  auto blocks = GetBlockFilesList(block, "Obj");
  for (const auto& sub : *blocks) {
    auto drawObject = CreateDrawObject(GetBFString(sub, "Type", 0).Upper());
    // A block of no known kind makes nothing.
    if (!drawObject) continue;
    drawObject->MyObject = this;
    drawObject->Load(sub);
    DrawObjects.AddLast(drawObject);
  }
}

void TMapObject::ResolveIds(const String& ids, TList<TMapObject>& into) {
  for (const auto& piece : ExplodeText(ids, " ", "", "")) {
    const int value = piece.ToInt();
    if (value == 0) continue;
    if (auto object = FindMapObjectById(value)) into.AddLast(object);
  }
}

void TMapObject::LoadHideObjects() {
  ResolveIds(ToHideString, HideObjects);
}

void TMapObject::LoadShowObjects() {
  ResolveIds(ToShowString, ShowObjects);
}

void TMapObject::LoadBGIndex(const TBlockFilePtr& block) {
  BackGroundIndex =
      isBFEntry(block, "BackgroundIndex") ? GetBFInt(block, "BackgroundIndex", 0) : -1;
}

void TMapObject::Load(const TBlockFilePtr& block, int layer) {
  Layer = layer;
  id = GetBFInt(block, "Id", 0);
  const String icon = GetBFString(block, "Icon", 0);
  if (!icon.IsEmpty()) {
    IconUrl = icon;
    Icon = LoadImage(bDir + "gfx/gui/MapScreen/icons/" + icon + ".png");
  }
  isExistReversed = GetBFInt(block, "IsExistReversed", 0) != 0 ? 1 : 0;
  NameN = GetBFInt(block, "Name", 0);
  DescrN = GetBFInt(block, "Descr", 0);
  Price = GetBFInt(block, "Price", 0);
  SpecialStep = GetBFInt(block, "Step", 0);
  ToHideString = GetBFString(block, "HideObjects", 0);
  ToShowString = GetBFString(block, "ShowObjects", 0);
  WarScene = GetBFInt(block, "WarScene", 0);
  if (TextFile) {
    name = ReadTxtData(*TextFile, NameN);
    Descr = ReadTxtData(*TextFile, DescrN);
  }
  LoadObjects(block);
  LoadBGIndex(block);
  OnLoad(block);
}

void TMapObject::Save(const TBlockFilePtr& block) {
  AddIntToBlock(block, "id", id, 0, 0);
  AddIntToBlock(block, "Name", NameN, 0, 0);
  AddIntToBlock(block, "Descr", DescrN, 0, 0);
  AddIntToBlock(block, "Price", Price, 0, 0);
  AddStringToBlock(block, "Info", name, 0, 0);
  if (!IconUrl.IsEmpty()) AddStringToBlock(block, "Icon", IconUrl, 0, 0);
  AddStringToBlock(block, "HideObjects", ToHideString, 0, 0);
  AddStringToBlock(block, "ShowObjects", ToShowString, 0, 0);
  // Every key that the reader takes goes back into the file, so that a saved file makes the
  // same objects again.
  AddIntToBlock(block, "IsExistReversed", isExistReversed, 0, 0);
  AddIntToBlock(block, "Step", SpecialStep, 0, 0);
  AddIntToBlock(block, "WarScene", WarScene, 0, 0);
  if (BackGroundIndex >= 0) AddIntToBlock(block, "BackgroundIndex", BackGroundIndex, 0, 0);
  SaveObjects(block);
  OnSave(block);
}

void TMapObject::SaveObjects(const TBlockFilePtr& block) {
  for (const auto& drawObject : DrawObjects) {
    auto sub = CreateBlockFile("Obj", block);
    drawObject->Save(sub);
  }
}

int TMapObject::isHiding() {
  for (const auto& drawObject : DrawObjects) {
    if (drawObject->isHiding()) return 1;
  }
  return 0;
}

int TMapObject::isShowing() {
  for (const auto& drawObject : DrawObjects) {
    if (drawObject->isShowing()) return 1;
  }
  return 0;
}

int TMapObject::isBuildNow() {
  for (const auto& drawObject : DrawObjects) {
    if (drawObject->Alpha != drawObject->dAlpha) return 1;
  }
  return 0;
}

void TMapObject::Show() {
  for (const auto& drawObject : DrawObjects) drawObject->Show();
}

void TMapObject::ShowReversed() {
  for (const auto& drawObject : DrawObjects) drawObject->ShowReversed();
}

void TMapObject::ShowNow() {
  for (const auto& drawObject : DrawObjects) {
    drawObject->ShowNow();
    LastAlpha = drawObject->Alpha;
  }
}

void TMapObject::Hide() {
  for (const auto& drawObject : DrawObjects) drawObject->Hide();
}

void TMapObject::HideNow() {
  for (const auto& drawObject : DrawObjects) {
    drawObject->HideNow();
    LastAlpha = drawObject->Alpha;
  }
}

void TMapObject::ResetShow() {
  for (const auto& drawObject : DrawObjects) {
    if (isExistReversed == 1) {
      drawObject->ResetShowReversed();
    } else {
      drawObject->ResetShow();
    }
    // The last alpha follows the reset, so a draw that does not move it (a frame delta of
    // 0) does not read as the end of a fade.
    LastAlpha = drawObject->Alpha;
  }
}

void TMapObject::FinishHide() {
  for (const auto& drawObject : DrawObjects) drawObject->FinishHide();
  if (MapLinks::CheckDialogs_Build) MapLinks::CheckDialogs_Build(id);
  ClearExpectedDialog(*this);
  if (MapScreen) MapScreen->ShowUI();
  auto self = shared_from_this();
  if (MapScreen) {
    MapScreen->FinishObjectHiding(self);
  } else if (TheMap) {
    TheMap->Objects.Remove(self);
  }
}

void TMapObject::FinishShow() {
  const bool opensWindow =
      (dynamic_cast<TBuildObject*>(this) || dynamic_cast<TExtraObject*>(this)) &&
      BackGroundIndex >= 0;
  // A new background is shown in its window, which then may start a dialog; an object with a
  // raid shows none here, and any other object may start its own dialog now.
  if (opensWindow && WarScene == 0 && MapLinks::ShowDialogShow) {
    MapLinks::ShowDialogShow(id);
  } else {
    if (!opensWindow && MapLinks::CheckDialogs_Build) MapLinks::CheckDialogs_Build(id);
    ClearExpectedDialog(*this);
  }
  if (MapScreen) MapScreen->ShowUI();
}

void TMapObject::FinishBuilding() {
  if (isHiding()) {
    FinishHide();
  } else if (isShowing()) {
    FinishShow();
  } else if (WaitForShowTime != 0) {
    // Faded in, its end not yet reported: that report is dropped now, as leaving the map
    // drops it. Made while the transition still draws the map, it would open its window over
    // the transition, where that window never ends.
    WaitForShowTime = 0;
  }
}

void TMapObject::HideMyHidingObjects() {
  for (const auto& object : HideObjects) object->Hide();
}

void TMapObject::Buy(TMap& map) {
  auto* war = dynamic_cast<TWarObject*>(this);
  if (!(war && WarScene != 0)) HideMyHidingObjects();
  for (const auto& object : ShowObjects) {
    if (map.Objects.Contains(object)) continue;
    map.Objects.AddLast(object);
    object->ResetShow();
    object->Show();
  }
  if (BackGroundIndex >= 0) {
    if (auto* player = MapLinks::Player()) player->SetCurrBG(BackGroundIndex);
  }
  if (WarScene != 0) {
    CurrWarObject = shared_from_this();
    if (MapLinks::SetWarObjectToHide) MapLinks::SetWarObjectToHide(CurrWarObject);
    if (MapScreen && MapScreen->BuyWindow) MapScreen->BuyWindow->SetFunction(StartWarSceneAfterBuy);
  }
  OnBuy();
  // An object without pictures never reports a fade, so its end runs now.
  if (DrawObjects.IsEmpty()) {
    if (isExistReversed == 1) {
      FinishHide();
      map.Objects.Remove(shared_from_this());
    } else {
      FinishShow();
    }
  }
}

void TMapObject::OnLeave() {
  for (const auto& object : HideObjects) {
    if (object->isHiding()) object->FinishHide();
  }
}

void TMapObject::CenterAtMe(TMap& map) {
  const auto first = DrawObjects.First();
  if (first) map.CenterAt(static_cast<float>(first->GetCenterX()));
}

void TMapObject::Prepare() {
  for (const auto& drawObject : DrawObjects) drawObject->Prepare();
  OnPrepare();
}

void TWarObject::Hide() {
  if (WarScene != 0) return;
  TMapObject::Hide();
}

void TWarObject::HideAfterWarStory() {
  for (const auto& drawObject : DrawObjects) drawObject->Hide();
}

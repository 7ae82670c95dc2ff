/*
 * Edits the map screen's map in place while the editor is switched on. An update first picks an
 * object from the list, then hovers, drags or deletes that object's pictures, then handles the
 * keys; drawing lays the reference picture, the list and the help strips on top of one another in
 * that order. The picked object links these steps: without one, pictures can be neither added nor
 * moved. New objects and pictures go straight into the live lists, and the S key writes them out.
 */
#include "map/editor/map_editor.h"

#include "framework/core/data_folder.h"
#include "framework/input/mouse.h"
#include "map/draw/map_draw_image.h"
#include "map/model/map.h"
#include "map/objects/map_object.h"
#include "map/objects/map_object_file.h"
#include "map/objects/object_kinds.h"
#include "map/screen/map_screen.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/font.h"
#include "platform/input/input.h"
#include "platform/system/file_dialog.h"

namespace {
// Row height of the object list, used for both drawing and the mouse test, so that the row under
// the pointer is the one picked.
constexpr int kRow = 12;

// Cuts after the last separator of either kind, so "gfx/Map\\a.png" gives "a.png"; a path without
// separators comes back whole.
String FileNameOf(const String& path) {
  int cut = path.FindLast("/");
  const int back = path.FindLast("\\");
  if (back > cut) cut = back;
  return cut == String::kNotFound ? path : path.Mid(cut + 1);
}
}  // namespace

// Gives null when there is no map screen or it has no map, so callers test the result before using
// it.
std::shared_ptr<TMap> TMapEditor::EditedMap() {
  return MapScreen ? MapScreen->Map : nullptr;
}

void TMapEditor::SetupEditor() {
  Ghost = LoadImage(bDir + "gfx/Map/Ghost.jpg");
}

void TMapEditor::EnterEditor() {
  isOn = isOn ? 0 : 1;
}

void TMapEditor::UpdateEditor() {
  if (!isOn) return;
  // The list goes first, so an object clicked in this update already has its pictures tested in
  // the next step.
  UpdateObjectsList();
  UpdateMapDrawObjects();
  UpdateKeyboard();
}

void TMapEditor::DrawEditor() {
  if (!isOn) return;
  DrawGhost();
  DrawObjectsList();
  DrawInfoPanel();
}

void TMapEditor::DrawInfoPanel() {
  SetColor(0, 0, 0);
  SetAlpha(0.75f);
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  DrawRect(-171, 0, 1366, 16);
  SetColor(255, 255, 255);
  SetAlpha(1);
  DrawText(
      "1 - Add War Unit   |   2 - Add Building   |   3 - Add Extra   |   G - Ghost   |   P - "
      "Pamel   |   S - Save",
      0, 2);
  if (CurrObject) {
    SetColor(0, 0, 0);
    SetAlpha(0.75f);
    DrawRect(-171, 16, 1366, 14);
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawText("A - Add New Image  |   F - Add Fire Emitter", 0, 14);
  }
}

void TMapEditor::DrawObjectsList() {
  if (!isPanel) return;
  SetColor(150, 150, 150);
  SetAlpha(1);
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  const auto fx = static_cast<float>(lx);
  const auto fy = static_cast<float>(ly);
  DrawRect(fx, fy, static_cast<float>(lw), static_cast<float>(lh));
  SetColor(255, 255, 255);
  DrawRect(fx, fy, static_cast<float>(lw), 1);
  DrawRect(fx, fy + static_cast<float>(lh) - 1, static_cast<float>(lw), 1);
  DrawRect(fx, fy, 1, static_cast<float>(lh));
  DrawRect(fx + static_cast<float>(lw) - 1, fy, 1, static_cast<float>(lh));
  const auto map = EditedMap();
  if (!map) return;
  int row = 0;
  for (const auto& object : map->Objects) {
    // With ly at 30, row 2 starts at 30 + 1 + 24 = 55. The mouse test in UpdateObjectsList uses
    // the same formula, and the two must change together.
    const auto top = static_cast<float>(ly + 1 + kRow * row);
    if (object == OverObject) {
      SetColor(0, 0, 0);
      DrawRect(fx + 1, top, static_cast<float>(lw - 2), kRow);
    }
    if (object == CurrObject) {
      SetColor(255, 0, 0);
    } else {
      SetColor(255, 255, 255);
    }
    DrawText(object->name, fx + 4, top);
    ++row;
  }
}

void TMapEditor::DrawGhost() {
  if (!isGhost) return;
  const auto map = EditedMap();
  SetAlpha(0.5f);
  // Drawn at the map's scroll offset, so the reference picture stays aligned with the objects
  // while the map moves.
  DrawImage(Ghost, map ? map->Mx : 0, 0);
}

void TMapEditor::UpdateKeyboard() {
  if (KeyHit(Key::G)) isGhost = isGhost ? 0 : 1;
  if (KeyHit(Key::P)) isPanel = isPanel ? 0 : 1;
  if (KeyHit(Key::A) && CurrObject) Object_AddNew_Image();
  const auto map = EditedMap();
  if (KeyHit(Key::S) && map) SaveMapObjects(*map);
  if (KeyHit(Key::Num1)) AddNew_War();
  if (KeyHit(Key::Num2)) AddNew_Build();
  if (KeyHit(Key::Num3)) AddNew_Extra();
  // These two react to a held key and scroll by 5 at every update, while the other keys act once
  // per press.
  if (map && KeyDown(Key::Left)) map->Mx += 5;
  if (map && KeyDown(Key::Right)) map->Mx -= 5;
}

void TMapEditor::UpdateObjectsList() {
  // During a drag the list is frozen, so pulling a picture across it does not pick another object.
  if (!isPanel || HoldedObj) return;
  OverObject = nullptr;
  const auto map = EditedMap();
  if (!map || !mouse) return;
  int row = 0;
  for (const auto& object : map->Objects) {
    if (mouse->inRect(static_cast<float>(lx + 1), static_cast<float>(ly + 1 + kRow * row),
                      static_cast<float>(lw), kRow)) {
      OverObject = object;
    }
    ++row;
  }
  if (OverObject && mouse->leftPressed) SetCurrObject(OverObject);
}

void TMapEditor::UpdateMapDrawObjects() {
  OverDrawObject = nullptr;
  if (!CurrObject || !mouse) return;
  // A held picture takes the whole step: it is deleted, moved or let go, and no other picture is
  // hovered until a later update.
  if (HoldedObj) {
    if (KeyHit(Key::Delete)) {
      CurrObject->DrawObjects.Remove(HoldedObj);
      HoldedObj = nullptr;
      FlushMouse();
      FlushKeys();
      return;
    }
    if (mouse->leftHolded) {
      // x is whole, so its sum is converted at every step, while y keeps its fraction during the
      // drag.
      HoldedObj->x = Int(static_cast<float>(HoldedObj->x) + mouse->vx);
      HoldedObj->y += mouse->vy;
    } else {
      HoldedObj = nullptr;
    }
    return;
  }
  // The loop does not stop at the first hit, so where pictures overlap the last one in the list
  // wins.
  for (const auto& drawObject : CurrObject->DrawObjects) {
    if (drawObject->isOver()) OverDrawObject = drawObject;
  }
  if (OverDrawObject && mouse->leftHolded) HoldedObj = OverDrawObject;
}

// Numbers the texts by the object's position on the map: with 3 objects already there, the new one
// gets name 7 and description 8. It must run before the object is added, or the count would
// include it and shift both numbers by 2.
void TMapEditor::AddStandardInfo(TMapObject& object) {
  const auto map = EditedMap();
  const int n = map ? map->Objects.Count() : 0;
  object.NameN = 2 * n + 1;
  object.DescrN = 2 * n + 2;
  if (TMapObject::TextFile) {
    object.name = ReadTxtData(*TMapObject::TextFile, object.NameN);
    object.Descr = ReadTxtData(*TMapObject::TextFile, object.DescrN);
  }
}

// Common path of the three add operations: texts first, while the map's count is still the old
// one, then both lists, then the new object becomes the picked one.
void TMapEditor::AddNew(const std::shared_ptr<TMapObject>& object) {
  AddStandardInfo(*object);
  // The list of all objects owns what the editor makes, as it owns what the file makes.
  if (!MapObjectsList) MapObjectsList = std::make_shared<TList<TMapObject>>();
  MapObjectsList->AddLast(object);
  if (const auto map = EditedMap()) map->Objects.AddLast(object);
  SetCurrObject(object);
}

void TMapEditor::AddNew_War() {
  AddNew(std::make_shared<TWarObject>());
}

void TMapEditor::AddNew_Build() {
  AddNew(std::make_shared<TBuildObject>());
}

void TMapEditor::AddNew_Extra() {
  AddNew(std::make_shared<TExtraObject>());
}

void TMapEditor::Object_AddNew_Image() {
  if (!CurrObject) return;
  AddImageFile(
      RequestFile("Select Image File", "Image Files:png,jpg;All Files:*", bDir + "gfx/Map"));
}

void TMapEditor::AddImageFile(const String& path) {
  if (path.IsEmpty() || !CurrObject) return;
  auto picture = std::make_shared<TMapDrawImage>();
  // Only the file name is kept, although the picture is loaded from the full path. Loading a saved
  // map looks for that name under gfx/Map, so a picture chosen elsewhere must also exist there.
  picture->url = FileNameOf(path);
  picture->obj = LoadImage(path);
  picture->x = 512;
  picture->y = 384;
  // A plain back pointer that owns nothing; the picture itself is kept by the object's list.
  picture->MyObject = CurrObject.get();
  // Shown at once: a hidden last picture would read as the end of its owner's fade-out.
  picture->ShowNow();
  CurrObject->DrawObjects.AddLast(picture);
}

void TMapEditor::SetCurrObject(const std::shared_ptr<TMapObject>& object) {
  CurrObject = object;
}

#pragma once

#include <memory>

#include "map/editor/map_screen_settings.h"
#include "platform/graphics/image.h"

class TMap;
class TMapDrawObj;
class TMapObject;

/// A developer tool for laying out the city map, inherited by the map screen and never
/// entered by the game: it lists the objects on the map, picks one, adds war, building and
/// extra objects, adds pictures to the picked object through a file dialog, drags or deletes
/// them, scrolls with the arrow keys, lays a half-transparent reference picture over the map
/// and saves the map object file. It always works on the map screen's map.
class TMapEditor : public MapScreenSettings {
 public:
  int lx = -160;
  int ly = 30;
  int lw = 200;
  int lh = 700;
  /// Nothing reads it.
  int StartLI = 0;
  int isOn = 0;
  int isGhost = 0;
  int isPanel = 1;
  TImagePtr Ghost;
  std::shared_ptr<TMapObject> CurrObject;
  /// No operation sets it.
  std::shared_ptr<TMapDrawObj> CurrDrawObject;
  std::shared_ptr<TMapObject> OverObject;
  std::shared_ptr<TMapDrawObj> OverDrawObject;
  std::shared_ptr<TMapDrawObj> HoldedObj;

  virtual void SetupEditor();
  virtual void DrawInfoPanel();
  virtual void DrawObjectsList();
  virtual void DrawGhost();
  virtual void DrawEditor();
  virtual void UpdateKeyboard();
  virtual void UpdateObjectsList();
  virtual void UpdateMapDrawObjects();
  virtual void UpdateEditor();
  virtual void EnterEditor();
  virtual void AddNew_War();
  virtual void AddNew_Build();
  virtual void AddNew_Extra();
  virtual void Object_AddNew_Image();
  virtual void AddStandardInfo(TMapObject& object);
  virtual void SetCurrObject(const std::shared_ptr<TMapObject>& object);

 protected:
  /// The map screen's map, which the editor always works on.
  static std::shared_ptr<TMap> EditedMap();
  /// Adds the picture file at `path` to the picked object; nothing for an empty path.
  void AddImageFile(const String& path);

 private:
  void AddNew(const std::shared_ptr<TMapObject>& object);
};

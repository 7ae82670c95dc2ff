#pragma once

#include <memory>

#include "framework/core/object.h"
#include "framework/formats/block_file.h"
#include "framework/formats/txt_file.h"
#include "map/draw/map_draw_obj.h"
#include "platform/core/list.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

class TMap;

/// One element of the city map as the map object file defines it: a building, a unit, a
/// scene or a road, drawn as a list of draw objects. Every object exists once for the run in
/// `MapObjectsList`; maps, hide and show lists, slots and windows only refer to it, so all
/// maps share its show state. Its purchase fades it in (or, for a reversed object that stands
/// on the map from the start, fades it out), hides and adds other objects, may set the level
/// background, start a raid scene, and ends in a story check once its fade has ended.
class TMapObject : public TObject, public std::enable_shared_from_this<TMapObject> {
 public:
  TMapObject();
  ~TMapObject() override;
  TMapObject(const TMapObject&) = delete;
  TMapObject& operator=(const TMapObject&) = delete;

  int id = 0;
  /// The block's index among the file's objects: the drawing order, back to front.
  int Layer = 0;
  int NameN = 0;
  int DescrN = 0;
  String name;
  String Descr;
  int Price = 0;
  String IconUrl;
  TImagePtr Icon;
  TList<TMapDrawObj> DrawObjects;
  TList<TMapObject> HideObjects;
  TList<TMapObject> ShowObjects;
  /// The "Step" key; nothing reads it.
  int SpecialStep = 0;
  int isExistReversed = 0;
  String ToHideString;
  String ToShowString;
  float LastAlpha = 0;
  int BackGroundIndex = -1;
  /// When the end of the fade-in is reported; 0 when nothing is pending.
  int WaitForShowTime = 0;
  int WarScene = 0;

  /// The language's map object texts.
  static inline TTxtFilePtr TextFile;
  /// The map whose drawing ran last; a back link.
  static inline TMap* TheMap = nullptr;

  virtual String GetType() { return "MapObject"; }
  virtual void Draw(TMap& map);
  virtual void OnDraw() {}
  virtual void OnLoad(const TBlockFilePtr& /*block*/) {}
  virtual void LoadObjects(const TBlockFilePtr& block);
  virtual void LoadHideObjects();
  virtual void LoadShowObjects();
  virtual void LoadBGIndex(const TBlockFilePtr& block);
  virtual void Load(const TBlockFilePtr& block, int layer);
  virtual void Save(const TBlockFilePtr& block);
  virtual void SaveObjects(const TBlockFilePtr& block);
  virtual void OnSave(const TBlockFilePtr& /*block*/) {}
  virtual int isHiding();
  virtual int isShowing();
  virtual void Show();
  virtual void ShowReversed();
  virtual void ShowNow();
  virtual void Hide();
  virtual void HideNow();
  virtual void ResetShow();
  virtual void FinishHide();
  virtual void FinishShow();
  virtual void FinishBuilding();
  virtual void HideMyHidingObjects();
  virtual void Buy(TMap& map);
  virtual void OnBuy() {}
  virtual void OnLeave();
  virtual void CenterAtMe(TMap& map);
  virtual int isBuildNow();
  virtual void OnPrepare() {}
  virtual void Prepare();

  /// The draw object made for an upper-cased "Type" word; none for an unknown word.
  static TMapDrawObjPtr CreateDrawObject(const String& type);

 private:
  /// The objects of an id list, skipping pieces that are 0, no number or no object.
  static void ResolveIds(const String& ids, TList<TMapObject>& into);
};

using TMapObjectPtr = std::shared_ptr<TMapObject>;

/// Every object of the map object file, in file order, and those the editor adds; it owns
/// them for the run.
inline std::shared_ptr<TList<TMapObject>> MapObjectsList;
/// The bought object whose raid scene is waiting or playing.
inline TMapObjectPtr CurrWarObject;

/// The first object of `MapObjectsList` with that id; none when no object has it.
TMapObjectPtr FindMapObjectById(int id);

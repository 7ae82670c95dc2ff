#pragma once

#include <memory>

#include "framework/core/object.h"
#include "framework/formats/block_file.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

class TMap;
class TMapObject;

/// The base of every picture and decoration that a map object draws: a place in map
/// coordinates and an opacity that fades toward a target by 0.0025 a frame and stops exactly
/// on it. Showing, hiding, building and demolishing a map object come down to setting these
/// targets; the owner reads `Alpha` after each draw to notice the end of a fade. A draw
/// object moves only while its map is drawn.
class TMapDrawObj : public TObject {
 public:
  /// The map object that owns this one; a back link.
  TMapObject* MyObject = nullptr;
  String url;
  TImagePtr obj;
  int x = 0;
  float y = 0;
  float Alpha = 0;
  float dAlpha = 0;

  /// The map passed to the latest Draw, whose offset `Mx` places every draw object.
  static inline TMap* TempMap = nullptr;
  /// The fade step per frame.
  static constexpr float kFadeStep = 0.0025f;

  virtual int isOver() { return 0; }
  virtual int isHiding();
  virtual int isShowing();
  virtual void Draw(TMap& map, int flag);
  virtual void OnDraw() {}
  virtual void OnUpdate() {}
  virtual void UpdateEffect() {}
  virtual void Update();
  virtual void Load(const TBlockFilePtr& block);
  virtual void OnLoad(const TBlockFilePtr& /*block*/) {}
  virtual void Save(const TBlockFilePtr& block);
  virtual void OnSave(const TBlockFilePtr& /*block*/) {}
  /// The "Type" word of the draw object's block, which makes this class again when read.
  virtual String GetType() { return ""; }
  virtual void ResetShow();
  virtual void ResetShowReversed();
  virtual void Show();
  virtual void ShowReversed();
  virtual void ShowNow();
  virtual void Hide();
  virtual void HideNow();
  virtual int isBattleObject();
  virtual void FinishHide();
  virtual int GetCenterX() { return 0; }
  virtual void Prepare() {}

  /// The map's scroll offset of the latest draw; 0 before any.
  static float MapX();
};

using TMapDrawObjPtr = std::shared_ptr<TMapDrawObj>;

#pragma once

#include <memory>
#include <vector>

#include "app/scripts/properties.h"
#include "platform/core/list.h"

/// One object of a screen-description script: a picture, caption or button that shows an
/// image and a text and blends smoothly between its looks: the standard one, "OVER" under
/// the pointer, "CLICK" while pressed there, "UNACTIVE" while switched off. It places itself
/// from its script position or an alignment inside the object it is pinned to, and sizes
/// itself from its image or text. Every value a look lacks falls back on the standard look.
class TGuiObject : public TObject, public std::enable_shared_from_this<TGuiObject> {
 public:
  TPropertiesPtr standardProps;
  /// The look shown when no blend runs, and where a blend starts.
  TPropertiesPtr actProps;
  /// The look blended into or out of; none when no blend is under way.
  TPropertiesPtr docProps;
  std::vector<TPropertiesPtr> properties;
  TDimPtr dim = std::make_shared<TDim>();
  float per = 0;
  float dPer = 0;
  float stepPer = 0;
  float stepDelta = 1;
  float scaleX = 1;
  float scaleY = 1;
  String id;
  int visible = 1;
  int active = 1;
  float alpha = 1;
  /// The objects pinned to this one; links only, since two objects may pin to each other.
  std::vector<std::weak_ptr<TGuiObject>> objects;
  /// A back link: the object this one is pinned to.
  std::weak_ptr<TGuiObject> pinTo;
  int over = 0;
  int clicked = 0;
  int holded = 0;  // "held"
  int lastAction = 0;
  int wasRemembered = 0;
  float startCX = 0;
  float startCY = 0;

  /// Moves the drawing centre to its home plus (vx, vy)·(1 − t); the pointer test stays.
  void VectorMe(float vx, float vy, float t);
  void SetState(int newVisible, int newActive);
  void InitDim();
  void InitObject();
  void PinMeTo(const std::shared_ptr<TGuiObject>& target);
  TPropertiesPtr GetPropertiesByAction(int code) const;
  TPropertiesPtr GetPropertiesByActionString(const String&) const { return nullptr; }
  void update();
  void draw();
  float CountXStep(const TProperties& a, const TProperties& b) const;
  float CountYStep(const TProperties& a, const TProperties& b) const;

 private:
  void _InitPosByAlign();
  void _InitPosition();
  void _InitDimByImg();
  void _InitDimByTxt();
  void _updateOver();
  void _updatePer();

  // Drawing, image then text.
  void _drawObjectScale(const TProperties* p);
  void _drawObjectAlpha(const TProperties* p, float f);
  void _drawObjectRGB(const TProperties* p);
  void _drawNormalImages(const TProperties& a, const TProperties& b);
  void _drawOnlyProps(const TProperties& p);
  void _drawProperScale(const TProperties& a, const TProperties& b);
  void _drawProperRGB(const TProperties& a, const TProperties& b);
  void _drawProperAlpha(const TProperties& a, const TProperties& b);
  void _drawImageStep(const TProperties& a, const TProperties& b);
  void _drawImage();
  void _drawMyText(const String& text, float x, float y);
  void _drawTextScale(const TProperties& p);
  void _drawTextAlpha(const TProperties& p, float f);
  void _drawTextRGB(const TProperties& p);
  void _drawTextRGBOutline(const TProperties& p);
  void _drawTextFont(const TProperties& p);
  void _drawTextShadow(const TProperties& p, float f);
  void _drawNormalTexts(const TProperties& a, const TProperties& b);
  void _drawTextProps(const TProperties& p);
  void _drawTextPropsOutline(const TProperties& a, const TProperties* b);
  void _drawProperTextScale(const TProperties& a, const TProperties& b);
  void _drawProperTextRGB(const TProperties& a, const TProperties& b);
  void _drawProperTextAlpha(const TProperties& a, const TProperties& b);
  void _drawProperTextShadow(const TProperties& a, const TProperties& b);
  void _drawTextStep(const TProperties& a, const TProperties& b);
  void _drawText();
};

using TGuiObjectPtr = std::shared_ptr<TGuiObject>;

/*
 * Sizes and places one script object, then follows the pointer to choose its looks and advance the
 * blend between them. InitDim has to come before InitObject or PinMeTo, because alignment and the
 * drawing centre are worked out from the width and height. Each update first sets the looks and
 * the blend's goal, then moves the blend towards that goal; drawing reads the results.
 */
#include "app/scripts/gui_object.h"

#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "platform/core/math.h"
#include "platform/graphics/font.h"

// The home centre is stored on the first call only. With a home of 100, vx 40 and t 0.25 the
// centre is 100 + 40 - 10 = 130, and t = 1 brings it back to 100.
void TGuiObject::VectorMe(float vx, float vy, float t) {
  if (wasRemembered == 0) {
    startCX = dim->cx;
    startCY = dim->cy;
    wasRemembered = 1;
  }
  dim->cx = startCX + vx - vx * t;
  dim->cy = startCY + vy - vy * t;
}

void TGuiObject::SetState(int newVisible, int newActive) {
  visible = newVisible;
  active = newActive;
}

void TGuiObject::_InitDimByImg() {
  dim->w = ImgWidth(standardProps->img);
  dim->h = ImgHeight(standardProps->img);
}

void TGuiObject::_InitDimByTxt() {
  // Text is measured in the current font, so the look's own font must be set first.
  if (standardProps->font) SetImageFont(standardProps->font);
  dim->w = static_cast<float>(TextWidth(standardProps->txt));
  dim->h = static_cast<float>(TextHeight(standardProps->txt));
}

void TGuiObject::InitDim() {
  // The script position's width and height never size the object.
  if (dim->w != 0 || !standardProps) return;
  if (standardProps->img) {
    _InitDimByImg();
  } else if (!standardProps->txt.IsEmpty()) {
    _InitDimByTxt();
  }
}

// Codes 1 to 4 mean left middle, top centre, bottom centre and right middle of the target. For a
// target at x 100 of width 200 and an object of width 50, code 2 gives x = 175 and code 4 gives x
// = 250. The target must already be sized and placed; without one the position stays as it was.
void TGuiObject::_InitPosByAlign() {
  const auto target = pinTo.lock();
  if (!target) return;
  const TDim& t = *target->dim;
  const float ox = OffsetX(*standardProps);
  const float oy = OffsetY(*standardProps);
  switch (standardProps->dimAlign) {
    case 1:
      dim->x = t.x + ox;
      dim->y = t.y + t.h / 2 - dim->h / 2 + oy;
      break;
    case 2:
      dim->x = t.x + t.w / 2 - dim->w / 2 + ox;
      dim->y = t.y + oy;
      break;
    case 3:
      dim->x = t.x + t.w / 2 - dim->w / 2 + ox;
      dim->y = t.y + t.h - dim->h + oy;
      break;
    case 4:
      dim->x = t.x + t.w - dim->w + ox;
      dim->y = t.y + t.h / 2 - dim->h / 2 + oy;
      break;
    default:
      break;
  }
}

void TGuiObject::_InitPosition() {
  if (!standardProps) return;
  if (standardProps->dimAlign != 0) {
    _InitPosByAlign();
    return;
  }
  dim->x = standardProps->dim->x + OffsetX(*standardProps);
  dim->y = standardProps->dim->y + OffsetY(*standardProps);
  if (const auto target = pinTo.lock(); target && target->standardProps) {
    // The target's script position, not its computed one.
    dim->x += target->standardProps->dim->x + OffsetX(*target->standardProps);
    dim->y += target->standardProps->dim->y + OffsetY(*target->standardProps);
  }
}

void TGuiObject::InitObject() {
  _InitPosition();
  dim->cx = dim->x + dim->w / 2;
  dim->cy = dim->y + dim->h / 2;
}

// Places the object again at once, from the target's values at this moment; later moves of the
// target are not followed.
void TGuiObject::PinMeTo(const std::shared_ptr<TGuiObject>& target) {
  // Both links are weak, so even an object pinned to itself holds nothing.
  if (!target) return;
  pinTo = target;
  target->objects.push_back(weak_from_this());
  InitObject();
}

TPropertiesPtr TGuiObject::GetPropertiesByAction(int code) const {
  for (const auto& look : properties) {
    if (look && look->action == code) return look;
  }
  return nullptr;
}

void TGuiObject::_updateOver() {
  if (active == 0) {
    over = clicked = holded = 0;
    actProps = GetPropertiesByAction(3);
    return;
  }
  // Kept before the flags are cleared, since a click is the single update in which a hold ends.
  const int wasHolded = holded;
  clicked = over = holded = 0;
  if (mouse && mouse->inDim(*dim) != 0) {
    over = 1;
    if (docProps) lastAction = docProps->action;
    if (mouse->leftPressed != 0 || mouse->leftHolded != 0) {
      docProps = GetPropertiesByAction(2);
      holded = 1;
    } else {
      docProps = GetPropertiesByAction(1);
    }
    // A change of look, such as from 1 (over) to 2 (pressed), restarts the blend from zero;
    // staying on the same look lets it run on.
    if (docProps && docProps->action != lastAction) per = 0;
    dPer = 1;
  } else {
    // docProps is kept here so that the look can blend back out.
    dPer = 0;
    actProps = standardProps;
  }
  if (wasHolded == 1 && holded == 0) clicked = 1;
}

void TGuiObject::_updatePer() {
  StepTowards(per, dPer, stepDelta);
  // The sine eases the blend: per 0.5 gives about 0.71, quick at first and slow near the end.
  stepPer = Sin(90 * per);
  if (dPer == 0 && per == 0) docProps = nullptr;
}

void TGuiObject::update() {
  _updateOver();
  _updatePer();
}

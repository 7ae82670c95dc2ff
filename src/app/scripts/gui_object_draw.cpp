/*
 * Draws one object, the image first and the text over it, from a single look or from a blend of
 * two. When actProps and docProps are both set, a second look with its own image is faded in over
 * the first, and one with its own text or font is cross-faded; otherwise the first look's content
 * is moved, scaled and tinted towards the second by stepPer. Scale, colour, alpha and font live in
 * the shared drawing state, so the order of the setters before each draw call matters. The helpers
 * use the standard look without a check and rely on draw to have made sure of it.
 */
#include "app/scripts/gui_object.h"
#include "app/scripts/property_steps.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/font.h"

// Every look value falls back on the standard look's; a value that neither has leaves the
// drawing state as it is. Text values of a look whose object has no standard text fall back
// on nothing, and then follow the one-look rules (scale and colour unchanged, alpha 1).

namespace {

float TextOffsetX(const TProperties& p) {
  return p.textAddDim ? p.textAddDim->x : 0;
}

float TextOffsetY(const TProperties& p) {
  return p.textAddDim ? p.textAddDim->y : 0;
}

// A colour of two looks blended by `t`; only one look's colour, else the standard's, as it is.
void BlendColour(const TRGBPtr& a, const TRGBPtr& b, const TRGBPtr& standard, float t) {
  if (a && b) {
    SetColorRgb(*GetRGBStep(*a, *b, t, nullptr));
    return;
  }
  // A colour held by one look only is not ramped: it applies in full for the whole blend.
  const TRGBPtr& c = a ? a : b ? b : standard;
  if (c) SetColorRgb(*c);
}

// The same for an alpha, times the object's own.
void BlendAlpha(const TAlphaPtr& a, const TAlphaPtr& b, const TAlphaPtr& standard, float t,
                float objectAlpha) {
  if (a && b) {
    SetAlpha(GetFloatStep(a->a, b->a, t) * objectAlpha);
    return;
  }
  const TAlphaPtr& v = a ? a : b ? b : standard;
  // Unlike colour, alpha is set even when no look has one, so that the object's own alpha still
  // counts: 1 * 0.5 gives 0.5.
  SetAlpha((v ? v->a : 1) * objectAlpha);
}

}  // namespace

// Gives only the shift away from the first look, to be added to a base position: offsets 4 and 10
// at stepPer 0.5 give 3.
float TGuiObject::CountXStep(const TProperties& a, const TProperties& b) const {
  return (OffsetX(b) - OffsetX(a)) * stepPer;
}

float TGuiObject::CountYStep(const TProperties& a, const TProperties& b) const {
  return (OffsetY(b) - OffsetY(a)) * stepPer;
}

void TGuiObject::_drawObjectScale(const TProperties* p) {
  const TProperties& look = p ? *p : *standardProps;
  const TScalePtr& s = look.scale ? look.scale : standardProps->scale;
  // With no scale in either look SetScale is not called, so scaleX and scaleY have no effect then.
  if (s) SetScale(s->sx * scaleX, s->sy * scaleY);
}

void TGuiObject::_drawObjectAlpha(const TProperties* p, float f) {
  const TProperties& look = p ? *p : *standardProps;
  const TAlphaPtr& a = look.alpha ? look.alpha : standardProps->alpha;
  // The three factors multiply: a fade of 0.5, a look alpha of 0.8 and an object alpha of 0.5 give
  // 0.2.
  SetAlpha(f * (a ? a->a : 1) * alpha);
}

void TGuiObject::_drawObjectRGB(const TProperties* p) {
  const TProperties& look = p ? *p : *standardProps;
  const TRGBPtr& c = look.rgb ? look.rgb : standardProps->rgb;
  if (c) SetColorRgb(*c);
}

// The first image keeps its full alpha while the second fades in on top. Fading both would let the
// background show through halfway: two opaque pictures at 0.5 each cover only 75 percent.
void TGuiObject::_drawNormalImages(const TProperties& a, const TProperties& b) {
  SetBlend(Blend::Alpha);
  // A look without an image (a text-only one) is skipped; the other is still drawn.
  if (a.img) {
    _drawObjectScale(&a);
    _drawObjectAlpha(&a, 1);
    _drawObjectRGB(&a);
    DrawImg(a.img, dim->cx, dim->cy);
  }
  if (b.img) {
    _drawObjectScale(&b);
    _drawObjectAlpha(&b, stepPer);
    _drawObjectRGB(&b);
    DrawImg(b.img, dim->cx, dim->cy);
  }
}

void TGuiObject::_drawOnlyProps(const TProperties& p) {
  _drawObjectScale(&p);
  _drawObjectAlpha(&p, 1);
  _drawObjectRGB(&p);
  if (p.img) DrawImg(p.img, dim->cx + OffsetX(p), dim->cy + OffsetY(p));
}

void TGuiObject::_drawProperScale(const TProperties& a, const TProperties& b) {
  if (a.scale && b.scale) {
    SetScaleByPer(*a.scale, *b.scale, stepPer);
  } else {
    const TScalePtr& s = a.scale ? a.scale : b.scale ? b.scale : standardProps->scale;
    if (s) SetScale(s->sx * scaleX, s->sy * scaleY);
  }
}

void TGuiObject::_drawProperRGB(const TProperties& a, const TProperties& b) {
  BlendColour(a.rgb, b.rgb, standardProps->rgb, stepPer);
}

void TGuiObject::_drawProperAlpha(const TProperties& a, const TProperties& b) {
  BlendAlpha(a.alpha, b.alpha, standardProps->alpha, stepPer, alpha);
}

// The second look has no image here, so the first look's picture is drawn throughout and only its
// values move. The caller has checked that a.img is set.
void TGuiObject::_drawImageStep(const TProperties& a, const TProperties& b) {
  _drawProperScale(a, b);
  _drawProperRGB(a, b);
  _drawProperAlpha(a, b);
  DrawImg(a.img, dim->cx + CountXStep(a, b), dim->cy + CountYStep(a, b));
}

void TGuiObject::_drawImage() {
  if (actProps && docProps) {
    // The second look's image decides: with one, the pictures are layered; without one, the first
    // picture is altered step by step. If neither look has an image, nothing is drawn.
    if (docProps->img) {
      _drawNormalImages(*actProps, *docProps);
    } else if (actProps->img) {
      _drawImageStep(*actProps, *docProps);
    }
    return;
  }
  // actProps is null before the first update, and also when an inactive object has no look for
  // code 3.
  if (!actProps) actProps = standardProps;
  _drawOnlyProps(*actProps);
}

// Centres the text on (x, y). The size is measured in the current font, so the font has to be set
// before this call.
void TGuiObject::_drawMyText(const String& text, float x, float y) {
  DrawText(text, x - static_cast<float>(TextWidth(text) / 2),
           y - static_cast<float>(TextHeight(text) / 2));
}

void TGuiObject::_drawTextScale(const TProperties& p) {
  const TScalePtr& s = p.tScale ? p.tScale : standardProps->tScale;
  // If no look has a text scale, the text is drawn at whatever scale the image drawing left
  // behind.
  if (s) SetScale(s->sx * scaleX, s->sy * scaleY);
}

void TGuiObject::_drawTextAlpha(const TProperties& p, float f) {
  const TAlphaPtr& a = p.tAlpha ? p.tAlpha : standardProps->tAlpha;
  SetAlpha(f * (a ? a->a : 1) * alpha);
}

void TGuiObject::_drawTextRGB(const TProperties& p) {
  const TRGBPtr& c = p.tRgb ? p.tRgb : standardProps->tRgb;
  if (c) SetColorRgb(*c);
}

void TGuiObject::_drawTextRGBOutline(const TProperties& p) {
  const TRGBPtr& c = p.outRgb ? p.outRgb : standardProps->outRgb;
  if (c) SetColorRgb(*c);
}

void TGuiObject::_drawTextFont(const TProperties& p) {
  const TImageFontPtr& f = p.font ? p.font : standardProps->font;
  if (f) SetImageFont(f);
}

// Only the look's own shadow counts, with no fallback on the standard one. The call leaves black
// and the shadow's alpha in the drawing state, so the text's alpha and colour have to be set after
// it.
void TGuiObject::_drawTextShadow(const TProperties& p, float f) {
  if (!p.tShadow) return;
  SetColor(0, 0, 0);
  SetAlpha(f * p.tShadow->a * alpha);
  _drawMyText(p.txt, dim->cx + OffsetX(p) + TextOffsetX(p) + p.tShadow->x,
              dim->cy + OffsetY(p) + TextOffsetY(p) + p.tShadow->y);
}

void TGuiObject::_drawNormalTexts(const TProperties& a, const TProperties& b) {
  SetBlend(Blend::Alpha);
  // `look` supplies the style and `shown` the words and their place; they differ when the second
  // look brings only a font.
  const auto drawLook = [&](const TProperties& look, const TProperties& shown, float f) {
    _drawTextScale(look);
    _drawTextFont(look);
    _drawTextShadow(look, f);
    _drawTextAlpha(look, f);
    _drawTextRGB(look);
    _drawTextFont(look);
    _drawMyText(shown.txt, dim->cx + OffsetX(shown) + TextOffsetX(shown),
                dim->cy + OffsetY(shown) + TextOffsetY(shown));
  };
  // The texts cross-fade: at stepPer 0.7 the old one has a factor of 0.3 and the new one 0.7.
  if (!a.txt.IsEmpty()) drawLook(a, a, 1 - stepPer);
  // A second look without words shows the first look's words in its own style.
  if (!b.txt.IsEmpty() || !a.txt.IsEmpty()) drawLook(b, b.txt.IsEmpty() ? a : b, stepPer);
}

void TGuiObject::_drawTextProps(const TProperties& p) {
  if (p.txt.IsEmpty()) return;
  _drawTextScale(p);
  _drawTextFont(p);
  _drawTextShadow(p, 1);
  _drawTextAlpha(p, 1);
  _drawTextRGB(p);
  _drawTextFont(p);
  _drawMyText(p.txt, dim->cx + OffsetX(p) + TextOffsetX(p), dim->cy + OffsetY(p) + TextOffsetY(p));
}

// Has to run before the text itself, which then covers the middle of the copies. A second look, if
// given, shifts the outline by the same step as the text so that the two stay together.
void TGuiObject::_drawTextPropsOutline(const TProperties& a, const TProperties* b) {
  if (!a.outRgb || a.txt.IsEmpty()) return;
  _drawTextScale(a);
  _drawTextAlpha(a, 1);
  _drawTextRGBOutline(a);
  _drawTextFont(a);
  float x = dim->cx + OffsetX(a) + TextOffsetX(a);
  float y = dim->cy + OffsetY(a) + TextOffsetY(a);
  if (b) {
    x += CountXStep(a, *b);
    y += CountYStep(a, *b);
  }
  // Four copies, one unit away on each diagonal: for a text at (100, 50) they lie at (99, 49),
  // (101, 49), (99, 51) and (101, 51).
  for (const auto& [dx, dy] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}}) {
    _drawMyText(a.txt, x + dx, y + dy);
  }
}

void TGuiObject::_drawProperTextScale(const TProperties& a, const TProperties& b) {
  if (a.tScale && b.tScale) {
    SetScaleByPer(*a.tScale, *b.tScale, stepPer);
  } else if (a.tScale || b.tScale) {
    _drawTextScale(a.tScale ? a : b);
  } else if (standardProps->tScale) {
    SetScale(standardProps->tScale->sx * scaleX, standardProps->tScale->sy * scaleY);
  }
}

void TGuiObject::_drawProperTextRGB(const TProperties& a, const TProperties& b) {
  BlendColour(a.tRgb, b.tRgb, standardProps->tRgb, stepPer);
}

void TGuiObject::_drawProperTextAlpha(const TProperties& a, const TProperties& b) {
  BlendAlpha(a.tAlpha, b.tAlpha, standardProps->tAlpha, stepPer, alpha);
}

void TGuiObject::_drawProperTextShadow(const TProperties& a, const TProperties& b) {
  if (a.tAlpha && b.tAlpha) {
    _drawTextShadow(a, GetFloatStep(a.tAlpha->a, b.tAlpha->a, stepPer) * alpha);
  } else if (a.tAlpha) {
    _drawTextShadow(a, 1);
  } else if (!b.tAlpha && standardProps->tShadow) {
    _drawTextShadow(*standardProps, (standardProps->tAlpha ? standardProps->tAlpha->a : 1) * alpha);
  }
}

void TGuiObject::_drawTextStep(const TProperties& a, const TProperties& b) {
  // The outline sets its own scale, alpha and colour, so the blended values must come after it.
  _drawTextPropsOutline(a, &b);
  _drawProperTextScale(a, b);
  _drawTextFont(a);
  _drawProperTextShadow(a, b);
  _drawProperTextRGB(a, b);
  _drawProperTextAlpha(a, b);
  _drawTextFont(a);
  // The base offset plus the step ends on the second look's offset: from 2 to 10, stepPer 0.25
  // gives 4 and stepPer 1 gives 10.
  _drawMyText(a.txt, dim->cx + OffsetX(a) + TextOffsetX(a) + CountXStep(a, b),
              dim->cy + OffsetY(a) + TextOffsetY(a) + CountYStep(a, b));
}

void TGuiObject::_drawText() {
  if (actProps && docProps) {
    // A font alone is enough for a cross-fade, since the step path draws in the first look's font
    // throughout.
    if (!docProps->txt.IsEmpty() || docProps->font) {
      _drawNormalTexts(*actProps, *docProps);
    } else if (!actProps->txt.IsEmpty()) {
      _drawTextStep(*actProps, *docProps);
    }
    return;
  }
  _drawTextPropsOutline(*actProps, nullptr);
  _drawTextProps(*actProps);
}

void TGuiObject::draw() {
  // Returning here also protects the helpers below, which dereference standardProps.
  if (visible == 0 || !standardProps) return;
  SetRotation(0);
  SetBlend(Blend::Alpha);
  _drawImage();
  // Clears the image's tint so that a text without a colour of its own does not take it on; the
  // scale is not reset.
  SetColor(255, 255, 255);
  if (!actProps) actProps = standardProps;
  _drawText();
}

/*
 * Runs one particle from its start delay to its end, driven by the clock value that each draw
 * passes in. A draw first updates the particle: the time becomes per, a progress from 0 to 1, and
 * each channel step blends its start and end value by it, eased or not. Once per reaches 1 the
 * particle gives up its slot, and a chained sub-particle takes it over through the package. Reset
 * has to mark a particle as in use, or draw skips it.
 */
#include "effects/particles/particle.h"

#include "app/system/app_clock.h"
#include "effects/particles/particle_package.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

std::vector<TImgPtr> TParticle::standardImg;
// A scratch value shared by all particles: each step sets it again before reading it, so nothing
// carries over from one channel to the next.
float TParticle::p = 0;

namespace {

/// Draws an image as TImg::draw does, with the particle's scale already set: a whole image
/// that is loaded goes straight to the picture under its drawing scale, which leaves the
/// scale as it was; a region, or an image not yet tried, takes the image's own path.
void DrawOwnImg(TImg& img, float atX, float atY) {
  if (img.IsRegion() || !img.image) {
    img.draw(atX, atY);
    return;
  }
  if (img.drawScale == 1) {
    DrawImage(img.image, atX, atY, 0);
    return;
  }
  // The image's own scale multiplies the particle's, so a particle scale of 0.5 and a drawScale of
  // 2 draw at 1.
  float scaleX = 0, scaleY = 0;
  GetScale(scaleX, scaleY);
  SetScale(scaleX * img.drawScale, scaleY * img.drawScale);
  DrawImage(img.image, atX, atY, 0);
  SetScale(scaleX, scaleY);
}

}  // namespace

// The sine runs over a quarter turn, so 0 and 1 map to themselves while 0.5 gives Sin(45), about
// 0.71. easedFor_ begins at -1 so that a first progress of 0 is worked out too.
float TParticle::Eased(int flag, float progress) {
  if (!flag) return progress;
  if (progress != easedFor_) {
    easedFor_ = progress;
    eased_ = Sin(90.0f * progress);
  }
  return eased_;
}

int TParticle::Free() {
  image.reset();
  img.reset();
  if (subPart) {
    subPart->Free();
    subPart.reset();
  }
  package = nullptr;
  return 0;
}

// Shifts both ends by the same share of the lifetime and leaves its length alone. With a life of
// 1000, a fraction of -0.5 moves the course 500 ms earlier, so the particle is halfway through at
// its old start time.
int TParticle::MoveInTime(float fraction) {
  startTime = Int(static_cast<float>(startTime) + fraction * static_cast<float>(lifeTime));
  endTime = Int(static_cast<float>(endTime) + fraction * static_cast<float>(lifeTime));
  return 0;
}

int TParticle::_updatePer(int now) {
  // A life of 0 (or less) is over at once; it must never reach the division.
  if (lifeTime <= 0 || now > endTime) {
    per = 1;
  } else if (now >= startTime) {
    // With a start of 2000 and a life of 800, a clock of 2200 gives 0.25. Dividing as whole
    // numbers would give 0 until the very end.
    per = static_cast<float>(now - startTime) / static_cast<float>(lifeTime);
  }
  return 0;
}

int TParticle::_updateAlpha() {
  p = Eased(isAlphaSin, per);
  // With a1 at 0 and a2 at 1, p of 0.125 gives 0.5 on the way up and 0.875 gives 0.5 on the way
  // down. The quarters are measured on the eased progress when isAlphaSin is set, so the rise then
  // takes less time than the fall.
  if (!isAlphaBack) {
    alpha = a1 + (a2 - a1) * p;
  } else if (p < 0.25f) {
    alpha = a1 + (a2 - a1) * p / 0.25f;
  } else if (p < 0.75f) {
    alpha = a2;
  } else {
    alpha = a1 + (a2 - a1) * (1 - (p - 0.75f) / 0.25f);
  }
  return 0;
}

int TParticle::_updateScale() {
  p = Eased(isScaleXSin, per);
  sx = sx1 + (sx2 - sx1) * p;
  p = Eased(isScaleYSin, per);
  sy = sy1 + (sy2 - sy1) * p;
  return 0;
}

int TParticle::_updateRotation() {
  p = Eased(isRotationSin, per);
  rotation = rot1 + (rot2 - rot1) * p;
  return 0;
}

int TParticle::_updateColor() {
  p = Eased(isColorSin, per);
  r = Int(r1 + (r2 - r1) * p);
  g = Int(g1 + (g2 - g1) * p);
  b = Int(b1 + (b2 - b1) * p);
  return 0;
}

int TParticle::_updatePosition() {
  p = Eased(isRouteSin, per);
  if (isUsingBothPoints == 1) {
    const double t = p, u = 1.0 - t;
    x = static_cast<float>(x1 * u * u * u + 3.0 * mx1 * u * u * t + 3.0 * mx2 * u * t * t +
                           x2 * t * t * t);
    y = static_cast<float>(y1 * u * u * u + 3.0 * my1 * u * u * t + 3.0 * my2 * u * t * t +
                           y2 * t * t * t);
  } else if (isUsingBothPoints == -1) {
    x = x1 + (x2 - x1) * p;
    y = y1 + (y2 - y1) * p;
  } else {
    // The control point pulls the curve without lying on it: from x1 = 0 over mx1 = 100 back to x2
    // = 0, p of 0.5 gives 0 + 100 - 50 = 50.
    x = x1 + 2 * p * (mx1 - x1) + p * p * (x1 - 2 * mx1 + x2);
    y = y1 + 2 * p * (my1 - y1) + p * p * (y1 - 2 * my1 + y2);
  }
  return 0;
}

int TParticle::_updateDistance() {
  p = Eased(isDistWidthSin, per);
  width = w1 + (w2 - w1) * p;
  p = Eased(isDistHeightSin, per);
  height = h1 + (h2 - h1) * p;
  return 0;
}

int TParticle::_updateRotPosRotation() {
  p = Eased(isRouteRotRotationXSin, per);
  posRotX = posRotX1 + (posRotX2 - posRotX1) * p;
  p = Eased(isRouteRotRotationYSin, per);
  posRotY = posRotY1 + (posRotY2 - posRotY1) * p;
  return 0;
}

// Distances and angles are refreshed first because x and y are built from their current values.
int TParticle::_updateRotationPosition() {
  _updateDistance();
  _updateRotPosRotation();
  x = ox + Cos(posRotX) * width;
  y = oy + Sin(posRotY) * height;
  return 0;
}

int TParticle::update() {
  return update(AppMilliSecs());
}

int TParticle::update(int now) {
  // A waiting particle is hidden but stays in use, so its slot is not given away during the delay.
  if (now < startTime) {
    visible = 0;
    return 0;
  }
  visible = 1;
  _updatePer(now);
  _updateAlpha();
  _updateScale();
  _updateRotation();
  _updateColor();
  if (PositioningType == 0) {
    _updatePosition();
  } else if (PositioningType == 1) {
    _updateRotationPosition();
  }
  // Comes last so that the channels already hold their end values for the final picture.
  if (per == 1) destroy(now);
  return 0;
}

int TParticle::destroy(int now) {
  // Must be cleared before the handover, since PutSubParticle refuses a slot whose particle is
  // still in use.
  isOnUse = 0;
  if (subPart && package) {
    std::unique_ptr<TParticle> sub = std::move(subPart);
    sub->package = package;
    // Turns the stored delay into a clock time. It counts from the draw that noticed the end, not
    // from endTime: with a delay of 200, an end at 1000 noticed at 1016 starts the sub-particle at
    // 1216.
    sub->startTime = now + sub->startTime;
    sub->endTime = sub->startTime + sub->lifeTime;
    sub->Reset();
    // This particle leaves its slot here, in the middle of its own draw; the package keeps
    // it alive until the draw is over.
    package->PutSubParticle(std::move(sub), myPackageIndex);
  }
  return 0;
}

int TParticle::draw(float packageAlpha, float offsetX, float offsetY, int /*printFlag*/) {
  return draw(AppMilliSecs(), packageAlpha, offsetX, offsetY);
}

int TParticle::draw(int now, float packageAlpha, float offsetX, float offsetY) {
  if (!isOnUse) return 0;
  update(now);
  if (!visible) return 0;
  SetPictureState(sx, sy, alpha * packageAlpha, rotation, blend, r, g, b);
  const float atX = offsetX + x, atY = offsetY + y;
  if (image) {
    DrawImage(image, atX, atY, 0);
  } else if (img) {
    DrawOwnImg(*img, atX, atY);
  } else if (n >= 0 && n < static_cast<int>(standardImg.size())) {
    // An index that the image list does not hold draws nothing; the particle still runs.
    if (standardImg[n]) DrawOwnImg(*standardImg[n], atX, atY);
  }
  return 1;
}

// Leaves the images, subPart, package, blend, PositioningType and myPackageIndex as they were, and
// per too, which Reset sets back to 0.
int TParticle::Clear() {
  startTime = lifeTime = endTime = 0;
  isAlphaBack = 0;
  rot1 = rot2 = 0;
  x1 = y1 = x2 = y2 = 0;
  mx1 = my1 = mx2 = my2 = 0;
  sx1 = sy1 = sx2 = sy2 = 0;
  a1 = a2 = 0;
  r1 = g1 = b1 = r2 = g2 = b2 = 0;
  posRotX1 = posRotX2 = posRotY1 = posRotY2 = 0;
  w1 = w2 = h1 = h2 = 0;
  ox = oy = 0;
  width = height = 0;
  posRotX = posRotY = 0;
  x = y = 0;
  n = 0;
  sx = sy = 0;
  r = g = b = 0;
  rotation = 0;
  alpha = 0;
  visible = 0;
  isUsingBothPoints = 0;
  isAlphaSin = isScaleXSin = isScaleYSin = isRotationSin = isRouteSin = isColorSin = 0;
  isRouteRotationSin = isDistWidthSin = isDistHeightSin = 0;
  isRouteRotRotationXSin = isRouteRotRotationYSin = 0;
  isOnUse = 0;
  return 0;
}

int TParticle::Reset() {
  isOnUse = 1;
  per = 0;
  return 0;
}

// The setters here only switch easing on; Clear switches it off.
int TParticle::SetAlphaAndScaleSin() {
  SetAlphaSin();
  return SetScaleSin();
}
int TParticle::SetAlphaScaleAndRotationSin() {
  SetAlphaAndScaleSin();
  return SetRotationSin();
}
int TParticle::SetAlphaSin() {
  isAlphaSin = 1;
  return 0;
}
int TParticle::SetScaleXSin() {
  isScaleXSin = 1;
  return 0;
}
int TParticle::SetScaleYSin() {
  isScaleYSin = 1;
  return 0;
}
int TParticle::SetScaleSin() {
  SetScaleXSin();
  return SetScaleYSin();
}
int TParticle::SetRotationSin() {
  isRotationSin = 1;
  return 0;
}
int TParticle::SetRouteSin() {
  isRouteSin = 1;
  return 0;
}
int TParticle::SetColorSin() {
  isColorSin = 1;
  return 0;
}
int TParticle::SetRouteRotationSin() {
  isRouteRotationSin = 1;
  return 0;
}
int TParticle::SetDistWidthSin() {
  isDistWidthSin = 1;
  return 0;
}
int TParticle::SetDistHeightSin() {
  isDistHeightSin = 1;
  return 0;
}
int TParticle::SetRouteRotRotationXSin() {
  isRouteRotRotationXSin = 1;
  return 0;
}
int TParticle::SetRouteRotRotationYSin() {
  isRouteRotRotationYSin = 1;
  return 0;
}

#pragma once

#include <memory>
#include <vector>

#include "framework/images/img.h"
#include "platform/graphics/image.h"

class TParticlePackage;

/// One particle: its whole course is fixed when it is emitted (start and end values of
/// alpha, scale, rotation and colour, a route or an orbit, a start delay and a lifetime in
/// milliseconds of the application clock, and easing flags per channel), and each draw of
/// its package advances it to the value that the clock gives. When its life ends it frees its
/// slot, or hands the slot to its chained sub-particle, which then waits out its own delay.
/// Flags are ints used as booleans, as the emitters pass them.
class TParticle {
 public:
  int myPackageIndex = 0;
  /// The start on the application clock; for a pending sub-particle, its delay from its
  /// parent's end.
  int startTime = 0;
  int lifeTime = 0;
  int endTime = 0;
  float a1 = 0, a2 = 0;
  float sx1 = 0, sx2 = 0;
  float sy1 = 0, sy2 = 0;
  float x1 = 0, y1 = 0;
  float x2 = 0, y2 = 0;
  float mx1 = 0, my1 = 0;
  float mx2 = 0, my2 = 0;
  float rot1 = 0, rot2 = 0;
  float r1 = 0, g1 = 0, b1 = 0;
  float r2 = 0, g2 = 0, b2 = 0;
  float w1 = 0, w2 = 0;
  float h1 = 0, h2 = 0;
  float posRotX1 = 0, posRotX2 = 0;
  float posRotY1 = 0, posRotY2 = 0;
  float posRotX = 0, posRotY = 0;
  float width = 0, height = 0;
  float ox = 0, oy = 0;
  float alpha = 0;
  float rotation = 0;
  int r = 0, g = 0, b = 0;
  float sx = 0, sy = 0;
  /// A picture of the particle's own, drawn in preference to all others.
  TImagePtr image;
  /// An image of the particle's own, drawn when `image` is empty.
  TImgPtr img;
  /// The standard particle image drawn when the particle has no image of its own.
  int n = 0;
  float x = 0, y = 0;
  /// 3 alpha, 4 light (additive); it also picks the pool.
  int blend = 0;
  int visible = 0;
  /// The particle that takes over the slot when this one ends.
  std::unique_ptr<TParticle> subPart;
  /// The package the particle belongs to; it does not own it.
  TParticlePackage* package = nullptr;
  float per = 0;
  /// 0 route, 1 orbit; any other value leaves the position alone.
  int PositioningType = 0;
  /// -1 straight line, 1 cubic, anything else quadratic.
  int isUsingBothPoints = 0;
  int isAlphaSin = 0;
  int isScaleXSin = 0;
  int isScaleYSin = 0;
  int isRotationSin = 0;
  int isRouteSin = 0;
  int isColorSin = 0;
  int isRouteRotationSin = 0;
  int isDistWidthSin = 0;
  int isDistHeightSin = 0;
  int isRouteRotRotationXSin = 0;
  int isRouteRotRotationYSin = 0;
  int isOnUse = 0;
  /// Alpha rises to `a2` over the first quarter, holds, and falls back to `a1` over the last.
  int isAlphaBack = 0;

  /// The standard particle images, by index; filled by LoadParticleImages.
  static std::vector<TImgPtr> standardImg;
  /// The eased progress of the channel being updated.
  static float p;

  int Free();
  int MoveInTime(float fraction);
  /// Advances the particle and draws it; 1 when it was drawn.
  int draw(float packageAlpha, float offsetX, float offsetY, int printFlag);
  int draw(int now, float packageAlpha, float offsetX, float offsetY);
  int _updatePer(int now);
  int _updateAlpha();
  int _updateScale();
  int _updateRotation();
  int _updateColor();
  int _updatePosition();
  int _updateDistance();
  int _updateRotPosRotation();
  int _updateRotationPosition();
  int update();
  int update(int now);
  int destroy(int now);
  int Clear();
  int Reset();
  int SetAlphaAndScaleSin();
  int SetAlphaScaleAndRotationSin();
  int SetAlphaSin();
  int SetScaleXSin();
  int SetScaleYSin();
  int SetScaleSin();
  int SetRotationSin();
  int SetRouteSin();
  int SetColorSin();
  int SetRouteRotationSin();
  int SetDistWidthSin();
  int SetDistHeightSin();
  int SetRouteRotRotationXSin();
  int SetRouteRotRotationYSin();

 private:
  /// The progress as a property with the flag set (or not) follows it; the eased value is
  /// worked out once for each progress, however many properties share it.
  float Eased(int flag, float progress);
  float easedFor_ = -1;
  float eased_ = 0;
};

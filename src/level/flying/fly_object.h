#pragma once

#include <functional>
#include <memory>

#include "platform/core/list.h"

/// The second control's x that marks a path with one control point.
inline constexpr float kNoSecondControl = -9999999;

/// A flight: a picture that travels once over the level screen along a quadratic or cubic
/// curve in a set time, waiting first until its start time, and then does its kind's one thing
/// on arrival. It reaches its end point in one frame, is drawn there, and ends in the next
/// frame's update, which still draws it once after the arrival. A kept flight (`DontDestroy`)
/// never ends: it stays listed at its end point until the list is emptied.
class TFlyObject : public std::enable_shared_from_this<TFlyObject> {
 public:
  virtual ~TFlyObject() = default;

  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
  float x = 0, y = 0;
  float Per = 0;
  int FlyTime = 0;
  bool WasEnd = false;
  bool isDouble = false;
  bool isSin = true;
  /// With `isSin`, the easing that starts slow and arrives fast.
  bool isReversedSin = false;
  std::function<void()> AtEndFunc;
  int StartTime = 0;
  bool DontDestroy = false;

  virtual void OnDrawFirst() {}
  virtual void OnDraw() {}
  virtual void OnUpdate() {}
  /// The arrival action of the kind.
  virtual void OnDestroy() {}
  virtual bool OncheckDestroy();
  virtual void UpdatePer();
  virtual void UpdatePosition();
  /// Puts the flight at the share `t` of its curve, 0 at the start and 1 at the end.
  void PlaceOnCurve(float t);
  virtual void UpdateObject() {}
  virtual void Update();
  /// One frame: the update, then the kind's drawing.
  virtual void Draw();
  virtual void Destroy();
  virtual void SetTrack(float sx, float sy, float ex, float ey, float c1x, float c1y, float c2x,
                        float c2y);
  virtual void SetPosition(float px, float py);
  virtual void SetLifeTime(int ms);
  virtual void SetFunc(std::function<void()> function);
  virtual void RunAtEndFunction();
  /// Lets go of the board objects that point back at the flight, without arriving; for the
  /// list being emptied outright.
  virtual void Detach() {}
};

/// A flight with alpha, scale and rotation eased between a start and an end value.
class TAdvFlyObject : public TFlyObject {
 public:
  float StartA = 1, EndA = 1;
  float StartRot = 0, EndRot = 0;
  float StartS = 1, EndS = 1;
  float CurrA = 1, CurrS = 1, CurrRot = 0;

  void UpdateObject() override;
  /// Sets white, alpha blending and the flight's current alpha, scale and rotation.
  void ApplyLook() const;
  virtual void SetProperties(float startA, float endA, float startRot, float endRot, float startS,
                             float endS);
};

/// The live flights in creation order.
inline TList<TFlyObject> FlyObjectsList;
/// The listed kept flights that have reached their end, recounted every drawn frame.
inline int FinishedKeptFlyCount = 0;

/// Appends a new flight to the list.
void AddFlyObject(const std::shared_ptr<TFlyObject>& flight);
/// Recounts the arrived kept flights; nothing moves.
void DrawFlyObjectsFirst();
/// Advances and draws every flight, also those appended during the walk.
void DrawFlyObjects();
/// Ends every flight that is not kept, each with its arrival action.
void DestroyFlyObjects();
/// Empties the list without any arrival action, letting go of the board objects first.
void ClearFlyObjects();

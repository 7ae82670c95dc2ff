#pragma once

#include <memory>

#include "framework/values/dim.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One patch of fog: it fades in slowly, drifts sideways, turns and grows, and once its time
/// is up fades out and leaves its fog's list.
class TFogObj : public std::enable_shared_from_this<TFogObj> {
 public:
  virtual ~TFogObj() = default;

  TImagePtr Img;
  /// The fog's list of clouds; it does not own it.
  TList<TFogObj>* list = nullptr;
  TDimPtr dim;
  float StandardAlpha = 0;
  float alpha = 0;
  float dAlpha = 0;
  float speed = 0;
  float RotSpeed = 0;
  float Rot = 0;
  float sSpeed = 0.001f;
  float Scale = 1;
  float x = 0, y = 0;
  int StartTime = 0;
  int HideTime = 0;

  virtual int Free();
  virtual int Draw();
  virtual int Update();
  virtual int Destroy();
};

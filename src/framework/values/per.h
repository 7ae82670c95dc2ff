#pragma once

#include <memory>

#include "framework/core/object.h"

/// A value that chases a target at a speed per frame. On reaching it, kind 1 flips the
/// target between 0 and 1 and kind 2 changes its sign; kind 0 stops.
class TPer : public TObject {
 public:
  String name;
  float p = 0;
  float dp = 0;
  float speed = 0;
  int Typ = 0;

  String ToString() const override;
  void GO(float target);
  void Set(float value);
  void Start(float from, float target);
  float Value() const { return p; }
  float ValueSin() const { return p; }
  float ValueCos() const { return p; }
  /// Moves one frame toward the target, scaled by the frame delta.
  void Update();
};

std::shared_ptr<TPer> CreateTPer(const String& name, float speed, int typ);

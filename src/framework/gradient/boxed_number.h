#pragma once

#include <memory>

#include "framework/core/object.h"

class TIntObj;

/// A float in a box, so that it can stand in a list of objects and be sorted there.
class TFloatObj : public TObject {
 public:
  float v = 0;

  String ToString() const override;
  /// Truncated toward zero.
  int ToInt() const;
  std::shared_ptr<TIntObj> ToIntObj() const;
};

/// A 32-bit integer in a box.
class TIntObj : public TObject {
 public:
  int v = 0;

  String ToString() const override;
  float ToFloat() const;
  std::shared_ptr<TFloatObj> ToFloatOjb() const;  // "to float object"
};

std::shared_ptr<TFloatObj> CreateFloatObj(float value);
std::shared_ptr<TIntObj> CreateIntObj(int value);
/// b − a at a resolution of 1/100000: the stable list sort puts larger values first.
int FloatObjSortFunction(const TFloatObj& a, const TFloatObj& b);

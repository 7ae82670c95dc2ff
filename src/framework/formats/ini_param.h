#pragma once

#include "framework/core/object.h"

/// One parameter of an ini block: a key and its value text, both upper-cased when read.
class TIniParam : public TObject {
 public:
  String id;
  String data;

  String ToString() const override;
  /// 1 only for TRUE in any case; the digit 1 is false.
  int GetBool() const;
  float GetFloat() const;
  int GetInt() const;
};

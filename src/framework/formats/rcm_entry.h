#pragma once

#include <vector>

#include "framework/core/object.h"

/// The two kinds of RCM entry.
inline constexpr int _RCM_string = 0;
inline constexpr int _RCM_number = 1;

/// One entry of an RCM file: a key and its values, all numbers or all strings. Values are
/// kept as their text; a number's text keeps the blanks of its piece.
class TRCMEntry : public TObject {
 public:
  String _id;
  std::vector<String> _value;
  int _type = _RCM_string;

  /// The entry's line without indent and line end.
  String toTxt() const;
  /// Stores the value at the index, growing the values; a negative index stores nothing.
  int setValue(const String& value, int index);
  std::vector<String> createArray(int count) const;
};

#pragma once

#include "framework/formats/ini_param.h"
#include "platform/core/list.h"

/// A block of an ini file: a name from its "[…]" header and its parameters in order. Keys
/// compare without regard to case and the first match wins.
class TIniBlock : public TObject {
 public:
  String name;
  TList<TIniParam> params;

  String ToString() const override;
  String GetParam(const String& key) const;
  int GetParamInt(const String& key) const;
  float GetParamFloat(const String& key) const;
  int SetParamInt(const String& key, int value);
  int SetParamFloat(const String& key, float value);
  /// Changes the first parameter of that key, or appends one with key and value as given.
  int SetParam(const String& key, const String& value);
};

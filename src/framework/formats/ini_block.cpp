#include "framework/formats/ini_block.h"

String TIniBlock::ToString() const {
  String out = "[" + name + "]\n";
  for (const auto& param : params) out += param->ToString() + "\n";
  return out;
}

String TIniBlock::GetParam(const String& key) const {
  for (const auto& param : params) {
    if (param->id.EqualsIgnoreCase(key)) return param->data;
  }
  return String();
}

int TIniBlock::GetParamInt(const String& key) const {
  return GetParam(key).ToInt();
}

float TIniBlock::GetParamFloat(const String& key) const {
  return GetParam(key).ToFloat();
}

int TIniBlock::SetParamInt(const String& key, int value) {
  return SetParam(key, String::FromInt(value));
}

int TIniBlock::SetParamFloat(const String& key, float value) {
  return SetParam(key, String::FromFloat(value));
}

int TIniBlock::SetParam(const String& key, const String& value) {
  for (const auto& param : params) {
    if (param->id.EqualsIgnoreCase(key)) {
      param->data = value;
      return 0;
    }
  }
  auto param = std::make_shared<TIniParam>();
  param->id = key;
  param->data = value;
  params.AddLast(param);
  return 0;
}

#include "framework/formats/rcm_entry.h"

#include <algorithm>

String TRCMEntry::toTxt() const {
  String out = _id + " = ";
  for (std::size_t i = 0; i < _value.size(); ++i) {
    if (i > 0) out += ", ";
    const String& value = _value[i];
    if (_type == _RCM_string) {
      out += "\"" + value + "\"";
    } else {
      const int whole = value.ToInt();
      out += static_cast<float>(whole) == value.ToFloat() ? String::FromInt(whole) : value;
    }
  }
  return out;
}

int TRCMEntry::setValue(const String& value, int index) {
  if (index < 0) return 0;
  if (static_cast<std::size_t>(index) >= _value.size()) {
    _value.resize(static_cast<std::size_t>(index) + 1);
  }
  _value[static_cast<std::size_t>(index)] = value;
  return 0;
}

std::vector<String> TRCMEntry::createArray(int count) const {
  return std::vector<String>(static_cast<std::size_t>(std::max(0, count)));
}

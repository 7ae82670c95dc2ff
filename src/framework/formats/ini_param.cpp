#include "framework/formats/ini_param.h"

String TIniParam::ToString() const {
  return id + " = " + data;
}

int TIniParam::GetBool() const {
  return data.Upper() == "TRUE" ? 1 : 0;
}

float TIniParam::GetFloat() const {
  return data.ToFloat();
}

int TIniParam::GetInt() const {
  return data.ToInt();
}

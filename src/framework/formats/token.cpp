#include "framework/formats/token.h"

String TToken::ToString() const {
  return "<LINE " + String::FromInt(Line) + " CHAR " + String::FromInt(Char) +
         " TYPE = " + String::FromInt(MyType) + " > " + T;
}

int TToken::GetEntryType() const {
  const String stripped = T.Trim();
  if (stripped.IsEmpty()) return kStringValue;
  const String upper = stripped.Upper();
  if (upper == "TRUE" || upper == "FALSE") return kBoolValue;
  bool point = false;
  for (int i = 0; i < T.Length(); ++i) {
    const char16_t c = T[i];
    if (c >= u'0' && c <= u'9') continue;
    if (c == u'.') {
      point = true;
      continue;
    }
    if (c <= 32) continue;
    if (c == u'-' && i == 0) continue;
    return kStringValue;
  }
  return point ? kFloatValue : kIntValue;
}

int TToken::FindType(TToken& previous) {
  if (T == "{") {
    MyType = kOpenBrace;
    previous.MyType = kBlockName;
  } else if (T == "}") {
    MyType = kCloseBrace;
  } else if (T == "=") {
    MyType = kEquals;
    previous.MyType = kEntryName;
  } else if (T == ";" || T == "\n") {
    MyType = kEndOfEntry;
  } else if (T == "\"") {
    MyType = kQuote;
  } else if (T == ",") {
    MyType = kComma;
  }
  return 0;
}

/*
 * Holds small text and number helpers that keep no state between calls.
 */
#include "match3/support/m3_data_file.h"
#include "match3/support/m3_env.h"
#include "platform/core/math.h"

int M3Int(float value) {
  return Int(value);
}

int M3Count(float value, int cap) {
  const int count = M3Int(value);
  if (count < 0) return 0;
  return count > cap ? cap : count;
}

// Empty pieces at the start or middle are kept but one at the end is dropped: "a::::b::" split by
// "::" gives "a", "" and "b".
std::vector<String> M3Split(const String& text, const String& separator) {
  std::vector<String> pieces;
  if (text.IsEmpty()) return pieces;
  // An empty separator would never move start forward.
  if (separator.IsEmpty()) {
    pieces.push_back(text);
    return pieces;
  }
  int start = 0;
  while (true) {
    const int at = text.Find(separator, start);
    if (at == String::kNotFound) break;
    pieces.push_back(text.Mid(start, at - start));
    start = at + separator.Length();
  }
  if (start < text.Length()) pieces.push_back(text.Mid(start));
  return pieces;
}

String M3ReplaceURLStuff(const String& text) {
  return text.Replace("[BDIR]", M3Env().DataFolder());
}

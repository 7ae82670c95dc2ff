#include "framework/text/text_markers.h"

namespace {

// Walks the text once, handing each ordinary character to `keep` with whether it lies in a
// region, and each closed region's end to `closed`.
template <typename Keep, typename Closed>
void WalkMarks(const String& text, const String& open, const String& close, int quoteMode,
               Keep keep, Closed closed) {
  bool marker = false;
  bool quoted = false;
  for (int i = 0; i < text.Length(); ++i) {
    const String unit = text.Mid(i, 1);
    const bool active = quoteMode == 0 || (quoteMode == 1 && !quoted);
    if (unit == open) {
      if (active && !marker) marker = true;
    } else if (unit == close) {
      if (active && marker) {
        marker = false;
        closed();
      }
    } else if (unit == "\"") {
      if (quoteMode != 0) quoted = !quoted;
    } else {
      keep(unit, marker);
    }
  }
}

}  // namespace

std::vector<String> wyciagnijZnaczniki(const String& text, const String& open, const String& close,
                                       int quoteMode) {
  std::vector<String> regions;
  String current;
  WalkMarks(
      text, open, close, quoteMode,
      [&](const String& unit, bool inRegion) {
        if (inRegion) current += unit;
      },
      [&] {
        regions.push_back(current);
        current = String();
      });
  return regions;
}

String usunZnaczniki(const String& text, const String& open, const String& close, int quoteMode) {
  String out;
  WalkMarks(
      text, open, close, quoteMode,
      [&](const String& unit, bool inRegion) {
        if (!inRegion) out += unit;
      },
      [] {});
  return out;
}

/*
 * Cuts texts into pieces, joins and filters them, and reads or tests values written as text. Two
 * loops do all the splitting: Split handles separators of any length, protecting marks and quotes,
 * while SplitOne tests single characters. The public splitters choose one of them and return a
 * vector or, through ToList, a list of shared strings. GetStringConvert builds on the isString
 * tests to sort a text by the kind of value it holds.
 */
#include "framework/text/string_helpers.h"

#include <cmath>

#include "framework/core/data_folder.h"
#include "platform/core/math.h"

namespace {

bool MatchesAt(const std::u16string& text, std::size_t at, const std::u16string& what) {
  return text.compare(at, what.size(), what) == 0;
}

std::vector<String> Split(const String& text, const String& separator, const String& open,
                          const String& close, bool quotes) {
  const std::u16string& units = text.Units();
  const std::u16string& sep = separator.Units();
  const std::size_t n = units.size();
  const std::size_t l = sep.size();
  std::vector<String> out;
  std::u16string piece;
  bool region = false;
  bool quoted = false;
  const bool marks = !open.IsEmpty();
  std::size_t i = 0;
  while (i < n) {
    const char16_t c = units[i];
    if (quotes && c == u'"') quoted = !quoted;
    if (i + l > n) {
      piece += c;
      ++i;
      continue;
    }
    // A region protects its text only when both marks are given: with ",", "(" and ")", the text
    // "a,(b,c),d" gives "a", "b,c" and "d".
    const bool test = !quoted && (!region || open.IsEmpty() || close.IsEmpty());
    // Without the test of l, an empty separator would match here for ever, since i would not move
    // on.
    if (test && l > 0 && MatchesAt(units, i, sep)) {
      out.emplace_back(piece);
      piece.clear();
      i += l;
      continue;
    }
    // Each mark is compared as a whole with the one character, so a longer mark never matches.
    const auto isMark = [c](const String& mark) { return mark.Length() == 1 && mark[0] == c; };
    // The test of region lets one character serve as both marks: the first opens and the next
    // closes. When the marks differ, a second open mark inside a region is kept as text.
    if (marks && isMark(open) && !region) {
      region = true;
    } else if (marks && isMark(close)) {
      region = false;
    } else {
      piece += c;
    }
    ++i;
  }
  if (!piece.empty()) out.emplace_back(piece);
  return out;
}

template <typename IsSeparator>
std::vector<String> SplitOne(const String& text, IsSeparator isSeparator) {
  std::vector<String> out;
  std::u16string piece;
  for (const char16_t c : text.Units()) {
    if (isSeparator(c)) {
      out.emplace_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!piece.empty()) out.emplace_back(piece);
  return out;
}

std::vector<String> SplitAtUnit(const String& text, const String& separator) {
  // No character counts as a separator here, so the whole text comes back as one piece, or as none
  // when it is empty.
  if (separator.Length() != 1) return SplitOne(text, [](char16_t) { return false; });
  const char16_t sep = separator[0];
  return SplitOne(text, [sep](char16_t c) { return c == sep; });
}

std::unique_ptr<TStringList> ToList(std::vector<String> pieces) {
  auto list = std::make_unique<TStringList>();
  for (auto& piece : pieces) list->AddLast(std::make_shared<String>(std::move(piece)));
  return list;
}

}  // namespace

std::vector<String> rozbijTekst(const String& text, const String& separator, const String& open,
                                const String& close) {
  return Split(text, separator, open, close, false);
}

std::vector<String> ExplodeText(const String& text, const String& separator, const String& open,
                                const String& close) {
  return rozbijTekst(text, separator, open, close);
}

std::vector<String> rozbijTekstQ(const String& text, const String& separator, const String& open,
                                 const String& close) {
  return Split(text, separator, open, close, true);
}

std::unique_ptr<TStringList> SplitTextToList(const String& text, const String& separator) {
  return ToList(SplitAtUnit(text, separator));
}

std::vector<String> SplitTextToArray(const String& text, const String& separator) {
  return SplitAtUnit(text, separator);
}

std::unique_ptr<TStringList> splitString(const String& text) {
  return SplitTextToList(text, "\n");
}

std::unique_ptr<TStringList> splitStringSpaces(const String& text) {
  return SplitTextToList(text, " ");
}

std::vector<String> SplitStringToArray(const String& text) {
  return SplitAtUnit(text, " ");
}

std::unique_ptr<TStringList> CreateSimpleTokensList(const String& text) {
  return ToList(SplitOne(text, [](char16_t c) { return c == u' ' || c == u'\n'; }));
}

String GetStringLineFromList(const TStringList& list, const String& separator) {
  String out;
  const auto items = list.ToVector();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    out += *items[i];
    if (i + 1 < items.size()) out += separator;
  }
  return out;
}

String usunCytat(const String& text) {
  return text.Replace("\"", "");
}

std::vector<String> usunPuste(const std::vector<String>& texts) {
  std::vector<String> out;
  for (const auto& text : texts) {
    if (!text.Trim().IsEmpty()) out.push_back(text);
  }
  return out;
}

// Compared without trimming, so "TRUE " goes to ToInt. The result is not limited to 0 and 1: "5"
// gives 5.
int ReadBoolString(const String& text) {
  const String upper = text.Upper();
  if (upper == "0" || upper == "FALSE") return 0;
  if (upper == "1" || upper == "TRUE") return 1;
  return text.ToInt();
}

// Numbers pass unchecked, so "3" and "ALPHABLEND" both give 3.
int ReadBlendString(const String& text) {
  const String upper = text.Upper();
  if (upper == "MASKBLEND") return 1;
  if (upper == "SOLIDBLEND") return 2;
  if (upper == "ALPHABLEND") return 3;
  if (upper == "LIGHTBLEND") return 4;
  if (upper == "SHADEBLEND") return 5;
  return text.ToInt();
}

String ReplaceURLStuff(const String& text) {
  return text.Replace("[BDIR]", bDir);
}

String CutFloatString(float value, int digits) {
  const float p = static_cast<float>(std::pow(10.0f, static_cast<float>(digits)));
  const float a = value * p;
  const int whole = Int(a / p);
  const int fraction = Int(std::fmod(a, p));
  String out = a < 0 && (whole != 0 || fraction != 0) ? "-" : "";
  // Widened first, because the absolute value of the smallest int does not fit in an int.
  out += String::FromInt(std::abs(static_cast<long long>(whole)));
  out += ".";
  String rest = String::FromInt(std::abs(static_cast<long long>(fraction)));
  for (int width = rest.Length(); width < digits; ++width) rest = "0" + rest;
  return out + rest;
}

String UpperFirst(const String& text) {
  if (text.IsEmpty()) return text;
  return text.Left(1).Upper() + text.Mid(1);
}

// A point is required, so "5" is no float here while "5.0" is. A minus may stand only in front,
// and a second point is refused.
int isStringFloat(const String& text) {
  const String trimmed = text.Trim();
  bool point = false;
  for (int i = 0; i < trimmed.Length(); ++i) {
    const char16_t c = trimmed[i];
    if (c >= u'0' && c <= u'9') continue;
    if (c == u'-' && i == 0) continue;
    if (c == u'.' && !point) {
      point = true;
      continue;
    }
    return 0;
  }
  return point ? 1 : 0;
}

// An empty or blank text passes, as the loop finds nothing to refuse.
int isStringInt(const String& text) {
  const String trimmed = text.Trim();
  for (int i = 0; i < trimmed.Length(); ++i) {
    const char16_t c = trimmed[i];
    if (c >= u'0' && c <= u'9') continue;
    if (c == u'-' && i == 0) continue;
    return 0;
  }
  return 1;
}

// Not trimmed, unlike the two number tests above: " TRUE " gives 0.
int isStringBool(const String& text) {
  const String upper = text.Upper();
  return upper == "TRUE" || upper == "FALSE" ? 1 : 0;
}

int isASCIIInt(int code) {
  return (code >= '0' && code <= '9') || code == '-' ? 1 : 0;
}

int isASCIIFloat(int code) {
  return isASCIIInt(code) || code == '.' ? 1 : 0;
}

// Stricter than isStringInt: neither a minus nor surrounding spaces pass, though an empty text
// does.
int jestCalkowita(const String& text) {
  for (const char16_t c : text.Units()) {
    if (c < u'0' || c > u'9') return 0;
  }
  return 1;
}

// The float test needs a point and the integer test refuses one, so they never both hold: "1.5"
// gives 1, "15" gives 0 and "1.5.2" gives 2.
int GetStringConvert(const String& text) {
  if (isStringFloat(text)) return 1;
  if (isStringInt(text) || isStringBool(text)) return 0;
  return 2;
}

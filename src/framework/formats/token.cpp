/*
 * Rules for telling the tokens of a block-file text apart. The first three functions decide on
 * characters and blanks. TToken then sorts itself twice: FindType gives a structural kind as the
 * token joins the list and also renames the token before it, while GetEntryType reads the text to
 * choose a value kind.
 */
#include "framework/formats/token.h"

bool IsBlockSeparator(char16_t c) {
  switch (c) {
    case u' ':
    case u',':
    case u'\t':
    case u'=':
    case u'{':
    case u'}':
    case u'\\':
    case u';':
      return true;
    default:
      return false;
  }
}

bool IsBlockBlank(std::u16string_view text) {
  for (const char16_t c : text) {
    if (c > 32) return false;
  }
  return true;
}

bool IsDroppedToken(std::u16string_view text) {
  // Empty text counts as blank, so it is dropped too, as is a run of two line feeds.
  return IsBlockBlank(text) && text != u"\n";
}

String TToken::ToString() const {
  return "<LINE " + String::FromInt(Line) + " CHAR " + String::FromInt(Char) +
         " TYPE = " + String::FromInt(MyType) + " > " + T;
}

int TToken::GetEntryType() const {
  const std::u16string& units = T.Units();
  // Blank text is a string; TRUE or FALSE in any case, blanks aside, a bool.
  std::size_t first = 0;
  std::size_t last = units.size();
  while (first < last && units[first] <= 32) ++first;
  while (last > first && units[last - 1] <= 32) --last;
  if (first == last) return kStringValue;
  // Compares the trimmed span with an upper-case word, so " true " matches TRUE.
  const auto isWord = [&](std::u16string_view word) {
    if (last - first != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (UpperUnit(units[first + i]) != word[i]) return false;
    }
    return true;
  };
  if (isWord(u"TRUE") || isWord(u"FALSE")) return kBoolValue;
  // Examples: "-5" is an int, "-0.5" a float, and "5-3" a string, since a minus counts only as the
  // first unit.
  bool point = false;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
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
  // Longer texts keep the kind they have, which starts as a word.
  if (T.Length() != 1) return 0;
  switch (T[0]) {
    case u'{':
      MyType = kOpenBrace;
      previous.MyType = kBlockName;
      break;
    case u'}':
      MyType = kCloseBrace;
      break;
    case u'=':
      MyType = kEquals;
      // In "a = 5" the "a" is first a plain word and becomes an entry name when "=" arrives.
      previous.MyType = kEntryName;
      break;
    case u';':
    case u'\n':
      MyType = kEndOfEntry;
      break;
    case u'"':
      MyType = kQuote;
      break;
    case u',':
      MyType = kComma;
      break;
    default:
      break;
  }
  return 0;
}

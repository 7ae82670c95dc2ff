/*
 * Holds text as UTF-16 units and converts it at the edges. UTF-8 input passes through DecodeUtf8,
 * which replaces what it cannot decode, and ToUtf8 goes back through AppendUtf8. Left and Right
 * reduce to Mid, which clamps the bounds, while trimming, case changes and replacement return new
 * text and leave the original alone. ToInt and ToFloat take off blanks and the sign themselves,
 * copy the rest out with AsciiRun and parse that copy.
 */
#include "platform/core/string.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Trim and both number parsers share this test, so they agree on what a blank is. It takes in
// every control code below the space, zero included, but not the no-break space (160).
bool IsBlank(char16_t unit) {
  return unit <= 32;
}

// Decodes UTF-8; a malformed or truncated sequence becomes one replacement character per
// byte that cannot start a valid sequence, so no input is lost silently or read past its end.
std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    int extra = 0;
    char32_t code = 0;
    // The smallest code that needs a sequence of this length; a lower result means an overlong
    // form. The bytes C0 80, for instance, decode to 0, which is below 0x80, and are refused.
    char32_t least = 0;
    if (b < 0x80) {
      out += static_cast<char16_t>(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      code = b & 0x1F;
      least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      code = b & 0x0F;
      least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      code = b & 0x07;
      least = 0x10000;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    // The last continuation byte sits at i + extra, so that index must lie inside the input before
    // the loop reads it.
    bool ok = i + static_cast<std::size_t>(extra) < n;
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
      } else {
        code = (code << 6) | (c & 0x3F);
      }
    }
    // Surrogate codes are refused too, since they only have meaning as UTF-16 halves. Only one
    // byte is skipped after a failure, so a valid character right behind a broken lead byte is
    // still decoded.
    if (!ok || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      // The 20 bits left after the subtraction are split into two halves of ten. U+1F600 leaves
      // 0xF600, which gives the pair D83D DE00.
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += extra + 1;
  }
  return out;
}

// Expects a code that is no surrogate and at most 0x10FFFF; ToUtf8 sees to that before it calls.
// The code 0xE9 takes the two-byte branch and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The ASCII run of the text from `start` that a number could be read from; the first unit
// outside ASCII ends it, since no number contains one.
std::string AsciiRun(const std::u16string& units, std::size_t start) {
  // The copy is needed because std::from_chars reads char, not UTF-16 units.
  std::string out;
  for (std::size_t i = start; i < units.size() && units[i] < 0x80; ++i) {
    out += static_cast<char>(units[i]);
  }
  return out;
}

}  // namespace

// A null pointer gives an empty text.
String::String(const char* utf8) : units_(DecodeUtf8(utf8 ? std::string_view(utf8) : "")) {}

String::String(std::string_view utf8) : units_(DecodeUtf8(utf8)) {}

void PrintTo(const String& text, std::ostream* out) {
  *out << '"' << text.ToUtf8() << '"';
}

String String::FromLatin1(std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Without the cast, a byte such as E9 would be sign-extended to FFE9 where char is signed.
    out[i] = static_cast<unsigned char>(bytes[i]);
  }
  return String(std::move(out));
}

String String::FromCode(int code) {
  std::u16string out;
  // A surrogate code is not caught here: it is stored as a lone unit, and ToUtf8 later writes the
  // replacement character for it.
  if (code < 0 || code > 0x10FFFF) {
    out += kReplacement;
  } else if (code >= 0x10000) {
    const int rest = code - 0x10000;
    out += static_cast<char16_t>(0xD800 + (rest >> 10));
    out += static_cast<char16_t>(0xDC00 + (rest & 0x3FF));
  } else {
    out += static_cast<char16_t>(code);
  }
  return String(std::move(out));
}

String String::FromInt(long long value) {
  return String(fmt::format("{}", value));
}

String String::FromFloat(float value) {
  std::string text = fmt::format("{:#.9g}", static_cast<double>(value));
  // With nine digits before the point the nine significant digits are all there, and C's
  // "%#.9g" writes nothing after the point; {fmt} adds one zero, which is taken off here.
  const std::size_t digitsStart = text.starts_with('-') ? 1 : 0;
  // Eleven characters after the sign are nine digits plus ".0". The float 123456792 is formatted
  // as "123456792.0" and leaves here as "123456792.", with the point kept.
  if (text.size() == digitsStart + 11 && text.ends_with(".0") &&
      std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digitsStart), text.end() - 2,
                  [](char c) { return c >= '0' && c <= '9'; })) {
    text.pop_back();
  }
  return String(text);
}

std::string String::ToUtf8() const {
  std::string out;
  out.reserve(units_.size());
  for (std::size_t i = 0; i < units_.size(); ++i) {
    const char16_t u = units_[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units_.size() && units_[i + 1] >= 0xDC00 &&
        units_[i + 1] <= 0xDFFF) {
      // Reverses the split made in decoding: D83D DE00 gives 0xF400 + 0x200 + 0x10000, which is
      // 0x1F600. The extra step of i then passes over the second half.
      const char32_t code = 0x10000 + ((u - 0xD800) << 10) + (units_[i + 1] - 0xDC00);
      AppendUtf8(out, code);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, kReplacement);  // a lone half of a pair has no UTF-8 form
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

std::string String::ToLatin1() const {
  std::string out(units_.size(), '\0');
  for (std::size_t i = 0; i < units_.size(); ++i) {
    out[i] = units_[i] <= 0xFF ? static_cast<char>(units_[i]) : '?';
  }
  return out;
}

bool String::IsLatin1() const {
  return std::all_of(units_.begin(), units_.end(), [](char16_t u) { return u <= 0xFF; });
}

char16_t String::At(int i) const {
  // A stored unit of code 0 gives the same answer as a position outside the text, so callers that
  // must tell them apart need Length.
  if (i < 0 || i >= Length()) return 0;
  return units_[static_cast<std::size_t>(i)];
}

String String::Mid(int start, int count) const {
  const int length = Length();
  // Held in long long so that start + count cannot overflow. The end is worked out before the
  // start is clamped, so units ahead of the text use up the count: Mid(-2, 4) of "abcdef" covers
  // -2 to 2 and gives "ab".
  long long begin = start;
  long long end = count < 0 ? length : begin + count;
  begin = std::clamp<long long>(begin, 0, length);
  end = std::clamp<long long>(end, begin, length);
  return String(
      units_.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)));
}

String String::Left(int count) const {
  // A negative count must become 0 here, because Mid would read it as "to the end".
  return Mid(0, std::max(count, 0));
}

String String::Right(int count) const {
  // Clamping first keeps the start from going negative and the count from being taken as "to the
  // end"; asking for more than there is gives the whole text.
  const int take = std::clamp(count, 0, Length());
  return Mid(Length() - take, take);
}

int String::Find(const String& what, int from) const {
  if (from < 0) from = 0;
  // A start equal to the length is let through, so an empty text can still be found at the very
  // end.
  if (from > Length()) return kNotFound;
  const auto at = units_.find(what.units_, static_cast<std::size_t>(from));
  return at == std::u16string::npos ? kNotFound : static_cast<int>(at);
}

int String::FindLast(const String& what, int from) const {
  // npos makes rfind start from the end, which is how a negative `from` comes to mean the whole
  // text.
  const std::size_t start = from < 0 ? std::u16string::npos : static_cast<std::size_t>(from);
  const auto at = units_.rfind(what.units_, start);
  return at == std::u16string::npos ? kNotFound : static_cast<int>(at);
}

bool String::StartsWith(const String& prefix) const {
  return units_.starts_with(prefix.units_);
}

bool String::EndsWith(const String& suffix) const {
  return units_.ends_with(suffix.units_);
}

String String::Replace(const String& what, const String& with) const {
  // An empty text matches at every position without moving pos forward, so the loop below would
  // never end.
  if (what.IsEmpty()) return *this;
  std::u16string out;
  std::size_t pos = 0;
  while (true) {
    const auto at = units_.find(what.units_, pos);
    if (at == std::u16string::npos) break;
    out.append(units_, pos, at - pos);
    out += with.units_;
    // The search goes on behind the match in the original, so inserted text is never searched
    // again. Replacing "aa" with "b" in "aaa" gives "ba".
    pos = at + what.units_.size();
  }
  out.append(units_, pos, std::u16string::npos);
  return String(std::move(out));
}

String String::Upper() const {
  std::u16string out(units_);
  // Each unit maps to one unit, so length and positions stay the same.
  for (auto& u : out) u = UpperUnit(u);
  return String(std::move(out));
}

String String::Lower() const {
  std::u16string out(units_);
  for (auto& u : out) u = LowerUnit(u);
  return String(std::move(out));
}

String String::Trim() const {
  std::size_t begin = 0;
  std::size_t end = units_.size();
  while (begin < end && IsBlank(units_[begin])) ++begin;
  while (end > begin && IsBlank(units_[end - 1])) --end;
  return String(units_.substr(begin, end - begin));
}

bool String::EqualsIgnoreCase(const String& other) const {
  if (units_.size() != other.units_.size()) return false;
  for (std::size_t i = 0; i < units_.size(); ++i) {
    // Both sides are upper-cased unit by unit, which compares them without building two new texts.
    if (UpperUnit(units_[i]) != UpperUnit(other.units_[i])) return false;
  }
  return true;
}

int String::ToInt() const {
  std::size_t i = 0;
  while (i < units_.size() && IsBlank(units_[i])) ++i;
  bool negative = false;
  if (i < units_.size() && (units_[i] == u'+' || units_[i] == u'-')) {
    negative = units_[i] == u'-';
    ++i;
  }
  int base = 10;
  // The sign comes before the base mark: "-$10" is -16, while "$-10" is caught below as a
  // misplaced sign and gives 0.
  if (i < units_.size() && units_[i] == u'$') {
    base = 16;
    ++i;
  } else if (i < units_.size() && units_[i] == u'%') {
    base = 2;
    ++i;
  }
  const std::string digits = AsciiRun(units_, i);
  if (digits.empty() || digits[0] == '-' || digits[0] == '+') return 0;  // a second sign
  if (base == 10) {
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (end == digits.data()) return 0;
    // The digits went past even long long, so only the sign is left to choose which int limit to
    // return.
    if (error == std::errc::result_out_of_range) {
      return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // No minus sign reaches the parser, so value is not negative here and negating it cannot
    // overflow.
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
  }
  // Hexadecimal and binary keep the low 32 bits of however many digits there are.
  std::uint32_t value = 0;
  std::size_t k = 0;
  for (; k < digits.size(); ++k) {
    int digit = -1;
    const char c = digits[k];
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // A digit too large for the base ends the number like any other foreign character: "%102"
    // reads the binary digits 10 and gives 2.
    if (digit < 0 || digit >= base) break;
    // Unsigned arithmetic wraps, which drops the high bits: "$1FFFFFFFF" leaves FFFFFFFF, returned
    // as -1.
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

float String::ToFloat() const {
  std::size_t i = 0;
  while (i < units_.size() && IsBlank(units_[i])) ++i;
  bool negative = false;
  if (i < units_.size() && (units_[i] == u'+' || units_[i] == u'-')) {
    negative = units_[i] == u'-';
    ++i;
  }
  const std::string text = AsciiRun(units_, i);
  // A second sign after the first is not a number; from_chars would accept a minus there.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) return 0.0f;
  double value = 0.0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars skips no blanks and takes no plus sign, which is why both were removed above.
  // It stops at the first character that does not fit, so "1.5abc" reads as 1.5.
  auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end == first) return 0.0f;
  // On this error value has not been set, and the error covers both too large and too small, so
  // the text itself must tell which it was.
  if (error == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the decimal exponent of the leading digit.
    long long exponent = 0;
    const char* p = first;
    bool seenDigit = false;
    long long intDigits = 0;
    long long leadingFractionZeros = 0;
    while (p < end && *p >= '0' && *p <= '9') {
      // Leading zeros do not count towards the size, so "000123" has three integer digits.
      if (*p != '0' || seenDigit) {
        seenDigit = true;
        ++intDigits;
      }
      ++p;
    }
    if (p < end && *p == '.') {
      ++p;
      while (!seenDigit && p < end && *p == '0') {
        ++leadingFractionZeros;
        ++p;
      }
      while (p < end && *p >= '0' && *p <= '9') ++p;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
      ++p;
      // As with the number itself, std::from_chars accepts a minus in the exponent but not a plus.
      if (p < end && *p == '+') ++p;
      std::from_chars(p, end, exponent);
    }
    // "1e400" has one integer digit, so 1 + 400 is positive and gives infinity. "0.001e-400" has
    // two zeros after the point, so -400 - 2 is negative and gives 0.
    const long long magnitude =
        intDigits > 0 ? intDigits + exponent : exponent - leadingFractionZeros;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  const float narrowed = static_cast<float>(value);
  // The sign is put back last, so it also applies to infinity and zero: "-0" gives negative zero.
  return negative ? -narrowed : narrowed;
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

/// The game's one text type: a sequence of UTF-16 code units. Lengths, positions and slices
/// count code units, positions start at 0, and every slice clamps its bounds to the text, so no
/// index can reach outside it. A literal in the source is UTF-8 and converts implicitly; text
/// becomes UTF-8 again only where it leaves the program (files, the console, the window).
/// Case changes cover the letters of every script that has one code unit per letter, without
/// any dependence on the C locale, and number parsing never throws: a text that holds no
/// number reads as 0.
class String {
 public:
  static constexpr int kNotFound = -1;

  String() = default;
  String(const char* utf8);       // NOLINT(google-explicit-constructor): literals are text
  String(std::string_view utf8);  // NOLINT(google-explicit-constructor)
  String(const std::string& utf8) : String(std::string_view(utf8)) {}  // NOLINT
  String(std::u16string units) : units_(std::move(units)) {}           // NOLINT
  String(const char16_t* units) : units_(units) {}                     // NOLINT
  String(std::u16string_view units) : units_(units) {}                 // NOLINT

  /// Text whose bytes are each one character (the codes 0 to 255).
  static String FromLatin1(std::string_view bytes);
  /// One character from its code; a code beyond the first plane becomes a surrogate pair.
  static String FromCode(int code);
  static String FromInt(long long value);
  /// Nine significant digits, the point and trailing zeros kept: 1 is "1.00000000".
  static String FromFloat(float value);

  std::string ToUtf8() const;
  /// One byte per code unit; a unit above 255 becomes "?".
  std::string ToLatin1() const;
  /// True when every code unit fits in one byte.
  bool IsLatin1() const;

  int Length() const { return static_cast<int>(units_.size()); }
  bool IsEmpty() const { return units_.empty(); }
  const std::u16string& Units() const { return units_; }
  /// The code unit at i, or 0 outside the text.
  char16_t At(int i) const;
  char16_t operator[](int i) const { return At(i); }

  /// Up to `count` units from `start`; a negative count means to the end.
  String Mid(int start, int count = -1) const;
  String Left(int count) const;
  String Right(int count) const;

  /// The first position at or after `from` where `what` starts, or kNotFound.
  int Find(const String& what, int from = 0) const;
  /// The last position at or before `from` (the end when negative) where `what` starts.
  int FindLast(const String& what, int from = -1) const;
  bool Contains(const String& what) const { return Find(what) != kNotFound; }
  bool StartsWith(const String& prefix) const;
  bool EndsWith(const String& suffix) const;
  /// Every occurrence of `what`, left to right without overlap; an empty `what` changes nothing.
  String Replace(const String& what, const String& with) const;

  String Upper() const;
  String Lower() const;
  /// Without the units of code 32 or less at both ends.
  String Trim() const;
  bool EqualsIgnoreCase(const String& other) const;

  /// Leading units of code 32 or less skipped, an optional sign, then decimal digits, "$"
  /// and hexadecimal digits or "%" and binary digits, up to the first other unit. No digits
  /// give 0; a decimal value beyond the int range saturates, a hexadecimal or binary one
  /// keeps its low 32 bits (so "$FFFFFFFF" is -1, as colours are written).
  int ToInt() const;
  /// As the C library reads a double (leading blanks, sign, digits, point, exponent, "inf",
  /// "nan"), narrowed to 32 bits, without regard to the locale; no number gives 0.
  float ToFloat() const;

  String& operator+=(const String& other) {
    units_ += other.units_;
    return *this;
  }
  String& operator+=(char16_t unit) {
    units_ += unit;
    return *this;
  }
  friend String operator+(const String& a, const String& b) {
    String out(a);
    out += b;
    return out;
  }
  friend String operator+(const String& a, const char* b) { return a + String(b); }
  friend String operator+(const char* a, const String& b) { return String(a) + b; }
  friend bool operator==(const String& a, const String& b) { return a.units_ == b.units_; }
  friend bool operator==(const String& a, const char* b) { return a == String(b); }
  friend auto operator<=>(const String& a, const String& b) { return a.units_ <=> b.units_; }

 private:
  std::u16string units_;
};

/// The text's length in code units.
inline int Len(const String& text) {
  return text.Length();
}
inline String Upper(const String& text) {
  return text.Upper();
}
inline String Lower(const String& text) {
  return text.Lower();
}
inline String Trim(const String& text) {
  return text.Trim();
}

/// Shows the text as UTF-8 in test failures.
void PrintTo(const String& text, std::ostream* out);

/// One UTF-16 unit upper- or lower-cased; a unit without a one-unit counterpart is kept.
char16_t UpperUnit(char16_t unit);
char16_t LowerUnit(char16_t unit);

template <>
struct std::hash<String> {
  std::size_t operator()(const String& text) const noexcept {
    return std::hash<std::u16string>{}(text.Units());
  }
};

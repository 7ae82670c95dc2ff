#pragma once

#include <string_view>

#include "framework/core/object.h"

/// The characters that end an unquoted word of a block file; all but the blanks are tokens
/// of their own.
bool IsBlockSeparator(char16_t c);
/// True when no unit of the text is above the space.
bool IsBlockBlank(std::u16string_view text);
/// A blank token is dropped, also between quotes; the line feed alone stays, as it ends an
/// entry.
bool IsDroppedToken(std::u16string_view text);

/// One token of a block-file text: its text, where it stands (line and column, both from 1)
/// and its kind. The kind is decided when the token is appended, and may be changed once more
/// by the token that follows it ("=" makes it an entry name, "{" a block name).
class TToken : public TObject {
 public:
  // Token kinds.
  static constexpr int kWord = 0;
  static constexpr int kEntryName = 1;
  static constexpr int kBlockName = 2;
  static constexpr int kOpenBrace = 3;
  static constexpr int kCloseBrace = 4;
  static constexpr int kEndOfEntry = 5;
  static constexpr int kEquals = 6;
  static constexpr int kQuote = 7;
  static constexpr int kComma = 8;

  // Value kinds, as a value of an entry is stored.
  static constexpr int kStringValue = 0;
  static constexpr int kIntValue = 1;
  static constexpr int kFloatValue = 2;
  static constexpr int kBoolValue = 3;

  int Char = 0;
  int Line = 0;
  String T;
  int MyType = kWord;

  String ToString() const override;
  /// The value kind of the token's text: string, int, float or bool.
  int GetEntryType() const;
  /// Gives this token its kind by its whole text, quoted or not, and names the previous token
  /// when this one is "{" or "=".
  int FindType(TToken& previous);
};

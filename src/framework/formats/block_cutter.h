#pragma once

#include "framework/core/object.h"

/// The block file's character rules, on counters that its owner keeps: the tokenizer's class
/// values or a token stream's own. Outside double quotes the space, comma, tab, "=", "{", "}",
/// backslash and ";" end a word and stand for themselves; a line feed and a double quote do so
/// everywhere, the quote flipping the quoting. There is no escape and no comment. A token whose
/// text is blank is dropped, except the line feed, which ends an entry; every other token is
/// handed on with the column of its last character.
class TBlockCutter {
 public:
  /// One character of the text through the rules.
  void Cut(char16_t c);
  /// Ends the word being collected.
  void AddText();
  /// Advances the column and makes a token of one special character there.
  void AddSpecialToken(char16_t c);
  void AddQuote();
  /// An ordinary character, or any character inside quotes, joins the word; a separator
  /// ends it and stands for itself.
  void AddChar(char16_t c);
  /// The line feed's token; the next line starts at column 0.
  void AddLine();

 protected:
  TBlockCutter(int& column, int& line, int& quote, String& word)
      : column_(column), line_(line), quote_(quote), word_(word) {}
  ~TBlockCutter() = default;
  TBlockCutter(const TBlockCutter&) = delete;
  TBlockCutter& operator=(const TBlockCutter&) = delete;

  /// Receives each token that is kept, on the line where it stands.
  virtual void Emit(String text, int lastColumn, int line) = 0;

 private:
  void Make(String text);

  int& column_;
  int& line_;
  int& quote_;
  String& word_;
};

/// A token's column from the column of its last character.
inline int TokenStart(const String& text, int lastColumn) {
  return lastColumn - (text.Length() - 1);
}

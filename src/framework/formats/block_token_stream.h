#pragma once

#include <deque>
#include <string>

#include "framework/formats/token.h"

/// The block-file tokenizer's character rules as a stream: tokens are cut from the text as
/// the reader asks for them, and a token is handed out only once the token after it exists
/// (or the text has ended), because that next token may still make it a block or entry name.
/// Reading a file this way makes no list and no token objects of its own.
class TBlockTokenStream {
 public:
  explicit TBlockTokenStream(const String& text) : text_(text.Units()) {}

  /// The next token, or none at the end of the text. Valid until `Pop`.
  const TToken* Front();
  void Pop() { ready_.pop_front(); }
  /// The front token's text, which it gives up; the token is popped next.
  String TakeText() { return std::move(ready_.front().T); }

  /// The tokenizer's counters where the text ended.
  int Char() const { return char_; }
  int Line() const { return line_; }
  int Quote() const { return quote_ ? 1 : 0; }
  String Word() const { return String(word_); }

 private:
  void Step(char16_t c);
  void EndWord();
  void Special(char16_t c);
  void Emit(std::u16string text, int column, bool quoted);

  const std::u16string& text_;
  std::size_t at_ = 0;
  bool ended_ = false;
  int char_ = 0;
  int line_ = 1;
  bool quote_ = false;
  std::u16string word_;
  std::deque<TToken> ready_;
};

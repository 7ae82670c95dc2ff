#pragma once

#include <deque>

#include "framework/formats/block_cutter.h"
#include "framework/formats/token.h"

/// The block-file tokenizer as a stream: tokens are cut from the text as the reader asks for
/// them, and a token is handed out only once the token after it exists (or the text has
/// ended), because that next token may still make it a block or entry name. Reading a file
/// this way makes no list and no token objects of its own.
class TBlockTokenStream {
 public:
  explicit TBlockTokenStream(const String& text) : text_(text.Units()) {}

  /// The next token, or none at the end of the text. Valid until `Pop`.
  const TToken* Front();
  void Pop() { ready_.pop_front(); }
  /// The front token's text, which it gives up; the token is popped next.
  String TakeText() { return std::move(ready_.front().T); }

  /// The tokenizer's counters where the text ended.
  int Char() const { return column_; }
  int Line() const { return line_; }
  int Quote() const { return quote_; }

 private:
  class Cutter final : public TBlockCutter {
   public:
    explicit Cutter(TBlockTokenStream& stream)
        : TBlockCutter(stream.column_, stream.line_, stream.quote_, stream.word_),
          stream_(stream) {}

   private:
    void Emit(String text, int lastColumn, int line) override;
    TBlockTokenStream& stream_;
  };

  const std::u16string& text_;
  std::size_t at_ = 0;
  bool ended_ = false;
  int column_ = 0;
  int line_ = 1;
  int quote_ = 0;
  String word_;
  std::deque<TToken> ready_;
  Cutter cutter_{*this};
};

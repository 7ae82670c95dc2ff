/*
 * Cuts block-file text into tokens, one character per call. Ordinary characters collect in the
 * word; a separator, quote or line feed first flushes it through `Make` to `Emit`. A last word
 * with nothing after it comes out only when the owner calls `AddText`.
 */
#include "framework/formats/block_cutter.h"

#include "framework/formats/token.h"

void TBlockCutter::Cut(char16_t c) {
  if (c == u'"') {
    AddQuote();
  } else if (c == u'\n') {
    AddText();
    AddLine();
  } else {
    AddChar(c);
  }
}

void TBlockCutter::AddText() {
  Make(std::move(word_));
  word_ = String();
}

void TBlockCutter::AddSpecialToken(char16_t c) {
  ++column_;
  Make(String(std::u16string(1, c)));
}

void TBlockCutter::AddQuote() {
  // The word goes out before the column advances, so it is reported at its own last character.
  AddText();
  AddSpecialToken(u'"');
  quote_ = quote_ ? 0 : 1;
}

void TBlockCutter::AddChar(char16_t c) {
  if (quote_ || !IsBlockSeparator(c)) {
    word_ += c;
    ++column_;
  } else {
    AddText();
    AddSpecialToken(c);
  }
}

void TBlockCutter::AddLine() {
  // The line feed belongs to the line it ends, so its token precedes the counter change.
  AddSpecialToken(u'\n');
  ++line_;
  column_ = 0;
}

void TBlockCutter::Make(String text) {
  if (!IsDroppedToken(text.Units())) Emit(std::move(text), column_, line_);
}

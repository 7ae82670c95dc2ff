#include "framework/formats/block_token_stream.h"

const TToken* TBlockTokenStream::Front() {
  while (ready_.size() < 2 && !ended_) {
    if (at_ < text_.size()) {
      Step(text_[at_++]);
    } else {
      EndWord();
      ended_ = true;
    }
  }
  return ready_.empty() ? nullptr : &ready_.front();
}

void TBlockTokenStream::Step(char16_t c) {
  if (c == u'"') {
    EndWord();
    Special(c);
    quote_ = !quote_;
  } else if (c == u'\n') {
    EndWord();
    Special(c);
    ++line_;
    char_ = 0;
  } else if (quote_ || !IsBlockSeparator(c)) {
    word_ += c;
    ++char_;
  } else {
    EndWord();
    if (c == u' ' || c == u'\t') {
      ++char_;  // a blank separator makes no token
    } else {
      Special(c);
    }
  }
}

void TBlockTokenStream::EndWord() {
  // Between quotes even a blank word is text: a value of spaces or control characters reads
  // back as it was written.
  if (!word_.empty() && (quote_ || !IsBlockBlank(word_))) {
    const int column = char_ - (static_cast<int>(word_.size()) - 1);
    Emit(std::move(word_), column, quote_);
  }
  word_.clear();
}

void TBlockTokenStream::Special(char16_t c) {
  ++char_;
  Emit(std::u16string(1, c), char_, false);
}

void TBlockTokenStream::Emit(std::u16string text, int column, bool quoted) {
  TToken& token = ready_.emplace_back();
  token.T = String(std::move(text));
  token.Char = column;
  token.Line = line_;
  token.quoted = quoted;
  if (ready_.size() > 1) token.FindType(ready_[ready_.size() - 2]);
}

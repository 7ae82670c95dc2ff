#include "framework/formats/block_token_stream.h"

const TToken* TBlockTokenStream::Front() {
  while (ready_.size() < 2 && !ended_) {
    if (at_ < text_.size()) {
      cutter_.Cut(text_[at_++]);
    } else {
      cutter_.AddText();
      ended_ = true;
    }
  }
  return ready_.empty() ? nullptr : &ready_.front();
}

void TBlockTokenStream::Cutter::Emit(String text, int lastColumn, int line) {
  auto& ready = stream_.ready_;
  TToken& token = ready.emplace_back();
  token.Char = TokenStart(text, lastColumn);
  token.T = std::move(text);
  token.Line = line;
  if (ready.size() > 1) token.FindType(ready[ready.size() - 2]);
}

#include "framework/formats/block_parser.h"

#include <vector>

#include "framework/formats/block_token_stream.h"
#include "framework/formats/token_creator.h"
#include "platform/core/console.h"

namespace {

// The parser reads any token source with `Front` (the next token, or none) and `Pop`: the
// token list of the tokenizer, or the token stream with which files are read. A token is used
// only before it is popped.
class ListSource {
 public:
  explicit ListSource(TList<TToken>& tokens) : tokens_(tokens) {}
  const TToken* Front() {
    held_ = tokens_.First();
    return held_.get();
  }
  void Pop() { tokens_.RemoveFirst(); }
  String TakeText() { return held_->T; }

 private:
  TList<TToken>& tokens_;
  std::shared_ptr<TToken> held_;
};

template <typename Source>
void ReadEntry(TBlockFile& block, const String& entryName, Source& tokens) {
  auto entry = std::make_shared<TBlockFile>();
  entry->MyType = TBlockFile::kEntry;
  entry->name = entryName.Lower();
  block.AddBlock(entry);

  bool equalsSeen = false;
  int index = 0;
  bool valueRead = false;
  bool inQuotes = false;
  while (const TToken* token = tokens.Front()) {
    const int kind = token->MyType;
    // A "}" ends the entry and stays for the block that it closes.
    const bool closesBlock = kind == TToken::kCloseBrace;
    const auto take = [&] {
      if (!closesBlock) tokens.Pop();
    };
    if (kind == TToken::kEndOfEntry) return take();
    if (kind == TToken::kQuote) {
      if (inQuotes) valueRead = true;
      inQuotes = !inQuotes;
      take();
      continue;
    }
    if (!equalsSeen && kind != TToken::kEquals) {
      TBlockParser::ParseError(*token, "No '=' character");
      return take();
    }
    if (equalsSeen && kind == TToken::kEquals) {
      TBlockParser::ParseError(*token, "Character '=' found again in the same entry");
      return take();
    }
    if (kind == TToken::kComma && !valueRead) {
      TBlockParser::ParseError(*token, "Coma (',') before data entry!");
      return take();
    }
    if (kind == TToken::kEquals) {
      equalsSeen = true;
      take();
      continue;
    }
    if (kind == TToken::kComma) {
      ++index;
      valueRead = false;
      take();
      continue;
    }
    if (valueRead || closesBlock) return take();
    const int valueKind = token->GetEntryType();
    entry->AddEntry(tokens.TakeText(), index, valueKind);
    valueRead = true;
    take();
  }
}

// Nested blocks are read on an explicit stack, so no nesting depth can exhaust the call
// stack; each level behaves as its own parser would.
template <typename Source>
void ReadBlock(TBlockParser& parser, const String& blockName, Source& tokens) {
  parser.BlockFile->name = blockName.Upper();
  std::vector<TBlockFilePtr> open = {parser.BlockFile};
  while (const TToken* token = tokens.Front()) {
    const int kind = token->MyType;
    if (kind == TToken::kBlockName) {
      auto nested = std::make_shared<TBlockFile>();
      nested->name = token->T.Upper();
      tokens.Pop();
      open.back()->AddBlock(nested);
      open.push_back(std::move(nested));
    } else if (kind == TToken::kEntryName) {
      const String name = token->T;
      tokens.Pop();
      ReadEntry(*open.back(), name, tokens);
    } else {
      tokens.Pop();
      if (kind == TToken::kCloseBrace) {
        if (open.size() == 1) return;
        open.pop_back();
      }
    }
  }
}

}  // namespace

int TBlockParser::ParseError(const TToken& token, const String& message) {
  Print("ERROR (Line " + String::FromInt(token.Line) + " Char " + String::FromInt(token.Char) +
        "): " + message + "!");
  return 0;
}

int TBlockParser::AddBlock(const String& blockName, TList<TToken>& tokens) {
  TBlockParser nested;
  BlockFile->AddBlock(nested.Parse(blockName, tokens));
  return 0;
}

int TBlockParser::AddEntry(const String& entryName, TList<TToken>& tokens) {
  ListSource source(tokens);
  ReadEntry(*BlockFile, entryName, source);
  return 0;
}

TBlockFilePtr TBlockParser::Parse(const String& blockName, TList<TToken>& tokens) {
  ListSource source(tokens);
  ReadBlock(*this, blockName, source);
  return BlockFile;
}

TBlockFilePtr ParseBlockText(const String& text, const String& name) {
  // The same tokens and the same tree as cutting the whole text into the tokenizer's list and
  // parsing that, without making the list: each token is read as soon as the one after it is
  // known. The tokenizer's list is replaced as every tokenize replaces it, and a parse leaves
  // it empty.
  TokenCreator::Init(text);
  TBlockTokenStream stream(text);
  TBlockParser parser;
  ReadBlock(parser, name, stream);
  TokenCreator::Char = stream.Char();
  TokenCreator::Line = stream.Line();
  TokenCreator::Quote = stream.Quote();
  return parser.BlockFile;
}

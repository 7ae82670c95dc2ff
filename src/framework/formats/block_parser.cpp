#include "framework/formats/block_parser.h"

#include <vector>

#include "platform/console.h"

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
  auto entry = std::make_shared<TBlockFile>();
  entry->MyType = TBlockFile::kEntry;
  entry->name = entryName.Lower();
  BlockFile->AddBlock(entry);

  bool equalsSeen = false;
  int index = 0;
  bool valueRead = false;
  bool inQuotes = false;
  while (const auto token = tokens.First()) {
    // A "}" ends the entry and stays for the block that it closes.
    const bool closesBlock = token->MyType == TToken::kCloseBrace;
    if (!closesBlock) tokens.RemoveFirst();
    const int kind = token->MyType;
    if (kind == TToken::kEndOfEntry) return 0;
    if (kind == TToken::kQuote) {
      if (inQuotes) valueRead = true;
      inQuotes = !inQuotes;
      continue;
    }
    if (!equalsSeen && kind != TToken::kEquals) {
      ParseError(*token, "No '=' character");
      return 0;
    }
    if (equalsSeen && kind == TToken::kEquals) {
      ParseError(*token, "Character '=' found again in the same entry");
      return 0;
    }
    if (kind == TToken::kComma && !valueRead) {
      ParseError(*token, "Coma (',') before data entry!");
      return 0;
    }
    if (kind == TToken::kEquals) {
      equalsSeen = true;
      continue;
    }
    if (kind == TToken::kComma) {
      ++index;
      valueRead = false;
      continue;
    }
    if (valueRead || closesBlock) return 0;
    entry->AddEntry(token->T, index, token->GetEntryType());
    valueRead = true;
  }
  return 0;
}

TBlockFilePtr TBlockParser::Parse(const String& blockName, TList<TToken>& tokens) {
  BlockFile->name = blockName.Upper();
  // Nested blocks are read on an explicit stack, so no nesting depth can exhaust the call
  // stack; each level behaves as its own parser would.
  std::vector<TBlockParser> open;
  const auto current = [&]() -> TBlockParser& { return open.empty() ? *this : open.back(); };
  while (const auto token = tokens.RemoveFirst()) {
    switch (token->MyType) {
      case TToken::kBlockName: {
        TBlockParser nested;
        nested.BlockFile->name = token->T.Upper();
        current().BlockFile->AddBlock(nested.BlockFile);
        open.push_back(std::move(nested));
        break;
      }
      case TToken::kEntryName:
        current().AddEntry(token->T, tokens);
        break;
      case TToken::kCloseBrace:
        if (open.empty()) return BlockFile;
        open.pop_back();
        break;
      default:
        break;
    }
  }
  return BlockFile;
}

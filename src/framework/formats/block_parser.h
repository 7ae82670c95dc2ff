#pragma once

#include <memory>

#include "framework/formats/block_file.h"
#include "framework/formats/token.h"
#include "platform/core/list.h"

/// Turns the token sequence of a block-file text into a tree of nodes. One parser stands for
/// one block while it is read; the sequence is shared by every level and consumed from its
/// front. A "}" closes the current block (at the top level it ends the reading), a block that
/// is never closed runs to the end of the text, and errors in an entry are printed with their
/// line and column while the reading goes on.
class TBlockParser : public TObject {
 public:
  TBlockFilePtr BlockFile = std::make_shared<TBlockFile>();

  static int ParseError(const TToken& token, const String& message);
  /// Reads a nested block and appends it to this parser's node.
  int AddBlock(const String& blockName, TList<TToken>& tokens);
  /// Reads one entry into a new child of this parser's node.
  int AddEntry(const String& entryName, TList<TToken>& tokens);
  /// Reads the block's content up to its "}" (or the end of the tokens) into this parser's
  /// node, named by `blockName` upper-cased, and returns the node.
  TBlockFilePtr Parse(const String& blockName, TList<TToken>& tokens);
};

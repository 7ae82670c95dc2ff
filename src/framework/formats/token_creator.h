#pragma once

#include <memory>

#include "framework/formats/token.h"
#include "platform/core/list.h"

/// Cuts a block-file text into a list of tokens by the character rules of `TBlockCutter`. It
/// is never instantiated: its state lives in class values that `Init` resets at the start of
/// each text, so one text is cut at a time.
class TokenCreator : public TObject {
 public:
  /// The tokens made so far; every text gets a new list, so a list handed out earlier keeps
  /// its tokens.
  static std::shared_ptr<TList<TToken>> TokensList;
  /// The column of the character read last on the current line.
  static int Char;
  static int Line;
  /// 1 while inside double quotes.
  static int Quote;
  /// The word being collected.
  static String Text;
  static std::shared_ptr<TToken> LastToken;

  static int Init(const String& text);
  static int AddToken(const std::shared_ptr<TToken>& token);
  static int AddText();
  static int AddSpecialToken(const String& text);
  static int AddQuote();
  static int AddChar(const String& character);
  static int AddLine();
  static std::shared_ptr<TList<TToken>> CreateTokens(const String& text);
  /// A token whose column is that of its first character, given the column of its last.
  static std::shared_ptr<TToken> CreateToken(const String& text, int column, int line);
};

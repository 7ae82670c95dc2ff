/*
 * Turns a whole text into a token list in one pass. CreateTokens resets the class values and feeds
 * each character to a single cutter. The cutter hands finished pieces back through Emit, which
 * builds a token and appends it. LastToken links each kept token to the next, so that "=" and "{"
 * can rename what stands before them.
 */
#include "framework/formats/token_creator.h"

#include "framework/formats/block_cutter.h"

std::shared_ptr<TList<TToken>> TokenCreator::TokensList;
int TokenCreator::Char = 0;
int TokenCreator::Line = 1;
int TokenCreator::Quote = 0;
String TokenCreator::Text;
std::shared_ptr<TToken> TokenCreator::LastToken;

namespace {

// The character rules on the class values, appending to the list.
class TListCutter final : public TBlockCutter {
 public:
  TListCutter()
      : TBlockCutter(TokenCreator::Char, TokenCreator::Line, TokenCreator::Quote,
                     TokenCreator::Text) {}

 private:
  void Emit(String text, int lastColumn, int line) override {
    TokenCreator::AddToken(TokenCreator::CreateToken(text, lastColumn, line));
  }
};

// Built on first use and kept for later texts; Init does not rebuild it but resets the class
// values.
TListCutter& Cutter() {
  static TListCutter cutter;
  return cutter;
}

}  // namespace

int TokenCreator::Init(const String& /*text*/) {
  TokensList = std::make_shared<TList<TToken>>();
  Char = 0;
  Line = 1;
  Quote = 0;
  Text = String();
  // Otherwise a leading "=" would rename the last token of the previous text.
  LastToken = nullptr;
  return 0;
}

int TokenCreator::AddToken(const std::shared_ptr<TToken>& token) {
  // A dropped token does not become LastToken, so blanks between a name and its "=" do not hide
  // the name.
  if (IsDroppedToken(token->T.Units())) return 0;
  TokensList->AddLast(token);
  // The first token has no predecessor, so FindType is not run on it and it stays a word.
  if (LastToken) token->FindType(*LastToken);
  LastToken = token;
  return 0;
}

int TokenCreator::AddText() {
  Cutter().AddText();
  return 0;
}

int TokenCreator::AddSpecialToken(const String& text) {
  Cutter().AddSpecialToken(text[0]);
  return 0;
}

int TokenCreator::AddQuote() {
  Cutter().AddQuote();
  return 0;
}

int TokenCreator::AddChar(const String& character) {
  Cutter().AddChar(character[0]);
  return 0;
}

int TokenCreator::AddLine() {
  Cutter().AddLine();
  return 0;
}

std::shared_ptr<TList<TToken>> TokenCreator::CreateTokens(const String& text) {
  Init(text);
  for (const char16_t c : text.Units()) Cutter().Cut(c);
  // The last word may have no separator after it to end it, so it is flushed here.
  Cutter().AddText();
  return TokensList;
}

std::shared_ptr<TToken> TokenCreator::CreateToken(const String& text, int column, int line) {
  auto token = std::make_shared<TToken>();
  token->T = text;
  token->Line = line;
  // The column passed in is that of the last character: a three-letter word ending at column 7
  // starts at 5.
  token->Char = TokenStart(text, column);
  return token;
}

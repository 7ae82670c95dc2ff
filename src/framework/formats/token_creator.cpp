#include "framework/formats/token_creator.h"

#include "framework/formats/block_token_stream.h"

std::shared_ptr<TList<TToken>> TokenCreator::TokensList;
int TokenCreator::Char = 0;
int TokenCreator::Line = 1;
int TokenCreator::Quote = 0;
String TokenCreator::Text;
std::shared_ptr<TToken> TokenCreator::LastToken;

int TokenCreator::Init(const String& /*text*/) {
  TokensList = std::make_shared<TList<TToken>>();
  Char = 0;
  Line = 1;
  Quote = 0;
  Text = String();
  LastToken = nullptr;
  return 0;
}

int TokenCreator::AddToken(const std::shared_ptr<TToken>& token) {
  if (!token->quoted && IsBlockBlank(token->T.Units()) && token->T.Units() != u"\n") return 0;
  TokensList->AddLast(token);
  if (LastToken) token->FindType(*LastToken);
  LastToken = token;
  return 0;
}

int TokenCreator::AddText() {
  // A blank word would be dropped by AddToken; it is not made at all, unless it stands
  // between quotes, where it is text.
  if (!Text.IsEmpty() && (Quote || !IsBlockBlank(Text.Units()))) {
    auto token = CreateToken(Text, Char, Line);
    token->quoted = Quote != 0;
    AddToken(token);
  }
  Text = String();
  return 0;
}

int TokenCreator::AddSpecialToken(const String& text) {
  ++Char;
  AddToken(CreateToken(text, Char, Line));
  return 0;
}

int TokenCreator::AddQuote() {
  AddText();
  AddSpecialToken(String(u"\""));
  Quote = Quote ? 0 : 1;
  return 0;
}

int TokenCreator::AddChar(const String& character) {
  AddUnit(character[0]);
  return 0;
}

void TokenCreator::AddUnit(char16_t c) {
  if (Quote || !IsBlockSeparator(c)) {
    Text += c;
    ++Char;
  } else {
    AddText();
    if (c == u' ' || c == u'\t') {
      ++Char;  // a blank separator stands for itself but makes no token
    } else {
      AddSpecialToken(String(std::u16string(1, c)));
    }
  }
}

int TokenCreator::AddLine() {
  AddSpecialToken(String(u"\n"));
  ++Line;
  Char = 0;
  return 0;
}

std::shared_ptr<TList<TToken>> TokenCreator::CreateTokens(const String& text) {
  Init(text);
  TBlockTokenStream stream(text);
  while (const TToken* token = stream.Front()) {
    AddToken(std::make_shared<TToken>(*token));
    stream.Pop();
  }
  Char = stream.Char();
  Line = stream.Line();
  Quote = stream.Quote();
  return TokensList;
}

std::shared_ptr<TToken> TokenCreator::CreateToken(const String& text, int column, int line) {
  auto token = std::make_shared<TToken>();
  token->T = text;
  token->Line = line;
  token->Char = column - (text.Length() - 1);
  return token;
}

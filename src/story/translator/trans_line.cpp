/*
 * Cuts a source line into tokens and answers questions about them by position. A talk needs "#" as
 * its second token: Anna#Hello there gives "Anna", "#", "Hello" and "there", while a blank before
 * the "#" puts an empty token in second place.
 */
#include "story/translator/trans_line.h"

namespace {

String JoinFrom(const std::vector<String>& tokens, std::size_t first) {
  String joined;
  for (std::size_t i = first; i < tokens.size(); ++i) joined += tokens[i] + " ";
  return joined.Trim();
}

}  // namespace

String TTL::GetLast() const {
  return Line.empty() ? String() : Line.back();
}

String TTL::GetSecondToken() const {
  return Line.size() < 2 ? String() : Line[1];
}

String TTL::GetAfterHash() const {
  return JoinFrom(Line, 2);
}

String TTL::GetRestLine() const {
  return JoinFrom(Line, 0);
}

bool TTL::isEmpty() const {
  // An indented line counts as empty too, since its leading blank makes the first token empty. The
  // test for empty text comes first so that At(0) has a character to read.
  return First.Trim().IsEmpty() || First.At(0) == u'-';
}

String TTL::ToString() const {
  String text;
  if (!First.IsEmpty()) text += "( " + First + " )";
  for (const String& token : Line) text += token + " ";
  return text;
}

std::unique_ptr<TTL> Tokenize(const String& line) {
  auto tokens = std::make_unique<TTL>();
  String current;
  bool quoted = false;
  for (const char16_t c : line.Units()) {
    if (c == u'#' || c == u'=') {
      tokens->Line.push_back(current);
      tokens->Line.emplace_back(std::u16string(1, c));
      current = String();
    } else if (c == u' ') {
      if (quoted) {
        current += c;
      } else {
        tokens->Line.push_back(current);
        current = String();
      }
    } else if (c == u'"') {
      quoted = !quoted;
    } else {
      current += c;
    }
  }
  // An empty remainder is dropped, so one trailing blank leaves GetLast unchanged.
  if (!current.IsEmpty()) tokens->Line.push_back(current);
  if (!tokens->Line.empty()) tokens->First = tokens->Line.front();
  return tokens;
}

#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

/// The tokens of one line of the dialog source: the first token and every token in order,
/// the first included. Empty tokens stay, because the statements are told apart by where
/// their "#" stands.
class TTL {
 public:
  String First;
  std::vector<String> Line;

  /// The last token, or empty text for a line without tokens.
  String GetLast() const;
  String GetSecondToken() const;
  /// The tokens from the third on, each followed by a blank, the whole trimmed.
  String GetAfterHash() const;
  /// Every token, each followed by a blank, the whole trimmed.
  String GetRestLine() const;
  /// True for a line that is no statement: an empty first token, or a comment.
  bool isEmpty() const;
  String ToString() const;
};

/// Cuts one source line into tokens: blanks end tokens outside quotes, "#" and "=" are
/// tokens of their own everywhere, quotes only switch quoting.
std::unique_ptr<TTL> Tokenize(const String& line);

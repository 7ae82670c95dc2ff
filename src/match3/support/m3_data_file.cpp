#include "match3/support/m3_data_file.h"

#include <unordered_map>

namespace {

// A data file held as a table from its lower-cased "group::…::entry" paths to their values;
// the first entry of a path in file order wins.
class TM3TableDataFile : public TM3DataFile {
 public:
  explicit TM3TableDataFile(const String& text) { Parse(text); }

  String getString(const String& path, int valueIndex) const override {
    const auto found = entries_.find(path.Lower());
    if (found == entries_.end() || valueIndex < 0 ||
        valueIndex >= static_cast<int>(found->second.size())) {
      return "";
    }
    return found->second[static_cast<std::size_t>(valueIndex)];
  }

  float getFloat(const String& path, int valueIndex) const override {
    return getString(path, valueIndex).Trim().ToFloat();
  }

 private:
  struct TToken {
    enum Kind { Word, Quoted, Open, Close, Equals, Comma, End } kind = End;
    String text;
  };

  // Reads one token at `at`, moving past it; an unterminated quote runs to the end.
  static TToken Next(const String& text, int& at) {
    const int n = text.Length();
    while (at < n && text.At(at) <= 32) ++at;
    if (at >= n) return {};
    const char16_t unit = text.At(at);
    if (unit == '{' || unit == '}' || unit == '=' || unit == ',') {
      ++at;
      return {unit == '{'   ? TToken::Open
              : unit == '}' ? TToken::Close
              : unit == '=' ? TToken::Equals
                            : TToken::Comma,
              ""};
    }
    if (unit == '"') {
      const int start = ++at;
      while (at < n && text.At(at) != '"') ++at;
      TToken token{TToken::Quoted, text.Mid(start, at - start)};
      if (at < n) ++at;
      return token;
    }
    const int start = at;
    while (at < n) {
      const char16_t c = text.At(at);
      if (c <= 32 || c == '{' || c == '}' || c == '=' || c == ',' || c == '"') break;
      ++at;
    }
    return {TToken::Word, text.Mid(start, at - start)};
  }

  // Groups are `name { … }`, entries `key = value, value …`; anything else is skipped, so a
  // damaged file reads as far as it makes sense and every step moves on by at least a token.
  void Parse(const String& text) {
    std::vector<String> groups;
    int at = 0;
    TToken token = Next(text, at);
    while (token.kind != TToken::End) {
      if (token.kind == TToken::Close) {
        if (!groups.empty()) groups.pop_back();
        token = Next(text, at);
        continue;
      }
      if (token.kind != TToken::Word && token.kind != TToken::Quoted) {
        token = Next(text, at);
        continue;
      }
      const String name = token.text;
      token = Next(text, at);
      if (token.kind == TToken::Open) {
        if (groups.size() < kMaxDepth) groups.push_back(name.Lower());
        token = Next(text, at);
        continue;
      }
      if (token.kind != TToken::Equals) continue;
      std::vector<String> values;
      token = Next(text, at);
      while (token.kind == TToken::Word || token.kind == TToken::Quoted) {
        values.push_back(token.text);
        token = Next(text, at);
        if (token.kind != TToken::Comma) break;
        token = Next(text, at);
      }
      String path;
      for (const auto& group : groups) path += group + "::";
      entries_.emplace(path + name.Lower(), std::move(values));
    }
  }

  static constexpr std::size_t kMaxDepth = 64;
  std::unordered_map<String, std::vector<String>> entries_;
};

}  // namespace

std::unique_ptr<TM3DataFile> M3DataFileFromText(const String& text) {
  return std::make_unique<TM3TableDataFile>(text);
}

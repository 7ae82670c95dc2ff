#include "framework/formats/ini_file.h"

#include <algorithm>

#include "platform/system/files.h"

std::unique_ptr<TIniBlocks> LoadIniFile(const String& path) {
  const auto tokens = CreateIniTokensList(LoadText(path));
  auto blocks = std::make_unique<TIniBlocks>();
  while (const auto token = tokens->RemoveFirst()) {
    if (token->StartsWith("[")) blocks->AddLast(ReadIniBlock(*token, *tokens));
  }
  return blocks;
}

int SaveIniFile(const TIniBlocks& blocks, const String& path) {
  String text;
  for (const auto& block : blocks) text += block->ToString() + "\n";
  SaveText(text, path);
  return 0;
}

std::shared_ptr<TIniBlock> CreateIniBlock(const String& name) {
  auto block = std::make_shared<TIniBlock>();
  block->name = name;
  return block;
}

std::shared_ptr<TIniBlock> ReadIniBlock(const String& header, TList<String>& tokens) {
  auto block = CreateIniBlock(header.Mid(1, std::max(0, header.Length() - 2)));
  int position = 1;
  String key;
  while (const auto token = tokens.First()) {
    if (token->StartsWith("[")) break;
    tokens.RemoveFirst();
    if (position == 1) {
      key = *token;
    } else if (position == 3) {
      block->params.AddLast(CreateIniParam(key, *token));
    }
    position = position == 3 ? 1 : position + 1;
  }
  return block;
}

std::shared_ptr<TIniParam> CreateIniParam(const String& key, const String& value) {
  auto param = std::make_shared<TIniParam>();
  param->id = key.Upper();
  param->data = value.Upper();
  return param;
}

std::unique_ptr<TList<String>> CreateIniTokensList(const String& text) {
  auto tokens = std::make_unique<TList<String>>();
  std::u16string current;
  const auto finish = [&] {
    const String trimmed = String(current).Trim();
    if (!trimmed.IsEmpty()) tokens->AddLast(std::make_shared<String>(trimmed));
    current.clear();
  };
  for (const char16_t c : text.Units()) {
    if (c == u' ' || c == u'=' || c == u'\n') {
      finish();
      if (c == u'=') tokens->AddLast(std::make_shared<String>("="));
    } else {
      current += c;
    }
  }
  finish();
  return tokens;
}

#pragma once

#include <memory>

#include "framework/core/object.h"
#include "platform/list.h"

/// One parameter of an ini block: a key and its value text, both upper-cased when read.
class TIniParam : public TObject {
 public:
  String id;
  String data;

  String ToString() const override;
  /// 1 only for TRUE in any case; the digit 1 is false.
  int GetBool() const;
  float GetFloat() const;
  int GetInt() const;
};

/// A block of an ini file: a name from its "[…]" header and its parameters in order. Keys
/// compare without regard to case and the first match wins.
class TIniBlock : public TObject {
 public:
  String name;
  TList<TIniParam> params;

  String ToString() const override;
  String GetParam(const String& key) const;
  int GetParamInt(const String& key) const;
  float GetParamFloat(const String& key) const;
  int SetParamInt(const String& key, int value);
  int SetParamFloat(const String& key, float value);
  /// Changes the first parameter of that key, or appends one with key and value as given.
  int SetParam(const String& key, const String& value);
};

using TIniBlocks = TList<TIniBlock>;

/// Reads the blocks of an ini file; words before the first header belong to none.
std::unique_ptr<TIniBlocks> LoadIniFile(const String& path);
int SaveIniFile(const TIniBlocks& blocks, const String& path);
std::shared_ptr<TIniBlock> CreateIniBlock(const String& name);
/// Reads one block, taking its tokens from the front of the list up to the next header.
std::shared_ptr<TIniBlock> ReadIniBlock(const String& header, TList<String>& tokens);
std::shared_ptr<TIniParam> CreateIniParam(const String& key, const String& value);
/// The words of the text: split at spaces, "=" (also a token itself) and line feeds, trimmed.
std::unique_ptr<TList<String>> CreateIniTokensList(const String& text);

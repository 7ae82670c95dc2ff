#pragma once

#include <memory>

#include "framework/formats/ini_block.h"
#include "framework/formats/ini_param.h"
#include "platform/core/list.h"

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

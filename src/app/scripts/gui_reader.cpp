#include <filesystem>

#include "app/scripts/gui.h"
#include "app/system/language.h"
#include "platform/core/console.h"
#include "platform/system/files.h"

int GUI_ChangeDir = 0;

TGuiEntryPtr CreateGuiEntry(const String& name, const String& value) {
  auto entry = std::make_shared<TGuiEntry>();
  entry->name = name;
  entry->value = value;
  return entry;
}

void errorMsg(const String& text) {
  Print("ERROR: " + text);
}

TGuiPtr LoadGui(const String& path, int loadToResources) {
  auto gui = std::make_shared<TGui>();
  gui->LoadMe(path, loadToResources);
  return gui;
}

void TGui::LoadMe(const String& path, int toResources) {
  const String resolved = path.Replace("#LANG#", Lang);
  loadToResources = toResources;
  const String text = LoadString(resolved);
  std::error_code ignored;
  if (GUI_ChangeDir != 0) {
    remPath = String(std::filesystem::current_path(ignored).string());
    const int slash = resolved.FindLast("/");
    if (slash != String::kNotFound) {
      std::filesystem::current_path(resolved.Left(slash).ToUtf8(), ignored);
    }
  }
  myPath = resolved;
  parseTokens(text);
  readObjects();
  if (GUI_ChangeDir != 0) std::filesystem::current_path(remPath.ToUtf8(), ignored);
}

void TGui::AddToken() {
  const String trimmed = txt.Trim();
  if (trimmed.IsEmpty() || quote != 0) return;
  auto token = std::make_shared<TGuiTOken>();
  token->txt = trimmed;
  token->line = line;
  tokens->AddLast(token);
  txt = String();
}

void TGui::parseTokens(const String& text) {
  tokens = std::make_unique<TList<TGuiTOken>>();
  line = 1;
  txt = String();
  quote = 0;
  for (const char16_t unit : text.Units()) {
    if (unit == u' ') {
      if (quote != 0) {
        txt += unit;
      } else {
        AddToken();
      }
    } else if (unit == u'\n') {
      AddToken();
      ++line;
    } else if (unit == u';') {
      AddToken();
    } else if (unit == u'"') {
      quote = 1 - quote;
    } else {
      txt += unit;
    }
  }
}

TGuiTOkenPtr TGui::TakeToken() {
  if (!tokens || tokens->IsEmpty()) return nullptr;
  TGuiTOkenPtr token = *tokens->begin();
  tokens->Remove(token);
  return token;
}

std::unique_ptr<TList<TGuiEntry>> TGui::readEntrys() {
  auto result = std::make_unique<TList<TGuiEntry>>();
  String pending;
  int state = 0;
  while (const TGuiTOkenPtr token = TakeToken()) {
    if (token->txt == "}") return result;
    if (state == 0) {
      pending = token->txt.Upper();
      state = 1;
    } else if (state == 1) {
      if (token->txt == "=") {
        state = 2;
      } else if (token->txt == "{") {
        auto nested = readEntrys();
        if (!nested) {
          errorMsg("Not enough tokens in line " + String::FromInt(token->line) + "!");
          return nullptr;
        }
        auto block = std::make_shared<TGuiBlock>();
        block->name = pending;
        for (const auto& entry : *nested) block->entrys.AddLast(entry);
        result->AddLast(block);
        state = 0;
      } else {
        errorMsg("Expected '=' or '{' but " + token->txt + " found in line " +
                 String::FromInt(token->line) + "!");
        return nullptr;
      }
    } else {
      result->AddLast(CreateGuiEntry(pending, token->txt));
      state = 0;
    }
  }
  return nullptr;
}

void TGui::readObjects() {
  while (const TGuiTOkenPtr token = TakeToken()) {
    const String keyword = token->txt.Upper();
    if (keyword == "OBJECT") {
      addObject();
    } else if (keyword == "PROPCLASS") {
      addPropClass();
    } else if (keyword == "LUASCRIPT") {
      addScript();
    }
  }
  CheckObjectsDims();
  CheckObjectsPins();
}

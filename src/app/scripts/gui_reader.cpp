/*
 * Loads a GUI script, cuts it into tokens and reads them in one forward pass. LoadMe drives this:
 * parseTokens fills the token list, then readObjects takes tokens off its front and hands over to
 * addObject, addPropClass or addScript at their keywords. readEntrys collects a body in braces as
 * entries and nested blocks. Tokens are consumed as they are read, so each reader starts where the
 * last one stopped.
 */
#include <filesystem>
#include <vector>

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
  // Loaded before the directory changes, so a relative path still resolves against the old one.
  const String text = LoadString(resolved);
  std::error_code ignored;
  if (GUI_ChangeDir != 0) {
    remPath = String(std::filesystem::current_path(ignored).string());
    const int slash = resolved.FindLast("/");
    if (slash != String::kNotFound) {
      // For "gui/menu.txt" the last slash is at 3, so the directory becomes "gui". It must stay so
      // until readObjects is done, as files named in the script are loaded there.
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
  // An open quote holds the token back and keeps the text gathered so far, which lets a quoted
  // value contain spaces.
  if (trimmed.IsEmpty() || quote != 0) return;
  auto token = std::make_shared<TGuiTOken>();
  token->txt = trimmed;
  token->line = line;
  tokens->AddLast(token);
  txt = String();
}

// Quote marks only switch the mode and are not stored. Signs such as "=" and "{" are no
// separators, so they need a space or line break around them: A = B gives three tokens, A=B gives
// one.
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

// Expects the opening brace to be taken already. A level's state is 0 before a name, 1 before "="
// or "{", and 2 before a value.
std::unique_ptr<TList<TGuiEntry>> TGui::readEntrys() {
  // Nested blocks are read on an explicit stack, so that no nesting depth can exhaust the
  // call stack. Each level reads as a call of its own would, down to a failure's messages:
  // the innermost first, then one for each enclosing block, by the line of its "{".
  struct Level {
    std::unique_ptr<TList<TGuiEntry>> entries = std::make_unique<TList<TGuiEntry>>();
    String pending;
    int state = 0;
    int openedOnLine = 0;
  };
  std::vector<Level> levels(1);
  const auto fail = [&levels]() -> std::unique_ptr<TList<TGuiEntry>> {
    for (std::size_t i = levels.size() - 1; i > 0; --i) {
      errorMsg("Not enough tokens in line " + String::FromInt(levels[i].openedOnLine) + "!");
    }
    return nullptr;
  };
  while (const TGuiTOkenPtr token = TakeToken()) {
    Level& level = levels.back();
    if (token->txt == "}") {
      if (levels.size() == 1) return std::move(level.entries);
      auto block = std::make_shared<TGuiBlock>();
      for (const auto& entry : *level.entries) block->entrys.AddLast(entry);
      levels.pop_back();
      Level& parent = levels.back();
      block->name = parent.pending;
      parent.entries->AddLast(block);
      parent.state = 0;
    } else if (level.state == 0) {
      level.pending = token->txt.Upper();
      level.state = 1;
    } else if (level.state == 1) {
      if (token->txt == "=") {
        level.state = 2;
      } else if (token->txt == "{") {
        Level nested;
        nested.openedOnLine = token->line;
        // Growing the vector can move its elements, so the reference to the current level must not
        // be used after this. The parent stays in state 1 until its block closes.
        levels.push_back(std::move(nested));
      } else {
        errorMsg("Expected '=' or '{' but " + token->txt + " found in line " +
                 String::FromInt(token->line) + "!");
        return fail();
      }
    } else {
      level.entries->AddLast(CreateGuiEntry(level.pending, token->txt));
      level.state = 0;
    }
  }
  return fail();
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
  // Both passes wait for the last declaration, so that pins can refer to any object of the script.
  CheckObjectsDims();
  CheckObjectsPins();
}

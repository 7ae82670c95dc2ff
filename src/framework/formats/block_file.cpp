#include "framework/formats/block_file.h"

#include <vector>

#include "framework/formats/block_parser.h"
#include "framework/formats/token_creator.h"
#include "platform/system/files.h"

TBlockFile::~TBlockFile() {
  // A tree read from a broken file can nest very deeply; release it without recursing once
  // per level. Leaves go at once; children that someone else still holds keep their subtrees.
  if (SubFiles.IsEmpty()) return;
  std::vector<TBlockFilePtr> pending;
  const auto drain = [&pending](TBlockFile& node) {
    while (auto child = node.SubFiles.RemoveFirst()) {
      if (child.use_count() == 1 && !child->SubFiles.IsEmpty()) pending.push_back(std::move(child));
    }
  };
  drain(*this);
  while (!pending.empty()) {
    TBlockFilePtr node = std::move(pending.back());
    pending.pop_back();
    drain(*node);
  }
}

int TBlockFile::isIndex(int index) const {
  return index >= 0 && index < GetSize() ? 1 : 0;
}

TBlockFilePtr TBlockFile::isBlock(const String& childName) const {
  for (const auto& child : SubFiles) {
    if (child->name.EqualsIgnoreCase(childName)) return child;
  }
  return nullptr;
}

TBlockFilePtr TBlockFile::GetBlock(const String& childName) const {
  if (auto child = isBlock(childName)) return child;
  return std::make_shared<TBlockFile>();
}

TBlockFilePtr TBlockFile::GetBlockNO_NEW(const String& childName) const {
  return isBlock(childName);
}

String TBlockFile::GetString(int index) const {
  return isIndex(index) ? Value[static_cast<std::size_t>(index)] : String();
}

float TBlockFile::GetFloat(int index) const {
  return isIndex(index) ? Value[static_cast<std::size_t>(index)].ToFloat() : 0.0f;
}

int TBlockFile::GetInt(int index) const {
  return isIndex(index) ? Value[static_cast<std::size_t>(index)].ToInt() : 0;
}

int TBlockFile::GetBool(int index) const {
  if (!isIndex(index)) return 0;
  const String& text = Value[static_cast<std::size_t>(index)];
  const String word = text.Trim().Upper();
  if (word == "TRUE") return 1;
  if (word == "FALSE") return 0;
  return text.ToInt();
}

int TBlockFile::AddBlock(const TBlockFilePtr& node) {
  SubFiles.AddLast(node);
  return 0;
}

int TBlockFile::AddEntry(String text, int index, int kind) {
  if (index < 0) return 0;
  if (index >= GetSize()) Resize(index + 1);
  Value[static_cast<std::size_t>(index)] = std::move(text);
  typ[static_cast<std::size_t>(index)] = kind;
  return 0;
}

int TBlockFile::Resize(int size) {
  if (size < 0) size = 0;
  Value.resize(static_cast<std::size_t>(size));
  typ.resize(static_cast<std::size_t>(size), 0);
  return 0;
}

int TBlockFile::GetSize() const {
  return static_cast<int>(Value.size());
}

namespace {

void AppendValue(String& out, const String& text, int kind) {
  switch (kind) {
    case TToken::kStringValue:
      // The format has no escape: a double quote would end the quoted text early and a line
      // feed would end the entry, and either would garble every line after it. They are
      // written as a single quote and a space, so that the file always reads back.
      out += "\"";
      for (const char16_t c : text.Units()) {
        out += c == u'"' ? u'\'' : c == u'\n' ? u' ' : c;
      }
      out += "\"";
      break;
    case TToken::kIntValue:
      out += String::FromInt(text.ToInt());
      break;
    case TToken::kFloatValue:
      out += String::FromFloat(text.ToFloat());
      break;
    case TToken::kBoolValue:
      out += text;
      break;
    default:
      break;
  }
}

// A name is written as stored when it reads back as the same name: one word, or one of the
// marks that a following "{" or "=" names without touching the token before it. Any other name
// comes only from a damaged file and is left out with what it holds, since written as it
// stands it would change what the lines after it read as: a "{" or "=" names the line end
// before it, a quote flips the quoting of the rest of the file, a blank splits the name.
bool NameReadsBack(const String& name) {
  if (name.Length() == 1 &&
      std::u16string_view(u"\n};,\\").find(name[0]) != std::u16string_view::npos) {
    return true;
  }
  if (IsBlockBlank(name.Units())) return false;
  for (const char16_t c : name.Units()) {
    if (c == u'"' || c == u'\n' || IsBlockSeparator(c)) return false;
  }
  return true;
}

void AppendEntry(String& out, const TBlockFile& entry, const String& indent) {
  if (entry.Value.empty() || !NameReadsBack(entry.name)) return;
  out += indent;
  out += entry.name;
  out += " = ";
  for (std::size_t i = 0; i < entry.Value.size(); ++i) {
    if (i > 0) out += ", ";
    AppendValue(out, entry.Value[i], entry.typ[i]);
  }
  out += "\n";
}

}  // namespace

String TBlockFile::ToString2(const String& indent) const {
  String out;
  if (MyType == kEntry) {
    AppendEntry(out, *this, indent);
    return out;
  }
  if (MyType != kBlock || !NameReadsBack(name)) return out;
  // Written on an explicit stack, so that no nesting depth can exhaust the call stack.
  struct Open {
    const TBlockFile* block;
    String indent;
    TList<TBlockFile>::Iterator next;
  };
  std::vector<Open> open;
  const auto enter = [&](const TBlockFile& block, const String& at) {
    out += at;
    out += block.name;
    out += "{\n";
    open.push_back({&block, at, block.SubFiles.begin()});
  };
  enter(*this, indent);
  while (!open.empty()) {
    Open& top = open.back();
    if (top.next == top.block->SubFiles.end()) {
      out += top.indent;
      out += "}\n";
      open.pop_back();
      continue;
    }
    const TBlockFilePtr child = *top.next;
    ++top.next;
    const String childIndent = top.indent + "\t";
    if (child->MyType == kEntry) {
      AppendEntry(out, *child, childIndent);
    } else if (child->MyType == kBlock && NameReadsBack(child->name)) {
      enter(*child, childIndent);
    }
  }
  return out;
}

TBlockFilePtr CreateBlockFile(const String& name, const TBlockFilePtr& parent) {
  auto node = std::make_shared<TBlockFile>();
  node->name = name;
  if (parent) parent->AddBlock(node);
  return node;
}

TBlockFilePtr LoadBlockFile(const String& path) {
  return ParseBlockText(LoadText(path), path);
}

String BlockFileText(const TBlockFile& root) {
  String out;
  for (const auto& child : root.SubFiles) out += child->ToString2(String());
  return out;
}

int SaveBlockFile(const TBlockFilePtr& root) {
  // Text that fits one byte per character is written that way; a name with a character
  // beyond that range makes the whole file UTF-16 with a mark, which the reader takes back.
  // The path is found without regard to case, so a root named by its upper-cased path
  // replaces the file it was read from.
  SaveText(BlockFileText(*root), root->name);
  return 0;
}

int AddBlockFile(const TBlockFilePtr& parent, const TBlockFilePtr& node) {
  return parent->AddBlock(node);
}

TBlockFilePtr CreateNewStringEntry(const TBlockFilePtr& block, const String& entryName) {
  auto entry = std::make_shared<TBlockFile>();
  entry->MyType = TBlockFile::kEntry;
  entry->name = entryName;
  block->AddBlock(entry);
  return entry;
}

namespace {

int SetValue(const TBlockFilePtr& block, const String& entryName, const String& text, int index,
             int forceNew, int kind) {
  TBlockFilePtr node = forceNew ? nullptr : block->isBlock(entryName);
  if (!node) node = CreateBlockFile(entryName, block);
  node->MyType = TBlockFile::kEntry;
  node->AddEntry(text, index, kind);
  return 0;
}

}  // namespace

int AddStringToBlock(const TBlockFilePtr& block, const String& entryName, const String& value,
                     int index, int forceNew) {
  return SetValue(block, entryName, value, index, forceNew, TToken::kStringValue);
}

int AddFloatToBlock(const TBlockFilePtr& block, const String& entryName, float value, int index,
                    int forceNew) {
  return SetValue(block, entryName, String::FromFloat(value), index, forceNew, TToken::kFloatValue);
}

int AddIntToBlock(const TBlockFilePtr& block, const String& entryName, int value, int index,
                  int forceNew) {
  return SetValue(block, entryName, String::FromInt(value), index, forceNew, TToken::kIntValue);
}

int AddBoolToBlock(const TBlockFilePtr& block, const String& entryName, int value, int index,
                   int forceNew) {
  return SetValue(block, entryName, value != 0 ? "true" : "false", index, forceNew,
                  TToken::kBoolValue);
}

std::vector<String> CutBFPath(const String& path) {
  if (path.Length() < 2) return {path};
  std::u16string first(1, path[0]);
  std::u16string rest;
  bool passed = false;
  const auto& units = path.Units();
  for (std::size_t i = 1; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (passed) {
      rest += c;
    } else if (c == u':' && units[i - 1] == u':') {
      passed = true;
    } else if (c != u':') {
      first += c;
    }
  }
  return {String(std::move(first)), String(std::move(rest))};
}

String CutBFPathFirst(const String& path) {
  return CutBFPath(path)[0];
}

String CutBFPathRest(const String& path) {
  const auto parts = CutBFPath(path);
  return parts.size() > 1 ? parts[1] : String();
}

namespace {

template <typename Step>
TBlockFilePtr Walk(const TBlockFilePtr& from, const String& path, Step step) {
  TBlockFilePtr node = from;
  String remaining = path;
  while (node) {
    const auto parts = CutBFPath(remaining);
    const String first = parts[0].Trim();
    const String rest = parts.size() > 1 ? parts[1].Trim() : String();
    node = step(*node, first);
    if (rest.IsEmpty()) return node;
    remaining = rest;
  }
  return node;
}

}  // namespace

TBlockFilePtr GetBlockFile(const TBlockFilePtr& node, const String& path) {
  return Walk(node, path, [](const TBlockFile& at, const String& n) { return at.GetBlock(n); });
}

TBlockFilePtr GetBlockEntry(const TBlockFilePtr& node, const String& path) {
  return GetBlockFile(node, path);
}

TBlockFilePtr GetBlockFileNO_NEW(const TBlockFilePtr& node, const String& path) {
  return Walk(node, path,
              [](const TBlockFile& at, const String& n) { return at.GetBlockNO_NEW(n); });
}

TBlockFilePtr GetBlockEntryNO_NEW(const TBlockFilePtr& node, const String& path) {
  return GetBlockFileNO_NEW(node, path);
}

int isBFEntry(const TBlockFilePtr& node, const String& path) {
  return GetBlockEntryNO_NEW(node, path) ? 1 : 0;
}

int isBFBlock(const TBlockFilePtr& node, const String& childName) {
  return node->GetBlockNO_NEW(childName) ? 1 : 0;
}

String GetBFString(const TBlockFilePtr& node, const String& path, int index) {
  return GetBlockEntry(node, path)->GetString(index);
}

float GetBFNumber(const TBlockFilePtr& node, const String& path, int index) {
  return GetBlockEntry(node, path)->GetFloat(index);
}

float GetBfFloat(const TBlockFilePtr& node, const String& path, int index) {
  return GetBFNumber(node, path, index);
}

int GetBFInt(const TBlockFilePtr& node, const String& path, int index) {
  return GetBlockEntry(node, path)->GetInt(index);
}

int GetBFBool(const TBlockFilePtr& node, const String& path, int index) {
  return GetBlockEntry(node, path)->GetBool(index);
}

std::unique_ptr<TList<TBlockFile>> GetBlockFilesList(const TBlockFilePtr& node,
                                                     const String& childName) {
  auto out = std::make_unique<TList<TBlockFile>>();
  for (const auto& child : node->SubFiles) {
    if (child->MyType == TBlockFile::kBlock && child->name.EqualsIgnoreCase(childName)) {
      out->AddLast(child);
    }
  }
  return out;
}

std::unique_ptr<TList<TBlockFile>> GetBlockFilesOnly(const TBlockFilePtr& node) {
  auto out = std::make_unique<TList<TBlockFile>>();
  for (const auto& child : node->SubFiles) {
    if (child->MyType == TBlockFile::kBlock) out->AddLast(child);
  }
  return out;
}

std::unique_ptr<TList<TBlockFile>> GetBlockFileEntrysList(const TBlockFilePtr& node,
                                                          const String& childName) {
  auto out = std::make_unique<TList<TBlockFile>>();
  for (const auto& child : node->SubFiles) {
    if (child->MyType != TBlockFile::kEntry) continue;
    if (childName.IsEmpty() || child->name.EqualsIgnoreCase(childName)) out->AddLast(child);
  }
  return out;
}

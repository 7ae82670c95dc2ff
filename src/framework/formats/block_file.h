#pragma once

#include <memory>
#include <vector>

#include "framework/core/object.h"
#include "platform/core/list.h"

/// A node of a block file: a block, which holds further nodes, or an entry, which holds a
/// list of values. Values are kept as text with a kind (string, int, float, bool); the kind
/// decides only how the writer writes a value, and every getter converts the text whatever
/// its kind. Names compare without regard to case and the first match in stored order wins.
/// Nodes are shared: a caller that keeps a node keeps it alive, also beyond its root.
class TBlockFile : public TObject {
 public:
  static constexpr int kBlock = 0;
  static constexpr int kEntry = 1;

  TList<TBlockFile> SubFiles;
  int MyType = kBlock;
  /// Upper-cased for blocks and lower-cased for entries read from text; a root is named by
  /// its file's path.
  String name;
  std::vector<String> Value;
  std::vector<int> typ;

  TBlockFile() = default;
  ~TBlockFile() override;

  /// 1 when the index names a value, else 0.
  int isIndex(int index) const;
  /// The first child, block or entry, of that name, or the null object.
  std::shared_ptr<TBlockFile> isBlock(const String& childName) const;
  /// As `isBlock`, but a missing child gives a new empty node attached to nothing.
  std::shared_ptr<TBlockFile> GetBlock(const String& childName) const;
  std::shared_ptr<TBlockFile> GetBlockNO_NEW(const String& childName) const;
  String GetString(int index) const;
  float GetFloat(int index) const;
  int GetInt(int index) const;
  /// 1 for TRUE, 0 for FALSE (blanks and case aside), else the text's integer value.
  int GetBool(int index) const;
  int AddBlock(const std::shared_ptr<TBlockFile>& node);
  /// Stores the text and kind at the index, growing the values as needed; a negative index
  /// stores nothing.
  int AddEntry(String text, int index, int kind);
  int Resize(int size);
  int GetSize() const;
  /// The node and everything under it in the block-file text form.
  String ToString2(const String& indent) const;
};

using TBlockFilePtr = std::shared_ptr<TBlockFile>;

TBlockFilePtr CreateBlockFile(const String& name, const TBlockFilePtr& parent);
/// Reads a whole block file into a tree whose root is named by the path upper-cased.
TBlockFilePtr LoadBlockFile(const String& path);
/// Reads a block-file text into a tree whose root is named by `name` upper-cased.
TBlockFilePtr ParseBlockText(const String& text, const String& name);
/// Writes the root's children to the file that the root is named by.
int SaveBlockFile(const TBlockFilePtr& root);
/// The text that `SaveBlockFile` writes.
String BlockFileText(const TBlockFile& root);
int AddBlockFile(const TBlockFilePtr& parent, const TBlockFilePtr& node);
TBlockFilePtr CreateNewStringEntry(const TBlockFilePtr& block, const String& entryName);

int AddStringToBlock(const TBlockFilePtr& block, const String& entryName, const String& value,
                     int index, int forceNew);
int AddFloatToBlock(const TBlockFilePtr& block, const String& entryName, float value, int index,
                    int forceNew);
int AddIntToBlock(const TBlockFilePtr& block, const String& entryName, int value, int index,
                  int forceNew);
int AddBoolToBlock(const TBlockFilePtr& block, const String& entryName, int value, int index,
                   int forceNew);

/// Splits a path at its first "::": one element for a path shorter than two characters.
std::vector<String> CutBFPath(const String& path);
String CutBFPathFirst(const String& path);
String CutBFPathRest(const String& path);
/// Walks a "::" path from the node; a missing component gives a new empty node, never null.
TBlockFilePtr GetBlockFile(const TBlockFilePtr& node, const String& path);
TBlockFilePtr GetBlockEntry(const TBlockFilePtr& node, const String& path);
/// Walks a "::" path from the node; the null object as soon as a component is missing.
TBlockFilePtr GetBlockFileNO_NEW(const TBlockFilePtr& node, const String& path);
TBlockFilePtr GetBlockEntryNO_NEW(const TBlockFilePtr& node, const String& path);
int isBFEntry(const TBlockFilePtr& node, const String& path);
/// 1 when the node has a child of that name; the name is not split as a path.
int isBFBlock(const TBlockFilePtr& node, const String& childName);

String GetBFString(const TBlockFilePtr& node, const String& path, int index);
float GetBFNumber(const TBlockFilePtr& node, const String& path, int index);
float GetBfFloat(const TBlockFilePtr& node, const String& path, int index);
int GetBFInt(const TBlockFilePtr& node, const String& path, int index);
int GetBFBool(const TBlockFilePtr& node, const String& path, int index);

/// The direct children of kind block with that name (an empty name matches empty names).
std::unique_ptr<TList<TBlockFile>> GetBlockFilesList(const TBlockFilePtr& node,
                                                     const String& childName);
std::unique_ptr<TList<TBlockFile>> GetBlockFilesOnly(const TBlockFilePtr& node);
/// The direct children of kind entry (the name says "Entrys") with that name, or all of them
/// for an empty name.
std::unique_ptr<TList<TBlockFile>> GetBlockFileEntrysList(const TBlockFilePtr& node,
                                                          const String& childName);

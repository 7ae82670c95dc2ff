#pragma once

#include <memory>
#include <vector>

#include "framework/formats/rcm_entry.h"
#include "framework/formats/rcm_group.h"

/// A file of the second brace format: groups in braces holding entries "key = values", read
/// and written by "::" paths whose last part is the key. A missing file, an empty one or one
/// whose braces do not balance leaves the tree empty, so every read gives its default.
class TRCMFile : public TObject {
 public:
  std::shared_ptr<TRCMGroup> _grupa = std::make_shared<TRCMGroup>();  // "group": the root
  String _path;
  String _realPath;
  String _txt;

  /// Writes the root's own entries, then its groups; plain bytes when the flag is set.
  int save(const String& path, int plainBytes);
  int Load(const String& path);
  int checkGroups();
  int checkTxt();
  std::shared_ptr<TRCMGroup> readAll(const String& text, const String& groupName);
  String myTrim(const String& text) const;
  std::shared_ptr<TRCMEntry> readEntry(const String& text) const;
  std::shared_ptr<TRCMGroup> getGroupSet(const std::vector<String>& parts);
  int setString(const String& path, const String& value, int index);
  int setFloat(const String& path, float value, int index);
  /// The value's text; the empty text for a missing group, entry or value.
  String getString(const String& path, int index) const;
  /// The value's float reading; 0 for a missing group, entry or value.
  float getFloat(const String& path, int index, int print) const;
  std::shared_ptr<TRCMGroup> getGroup(const std::vector<String>& parts) const;
  int printAll() const;
  int errorMsg(const String& text) const;
};

using TRCMFilePtr = std::shared_ptr<TRCMFile>;

TRCMFilePtr createRCMFile();
TRCMFilePtr loadRCMFile(const String& path);

#pragma once

#include <memory>

#include "framework/formats/rcm_entry.h"
#include "platform/core/list.h"

/// A group of an RCM file: a name, its entries and its subgroups in order. Names compare
/// without regard to case and the first match wins.
class TRCMGroup : public TObject {
 public:
  String _id;
  /// Set by the reader: the place just past this group's "}" in the text it was read from,
  /// or 0 when that text ended first.
  int _pos = 0;
  TList<TRCMGroup> _listaGrup;    // "group list"
  TList<TRCMEntry> _listaWpisow;  // "entry list"

  ~TRCMGroup() override;
  /// The group's text, its entries before its subgroups.
  String save(const String& indent) const;
  int showGroup(const String& indent) const;
  std::shared_ptr<TRCMGroup> getGroup(const String& name) const;
  std::shared_ptr<TRCMEntry> getEntry(const String& key) const;
  int setStringEntry(const String& key, const String& value, int index);
  int setFloatEntry(const String& key, float value, int index);
  std::shared_ptr<TRCMEntry> _addEntry(const String& key, const String& value, int index);
};

#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

/// A data file of named groups and entries, read by "::" paths ("level::data::size"); names
/// match without regard to case. A missing group, entry or value reads as empty text or 0, so a
/// missing or damaged file simply reads as empty.
class TM3DataFile {
 public:
  virtual ~TM3DataFile() = default;
  virtual String getString(const String& path, int valueIndex) const = 0;
  virtual float getFloat(const String& path, int valueIndex) const = 0;
};

/// Reads the engine data file at path (one of the engine's catalogues or a level file).
std::unique_ptr<TM3DataFile> LoadM3DataFile(const String& path);

/// The file's number as a whole number by the game's one truncation, `Int`: toward zero, held
/// to the int range, and 0 for NaN.
int M3Int(float value);
/// A count or size read from a file: never below 0, and capped so that a damaged file cannot
/// ask for an absurd amount of memory or time.
int M3Count(float value, int cap = 100000);

/// A data file read from its text, in the engine's brace format.
std::unique_ptr<TM3DataFile> M3DataFileFromText(const String& text);

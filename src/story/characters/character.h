#pragma once

#include <memory>

#include "framework/formats/block_file.h"
#include "platform/core/list.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

/// One of the thirteen dialog characters: its id, its portrait (handle at the bottom
/// centre) and where it stands and where its talk bubble goes on either side, in layout
/// pixels. Made once while loading and kept for the run.
class TCharacter {
 public:
  virtual ~TCharacter() = default;
  int id = 0;
  String url;
  TImagePtr image;
  int CharLeftX = 0;
  int CharRightX = 0;
  int CharY = 0;
  int TalkLeftX = 0;
  int TalkRightX = 0;
  int TalkLeftY = 0;
  int TalkRightY = 0;

  /// Reads one "Char" block; x values are canvas pixels, shifted into the layout.
  virtual void LoadPositions(const TBlockFilePtr& block);
  /// Loads the portrait; a missing one measures 0 and draws nothing.
  virtual void Setup();
  /// Draws the portrait with its handle at (x, y); the side does not mirror it.
  virtual void Draw(float x, float y, int side);
};

using TCharacterPtr = std::shared_ptr<TCharacter>;

/// The characters in id order.
inline TList<TCharacter> CharactersList;

/// The first character with that id, or none.
TCharacterPtr FindCharacterById(int id);
/// Reads "Data/CharsPositions.txt" into the characters; a block whose id no character has
/// is skipped.
void LoadCharsPositions();

/*
 * Loads the portraits of the dialog characters and places them from a data file. The positions are
 * matched to characters by id through CharactersList, so the list has to be filled before
 * LoadCharsPositions runs.
 */
#include "story/characters/character.h"

#include "framework/core/data_folder.h"

namespace {

/// Canvas x to layout x.
constexpr int kCanvasShift = 171;

}  // namespace

void TCharacter::LoadPositions(const TBlockFilePtr& block) {
  // Only x values are shifted: a CharLeftX of 271 in the file becomes 100, while y values are
  // taken as they are.
  CharLeftX = GetBFInt(block, "CharLeftX", 0) - kCanvasShift;
  CharRightX = GetBFInt(block, "CharRightX", 0) - kCanvasShift;
  CharY = GetBFInt(block, "CharY", 0);
  TalkLeftX = GetBFInt(block, "TalkLeftX", 0) - kCanvasShift;
  TalkRightX = GetBFInt(block, "TalkRightX", 0) - kCanvasShift;
  TalkLeftY = GetBFInt(block, "TalkLeftY", 0);
  TalkRightY = GetBFInt(block, "TalkRIghtY", 0);
}

void TCharacter::Setup() {
  image = LoadImage(bDir + url);
  // A portrait of 200 by 301 pixels gets its handle at (100, 300), the middle of its last row, so
  // y is where the figure stands.
  if (image) SetImageHandle(image, ImageWidth(image) / 2, ImageHeight(image) - 1);
}

void TCharacter::Draw(float x, float y, int /*side*/) {
  DrawImage(image, x, y);
}

TCharacterPtr FindCharacterById(int id) {
  for (const auto& character : CharactersList)
    if (character->id == id) return character;
  return nullptr;
}

void LoadCharsPositions() {
  const auto file = LoadBlockFile(bDir + "Data/CharsPositions.txt");
  const auto blocks = GetBlockFilesList(file, "Char");
  for (const auto& block : *blocks) {
    const auto character = FindCharacterById(GetBFInt(block, "id", 0));
    if (character) character->LoadPositions(block);
  }
}

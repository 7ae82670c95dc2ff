#pragma once

#include "story/characters/speaker.h"
#include "story/dialogs/dialog_part.h"

/// Takes the portrait out of the player's slot of its side and fades it out; a side
/// without a portrait (or with one that has no character) draws nothing.
class TDialogHideChar : public TDialogPart {
 public:
  TCharPtr Char;
  int CharX = 0;
  int Side = 0;

  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFilePtr& block) override;
};

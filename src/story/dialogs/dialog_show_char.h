#pragma once

#include "story/characters/speaker.h"
#include "story/dialogs/dialog_part.h"

/// Puts a portrait into the player's slot of its side and fades it in; it draws the
/// portrait itself while it runs, so the player leaves that side alone meanwhile.
class TDialogShowChar : public TDialogPart {
 public:
  TCharPtr Char;
  int CharX = 0;
  int Side = 0;

  void OnUpdate() override;
  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFilePtr& block) override;

 private:
  void TakeSlot();
};

/// The x at which a portrait stands on the side; 0 for a speaker without a character.
int CharXOfSide(const TChar& speaker, int side);

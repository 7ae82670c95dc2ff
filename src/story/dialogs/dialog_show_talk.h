#pragma once

#include "story/dialogs/dialog_part.h"
#include "story/dialogs/talk.h"

/// Fades a speech bubble in on its side, then hands it to the player's slot of that side
/// and starts its voice. It owns its bubble for the whole run.
class TDialogShowTalk : public TDialogPart {
 public:
  TTalkPtr Talk;
  int Side = 0;

  void OnUpdate() override;
  void OnDraw() override;
  void OnReset() override;
  void Load(const TBlockFilePtr& block) override;
};

/// Sets the part's position to where the portrait of the side puts its bubble; a side
/// without a portrait leaves the position as it was.
void PlaceAtTalkOfSide(TDialogPart& part, int side);

#pragma once

#include "backgrounds/objects/background_shine.h"

/// Small white stars that blink at random whole points of the rectangle `Dim`, edges
/// included. It reads the keys of the shines; its points are read and not used.
class TBackgroundStarfield : public TBackgroundShine {
 public:
  int isField = 1;

  int Free() override;
  int Update() override;
};

#pragma once

#include <vector>

#include "platform/graphics/image.h"

/// The splash images shown at start, before loading: up to five pictures, each fading in
/// from black, held for three seconds and faded out again; a left click fades the current
/// one out at once. It runs a frame loop of its own and is gone when the sequence ends.
class TSplash {
 public:
  std::vector<TImagePtr> images;
  /// The image shown; past the last one when the sequence is over.
  int actN = 0;
  /// From the start of an image to the start of its fade-out, in ms.
  int timeFrame = 3000;
  /// Alpha of the black over the image, and the value it moves toward.
  float fade = 0;
  float dFade = 0;
  float fSpeed = 0.05f;
  /// Clock time at which the current image starts to fade out.
  int nextFrame = 0;

  virtual ~TSplash() = default;
  virtual void Setup();
  virtual void Draw();
  virtual void UpdateFade();
  virtual void Update();
  virtual void Mainloop();

  /// Whether the sequence has ended: the last image has faded out fully.
  bool IsOver() const;
};

/// Shows the whole splash sequence and returns when it is over.
void ShowSplash();

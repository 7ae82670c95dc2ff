#pragma once

#include <memory>

#include "app/sound/app_sound.h"
#include "framework/text/formated_text.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

/// A speech bubble: the bubble picture with the talk's text wrapped on it, and the voice
/// that goes with it. At most one voice plays at a time: every start stops the one before.
class TTalk {
 public:
  virtual ~TTalk() = default;
  /// Loaded again each time its dialog starts; none while no voice file was found.
  std::shared_ptr<TAppSound> Sound;
  String SoundUrl;
  TFormatedTextPtr Text;
  /// 0 left, 1 right: the side whose portrait speaks.
  int Side = 0;

  /// Tunables "DialogTextMoveX", "DialogTextMoveY" and "DialogTextWidth".
  static inline int TextMoveX = 0;
  static inline int TextMoveY = 48;
  static inline int DialogTextWidth = 400;
  /// "Buble" is the bubble picture.
  static inline TImagePtr Buble;
  /// The voice started last; it may outlive the bubble's own sound.
  static inline std::shared_ptr<TAppSound> CurrPlayed;

  /// Draws the bubble at (x, y) with alpha a × b and its text centred on it.
  virtual void Draw(int x, int y, float a, float b);
  /// Loads the voice when its file exists; otherwise keeps what it had.
  virtual void LoadMySound();
  /// Stops the voice before, plays this one and lets the speaker talk for its length.
  virtual void Play();
  /// Ends both speakers' talking and stops the voice started last.
  static void StopPlay();
};

using TTalkPtr = std::shared_ptr<TTalk>;

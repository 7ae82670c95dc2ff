#pragma once

#include <memory>

#include "app/sound/app_sound.h"
#include "platform/core/string.h"

/// One caption of a raid scene: its text, how long it stays before it fades out, and its
/// optional voice line.
class TWarStoryText {
 public:
  virtual ~TWarStoryText() = default;
  /// Milliseconds from the moment it is set until it starts to fade out.
  int Time = 0;
  String txt;
  String ChatUrl;
  std::shared_ptr<TAppSound> Chat;

  /// Loads "sfx/Story/" + `ChatUrl` when that is a file.
  virtual void InitChat();
  virtual void PlayChat();
  /// Fades the voice out.
  virtual void HideText();
};

using TWarStoryTextPtr = std::shared_ptr<TWarStoryText>;

TWarStoryTextPtr CreateWarStoryText(const String& text, int time, const String& voice);

#pragma once

#include <memory>

#include "app/scene/app_obj.h"
#include "app/sound/app_sound.h"

/// One timed scene of a story sequence: its picture layers are its children, its progress
/// drives them over `LifeTime` ms, and its countdown to the switch to the next scene ends
/// `BeforeHideTime` ms earlier. Its voice starts at its first update; it is read when the
/// scene nears, or at the latest then.
class TStoryScene : public TAppObj {
 public:
  int LifeTime = 0;
  float Per = 0;
  float DonePer = 0;
  std::shared_ptr<TAppSound> Chat;
  /// "Was shown": the voice has been started.
  int byloShowed = 0;

  void OnFree() override;
  void OnUpdate() override;
  /// The voice file, empty when the scene has none.
  String ChatPath;

  /// The voice "sfx/Story/<name>.ogg", when that file exists; it is not read yet.
  virtual void InitChat(const String& name);
  /// Reads the voice, once.
  void LoadChat();
  virtual float GetPer() const { return Per; }
  virtual bool Showed();
  virtual bool Done() const { return DonePer == 1; }
};

using TStoryScenePtr = std::shared_ptr<TStoryScene>;

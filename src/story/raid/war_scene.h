#pragma once

#include <memory>

#include "app/sound/app_sound.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"
#include "story/raid/war_story_text.h"

/// One raid scene: a picture that grows by a tenth and drifts left over the scene's time,
/// and the captions still to be shown, in order. It is done `BeforeHideTime` ms before its
/// time is over.
class TWarScene {
 public:
  virtual ~TWarScene() = default;
  int LifeTime = 0;
  float Per = 0;
  float DonePer = 0;
  /// Raid scenes have no voice of their own; it stays none.
  std::shared_ptr<TAppSound> Chat;
  int ByloShowed = 0;  // "was shown"
  TList<TWarStoryText> Texts;
  TImagePtr Back;
  TImagePtr Front;

  virtual void Free();
  virtual void OnFree() {}
  virtual void InitChat(const String& /*name*/) {}
  /// Reads the scene's time and captions from its data file.
  virtual void LoadStoryTexts(const String& path);
  virtual void Update();
  virtual void OnDraw();
  virtual void Draw();
  virtual int Showed() { return 1; }
  virtual int Done() { return DonePer == 1 ? 1 : 0; }
  /// Fades out the voices of the captions still waiting.
  virtual void Hide();
};

using TWarScenePtr = std::shared_ptr<TWarScene>;

/// Builds raid scene n from "data/WarStory-<n>.txt" and "gfx/story/Raid<n>.jpg".
TWarScenePtr CreateWarScene(int n);

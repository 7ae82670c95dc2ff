#pragma once

#include <memory>

#include "app/scene/pop_up.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "platform/core/list.h"
#include "story/raid/war_scene.h"

class TMapObject;

/// The class between the window base and the raid window; its values are the story's and
/// nothing reads them here.
class WarStorySettings : public TPopUp {
 public:
  static constexpr float TextShowSpeed = 0.01f;
  static constexpr int BeforeHideTime = 1000;
  static constexpr float FadeSpeed = 0.025f;
};

/// The raid window: over the city map it fades a raid scene in, plays its captions one at a
/// time with their voices, and fades out when the scene is done or skipped; then it
/// finishes the bought object on the map.
class TWarStory : public WarStorySettings {
 public:
  std::shared_ptr<TUIImage> TextImage;
  std::shared_ptr<TUILightButton> ButtonSkip;
  std::shared_ptr<TUIText> StoryText;
  std::shared_ptr<TMapObject> ObjectToHide;
  TList<TWarScene> PlayingScenes;
  /// Kept after the end until the next scene replaces it.
  TWarScenePtr CurrScene;
  TWarStoryTextPtr LastText;
  int isStoryEnd = 0;
  int isSkiping = 0;
  int isSceneSwitching = 0;
  float Fade = 0;
  float dFade = 0;
  int TextNumber = 0;
  float TextA = 0;
  float dTextA = 0;
  int TextTime = 0;

  void OnDrawEnd() override {}
  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  void OnLeave() override {}
  void Interface() override;
  void OnShow() override;

  virtual void UpdateTexts();
  virtual void PrepareWarScene(int n);
  virtual void Finish();
  virtual void GetNextText();
};

inline std::shared_ptr<TWarStory> WarStory;

/// Makes the window (112, "WarStory"), registered.
std::shared_ptr<TWarStory> CreateWarStoryPopUp();

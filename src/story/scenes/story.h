#pragma once

#include <memory>

#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"
#include "story/scenes/story_scene.h"
#include "story/scenes/story_settings.h"

/// The story sequence screen: plays its scenes one after another like a short film, each a
/// slowly moving picture with a caption line and an optional voice, under film scratches,
/// a pulsing light and dark corners, fading through black between scenes. A skip button
/// fades the whole screen to black. The screen knows no scene: a concrete sequence adds its
/// scenes in `MakeStory` and decides in `OnStoryEnd` where the game goes next, which runs
/// at most once per showing and never inside the screen's own preparation.
class TStory : public StorySettings {
 public:
  TImagePtr DarkMask;
  TImagePtr MovieMask;
  std::shared_ptr<TUIImage> TextImage;
  std::shared_ptr<TUILightButton> ButtonSkip;
  std::shared_ptr<TUIText> StoryText;
  TList<TStoryScene> Scenes;
  TList<TStoryScene> PlayingScenes;
  TStoryScenePtr CurrScene;
  int isSkiping = 0;
  int isSceneSwitching = 0;
  float Fade = 0;
  float GlobalFade = 0;
  int TextNumber = 0;
  float MoviePer = 0;
  float dMoviePer = 0;
  int timex = 0;
  float moviespeed = 0.01f;

  void OnFree() override;
  void OnDraw() override;
  void OnDrawEnd() override;
  void OnUpdate() override;
  void OnPrepare() override;
  void OnLeave() override;
  void Interface() override;

  virtual void SetupUI();
  virtual void MakeStory() {}
  virtual void OnStoryEnd() {}
  virtual void DrawDarkMask();
  virtual void DrawMovieMask();
  virtual void DrawMovieLines();
  virtual void DrawStoryEffects();
  virtual void AddScene(const TStoryScenePtr& scene);
  virtual void SwitchScreen();
  virtual void GetNextScene();
  virtual void SetStoryText();

 private:
  /// Runs `OnStoryEnd` once per showing; asked during the preparation, it waits for the
  /// first update, when the transition that entered the screen has let go of it.
  void EndStory();
  /// Keeps on the pages the pictures of the scene shown and of the one after it; the others
  /// give their places back until they are near.
  void KeepNearScenes();
  bool preparing_ = false;
  bool endPending_ = false;
  bool ended_ = false;
};

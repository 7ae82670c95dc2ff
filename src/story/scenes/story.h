#pragma once

#include <memory>
#include <vector>

#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"
#include "story/scenes/story_obj.h"
#include "story/scenes/story_scene.h"
#include "story/scenes/story_settings.h"

/// The story sequence screen: plays its scenes one after another like a short film, each a
/// slowly moving picture with a caption line and an optional voice, under film scratches,
/// a pulsing light and dark corners, fading through black between scenes. A skip button
/// fades the whole screen to black. The screen knows no scene: a concrete sequence adds its
/// scenes in `MakeStory` and decides in `OnStoryEnd` where the game goes next, which runs
/// at most once per showing and never inside the screen's own preparation.
///
/// Only the scene shown and the next one have their pictures on the texture pages. While a
/// scene plays, the next one's pictures come in, one an update, then its voice; then the
/// pictures of the scene after it are decoded ahead by the picture pool. So a scene change
/// finds the new scene's pictures in place, and the pictures that come in after it only go
/// onto the pages. What the pool decoded for the story and nobody took is dropped when the
/// story is left.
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
  /// Loads the pictures of the scene shown, lists those of the next one to load, and lets go
  /// of the others.
  void KeepNearScenes();
  /// One step of the loading ahead: the next picture listed, else the next scene's voice, or
  /// else asking the pool for the pictures of the scene after the next.
  void LoadAhead();
  /// Asks the pool for the scene's pictures not loaded yet.
  void AskAhead(const TStoryScenePtr& scene);
  /// The layers of the next scene whose pictures are still to load, in order.
  std::vector<std::shared_ptr<TStoryObj>> toLoad_;
  /// The scenes whose voices are still to read, one an update, after the pictures.
  std::vector<TStoryScenePtr> chatsToLoad_;
  /// The last scene whose pictures were asked of the pool.
  TStoryScenePtr askedAhead_;
  bool preparing_ = false;
  bool endPending_ = false;
  bool ended_ = false;
};

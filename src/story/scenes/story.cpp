#include "story/scenes/story.h"

#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/text/text_styles.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/values/timing.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/decode_pool.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/image.h"
#include "story/scenes/movie_line.h"
#include "story/scenes/story_bar.h"
#include "story/scenes/story_obj.h"
#include "story/story_markers.h"

void TStory::SetupUI() {
  auto bar = CreateStoryBar(this);
  TextImage = bar.strip;
  ButtonSkip = bar.skip;
  StoryText = CreateUIText(
      "Empty Text",
      {.x = -43, .y = 664, .width = 1110, .height = 80, .parent = this, .style = TextStory}, -4);
  StoryText->SetAlign(1);
  DarkMask = LoadImage(bDir + "gfx/story/StoryDarkCorners.png");
  MidHandleImage(DarkMask);
  MovieMask = LoadImage(bDir + "gfx/story/MovieEffectMask.png");
  MidHandleImage(MovieMask);
  TMovieLine::MovieLine[0] = LoadImage(bDir + "gfx/story/MovieLine1.png");
  TMovieLine::MovieLine[1] = LoadImage(bDir + "gfx/story/MovieLine2.png");
}

void TStory::OnPrepare() {
  TextNumber = 0;
  isSkiping = 0;
  isSceneSwitching = 0;
  Fade = 1;
  GlobalFade = 0;
  endPending_ = false;
  ended_ = false;
  TMovieLine::List.Clear();
  SetupUI();
  preparing_ = true;
  if (NoStory == 0) MakeStory();
  GetNextScene();
  preparing_ = false;
  PlayStoryMusic();
  PrepareDelta();
}

void TStory::EndStory() {
  if (preparing_) {
    endPending_ = true;
    return;
  }
  if (ended_) return;
  ended_ = true;
  OnStoryEnd();
}

void TStory::OnUpdate() {
  if (endPending_) {
    endPending_ = false;
    EndStory();
  }
  LoadAhead();
  if (CurrScene) {
    CurrScene->Update();
    if (CurrScene->Showed() && StoryText)
      StoryText->SetA(MoveTowards(StoryText->GetA(), 1, TextShowSpeed, -1));
    if (CurrScene->Done()) SwitchScreen();
  }
  if (isSkiping != 0) {
    if (GlobalFade == 1) EndStory();
    GlobalFade = MoveTowards(GlobalFade, 1, FadeSpeed, -1);
  }
  if (isSceneSwitching != 0) {
    if (Fade == 1) GetNextScene();
    if (isSceneSwitching != 0) Fade = MoveTowards(Fade, 1, FadeSpeed, -1);
  } else {
    Fade = MoveTowards(Fade, 0, FadeSpeed, -1);
  }
}

void TStory::SwitchScreen() {
  isSceneSwitching = 1;
}

void TStory::GetNextScene() {
  if (NoStory != 0) {
    EndStory();
    return;
  }
  if (!PlayingScenes.IsEmpty()) {
    CurrScene = PlayingScenes.RemoveFirst();
    KeepNearScenes();
    ++TextNumber;
    SetStoryText();
    isSceneSwitching = 0;
    return;
  }
  EndStory();
}

namespace {

template <typename F>
void ForEachLayer(const TStoryScenePtr& scene, F&& each) {
  if (!scene) return;
  for (const auto& object : scene->Objects) {
    if (auto layer = std::dynamic_pointer_cast<TStoryObj>(object)) each(layer);
  }
}

bool AllLoaded(const TStoryScenePtr& scene) {
  bool loaded = true;
  ForEachLayer(scene, [&](const auto& layer) { loaded = loaded && !layer->PictureWanted(); });
  return loaded;
}

}  // namespace

void TStory::AskAhead(const TStoryScenePtr& scene) {
  std::vector<String> files;
  ForEachLayer(scene, [&](const auto& layer) {
    if (layer->PictureWanted()) files.push_back(layer->Picture);
  });
  if (!files.empty()) PrefetchPixmaps(files);
  askedAhead_ = scene;
}

void TStory::KeepNearScenes() {
  const auto next = PlayingScenes.IsEmpty() ? nullptr : PlayingScenes.First();
  // Whatever of the two is not in yet is decoded side by side: at the first scene both, and
  // after a change too quick for the loading ahead, what it had not reached.
  if (!AllLoaded(CurrScene)) AskAhead(CurrScene);
  if (next && next != askedAhead_) AskAhead(next);
  toLoad_.clear();
  // The pictures are the story's own, whichever step loads them.
  const void* scope = SetImageDrawScope(this);
  for (const auto& scene : Scenes) {
    ForEachLayer(scene, [&](const auto& layer) {
      // While the screen is prepared the next scene comes in at once too: the texture room
      // is fitted once the screen is prepared, and fitted to the first scene alone it would
      // grow again, copied whole, as the second comes in.
      if (scene == CurrScene || (scene == next && preparing_)) {
        layer->LoadPicture();
      } else if (scene == next) {
        if (layer->PictureWanted()) toLoad_.push_back(layer);
      } else {
        layer->FreePicture();
      }
    });
  }
  SetImageDrawScope(scope);
  // The voices are read in updates: the shown scene's at the first, before it starts it, and
  // so not inside the preparation.
  chatsToLoad_.clear();
  if (CurrScene && preparing_) chatsToLoad_.push_back(CurrScene);
  if (CurrScene && !preparing_) CurrScene->LoadChat();
  if (next) chatsToLoad_.push_back(next);
  // The places given back are free once this frame is drawn, and the next scene's pictures,
  // all of a size with them in a sequence, take them again: the texture room is not fitted
  // here, since it would shrink only to grow again at the next load.
}

void TStory::LoadAhead() {
  if (!toLoad_.empty()) {
    const void* scope = SetImageDrawScope(this);
    toLoad_.front()->LoadPicture();
    SetImageDrawScope(scope);
    toLoad_.erase(toLoad_.begin());
    return;
  }
  if (!chatsToLoad_.empty()) {
    chatsToLoad_.front()->LoadChat();
    chatsToLoad_.erase(chatsToLoad_.begin());
    return;
  }
  // The next scene is in: the one after it is decoded meanwhile, held by the pool until the
  // change that lists it.
  const auto after = PlayingScenes.ValueAtIndex(1);
  if (after && after != askedAhead_) AskAhead(after);
}

void TStory::SetStoryText() {
  if (!StoryText) return;
  StoryText->SetText(GetTxt(TextNumber));
  StoryText->SetA(0);
}

void TStory::AddScene(const TStoryScenePtr& scene) {
  Scenes.AddLast(scene);
  PlayingScenes.AddLast(scene);
}

void TStory::Interface() {
  if (ButtonSkip && ButtonSkip->isPressed) isSkiping = 1;
}

void TStory::OnDraw() {
  if (CurrScene) CurrScene->Draw();
  DrawStoryEffects();
}

void TStory::OnDrawEnd() {
  if (Fade == 0 && GlobalFade == 0) return;
  float alpha = Fade * GlobalFade;
  if (Fade == 0) alpha = GlobalFade;
  if (GlobalFade == 0) alpha = Fade;
  SetColor(0, 0, 0);
  SetBlend(Blend::Alpha);
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(alpha);
  DrawRect(-500, 0, 2500, 768);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

void TStory::DrawStoryEffects() {
  DrawMovieLines();
  DrawMovieMask();
  DrawDarkMask();
}

void TStory::DrawMovieLines() {
  TMovieLine::UpdateAll();
}

void TStory::DrawMovieMask() {
  if (MoviePer < dMoviePer) {
    MoviePer += moviespeed * 1.75f * delta;
    if (MoviePer >= dMoviePer) {
      MoviePer = dMoviePer;
      timex = 0;
    }
  }
  if (MoviePer > dMoviePer) {
    MoviePer -= moviespeed * delta;
    if (MoviePer <= dMoviePer) {
      MoviePer = dMoviePer;
      timex = AppMilliSecs() + 1500 + Rand(500, 1000);
    }
  }
  if (MoviePer == dMoviePer && AppMilliSecs() > timex) dMoviePer = dMoviePer == 0 ? 1.0f : 0.0f;
  SetColor(255, 255, 255);
  SetScale(2, 2);
  SetRotation(0);
  SetBlend(Blend::Light);
  SetAlpha(0.15f + 0.4f * Sin(90 * MoviePer));
  DrawImage(MovieMask, 512, 384);
  SetAlpha(1);
  SetScale(1, 1);
}

void TStory::DrawDarkMask() {
  SetColor(255, 255, 255);
  SetScale(4, 4);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetAlpha(0.45f);
  DrawImage(DarkMask, 512, 384);
  SetAlpha(1);
  SetScale(1, 1);
}

void TStory::OnFree() {
  // Pictures decoded ahead for a scene that will not show are let go.
  if (askedAhead_ && !AllLoaded(askedAhead_)) DropPrefetchedPixmaps();
  askedAhead_ = nullptr;
  toLoad_.clear();
  chatsToLoad_.clear();
  for (const auto& scene : Scenes) scene->Free();
  Scenes.Clear();
  PlayingScenes.Clear();
  CurrScene = nullptr;
}

void TStory::OnLeave() {
  Free();
}

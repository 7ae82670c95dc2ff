/*
 * Drives the raid window through a fade in, a run of captions and a fade out. PrepareWarScene has
 * to set CurrScene before the window is shown, because OnShow already takes the first caption from
 * it. Each update moves Fade towards dFade and then steps the captions; a skip or a finished scene
 * turns the target to 0, and once Fade arrives there Finish runs instead.
 */
#include "story/raid/war_story.h"

#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/text/text_styles.h"
#include "framework/values/timing.h"
#include "story/links/story_links.h"
#include "story/scenes/story_bar.h"

namespace {

constexpr float kWindowFade = 0.05f;
constexpr float kCaptionFade = 0.025f;

}  // namespace

void TWarStory::OnSetup() {
  auto bar = CreateStoryBar(this);
  TextImage = bar.strip;
  ButtonSkip = bar.skip;
  StoryText = CreateUIText(
      "Empty Text",
      {.x = -43, .y = 668, .width = 1110, .height = 80, .parent = this, .style = TextStory});
  StoryText->SetAlign(1);
  StoryText->vAlign = 1;
}

void TWarStory::PrepareWarScene(int n) {
  CurrScene = CreateWarScene(n);
}

void TWarStory::OnShow() {
  LastText = nullptr;
  isSkiping = 0;
  SetA(0);
  Fade = 0;
  dFade = 1;
  GetNextText();
  OnDraw();
  PrepareDelta();
}

void TWarStory::OnUpdate() {
  if (isSkiping != 0) dFade = 0;
  if (CurrScene && CurrScene->Done() != 0) dFade = 0;
  Fade = MoveTowards(Fade, dFade, kWindowFade, -1);
  SetA(Fade);
  if (Fade == 0 && dFade == 0) {
    Finish();
    return;
  }
  UpdateTexts();
}

void TWarStory::Interface() {
  if (ButtonSkip && ButtonSkip->isPressed) isSkiping = 1;
}

void TWarStory::UpdateTexts() {
  const int now = AppMilliSecs();
  // A caption set at 10000 ms with a Time of 3000 starts to fall at the first update after 13000
  // ms.
  if (now > TextTime) dTextA = 0;
  if (TextA != dTextA) {
    // Read before the step: once TextA equals dTextA the direction is lost, and a finished rise
    // must not fetch the next caption.
    const bool fading = TextA > dTextA;
    TextA = MoveTowards(TextA, dTextA, kCaptionFade, -1);
    // A caption that has faded out makes way for the next one.
    if (fading && TextA == dTextA) GetNextText();
  } else if (TextA == 0 && dTextA == 0 && now > TextTime && CurrScene &&
             !CurrScene->Texts.IsEmpty()) {
    // A caption without a delay never rose, so it never fell: go on to the next one.
    GetNextText();
  }
  if (StoryText) StoryText->SetA(TextA);
}

// With no caption left TextTime keeps its old value, so the next UpdateTexts turns dTextA back to
// 0 and the text stays hidden.
void TWarStory::GetNextText() {
  if (CurrScene && !CurrScene->Texts.IsEmpty()) {
    const auto caption = CurrScene->Texts.RemoveFirst();
    TextTime = AppMilliSecs() + caption->Time;
    if (StoryText) {
      StoryText->SetText(caption->txt);
      StoryText->SetA(0);
    }
    caption->PlayChat();
    LastText = caption;
  }
  TextA = 0;
  dTextA = 1;
}

void TWarStory::OnDraw() {
  if (CurrScene) CurrScene->Draw();
}

void TWarStory::Finish() {
  Hide();
  if (CurrScene) CurrScene->Hide();
  if (LastText) {
    LastText->HideText();
    LastText = nullptr;
  }
  // The field is cleared before the hook runs, so an object the hook stores there is not wiped
  // afterwards.
  const auto object = ObjectToHide;
  ObjectToHide = nullptr;
  if (StoryLinks::EndRaidObject) StoryLinks::EndRaidObject(object);
}

std::shared_ptr<TWarStory> CreateWarStoryPopUp() {
  auto window = std::make_shared<TWarStory>();
  window->Init(112, "WarStory", true);
  return window;
}

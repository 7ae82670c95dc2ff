/*
 * Runs the window as a fade in which ShowPer moves towards its target dShowPer. OnShow sets the
 * target to 1, and reaching it starts the dialog checks; once no dialog plays, OnUpdate sets the
 * target to 0, and reaching that hides the window. Objects that arrive meanwhile wait in Pending
 * or behind the running dialog.
 */
#include "story/dialog_show/dialog_show.h"

#include "app/scene/control.h"
#include "app/system/delta_time.h"
#include "backgrounds/core/background.h"
#include "framework/core/frame_delta.h"
#include "frontend/profile/profile.h"
#include "level/screen/main_game.h"
#include "platform/graphics/draw.h"
#include "story/links/story_links.h"
#include "story/player/dialogs_pop_up.h"

namespace {

constexpr float kFadeStep = 0.05f;

bool DialogPlaying() {
  if (!Dialogs || !Control::CurrScreen) return false;
  return Control::CurrScreen->ShowedPopUps.Contains(Dialogs);
}

}  // namespace

void TDialogShow::OnShow() {
  WasShowed = 0;
  ShowPer = 0;
  dShowPer = 1;
  PrepareBackground();
  PrepareDelta();
}

void TDialogShow::PrepareBackground() {
  TStoryPlayer* player = StoryLinks::Player();
  int index = player ? player->CurrBG() : 0;
  // The index comes from data files: one of no folder takes the first.
  if (index < 0 || index >= TProfile::kBackgrounds) index = 0;
  const String folder = TMainGame::BackgroundUrl(index);
  const auto current = StoryLinks::LevelBackground ? StoryLinks::LevelBackground() : nullptr;
  if (current && current->Path == folder) {
    if (current->isLoaded == 0) current->Load();
    current->index = index;
    return;
  }
  if (current) current->Free();
  const auto background = CreateBackground(folder);
  background->index = index;
  // Handed over before the drawing below, because OnDraw fetches the background through
  // StoryLinks. Coming from OnShow, ShowPer is 0 there, so that drawing is fully transparent.
  if (StoryLinks::SetLevelBackground) StoryLinks::SetLevelBackground(background, index);
  background->Load();
  OnDraw();
}

void TDialogShow::OnDraw() {
  SetAlpha(ShowPer);
  const auto background = StoryLinks::LevelBackground ? StoryLinks::LevelBackground() : nullptr;
  if (background) background->Draw();
}

void TDialogShow::OnUpdate() {
  if (ShowPer < dShowPer) {
    ShowPer += kFadeStep * delta;
    if (ShowPer >= dShowPer) {
      // Clamping makes the value exactly 1 or 0, which ends the fade; at a delta of 1 it takes
      // about 20 updates.
      ShowPer = dShowPer;
      OnBackgroundShowed();
    }
  }
  if (ShowPer > dShowPer) {
    ShowPer -= kFadeStep * delta;
    if (ShowPer <= dShowPer) {
      ShowPer = dShowPer;
      Hide();
      if (StoryLinks::TakeNextChapterCheck && StoryLinks::TakeNextChapterCheck() && Dialogs)
        Dialogs->CheckDialogs_Chapter_Start();
      // Hide may have opened the next pending object and restarted the fade, so nothing more is
      // done in this update.
      return;
    }
  }
  // WasShowed holds the fade-out back until the checks have had their chance to start a dialog.
  if (WasShowed == 1 && dShowPer == 1 && !DialogPlaying()) dShowPer = 0;
}

void TDialogShow::OnBackgroundShowed() {
  if (Dialogs) {
    Dialogs->CheckDialogs_DialogShow();
    Dialogs->CheckDialogs_Build(ObjectId);
  }
  ObjectId = 0;
  WasShowed = 1;
}

void TDialogShow::Hide() {
  // The base call comes first: while the window still counts as shown, OpenDialogShow would put
  // the id back in the queue. With 7 and 9 pending, 7 opens and 9 stays.
  TPopUp::Hide();
  if (Pending.empty()) return;
  const int next = Pending.front();
  Pending.erase(Pending.begin());
  OpenDialogShow(next);
}

void OpenDialogShow(int objectId) {
  if (!DialogShow) return;
  if (Control::CurrScreen && Control::CurrScreen->ShowedPopUps.Contains(DialogShow)) {
    // Shown already: this object's turn comes when the window closes.
    DialogShow->Pending.push_back(objectId);
    return;
  }
  if (Dialogs && Dialogs->CurrDialog) {
    // The earlier callback is kept and runs first, so order holds: if 7 and then 9 arrive during a
    // dialog, its end opens 7, and 9 then joins Pending.
    auto before = std::move(Dialogs->AfterHide);
    Dialogs->AfterHide = [before, objectId] {
      if (before) before();
      OpenDialogShow(objectId);
    };
    return;
  }
  DialogShow->ObjectId = objectId;
  DialogShow->Show();
}

std::shared_ptr<TDialogShow> CreateDialogShowPopUp() {
  auto window = std::make_shared<TDialogShow>();
  window->Init(113, "DialogShow", true);
  return window;
}

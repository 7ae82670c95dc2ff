/*
 * Chooses the dialog that is due, plays it and fades it out. A trigger check goes through StartDue
 * and FindDue to StartDialog, which resets the dialog and shows the window. OnUpdate then advances
 * the dialog until it reports its end, while the slots carry portraits and bubbles from one part
 * to the next. A skip sets dYPer to 1, and the window hides when YPer has caught up.
 */
#include "story/player/dialogs_pop_up.h"

#include <algorithm>

#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/values/timing.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"
#include "story/dialogs/new_chapter_part.h"
#include "story/links/story_links.h"

namespace {

constexpr float kFadeStep = 0.05f;

}  // namespace

TDialogPtr TDialogsPopUp::FindDue(DialogCondition kind,
                                  const std::function<bool(const TDialog&)>& matches) {
  // A running dialog blocks new ones, so a trigger that fires meanwhile starts nothing and is not
  // queued.
  if (NoDialog != 0 || CurrDialog) return nullptr;
  TStoryPlayer* player = StoryLinks::Player();
  if (player == nullptr) return nullptr;
  const auto& seen = player->DialogsShowed();
  for (const auto& dialog : DialogsList) {
    if (std::find(seen.begin(), seen.end(), dialog->id) != seen.end()) continue;
    if (dialog->ShowCondition != static_cast<int>(kind)) continue;
    if (matches(*dialog)) return dialog;
  }
  return nullptr;
}

int TDialogsPopUp::StartDue(DialogCondition kind,
                            const std::function<bool(const TDialog&)>& matches) {
  if (const auto dialog = FindDue(kind, matches)) StartDialog(dialog);
  return 0;
}

int TDialogsPopUp::CheckDialogs_Level_Begin() {
  return StartDue(DialogCondition::LevelBegin, [](const TDialog& dialog) {
    TStoryPlayer* player = StoryLinks::Player();
    // No null check is needed: FindDue calls the test only after it has found a player.
    return dialog.ShowConditionData[0] == player->CurrLevelId() &&
           dialog.ShowConditionData[1] == player->CurrStageID();
  });
}

// Asks without starting anything; its test has to stay the same as in CheckDialogs_Build, or the
// answer will not fit what starts.
int TDialogsPopUp::isDialogAfterBuild(int objectId) {
  const auto due = FindDue(DialogCondition::Build, [objectId](const TDialog& dialog) {
    return dialog.ShowConditionData[0] == objectId;
  });
  return due ? 1 : 0;
}

int TDialogsPopUp::CheckDialogs_Chapter_Start() {
  return StartDue(DialogCondition::ChapterStart, [](const TDialog& dialog) {
    const int chapter = StoryLinks::MapChapter ? StoryLinks::MapChapter() : 0;
    // Chapters count from 0 on the map and from 1 in the data: map chapter 2 matches the value 3.
    return dialog.ShowConditionData[0] == chapter + 1;
  });
}

int TDialogsPopUp::CheckDialogs_Build(int objectId) {
  return StartDue(DialogCondition::Build, [objectId](const TDialog& dialog) {
    return dialog.ShowConditionData[0] == objectId;
  });
}

int TDialogsPopUp::CheckDialogs_DialogShow() {
  return StartDue(DialogCondition::BackgroundShowed, [](const TDialog& dialog) {
    return dialog.ShowConditionData[0] == StoryLinks::Player()->CurrBG();
  });
}

int TDialogsPopUp::CheckDialogs_MapEnter() {
  return StartDue(DialogCondition::MapEnter, [](const TDialog&) { return true; });
}

// Does not look at what was already seen, so starting a dialog directly can play it again and adds
// its id once more.
int TDialogsPopUp::StartDialog(const TDialogPtr& dialog) {
  if (StoryLinks::ClearThereWillBeDialog) StoryLinks::ClearThereWillBeDialog();
  CurrDialog = dialog;
  dialog->Reset();
  Show();
  if (TStoryPlayer* player = StoryLinks::Player()) player->DialogsShowed().push_back(dialog->id);
  return 0;
}

void TDialogsPopUp::Char_StartTalk(int side, int time) {
  // CharSlot takes any side but 0 as right, so another number has to stop here.
  if (side != 0 && side != 1) return;
  if (const auto& speaker = CharSlot(side)) speaker->StartLips(time);
}

void TDialogsPopUp::Char_StopTalk(int side) {
  if (side != 0 && side != 1) return;
  if (const auto& speaker = CharSlot(side)) speaker->StopLips();
}

void TDialogsPopUp::HideSounds() {
  TTalk::StopPlay();
}

bool TDialogsPopUp::ShowingCharAtleft() {
  return CurrDialog && CurrDialog->isShowingCharAtLeft();
}

bool TDialogsPopUp::ShowingCharAtRight() {
  return CurrDialog && CurrDialog->isShowingCharAtRight();
}

void TDialogsPopUp::OnSetup() {
  Ornament = LoadImage(bDir + "gfx/gui/ornament.png");
  const auto file = LoadBlockFile(bDir + "data/dialogs.dat");
  const auto blocks = GetBlockFilesList(file, "Dialog");
  for (const auto& block : *blocks) {
    auto dialog = std::make_shared<TDialog>();
    dialog->Load(block);
    DialogsList.AddLast(dialog);
  }
  TTalk::Buble = LoadImage(bDir + "gfx/gui/dialogs/cloud.png");
  Button = CreateUILightButton(bDir + "local/" + Lang + "/gfx/story/storyskipbutton.png", 1071, 710,
                               this, 0.5f);
  TNewChapterPart::Setup();
}

void TDialogsPopUp::OnShow() {
  CurrY = YPer = dYPer = 0;
  // Portraits and bubbles left from the dialog before must not appear in the new one.
  LeftChar = RightChar = nullptr;
  LeftTalk = RightTalk = nullptr;
}

void TDialogsPopUp::OnHide() {
  CurrDialog = nullptr;
}

void TDialogsPopUp::Hide() {
  TPopUp::Hide();
  if (!AfterHide) return;
  // Taken out and cleared before the call, so that the callback may start another dialog and set
  // an AfterHide of its own without losing it.
  const auto next = std::move(AfterHide);
  AfterHide = nullptr;
  next();
}

void TDialogsPopUp::OnUpdate() {
  YPer = MoveTowards(YPer, dYPer, kFadeStep, -1);
  if (Button) Button->SetA(1 - YPer);
  if (LeftChar) LeftChar->Update();
  if (RightChar) RightChar->Update();
  const bool skipPressed = Button && Button->isPressed;
  // A press on the skip button holds the dialog still for the frame, so its parts do not advance
  // on that press.
  if (!skipPressed && CurrDialog && CurrDialog->Update()) {
    Hide();
    // AfterHide may already have started another dialog, which the test below must not touch.
    return;
  }
  if (YPer == 1 && dYPer == 1) Hide();
}

void TDialogsPopUp::Interface() {
  if (CurrDialog && std::dynamic_pointer_cast<TNewChapterPart>(CurrDialog->CurrPart)) return;
  if (Button && Button->isPressed) {
    // Also keeps talks that finish during the fade from starting a voice, as TDialogShowTalk
    // checks for this value.
    dYPer = 1;
    HideSounds();
  }
}

void TDialogsPopUp::DrawTalk(int side) {
  const auto& talk = TalkSlot(side);
  const auto& speaker = CharSlot(side);
  // A bubble is placed by the portrait on its side; without one it is not drawn.
  if (!talk || !speaker || !speaker->Character) return;
  const auto& character = *speaker->Character;
  const int x = side == 0 ? character.TalkLeftX : character.TalkRightX;
  const float y = static_cast<float>(side == 0 ? character.TalkLeftY : character.TalkRightY);
  talk->Draw(x, Int(y + CurrY), 1, 1 - YPer);
}

void TDialogsPopUp::OnDraw() {
  // A portrait being faded in by its part is left out, or it would also show here at full
  // strength.
  if (LeftChar && !ShowingCharAtleft() && LeftChar->Character)
    LeftChar->Draw(static_cast<float>(LeftChar->Character->CharLeftX),
                   LeftChar->Character->CharY + CurrY, 0, 1, 1 - YPer);
  if (RightChar && !ShowingCharAtRight() && RightChar->Character)
    RightChar->Draw(static_cast<float>(RightChar->Character->CharRightX),
                    RightChar->Character->CharY + CurrY, 1, 1, 1 - YPer);
  DrawTalk(0);
  DrawTalk(1);
  if (CurrDialog) CurrDialog->Draw();
  // Parts change the drawing state, so colour, rotation, scale and blend are set back for what
  // draws next.
  SetColor(255, 255, 255);
  SetRotation(0);
  SetScale(1, 1);
  SetBlend(Blend::Alpha);
}

std::shared_ptr<TDialogsPopUp> CreateDialogsPopUp() {
  auto window = std::make_shared<TDialogsPopUp>();
  window->Init(108, "Dialogs", true);
  return window;
}

TDialogPtr GetDialogById(int id) {
  for (const auto& dialog : DialogsList)
    if (dialog->id == id) return dialog;
  return nullptr;
}

/*
 * Runs the tutorial tips: setup builds one tip from each "Tip" block, and an update either
 * advances the tip in progress or walks the player's pending ids until one tip starts. CurrTip
 * joins the two paths: while it is set no pending tip is tried, and once it is cleared the next
 * update returns to the pending ids.
 */
#include "story/tutorial/tutorial_pop_up.h"

#include <algorithm>

#include "app/system/settings.h"
#include "framework/core/data_folder.h"
#include "framework/input/mouse.h"
#include "story/links/story_links.h"

void TTutorialPopUp::OnSetup() {
  const auto file = LoadBlockFile(bDir + "Data/Tutorial.txt");
  const auto blocks = GetBlockFilesList(file, "Tip");
  for (const auto& block : *blocks) {
    auto tip = std::make_shared<TTip>();
    tip->Load(block);
    TipsList.AddLast(tip);
  }
  TArrow::arrow = LoadImage(bDir + "gfx/Gui/MapScreen/arrow.png");
  MidHandleImage(TArrow::arrow);
}

void TTutorialPopUp::OnDraw() {
  if (CurrTip) CurrTip->Draw();
}

void TTutorialPopUp::OnUpdate() {
  const auto tip = CurrTip;
  if (!tip) return;
  // A true result ends the tip, so a click counts only while the tip goes on, and only with Alpha
  // and dAlpha both at 1.
  if (tip->Update()) {
    CurrTip = nullptr;
  } else if (tip->Alpha == 1 && tip->dAlpha == 1 && mouse && mouse->leftPressed != 0) {
    tip->Hide();
  }
}

int TTutorialPopUp::CheckTip(const TTipPtr& tip) {
  if (!tip->Check(0)) return 0;
  tip->Show();
  if (TStoryPlayer* player = StoryLinks::Player()) {
    // Taken by reference, so the erase changes the player's own list and later updates do not try
    // this id again. An id that is not there is simply passed over.
    auto& pending = player->Tips();
    const auto it = std::find(pending.begin(), pending.end(), tip->id);
    if (it != pending.end()) pending.erase(it);
  }
  return 1;
}

std::shared_ptr<TTutorialPopUp> CreateTutorialPopUp() {
  auto window = std::make_shared<TTutorialPopUp>();
  window->Init(110, "Tutorial", true);
  return window;
}

void DrawTutorial() {
  if (Settings::TutorialOn != 0 && Tutorial && Tutorial->CurrTip) Tutorial->OnDraw();
}

void UpdateTutorial() {
  if (Settings::TutorialOn == 0 || !Tutorial) return;
  if (Tutorial->CurrTip) {
    Tutorial->OnUpdate();
    return;
  }
  TStoryPlayer* player = StoryLinks::Player();
  if (!player) return;
  // Starting a tip takes it off the list being walked, so walk a copy.
  const std::vector<int> pending = player->Tips();
  for (const int id : pending) {
    const auto tip = GetTipById(id);
    if (tip && Tutorial->CheckTip(tip) != 0) return;
  }
}

void ClearTutorialTip() {
  if (Tutorial) Tutorial->CurrTip = nullptr;
}

TTipPtr GetTipById(int id) {
  for (const auto& tip : TipsList)
    if (tip->id == id) return tip;
  return nullptr;
}

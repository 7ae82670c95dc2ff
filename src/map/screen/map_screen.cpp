/*
 * Runs the city map screen: it holds the buy slots, the buy window and the progress bar, and turns
 * a purchase into a change of the map. `OnSetup` builds the parts and `OnPrepare` resets them for
 * a visit. A click on a slot opens the buy window, whose Buy button comes back to
 * `TMapScreen::Buy`. When all four slots have sunk, the chapter in `Map->Etap` rises and the next
 * four offers appear. While an object is being built, the slots take no clicks and the check for
 * chapter dialogs waits.
 */
#include "map/screen/map_screen.h"

#include "app/scene/control.h"
#include "app/sound/global_snd.h"
#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/system/language.h"
#include "app/system/markers.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "framework/core/data_folder.h"
#include "framework/input/mouse.h"
#include "framework/values/key_arrays.h"
#include "framework/values/timing.h"
#include "map/links/map_links.h"
#include "map/model/map.h"
#include "map/objects/map_object.h"
#include "map/screen/map_buy_button.h"
#include "map/screen/map_buy_window.h"
#include "platform/core/math.h"
#include "platform/input/input.h"

namespace {
constexpr int kScreenId = 4;
/// Widget motion: downward, 0.015 of the way a frame.
constexpr int kDown = 5;
constexpr float kPanelSpeed = 0.015f;
}  // namespace

std::shared_ptr<TMapScreen> CreateMapScreen() {
  auto screen = std::make_shared<TMapScreen>();
  screen->Init(kScreenId, "MapScreen", true);
  return screen;
}

// Its signature fits `TMapBuyWindow::SetFunction`. The object is looked up only when this runs, so
// a `CurrWarObject` cleared in the meantime starts nothing.
void StartWarSceneAfterBuy() {
  if (CurrWarObject && MapLinks::StartWarScene) MapLinks::StartWarScene(CurrWarObject->WarScene);
}

void TMapScreen::OnSetup() {
  SetupUI();
  SetupBuyWindow();
  SetupMap();
  SetupBuyButtonsObjects();
  SetupMapEffects();
}

void TMapScreen::SetupUI() {
  PlayPanel = CreateUIImage(bDir + "gfx/gui/MapScreen/Slots.png", 850, 629, this);
  ButtonPlay = CreateUILightButton(bDir + "local/" + Lang + "/gfx/mainmenu/playbutton.png", 42, 48,
                                   PlayPanel.get(), 0.5f);
  UpperPanel = CreateEmptyAppObj("UpperPanel", 250, 0, this);
  MoveLeft = CreateUILightButton(bDir + "gfx/gui/MapScreen/Left.png", -160, 340, this, 0.5f);
  MoveRight = CreateUILightButton(bDir + "gfx/gui/MapScreen/Right.png", 1150, 340, this, 0.5f);
  ProgressBarBack = CreateUIImage(bDir + "gfx/gui/mapScreen/UpperBar.png", 86, 9, UpperPanel.get());
  ProgressBar = CreateUIImage(bDir + "gfx/gui/mapScreen/Bar.png", 86, 9, UpperPanel.get());
  ProgressPanel = CreateUIImage(bDir + "gfx/gui/mapScreen/UpperPanel.png", 0, 0, UpperPanel.get());
  ProgressText = CreateUIText(GetTxt(7), {.x = 100,
                                          .y = 4,
                                          .width = 310,
                                          .height = 34,
                                          .parent = ProgressPanel.get(),
                                          .style = TextPopUpSmall});
  ProgressText->SetAlign(1);
  for (int i = 0; i < 4; ++i) {
    // The slots stand 150 pixels apart, at x 222, 372, 522 and 672.
    ButtonMap[static_cast<std::size_t>(i)] = CreateMapBuyButton(i, 222 + 150 * i, 650);
  }
  TMapBuyButton::LockImg = LoadImage(bDir + "gfx/Map/UpgradeIconLock.png");
}

void TMapScreen::SetupBuyWindow() {
  BuyWindow = std::make_shared<TMapBuyWindow>();
  BuyWindow->Name = "ShowBuy";
  BuyWindow->SetXY(171, 162);
  AddObject(BuyWindow, true);
}

void TMapScreen::SetupMap() {
  TMap::Setup();
}

void TMapScreen::SetupBuyButtonsObjects() {
  const auto queue = LoadBlockFile(bDir + "Data/MapScreen/ObjectsBuildingQue.txt");
  for (int c = 1; c <= 8; ++c) {
    for (int j = 0; j < 4; ++j) {
      // The file counts chapters from 1 and `BuyQueue` from 0: "Chapter3" fills row 2, which is
      // offered while `Map->Etap` is 2.
      BuyQueue[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(j)] =
          GetBFInt(queue, "Chapter" + String::FromInt(c), j);
    }
  }
}

void TMapScreen::SetupMapEffects() {
  TMap::SparksDim = LoadDimArray(bDir + "gfx/Map/Sparks.txt");
}

void TMapScreen::OnPrepare() {
  auto* player = MapLinks::Player();
  if (player) player->SetCurrScreen(MapScreen);
  // Chosen before the steps below, which read it for the progress and for the chapter's offers.
  Map = player ? player->GetMap() : CurrentMap();
  // A chapter check that was scheduled before leaving would otherwise keep every slot dead.
  CheckTimeWait = 0;
  PrepareUI();
  PrepareMap();
  PrepareBuyButtons();
  PrepareFinish();
}

void TMapScreen::PrepareUI() {
  if (PlayPanel) PlayPanel->MoveIn(kDown, kPanelSpeed, 0);
  if (BuyWindow) {
    BuyWindow->SetA(0);
    BuyWindow->ShowPer = 0;
    BuyWindow->dShowPer = 0;
  }
  UpdateMapInfo();
  Calculate();
}

void TMapScreen::PrepareMap() {
  if (!Map) return;
  Map->Prepare();
  // Sets the shown value and its target together, so the bar starts at the present progress
  // instead of creeping there from an earlier one.
  dProgressPer = ProgressPer = Map->CountProgress();
  SetProgressCaption();
}

void TMapScreen::PrepareBuyButtons() {
  for (auto& slot : ButtonMap) {
    if (!slot) continue;
    slot->Prepare();
    slot->MovePer = slot->dMovePer;
  }
  // Has to follow the loop: `Prepare` sets `dp` to 0 and would undo the `Show` calls made here.
  BuyButtonsCheckShow();
}

void TMapScreen::PrepareFinish() {
  PlayMapMusic();
  PrepareDelta();
}

void TMapScreen::OnLeave() {
  if (!Map) return;
  // Zero means that nothing is pending, so the end of a fade-in that was due is no longer
  // reported.
  for (const auto& object : Map->Objects) object->WaitForShowTime = 0;
}

void TMapScreen::OnDraw() {
  DrawMap();
  DrawBuyButtons();
}

void TMapScreen::DrawMap() {
  if (Map) Map->Draw();
}

void TMapScreen::DrawBuyButtons() {
  for (auto& slot : ButtonMap) {
    if (slot) slot->Draw();
  }
}

void TMapScreen::OnUpdate() {
  if (MapLinks::CheckDialogs_MapEnter) MapLinks::CheckDialogs_MapEnter();
  UpdateMapInfo();
  UpdateBuyButtons();
  UpdateScroll();
}

void TMapScreen::UpdateScroll() {
  if (!Map || !mouse) return;
  // Hovering is enough, no click is needed; a mouse beyond either limit scrolls as the arrows do.
  if ((MoveLeft && MoveLeft->isOver) || mouse->x < -107) Map->Scroll(8);
  if ((MoveRight && MoveRight->isOver) || mouse->x > 1131) Map->Scroll(-8);
}

void TMapScreen::SetProgressCaption() {
  if (ProgressText)
    ProgressText->SetText(GetTxt(7) + String::FromInt(Int(ProgressPer * 100)) + "%");
}

void TMapScreen::UpdateMapInfo() {
  if (!Map) return;
  dProgressPer = Map->CountProgress();
  ProgressPer = MoveTowards(ProgressPer, dProgressPer, 0.001f, -1);
  if (ProgressBar && ProgressBar->obj) {
    const auto w = static_cast<float>(ImageWidth(ProgressBar->obj));
    const auto h = static_cast<float>(ImageHeight(ProgressBar->obj));
    // Both widths shrink by the same factor, so the bar is cut at the right and not squeezed: a
    // picture 300 pixels wide shows its left 150 at 0.5.
    ProgressBar->SetRect(w * ProgressPer, h, 0, 0, w * ProgressPer, h);
  }
  SetProgressCaption();
}

void TMapScreen::Interface() {
  // Stands before the early returns, so the cheat key works even while the panel is moving.
  if (CheatsMode && KeyHit(Key::C)) {
    if (auto* player = MapLinks::Player()) player->SetCash(player->GetCash() + 10000);
  }
  if (!ButtonPlay || !PlayPanel) return;
  if (ButtonPlay->isMoving() || PlayPanel->isMoving()) return;
  if (ThereWillBeDialog) return;
  auto* player = MapLinks::Player();
  if (!player || !ButtonPlay->isPressed) return;
  ButtonPlay->isPressed = false;
  if (BuyWindow) BuyWindow->HideMe();
  // Comes before `FinishBuilding`, so a Play that only leads to this message leaves running fades
  // alone.
  if (player->isAtEnd() && !player->AllUpgradesDone()) {
    if (MapLinks::ShowMessage) MapLinks::ShowMessage(GetTxt(8));
    return;
  }
  if (Map) Map->FinishBuilding();
  // Finishing an object that was still fading may have opened a window over the map (the new
  // background, a dialog): that comes first, and the next Play leaves.
  if (!ShowedPopUps.IsEmpty()) return;
  player->FLOW_PlayFromMap();
}

void TMapScreen::UpdateBuyButtons() {
  // The dialog-show window may have taken the chapter check over; its wait goes with it.
  if (!CheckNextChapterDialog) CheckTimeWait = 0;
  const bool building = isSomethingBuildNow() != 0;
  for (auto& slot : ButtonMap) {
    if (!slot) continue;
    slot->Update();
    // The slot has been updated by now, so its animation goes on; only clicks are refused, both
    // during building and during the short wait before the chapter dialogs.
    if (CheckTimeWait != 0 || building) continue;
    if (slot->isOver && mouse && mouse->leftPressed && ThereWillBeDialog == 0) {
      GlobalSnd::Click();
      BuyWindowShow(slot->MapObject, slot);
    }
  }
  // Compares position and target, so it holds only for slots at rest: all fully up for 1, all down
  // for 0. One missing slot makes it false.
  auto allAt = [this](float value) {
    for (auto& slot : ButtonMap) {
      if (!slot || slot->p != value || slot->dp != value) return false;
    }
    return true;
  };
  if (CheckNextChapterDialog && !isSomethingBuildNow() && ThereWillBeDialog == 0 && allAt(1)) {
    // Leaves the new offers on view for a moment: set at 5000 ms, the wait ends at 5200, and the
    // first update after that checks the dialogs.
    if (CheckTimeWait == 0) CheckTimeWait = AppMilliSecs() + 200;
    if (AppMilliSecs() > CheckTimeWait) {
      if (MapLinks::CheckDialogs_Chapter_Start) MapLinks::CheckDialogs_Chapter_Start();
      CheckNextChapterDialog = 0;
      CheckTimeWait = 0;
    }
  }
  // If every place of the new chapter is hidden at once, the slots stay at 0 and the next update
  // moves on again, until `kLastChapter` stops it.
  if (Map && allAt(0) && Map->Etap < TMap::kLastChapter) IncProgress();
}

void TMapScreen::BuyButtonsCheckShow() {
  if (!Map) return;
  int k = 1;
  // Clamped because it indexes `BuyQueue`; a negative `Etap` takes row 0.
  const int chapter = std::clamp(Map->Etap, 0, TMap::kLastChapter);
  for (std::size_t j = 0; j < 4; ++j) {
    auto& slot = ButtonMap[j];
    if (!slot) continue;
    // A reversed object stands on the map from the start, so it counts as used up when its id is
    // no longer there.
    auto object = FindMapObjectById(BuyQueue[static_cast<std::size_t>(chapter)][j]);
    // A queue place that names no object cannot be bought; hiding it lets its chapter end.
    if (!object || Map->isObject(*object) ||
        (!Map->isObjectById(object->id) && object->isExistReversed)) {
      slot->HideNow();
      continue;
    }
    // `k` counts only the slots that are shown, so hidden ones leave no gap in the rhythm: if the
    // first is hidden, the second rises after 1250 ms and the third after 1500.
    slot->Show(1000 + 250 * k, object);
    ++k;
  }
}

void TMapScreen::IncProgress() {
  ++Map->Etap;
  // Makes `UpdateBuyButtons` check the chapter dialogs once, after all four new slots have risen.
  CheckNextChapterDialog = 1;
  BuyButtonsCheckShow();
}

void TMapScreen::BuyWindowShow(const std::shared_ptr<TMapObject>& object,
                               const std::shared_ptr<TMapBuyButton>& slot) {
  if (!object) return;
  if (isButtonLocked(*slot)) {
    if (MapLinks::ShowMessage) MapLinks::ShowMessage(GetTxt(9));
    return;
  }
  if (BuyWindow) BuyWindow->SetObject(object, slot);
}

// Only the fourth slot can be locked, and it opens when the other three are done.
int TMapScreen::isButtonLocked(const TMapBuyButton& slot) {
  return ButtonMap[3].get() == &slot && !is3BuildingsBuild() ? 1 : 0;
}

int TMapScreen::is3BuildingsBuild() {
  return isButtonObjectDone(0) && isButtonObjectDone(1) && isButtonObjectDone(2) ? 1 : 0;
}

// An index out of range, a missing slot and a slot without an object all count as done. A bought
// one counts only when it has sunk completely, as `isHidden` needs `p` at 0.
int TMapScreen::isButtonObjectDone(int i) {
  if (i < 0 || i > 3 || !ButtonMap[static_cast<std::size_t>(i)]) return 1;
  const auto& slot = ButtonMap[static_cast<std::size_t>(i)];
  return !slot->MapObject || slot->isHidden() ? 1 : 0;
}

void TMapScreen::Buy(const std::shared_ptr<TMapObject>& object) {
  if (!object || !Map) return;
  auto* player = MapLinks::Player();
  // Taken without a test; the buy window has compared cash and price before calling.
  if (player) player->SetCash(player->GetCash() - object->Price);
  // A reversed object is on the map already, and its purchase fades it out, so it must not be
  // added again.
  if (!object->isExistReversed) Map->Objects.AddLast(object);
  HideUI();
  object->CenterAtMe(*Map);
  object->ResetShow();
  if (player) player->AddBought(object->id);
  // Cleared first, so an earlier purchase leaves no trace. While it is set, Play and clicks on the
  // slots are ignored.
  ThereWillBeDialog = 0;
  BoughtObject = object;
  if (MapLinks::isDialogAfterBuild && MapLinks::isDialogAfterBuild(object->id))
    ThereWillBeDialog = 1;
  if (object->isExistReversed) {
    object->ShowReversed();
  } else {
    object->Show();
  }
  PlayBuySound();
  object->Buy(*Map);
  // Comes after the cash and the bought id have changed, so the saved profile can hold both.
  if (MapLinks::SaveProfiles) MapLinks::SaveProfiles();
  Map->AutoTime = AppMilliSecs() + 5000;
}

void TMapScreen::HideUI() {
  if (PlayPanel) PlayPanel->MoveOut(kDown, kPanelSpeed, 0);
  for (auto& slot : ButtonMap) {
    // Moves the slots through `MovePer` and leaves `p` alone, so each returns to the height it
    // had.
    if (slot) slot->MoveOut();
  }
}

void TMapScreen::ShowUI() {
  for (auto& slot : ButtonMap) {
    if (!slot) continue;
    // A slot already on its way in means that the interface was called back before; leaving here
    // keeps the panel's motion from being started again.
    if (slot->dMovePer == 0) return;
    slot->MoveIn();
  }
  if (PlayPanel) PlayPanel->MoveIn(kDown, kPanelSpeed, 0);
}

void TMapScreen::FinishObjectHiding(const std::shared_ptr<TMapObject>& object) {
  // The map drawn last goes first; the screen's own map serves only when none has been drawn.
  if (TMapObject::TheMap) {
    TMapObject::TheMap->Objects.Remove(object);
  } else if (Map) {
    Map->Objects.Remove(object);
  }
}

// Looks only at objects on the map, which is enough for a new purchase because `Buy` adds the
// object before its fade-in starts.
int TMapScreen::isSomethingBuildNow() {
  if (!Map) return 0;
  for (const auto& object : Map->Objects) {
    if (object->isBuildNow()) return 1;
  }
  return 0;
}

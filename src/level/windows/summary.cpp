/*
 * Shows the result of a won level and books its cash and score into the player's profile. OnShow
 * resets the window, places the stars, fills the particle package and writes the figures. From
 * then on state drives the window: 0 slides it in, 1 lets it rest and 2 slides it out, after which
 * the profile decides where the game goes next. Per is the progress of whichever slide is running,
 * from 0 to 1.
 */
#include "level/windows/summary.h"

#include "app/motion/crosser.h"
#include "app/system/app_clock.h"
#include "app/system/language.h"
#include "app/system/markers.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "effects/particles/particle_package.h"
#include "effects/recipes/scenery_recipes.h"
#include "framework/core/data_folder.h"
#include "framework/values/timing.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/enter_name.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "level/windows/summary_star.h"
#include "match3/level/level.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/input/input.h"

namespace {

/// The dialog character whose speaker the window keeps.
constexpr int kSpeakerId = 10;

}  // namespace

void TGoldCounter::SetValue(const String& text) {
  Value->SetText(text);
}

// The text sits 204 to the right of the given x, so a row created at 70 shows its value at 274.
// The starting text is a placeholder until SetValue is called.
std::shared_ptr<TGoldCounter> CreateGoldCounter(const TTextStyle& style, int x, int y,
                                                TAppObj* parent) {
  auto counter = std::make_shared<TGoldCounter>();
  counter->Value = CreateUIText(
      "zffs", {.x = x + 204, .y = y, .width = 64, .height = 52, .parent = parent, .style = style});
  return counter;
}

TSummary::TSummary() : Package(CreateParticlePackage(1000)) {}

void TSummary::OnSetup() {
  CenterPoint = CreateEmptyAppObj("Center", 512, 384, this);
  Panel = CreateUIImage(bDir + "local/" + Lang + "/gfx/Summary/StageResultWindow.png", -203, -222,
                        CenterPoint.get());
  // The name entry, set up before, holds the picture.
  const TImagePtr ok = EnterName && EnterName->ButtonOk ? EnterName->ButtonOk->obj : nullptr;
  // Reuses the name window's picture; if that window or its button doesn't exist, the button is
  // created with a null picture.
  ButtonOk = CreateUILightButton(ok, 150, 398, Panel.get(), 0.5f);
  TSummaryStar::image = LoadImage(bDir + "gfx/effects/Star.png", kFilteredImage | kMipmappedImage);
  if (TSummaryStar::image) MidHandleImage(TSummaryStar::image);
  SetupTimed();
  if (LevelHooks.createChar) Char = LevelHooks.createChar(kSpeakerId);
}

// The four rows hang on one empty object, so UpdateData can set their alpha through it instead of
// row by row.
void TSummary::SetupTimed() {
  TimedMode = CreateEmptyAppObj("", 0, 0, Panel.get());
  TimedTime = CreateGoldCounter(TextSummary, 70, 196, TimedMode.get());
  TimedScore = CreateGoldCounter(TextSummary, 70, 236, TimedMode.get());
  TimedGold = CreateGoldCounter(TextSummary, 70, 278, TimedMode.get());
  TimedTotal = CreateGoldCounter(TextSummaryBig, 70, 320, TimedMode.get());
}

void TSummary::OnShow() {
  PrepareState();
  PrepareStars();
  PrepareEffect();
  PrepareStats();
}

void TSummary::PrepareState() {
  state = 0;
  Per = 0;
  // Zero scale keeps the panel from showing at its old place until Update_Begin sets the scale
  // back to 1 and positions it.
  CenterPoint->SetS(0, 0);
  CenterPoint->SetRot(0);
  Calculate();
}

void TSummary::PrepareStars() {
  // Stars of an earlier showing must go first, or the new ones would be added to them.
  ClearSummaryStars();
  const int n = MainGame ? MainGame->GetStars() : 0;
  struct TStarPlace {
    int x, y, tilt, delay;
  };
  static constexpr TStarPlace kStars[3] = {
      {448, 302, -15, 500}, {515, 293, 0, 1000}, {581, 302, 15, 1500}};
  // Keeps the loop within the three places. Two stars take the left and the middle place, and each
  // star starts 500 later than the one before.
  if (n < 1 || n > 3) return;
  for (int i = 0; i < n; ++i) {
    CreateSummaryStar(kStars[i].x, kStars[i].y, kStars[i].tilt, kStars[i].delay);
  }
}

void TSummary::PrepareEffect() {
  Package->Clear();
  const int n = MainGame ? MainGame->GetStars() : 0;
  // Each star earned adds 200 glows, so three stars give 600, spread at random along the bottom
  // edge.
  for (int i = 0; i < n * 200; ++i) EmitCyanGlowRiseLong(Rand(-171, 1195), 768, Package.get());
}

// Must run once per won level, since each run adds the level's cash and score to the profile
// again.
void TSummary::PrepareStats() {
  DataTime = AppMilliSecs() + 500;
  ShowAlpha = dShowAlpha = 0;
  TimedMode->Enable();
  TProfile* player = CurrProfile.get();
  const auto& level = MainGame->Level;
  TimedScore->SetValue(String::FromInt(level->Score));
  TimedTime->SetValue(MainGame->GetTotalTimeString());
  TimedGold->SetValue(String::FromInt(level->Cash));
  // Worked out before the profile is changed below: with 100 in the profile and 30 from the level
  // it shows 130, where the later order would show 160. Without a profile it shows the level's
  // cash alone.
  TimedTotal->SetValue(String::FromInt(level->Cash + (player ? player->Cash : 0)));
  if (!player) return;
  player->Cash += level->Cash;
  player->Score += level->Score;
}

void TSummary::OnUpdate() {
  UpdateData();
  if (state == 0) {
    Update_Begin();
  } else if (state == 2) {
    Update_End();
  }
}

void TSummary::UpdateData() {
  ShowAlpha = MoveTowards(ShowAlpha, dShowAlpha, 0.025f, -1);
  // The figures stay invisible for the first 500 milliseconds after OnShow, then fade in.
  if (AppMilliSecs() > DataTime) dShowAlpha = 1;
  TimedMode->SetA(ShowAlpha);
}

void TSummary::Update_Begin() {
  // Tested before Per advances, so the final position is set in one update and the state changes
  // in the next. The exact comparison relies on MoveTowards stopping at 1.
  if (Per == 1) state = 1;
  Per = MoveTowards(Per, 1, 0.05f, -1);
  CenterPoint->SetS(1, 1);
  CenterPoint->SetRot(0);
  // The sine takes degrees and slows the panel as it arrives: y is -384 at Per 0, about 159 at 0.5
  // and 384, the centre, at 1.
  CenterPoint->SetXY(512, -384 + 768 * Sin(90 * Per));
}

void TSummary::Update_End() {
  if (Per == 1) {
    if (TProfile* player = CurrProfile.get()) player->FLOW_ContinueFromSummary();
    return;
  }
  Per = MoveTowards(Per, 1, 0.05f, -1);
  CenterPoint->SetS(1, 1);
  CenterPoint->SetRot(0);
  CenterPoint->SetXY(512, 384 - 768 * Sin(90 * Per));
}

void TSummary::OnDrawEnd() {
  // The stars are not children of the panel, so the upward shift of the closing slide has to be
  // passed to them.
  DrawSummaryStars(state == 2 ? -768 * Per : 0);
  DrawParticles(Package.get());
}

void TSummary::Interface() {
  TProfile* player = CurrProfile.get();
  if (CheatsMode && KeyHit(Key::N) && player) {
    Print("Profile.CurrStageId = " + String::FromInt(player->CurrStageID));
    player->CurrStageID = 5;
    player->CurrLevelId = 21;
    GoHide();
  }
  if (ButtonOk->isPressed) GoHide();
  if (CheatsMode && KeyHit(Key::R) && player && MainGame) {
    // Takes back what PrepareStats added, so that the replayed level is not counted twice.
    player->Cash -= MainGame->Level->Cash;
    player->Score -= MainGame->Level->Score;
    CrossToScreen(MainGame, RestartLevelCallback);
  }
}

// Per must return to 0 here: the opening slide leaves it at 1, and Update_End would take that as a
// finished slide and move on at once.
void TSummary::GoHide() {
  state = 2;
  Per = 0;
}

std::shared_ptr<TSummary> CreateSummaryPopUp() {
  auto window = std::make_shared<TSummary>();
  window->Init(106, "LevelSummary", true);
  return window;
}

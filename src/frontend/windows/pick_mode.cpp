/*
 * Lets the player choose a mode and starts a new game with it. Interface stores the mode in the
 * current profile, then Go closes the window and begins a crossing to the intro or, without one,
 * to the level screen. The profile is reset by StartNewGame, which the crossing calls back, not at
 * the moment of the click.
 */
#include "frontend/windows/pick_mode.h"

#include "app/motion/crosser.h"
#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "app/widgets/ui_text_button.h"
#include "framework/core/data_folder.h"
#include "frontend/profile/game_links.h"
#include "frontend/profile/profile.h"

std::shared_ptr<TPickMode> CreatePickModePopUp() {
  auto window = std::make_shared<TPickMode>();
  window->Init(107, "PickMode", true);
  return window;
}

// The map is assigned after FLOW_StartNew, so the fresh one stands whatever the reset does to the
// old. CreateStartMap is an optional hook; when it is not set the profile is left with a null map.
void StartNewGame() {
  if (!CurrProfile) return;
  CurrProfile->FLOW_StartNew();
  CurrProfile->Map = ProfileMaps::CreateStartMap ? ProfileMaps::CreateStartMap() : nullptr;
}

void TPickMode::OnSetup() {
  Panel = CreateUIImage(bDir + "gfx/GUI/Scores/InfoWindow.png", 278, 193, CenterPoint.get());
  auto* panel = Panel.get();
  const auto text = [&](int line, int y, int height, const TTextStyle& style) {
    CreateUIText(GetTxt(line),
                 {.x = 60, .y = y, .width = 280, .height = height, .parent = panel, .style = style})
        ->SetAlign(1);
  };
  const std::vector<std::shared_ptr<TTextClass>> styles(TextButtonClasses.begin(),
                                                        TextButtonClasses.end());
  text(1, 70, 30, TextPopUpBig);
  ButtonRelaxed = CreateUITextButton(GetTxt(2), 60, 120, 280, 32, panel, styles);
  text(3, 160, 20, TextPopUpSmall);
  ButtonTImed = CreateUITextButton(GetTxt(4), 60, 200, 280, 32, panel, styles);
  text(5, 240, 20, TextPopUpSmall);
  ButtonRelaxed->SetAlign(1);
  ButtonTImed->SetAlign(1);
  ButtonOk = CreateUILightButton(bDir + "local/" + Lang + "/gfx/EnterName/ButtonCancel.png", 144,
                                 342, panel, 0.5f);
}

// Cancel is tested first and wins over a choice made in the same frame. Without a current profile
// only cancel works, as there is nowhere to store the mode.
void TPickMode::Interface() {
  if (ButtonOk->isPressed) {
    GoHide();
    return;
  }
  if (!CurrProfile) return;
  if (ButtonRelaxed->isPressed) {
    CurrProfile->Mode = TProfile::kRelaxed;
    Go();
  } else if (ButtonTImed->isPressed) {
    CurrProfile->Mode = TProfile::kTimed;
    Go();
  }
}

void TPickMode::Go() {
  Hide();
  if (GameLinks::Intro) {
    CrossToScreen(GameLinks::Intro, StartNewGame);
    return;
  }
  if (!GameLinks::LevelScreen) return;
  // Without the story the new game crosses straight to its first level. The game flow loads
  // that level in the crossing's middle, as it does for a restart, and turns the crossing to
  // the main menu when there is none to play.
  CrossToScreen(GameLinks::LevelScreen, [] {
    // The reset has to come before the restart, or the level would be started from the old
    // progress. StartNewGame returns quietly without a profile, hence the second test.
    StartNewGame();
    if (CurrProfile) CurrProfile->FLOW_RestartLevel();
  });
}

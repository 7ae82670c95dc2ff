/*
 * Builds the menu's panels and buttons once, then polls the buttons' pressed flags to open
 * windows, start play or quit. Each preparation refreshes what depends on the current profile: the
 * welcome text, the map behind the menu and the time at which the title may move on. Interface
 * reads the buttons without null tests, so OnSetup has to run before it.
 */
#include "frontend/menu/main_menu.h"

#include "app/motion/crosser.h"
#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/system/language.h"
#include "app/system/system_update.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "app/widgets/ui_text_button.h"
#include "framework/core/data_folder.h"
#include "framework/values/rgb.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/options.h"
#include "frontend/windows/pick_mode.h"
#include "frontend/windows/profiles.h"
#include "frontend/windows/scores.h"
#include "frontend/windows/yes_or_no.h"

namespace {

constexpr int kLogoDelay = 1000;

}  // namespace

std::shared_ptr<TMainMenu> CreateMainMenuScreen() {
  auto screen = std::make_shared<TMainMenu>();
  screen->Init(2, "MainMenu", true);
  return screen;
}

void TMainMenu::OnSetup() {
  // The player panel must be built first: SetupMenu hangs the options and scores buttons on it.
  SetupPlayerPanel();
  SetupMenu();
  TOrvelLogo::Setup();
}

void TMainMenu::SetupPlayerPanel() {
  PlayerPanel = CreateUIImage(bDir + "gfx/gui/MainMenu/WelcomePanel.png", PlayerX, PlayerY, this,
                              kFilteredImage | kMipmappedImage);
  // Text 5 is shown only until UpdateProfileData puts in the line with the player's name.
  ProfileText = CreateUIText(GetTxt(5), {.x = 126,
                                         .y = 36,
                                         .width = 690,
                                         .height = 32,
                                         .parent = PlayerPanel.get(),
                                         .style = TextPlayerPanel});
  std::vector<std::shared_ptr<TTextClass>> styles(TextMenuButtonClasses.begin(),
                                                  TextMenuButtonClasses.end());
  ButtonChange = CreateUITextButton(GetTxt(2), 310, 70, 330, 32, PlayerPanel.get(), styles);
  ProfileText->SetAlign(1);
  ButtonChange->SetAlign(1);
  ProfileText->SetCol(CreateRGB(255, 255, 255, 1, 1), TUIText::kNormal);
}

void TMainMenu::SetupMenu() {
  const String local = bDir + "local/" + Lang + "/gfx/mainmenu/";
  ButtonsPanel = CreateUIImage(bDir + "gfx/GUI/mainmenu/menupanel.png", MenuX, MenuY, this,
                               kFilteredImage | kMipmappedImage);
  ButtonPlay = CreateUILightButton(local + "playbutton.png", 68, 112, ButtonsPanel.get(), 0.5f);
  ButtonOptions =
      CreateUILightButton(local + "OptionsButton.png", 130, 68, PlayerPanel.get(), 0.3f);
  ButtonScores =
      CreateUILightButton(local + "HighScoresButton.png", 684, 68, PlayerPanel.get(), 0.3f);
  ButtonQuit = CreateUILightButton(bDir + "gfx/GUI/mainmenu/Exit.png", 1124, 14, this, 0.5f);
  // The cover is not kept in a member, since no other method here needs it.
  CreateUIImage(bDir + "local/" + Lang + "/gfx/MainMenu/Cover.png", 1113, 0, this);
  if (Crosser) Crosser->Setup();
}

void TMainMenu::OnPrepare() {
  // Made again at each preparation, as the backdrop for when no profile is current. Without a
  // creation function it is null, and OnDraw then shows no map.
  StartMap = ProfileMaps::CreateStartMap ? ProfileMaps::CreateStartMap() : nullptr;
  if (CurrProfile) {
    UpdateProfileData();
    if (CurrProfile->Map) {
      CurrProfile->Map->Prepare();
      CurrProfile->Map->SetMaskAtTarget();
    }
  }
  // Holds the title still for 1000 ms, as its Update returns early until this time. Its stage and
  // progress are not reset, so a title that was already complete stays complete when the menu is
  // prepared again.
  Logo.Time = AppMilliSecs() + kLogoDelay;
  PlayMenuMusic();
  PrepareDelta();
}

void TMainMenu::OnDraw() {
  // StartMap stands in only for a missing profile; a profile whose map is null gets no backdrop.
  // The logo is drawn afterwards so that it lies over the map.
  const auto& map = CurrProfile ? CurrProfile->Map : StartMap;
  if (map) map->Draw();
  Logo.Draw();
}

void TMainMenu::OnUpdate() {
  if (!CurrProfile) RequestNewProfile();
  // The profile is tested again because the request need not have produced one by now.
  // UpdateScroll, empty here, can thus count on both a profile and its map when overridden.
  if (!CurrProfile || !CurrProfile->Map) return;
  UpdateScroll();
}

void TMainMenu::Interface() {
  if (ButtonPlay->isPressed) Play();
  if (ButtonOptions->isPressed && Options) Options->GoShow();
  if (ButtonScores->isPressed && Scores) Scores->GoShow();
  if (ButtonQuit->isPressed) ShowYesOrNo(GetTxt(1), Exit_YES, Exit_NO);
  if (ButtonChange->isPressed && Profiles) Profiles->GoShow();
}

// Without a profile the press does nothing. A profile that can continue goes straight on with its
// game; otherwise the mode window opens, if it exists.
void TMainMenu::Play() {
  if (!CurrProfile) return;
  if (CurrProfile->isAbleToContinue()) {
    CurrProfile->FLOW_ContinueGame();
  } else if (PickMode) {
    PickMode->GoShow();
  }
}

void TMainMenu::UpdateProfileData() {
  if (!CurrProfile || !ProfileText) return;
  // A space is added only before the name, so text 4 has to bring its own leading space or
  // punctuation.
  ProfileText->SetText(GetTxt(3) + " " + CurrProfile->Name + GetTxt(4));
}

void TMainMenu::Exit_YES() {
  QuitProgram();
}

/*
 * Builds the options panel and turns presses on it into changes of the shared values in Settings.
 * OnSetup creates the widgets; after that OnUpdate copies the settings back onto them, so the
 * switches and bars hold no state of their own. Interface goes the other way and calls one small
 * method for each pressed control. A change is live at once but is written out only when OK runs
 * Save.
 */
#include "frontend/windows/options.h"

#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/system/graphics_mode.h"
#include "app/system/language.h"
#include "app/system/settings.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "framework/core/data_folder.h"
#include "frontend/menu/credits.h"
#include "platform/graphics/image.h"

namespace {

constexpr float kGlow = 0.5f;
constexpr float kVolumeStep = 0.1f;

// ShowOneOf shows its first widget and puts the second away, so a flag of 1 brings up element 1.
// Any non-zero flag counts as on.
void ShowValue(const TOptions::TSwitch& pair, int flag) {
  ShowOneOf(*pair[flag ? 1 : 0], *pair[flag ? 0 : 1]);
}

// Both halves are asked because which one is on show depends on the current value; a press on
// either means the same, flip it.
bool Clicked(const TOptions::TSwitch& pair) {
  return pair[0]->isPressed || pair[1]->isPressed;
}

// Any non-zero flag becomes 0, so a 2, shown as on, flips to off just as 1 does.
int Flipped(int flag) {
  return flag == 0 ? 1 : 0;
}

// Cuts the fill to its left part instead of squeezing it: at volume 0.3 a picture 200 wide shows
// its first 60 units at full height. The volume has to lie within 0 to 1, which the clamps in the
// volume methods keep.
void ShowVolume(TUIImage& fill, float volume) {
  const float w = static_cast<float>(ImageWidth(fill.obj));
  const float h = static_cast<float>(ImageHeight(fill.obj));
  fill.SetRect(w * volume, h, 0, 0, w * volume, h);
}

}  // namespace

std::shared_ptr<TOptions> CreateOptionsPopUp() {
  auto window = std::make_shared<TOptions>();
  window->Init(101, "Options", true);
  return window;
}

void TOptions::OnSetup() {
  const String local = bDir + "local/" + Lang;
  Panel = CreateUIImage(local + "/gfx/options/optionsWindow.png", 290, 253, CenterPoint.get());
  auto* panel = Panel.get();
  ButtonOk = CreateUILightButton(local + "/gfx/options/WindowOkButton.png", 251, 198, panel, kGlow);
  ButtonCredits =
      CreateUILightButton(local + "/gfx/options/CreditsButton.png", 85, 198, panel, kGlow);
  const auto makeSwitch = [&](TSwitch& pair, int x, int y) {
    pair[0] = CreateUILightButton(bDir + "gfx/GUI/options/off.png", x, y, panel, kGlow);
    pair[1] = CreateUILightButton(bDir + "gfx/GUI/options/on.png", x, y, panel, kGlow);
  };
  makeSwitch(ButtonSFX, 40, 64);
  makeSwitch(ButtonMusic, 40, 110);
  makeSwitch(ButtonFullScreen, 40, 152);
  makeSwitch(ButtonTutorial, 210, 152);
  const String minus = bDir + "gfx/gui/options/VolumeMinusButton0.png";
  const String plus = bDir + "gfx/gui/options/VolumePlusButton0.png";
  ButtonMinusSFX = CreateUILightButton(minus, 198, 64, panel, kGlow);
  ButtonMinusMusic = CreateUILightButton(minus, 198, 109, panel, kGlow);
  ButtonPlusSFX = CreateUILightButton(plus, 379, 64, panel, kGlow);
  ButtonPlusMusic = CreateUILightButton(plus, 379, 109, panel, kGlow);
  // Each Bar0 picture shares its spot with a Bar1 fill and stays whole, so only the fill, cut anew
  // on each update, is kept in a member.
  CreateUIImage(bDir + "gfx/gui/options/Bar0.png", 244, 68, panel);
  CreateUIImage(bDir + "gfx/gui/options/Bar0.png", 244, 114, panel);
  BarImage[0] = CreateUIImage(bDir + "gfx/gui/options/Bar1.png", 244, 68, panel);
  BarImage[1] = CreateUIImage(bDir + "gfx/gui/options/Bar1.png", 244, 114, panel);
  const auto label = [&](int line, int x, int y) {
    return CreateUIText(
        GetTxt(line),
        {.x = x, .y = y, .width = 200, .height = 30, .parent = panel, .style = TextOptions});
  };
  TextSFX = label(1, 76, 64);
  TextMusic = label(2, 76, 110);
  TextFullscreen = label(3, 76, 152);
  TextTutorial = label(4, 256, 152);
}

void TOptions::OnShow() {
  UpdateButtons();
}

void TOptions::OnUpdate() {
  UpdateButtons();
  UpdateVolumeBars();
}

void TOptions::Save() {
  Settings::Save();
}

void TOptions::UpdateButtons() {
  // Panel is the first widget OnSetup makes; while it is null the switches are null too, and
  // ShowValue would dereference them.
  if (!Panel) return;
  ShowValue(ButtonFullScreen, Settings::FullScreen);
  ShowValue(ButtonMusic, Settings::MusicOn);
  ShowValue(ButtonSFX, Settings::SoundOn);
  ShowValue(ButtonTutorial, Settings::TutorialOn);
}

void TOptions::UpdateVolumeBars() {
  if (!Panel) return;
  ShowVolume(*BarImage[0], Settings::SoundVolume);
  ShowVolume(*BarImage[1], Settings::MusicVolume);
}

// The clamp also handles a last step that is not a full one: from 0.05 the step gives -0.05, which
// becomes 0. Steps of 0.1 are not exact in float, so the end is reached by clamping, not by an
// equality test.
void TOptions::VolumeMinusSFX() {
  Settings::SoundVolume -= kVolumeStep;
  if (Settings::SoundVolume < 0) Settings::SoundVolume = 0;
}

void TOptions::VolumeMinusMusic() {
  Settings::MusicVolume -= kVolumeStep;
  if (Settings::MusicVolume < 0) Settings::MusicVolume = 0;
}

void TOptions::VolumePlusSFX() {
  Settings::SoundVolume += kVolumeStep;
  if (Settings::SoundVolume > 1) Settings::SoundVolume = 1;
}

void TOptions::VolumePlusMusic() {
  Settings::MusicVolume += kVolumeStep;
  if (Settings::MusicVolume > 1) Settings::MusicVolume = 1;
}

// The flag is flipped before InitGraphics, which takes no argument, so the new value is already in
// the settings when it runs. The switch picture follows with the next OnUpdate.
void TOptions::SwitchScreen() {
  Settings::FullScreen = Flipped(Settings::FullScreen);
  InitGraphics();
  ClearButtons();
}

void TOptions::SwitchMusic() {
  Settings::MusicOn = Flipped(Settings::MusicOn);
  UpdateButtons();
  ClearButtons();
}

void TOptions::SwitchSFX() {
  Settings::SoundOn = Flipped(Settings::SoundOn);
  UpdateButtons();
  ClearButtons();
}

void TOptions::SwitchTutorial() {
  Settings::TutorialOn = Flipped(Settings::TutorialOn);
  UpdateButtons();
  ClearButtons();
}

// Without a current screen or the credits the press does nothing. The current screen is noted
// before the crossing starts, since Credits needs it as the place to go to afterwards.
void TOptions::GoCredits() {
  const auto below = Control::CurrScreen;
  if (!below || !Credits) return;
  below->DontUseLeaveThisTime = true;
  Credits->ScreenToGo = below;
  ClearButtons();
  CrossToScreen(Credits, nullptr);
}

// The tests are independent, so several controls can act in one frame. OK comes last so that a
// change made in the same frame is part of what Save writes.
void TOptions::Interface() {
  if (Clicked(ButtonMusic)) SwitchMusic();
  if (Clicked(ButtonSFX)) SwitchSFX();
  if (Clicked(ButtonTutorial)) SwitchTutorial();
  if (Clicked(ButtonFullScreen)) SwitchScreen();
  if (ButtonMinusSFX->isPressed) VolumeMinusSFX();
  if (ButtonMinusMusic->isPressed) VolumeMinusMusic();
  if (ButtonPlusSFX->isPressed) VolumePlusSFX();
  if (ButtonPlusMusic->isPressed) VolumePlusMusic();
  if (ButtonCredits->isPressed) GoCredits();
  if (ButtonOk->isPressed) {
    Save();
    GoHide();
  }
}

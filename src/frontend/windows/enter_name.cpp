/*
 * Lets the player type a name for a new profile and hands it to the profiles window. Each frame
 * Interface passes one character to TypeChar and then looks at the buttons; Return and the OK
 * button both lead to AddNew, which also hides the window. The text lives in Enter, and OnDrawEnd
 * draws it with a blinking cursor.
 */
#include "frontend/windows/enter_name.h"

#include "app/system/app_clock.h"
#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "framework/core/data_folder.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/profiles.h"
#include "platform/graphics/draw.h"
#include "platform/input/input.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kReturn = 13;
constexpr float kNameCentre = 234;
constexpr float kNameTop = 84;

}  // namespace

std::shared_ptr<TEnterName> CreateEnterNamePopUp() {
  auto window = std::make_shared<TEnterName>();
  window->Init(103, "EnterName", true);
  return window;
}

void TEnterName::OnSetup() {
  const String local = bDir + "local/" + Lang + "/gfx/";
  Panel = CreateUIImage(local + "EnterName/AddNameWindow.png", 279, 274, CenterPoint.get());
  ButtonOk = CreateUILightButton(local + "options/WindowOkButton.png", 92, 174, Panel.get(), 0.5f);
  ButtonCancel =
      CreateUILightButton(local + "EnterName/ButtonCancel.png", 263, 174, Panel.get(), 0.5f);
}

void TEnterName::OnShow() {
  Enter = String();
}

void TEnterName::OnUpdate() {
  if (AppMilliSecs() > Time) {
    Time = AppMilliSecs() + CursorInterval;
    Switch = 1 - Switch;
  }
}

// Gives 1 for a code that may be typed: space, underscore, digits, Latin letters and everything
// above 128. A hyphen (45) gives 0, so TypeChar refuses it.
int TEnterName::isCharForbidden(int code) {
  if (code == 32 || code == 95) return 1;
  if (code >= 48 && code <= 57) return 1;
  if (code >= 65 && code <= 90) return 1;
  if (code >= 97 && code <= 122) return 1;
  return code > 128 ? 1 : 0;
}

void TEnterName::AddNew() {
  if (Profiles) Profiles->AddNewProfile(Enter);
  GoHide();
}

bool TEnterName::TypeChar(int code) {
  if (code == kBackspace) {
    Enter = Enter.Left(Enter.Length() - 1);
  } else if (code == kReturn) {
    if (!Enter.Trim().IsEmpty()) AddNew();
  } else if (code != 0) {
    if (isCharForbidden(code) == 0) return false;
    // At full length the character is dropped but not refused, so the buttons still count this
    // frame.
    if (Enter.Length() < MaxCharacters) Enter += static_cast<char16_t>(code);
  }
  Enter = Enter.Upper();
  return true;
}

void TEnterName::Interface() {
  // A refused character ends this frame's input, the buttons' included.
  if (!TypeChar(GetChar())) return;
  if (ButtonOk->isPressed && !Enter.Trim().IsEmpty()) AddNew();
  // Without a current profile the window stays open until a name is given.
  if (ButtonCancel->isPressed && CurrProfile) GoHide();
}

void TEnterName::OnDrawEnd() {
  if (!Panel) return;
  SetTextClass(TextProfiles);
  // Text 100 wide starts 184 right of the panel's x, and its cursor stands at 286.
  const float width = static_cast<float>(TextClassWidth(Enter));
  DrawTextClass(Enter, Panel->x + kNameCentre - width / 2, Panel->y + kNameTop);
  if (Switch == 1) {
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawRect(Panel->x + kNameCentre + width / 2 + 2, Panel->y + kNameTop, 2, 40);
  }
}

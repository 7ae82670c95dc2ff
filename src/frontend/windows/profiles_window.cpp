/*
 * Runs the window side of the profile list: the widgets, the name rows and the buttons. Rows are
 * not widgets; RowAt computes each one from its place in the list, and both the mouse test and the
 * drawing use it, so they agree as long as both walk the list in the same order. UpdateProfiles
 * finds the row under the mouse, and OnDrawEnd later draws from that result.
 */
#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "framework/core/data_folder.h"
#include "framework/input/mouse.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/enter_name.h"
#include "frontend/windows/profiles.h"
#include "frontend/windows/yes_or_no.h"
#include "platform/graphics/draw.h"

namespace {

constexpr float kGlow = 0.5f;

struct TRow {
  float x, y, w, h;
};

// With the default layout values, index 2 lies 86 right of the panel's corner and 76 + 2 * 40 =
// 156 below it.
TRow RowAt(const TUIImage& panel, int index) {
  return {
      panel.x + ProfilesSettings::ProX,
      panel.y + ProfilesSettings::ProY + static_cast<float>(index * ProfilesSettings::ProHeight),
      static_cast<float>(ProfilesSettings::ProWidth),
      static_cast<float>(ProfilesSettings::ProHeight)};
}

}  // namespace

void TProfiles::OnSetup() {
  const String local = bDir + "local/" + Lang + "/gfx/";
  Panel = CreateUIImage(local + "Profiles/Window.png", 278, 193, CenterPoint.get());
  ButtonNew = CreateUILightButton(local + "Profiles/NewButton.png", 52, 341, Panel.get(), kGlow);
  ButtonDelete =
      CreateUILightButton(local + "Profiles/DeleteButton.png", 161, 341, Panel.get(), kGlow);
  ButtonNewDisabled = CreateUIImage(local + "Profiles/NewButton0.png", 52, 341, Panel.get());
  ButtonDeleteDisabled = CreateUIImage(local + "Profiles/DeleteButton0.png", 161, 341, Panel.get());
  ButtonOk =
      CreateUILightButton(local + "Options/WindowOKButton.png", 281, 338, Panel.get(), kGlow);
  PickedImage = LoadImage(bDir + "gfx/gui/Profiles/NameListSelection.png", kFilteredImage);
  // Set once here, so OnDrawEnd can pass the bare corner of the row.
  SetImageHandle(PickedImage, 36, 14);
}

void TProfiles::OnUpdate() {
  UpdateButtons();
  UpdateProfiles();
}

void TProfiles::UpdateButtons() {
  if (!ButtonNew) return;
  // Six or more: an automatic profile added to a full list must not lift the limit.
  if (ProfilesList.Count() >= 6) {
    ShowOneOf(*ButtonNewDisabled, *ButtonNew);
  } else {
    ShowOneOf(*ButtonNew, *ButtonNewDisabled);
  }
  if (ProfilesList.Count() == 1) {
    ShowOneOf(*ButtonDeleteDisabled, *ButtonDelete);
  } else {
    ShowOneOf(*ButtonDelete, *ButtonDeleteDisabled);
  }
}

// A click makes the profile current at once, without waiting for OK. OverProfile is cleared first,
// so a mouse outside the rows picks nothing.
void TProfiles::UpdateProfiles() {
  OverProfile = nullptr;
  if (!Panel) return;
  int index = 0;
  for (const auto& profile : ProfilesList) {
    const TRow row = RowAt(*Panel, index++);
    if (mouse->inRect(row.x, row.y, row.w, row.h)) OverProfile = profile;
  }
  if (OverProfile && mouse->leftPressed) SetCurrProfile(OverProfile);
}

void TProfiles::OnDrawEnd() {
  if (!Panel) return;
  int index = 0;
  for (const auto& profile : ProfilesList) {
    const TRow row = RowAt(*Panel, index++);
    if (profile == CurrProfile) DrawImage(PickedImage, row.x, row.y);
    // The class is chosen before the name is measured, because the width depends on it. A name 100
    // wide in a row of 300 starts 150 - 50 = 100 from the row's left edge.
    SetTextClass(profile == OverProfile ? TextProfileListOver : TextProfileList);
    const float width = static_cast<float>(TextClassWidth(profile->Name));
    DrawTextClass(profile->Name, row.x + row.w * 0.5f - width * 0.5f, row.y);
  }
}

void TProfiles::Interface() {
  if (ButtonNew->isPressed) {
    ShowEnterName();
  } else if (ButtonDelete->isPressed) {
    // Only asks; the deletion runs from the question window's OnHide after a yes. The callback
    // captures nothing and drops whichever profile is current at that time.
    ShowYesOrNo(
        GetTxt(1), [] { TProfiles::DeleteCurrProfile(); }, NoAction);
  } else if (ButtonOk->isPressed) {
    GoHide();
  }
}

void ShowEnterName() {
  if (EnterName) EnterName->GoShow();
}

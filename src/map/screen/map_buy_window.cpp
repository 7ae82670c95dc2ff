/*
 * Runs the purchase dialog around `ShowPer`, which follows `dShowPer` and doubles as the window's
 * alpha. `SetObject` fills in the texts and starts the fade-in. At full visibility `OnUpdate`
 * compares the player's cash with the price, swaps the buy button for its inactive picture when it
 * falls short, and reacts to the two buttons. Both a purchase and a cancel start the fade-out, and
 * a function stored by `SetFunction` runs once `ShowPer` is found at 0.
 */
#include "map/screen/map_buy_window.h"

#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "framework/core/data_folder.h"
#include "framework/values/timing.h"
#include "map/links/map_links.h"
#include "map/objects/map_object.h"
#include "map/screen/map_buy_button.h"
#include "map/screen/map_screen.h"

namespace {
String MapText(int line) {
  return MapScreen ? MapScreen->GetTxt(line) : String();
}
}  // namespace

TMapBuyWindow::TMapBuyWindow() {
  BuyPanel = CreateUIImage(bDir + "gfx/gui/MapScreen/shopWindow.png", 0, 0, this);
  Image = CreateUIImage(String(kEmptyImage), 86, 130, this);
  CreateUIImage(bDir + "gfx/gui/summary/coin.png", 100, 236, this);
  CreateUIImage(bDir + "gfx/gui/summary/coin.png", 265, 301, this);
  CreateUIText(MapText(1), {.x = 116,
                            .y = 299,
                            .width = 144,
                            .height = 30,
                            .parent = this,
                            .style = TextBuyWindowYellow});
  Title = CreateUIText(
      "Title",
      {.x = 94, .y = 81, .width = 500, .height = 40, .parent = this, .style = TextBuyWindowBig});
  Opis = CreateUIText(
      "Description",
      {.x = 235, .y = 132, .width = 370, .height = 170, .parent = this, .style = TextBuyWindow});
  Opis->vAlign = 0;
  Price = CreateUIText("Price", {.x = 140,
                                 .y = 230,
                                 .width = 64,
                                 .height = 40,
                                 .parent = this,
                                 .style = TextBuyWindowYellow});
  CashText = CreateUIText("cash", {.x = 300,
                                   .y = 299,
                                   .width = 64,
                                   .height = 30,
                                   .parent = this,
                                   .style = TextBuyWindowYellow});
  for (int k = 0; k < 5; ++k) {
    SpecialText[static_cast<std::size_t>(k)] =
        CreateUIText(MapText(k + 2), {.x = 116,
                                      .y = 328,
                                      .width = 400,
                                      .height = 30,
                                      .parent = this,
                                      .style = TextBuyWindowYellow});
  }
  const String local = bDir + "local/" + Lang + "/gfx/";
  BuyButton = CreateUILightButton(local + "BuyUpgrade/BuyNormal.png", 426, 396, this, 0.5f);
  BuyUnactive = CreateUIImage(local + "BuyUpgrade/BuyUnactive.png", 426, 396, this);
  CancelButton = CreateUILightButton(local + "EnterName/ButtonCancel.png", 150, 396, this, 0.5f);
  SetA(1);
}

void TMapBuyWindow::HideMe() {
  dShowPer = 0;
}

void TMapBuyWindow::SetObject(const std::shared_ptr<TMapObject>& object,
                              const std::shared_ptr<TMapBuyButton>& slot) {
  CurrMapObj = object;
  Title->SetText(object->name);
  Opis->SetText(object->Descr);
  Price->SetText(String::FromInt(object->Price));
  TheButton = slot;
  if (object->Icon) Image->SetImage(object->Icon);
  dShowPer = 1;
  // Starting from 0 keeps the buttons without effect until the fade-in is complete, since
  // `OnUpdate` handles them only at 1.
  ShowPer = 0;
  SetA(0);
  // A leftover function would otherwise run on the next update, which finds `ShowPer` at 0 while
  // the window is just opening.
  AtEndFunc = nullptr;
  for (auto& note : SpecialText) note->Disable();
  // Read at each opening, so tunables set after the window was built still count.
  const std::array<int, 5> unlockers = {PowerUpUnlocker1, PowerUpUnlocker2, PowerUpUnlocker3,
                                        PowerUpUnlocker4, PowerUpUnlocker5};
  for (std::size_t k = 0; k < unlockers.size(); ++k) {
    if (object->id == unlockers[k]) {
      SpecialText[k]->Enable();
      break;
    }
  }
}

void TMapBuyWindow::ExecuteFunc() {
  if (!AtEndFunc) return;
  // Moved out and cleared before the call, so it runs once and may itself store a new function
  // without losing it.
  auto function = std::move(AtEndFunc);
  AtEndFunc = nullptr;
  function();
}

void TMapBuyWindow::SetFunction(std::function<void()> function) {
  AtEndFunc = std::move(function);
}

void TMapBuyWindow::OnUpdate() {
  // Tested before `ShowPer` moves, so the function runs on the update after the one that reached
  // 0, when the window is already fully transparent.
  if (ShowPer == 0) ExecuteFunc();
  auto* player = MapLinks::Player();
  if (player) CashText->SetText(String::FromInt(player->GetCash()));
  ShowPer = MoveTowards(ShowPer, dShowPer, 0.05f, -1);
  SetA(ShowPer);
  // Once a button has set `dShowPer` to 0, the next update leaves here, so a closing window takes
  // no second purchase.
  if (ShowPer != 1 || !CurrMapObj) return;
  // Cash equal to the price is enough; without a player nothing can be bought.
  const bool canPay = player && player->GetCash() >= CurrMapObj->Price;
  CashText->SetClass(canPay ? TextBuyWindowYellow : TextBuyWindowRed, 0);
  if (canPay) {
    BuyButton->Enable();
    BuyUnactive->Disable();
  } else {
    // A press that completed on this very frame must not buy what the player cannot pay.
    BuyButton->isPressed = false;
    BuyButton->Disable();
    BuyUnactive->Enable();
  }
  if (BuyButton->isPressed && canPay) {
    BuyButton->isPressed = false;
    // `ShowPer` is still 1 here, so a function stored during the purchase waits for the whole
    // fade-out.
    if (MapScreen) MapScreen->Buy(CurrMapObj);
    dShowPer = 0;
    // This only sets the slot's target; it starts to sink when `ShowPer` is 0.
    if (TheButton) TheButton->Hide();
  }
  // Cancelling touches neither the money nor the slot, which stays up and can be clicked again.
  if (CancelButton->isPressed) {
    CancelButton->isPressed = false;
    dShowPer = 0;
  }
}

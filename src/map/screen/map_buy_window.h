#pragma once

#include <array>
#include <functional>
#include <memory>

#include "app/scene/app_obj.h"

class TMapBuyButton;
class TMapObject;
class TUIImage;
class TUILightButton;
class TUIText;

/// The panel that opens over the city map for a clicked buy slot: the object's name,
/// description, icon and price, the player's money, a note when the object unlocks a
/// power-up, and Buy and Cancel. Buy is offered only while the money covers the price. It
/// fades in and out and, once fully faded out, runs the one function handed to it during the
/// purchase, which is how a raid scene starts only after it has gone. It is a child of the
/// map screen, never disabled, hidden by being fully transparent.
class TMapBuyWindow : public TAppObj {
 public:
  /// Builds the layout; the map screen's texts must be read before.
  TMapBuyWindow();

  std::shared_ptr<TUIImage> BuyPanel;
  std::shared_ptr<TUIText> Title;
  /// The description. (Polish: "description".)
  std::shared_ptr<TUIText> Opis;
  std::shared_ptr<TUIText> Price;
  std::shared_ptr<TUIImage> Image;
  std::shared_ptr<TUILightButton> BuyButton;
  std::shared_ptr<TUILightButton> CancelButton;
  std::shared_ptr<TUIImage> BuyUnactive;
  /// Stays empty; the cancel button is `CancelButton`.
  std::shared_ptr<TUILightButton> Cancel;
  std::shared_ptr<TUIText> CashText;
  std::array<std::shared_ptr<TUIText>, 5> SpecialText{};
  float ShowPer = 0;
  float dShowPer = 0;
  std::shared_ptr<TMapObject> CurrMapObj;
  std::shared_ptr<TMapBuyButton> TheButton;
  std::function<void()> AtEndFunc;

  /// Ids of the objects whose purchase unlocks power-ups 1 to 5; tunables.
  static inline int PowerUpUnlocker1 = 0;
  static inline int PowerUpUnlocker2 = 0;
  static inline int PowerUpUnlocker3 = 0;
  static inline int PowerUpUnlocker4 = 0;
  static inline int PowerUpUnlocker5 = 0;

  void OnUpdate() override;
  virtual void HideMe();
  virtual void SetObject(const std::shared_ptr<TMapObject>& object,
                         const std::shared_ptr<TMapBuyButton>& slot);
  virtual void ExecuteFunc();
  virtual void SetFunction(std::function<void()> function);
};

#pragma once

#include <memory>

#include "app/scene/pop_up.h"
#include "platform/core/list.h"
#include "story/tutorial/tip.h"

/// The holder of the tutorial tips. It is registered so that loading sets it up and gives
/// it its text lines, but it is never shown as a window: the level screen draws and updates
/// the tip in progress through DrawTutorial and UpdateTutorial.
class TTutorialPopUp : public TPopUp {
 public:
  TTipPtr CurrTip;

  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  bool IsTutorialPopUp() const override { return true; }

  /// Starts the tip when all its conditions hold and takes it off the pending list.
  virtual int CheckTip(const TTipPtr& tip);
};

inline std::shared_ptr<TTutorialPopUp> Tutorial;
/// Every tip of "Data/Tutorial.txt", in file order.
inline TList<TTip> TipsList;

/// Makes the holder (110, "Tutorial"), registered.
std::shared_ptr<TTutorialPopUp> CreateTutorialPopUp();
/// Draws the tip in progress while tips are on.
void DrawTutorial();
/// Advances the tip in progress, or starts the first pending tip whose conditions hold.
void UpdateTutorial();
/// Drops the tip in progress; every screen transition does.
void ClearTutorialTip();
TTipPtr GetTipById(int id);

#pragma once

#include <array>
#include <memory>

#include "app/widgets/ui_object.h"
#include "platform/graphics/image.h"

class TM3ChipData;
class TUIImage;

/// One of the six power-up buttons in the level screen's left panel, bound at each level start
/// to a chip kind of the level. While it is not ready it shows its disabled face with its
/// charge rising from the bottom as a fill of the normal face; while it is ready, the normal
/// face with a hover cross-fade; when it has just become ready, turning light rays behind it
/// and a flash on it. A badge near its lower right corner shows its chip kind's icon, and a
/// padlock covers it while the player has not unlocked it. A click on a ready button in plain
/// play uses the power-up. Charges live with the player, caps here.
class TPowerUpObj : public TUIObject {
 public:
  static inline float LightAlpha = 0.2f;
  static constexpr int CenterX = 70;
  static constexpr int CenterY = 52;
  static inline TImagePtr EffectLight;
  static inline TImagePtr ResBackImage;
  /// Slot n − 1 is the icon of chip kind n; slots 16 and 17 stay empty.
  static inline std::array<TImagePtr, 18> ResImage;
  static inline TImagePtr LockImg;
  /// The charge cap of each button (tunables "PowerUp1CollectNeed" to "PowerUp6CollectNeed").
  static inline std::array<int, 6> PowerMaxCollect{};
  /// Nothing reads it.
  static inline std::array<int, 6> PowerAvailableAtLevel{};

  /// 0 normal, 1 over, 2 disabled.
  std::array<TImagePtr, 3> Image;
  float OverA = 0;
  float dOverA = 0;
  float ActivePer = 0;
  float dActivePer = 0;
  float Rot = 0;
  /// Compared by identity; the catalogue owns it.
  TM3ChipData* Chip = nullptr;
  std::shared_ptr<TUIImage> ResBack;
  std::shared_ptr<TUIImage> ResIcon;
  float CurrP = 0;

  void OnDraw() override;
  void UpdateUI() override;
  void Deactivate() override;
  void Activate() override;
  virtual int isOverAlways();
  virtual int isFull();
  virtual int GetPwrX();
  virtual int GetPwrY();
  virtual void Prepare();
  virtual void DrawCollectingPer();
  virtual void OnDrawOutside();
  virtual void UpdateActivation();
  virtual void ActivateBack();
  virtual void SetMyChip(TM3ChipData* cd);

  /// The charge as a share of the cap, kept within 0 to 1; 0 with a cap of 0.
  float ChargeShare();
};

std::shared_ptr<TPowerUpObj> CreatePowerUpObj(int id, const String& path, int x, int y,
                                              TAppObj* parent);

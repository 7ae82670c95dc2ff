#pragma once

#include <memory>
#include <vector>

#include "match3/support/m3_canvas.h"

class TM3Game;

/// One animation of a chip kind: for each step, the image to show and for how long (ms).
struct TM3AnimData {
  int id = 0;
  std::vector<int> frame;
  std::vector<int> frameTime;
  int Steps() const { return static_cast<int>(std::min(frame.size(), frameTime.size())); }
};

/// A chip kind of the chips catalogue: its id, images, animations and particle colour. Every
/// chip of a kind points to the one record; nothing changes it during play. Ids above 100 are
/// the board power-ups (101 cross, 102 lightning, 103 bomb).
class TM3ChipData : public std::enable_shared_from_this<TM3ChipData> {
 public:
  static constexpr int kCross = 101;
  static constexpr int kLightning = 102;
  static constexpr int kBomb = 103;

  virtual ~TM3ChipData() = default;

  int id = 0;
  std::vector<std::shared_ptr<TM3Img>> gfx;
  std::vector<std::shared_ptr<TM3Img>> gfxShadow;
  std::vector<std::shared_ptr<TM3AnimData>> anims;
  int standardAnim = 1;
  TM3Game* myM3Game = nullptr;
  int resIndex = 0;
  int resValue = 0;
  int r = 0;
  int g = 0;
  int b = 0;

  /// The drawing alpha and colour that the shadow step remembers, shared by all kinds.
  static float RemAlpha;
  static int RemR, RemG, RemB;

  virtual void LoadGFX();
  virtual void FreeGFX();
  virtual bool SoftwareShadow() const;
  virtual void DrawShadow(int x, int y, int frame);
  virtual void DrawGFX(int x, int y, int frame, bool restoreAlpha);
  virtual void Draw(int x, int y, int frame);
  /// The image at that index, or none when the kind has no such image.
  virtual std::shared_ptr<TM3Img> GetGFX(int frame) const;

  bool IsPowerUp() const { return id > 100; }
};

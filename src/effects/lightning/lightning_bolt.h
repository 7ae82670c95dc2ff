#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/list.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

/// What a bolt aims at: a chip on the board, seen only through what the bolt does to it. The
/// board's side supplies it; the bolt holds it while it lives.
class TBoltTarget {
 public:
  virtual ~TBoltTarget() = default;
  /// Keeps the chip glowing while a whole bolt touches it.
  virtual void HeatUp() = 0;
  virtual void Destroy(int delay, int type) = 0;
  /// The screen position of the chip's tile; false when the chip is on no tile.
  virtual bool TilePosition(float& x, float& y) = 0;
};

/// A point of a bolt.
class TLGVector {
 public:
  float x = 0;
  float y = 0;
  /// Moves the point `distance` along `angle` (degrees).
  void Move(float angle, float distance);
};

TLGVector CreateLGVector(int x, int y);

/// One segment of a bolt: a cap at its start and a body stretched along it, in its own
/// colour and thickness, switched on and off by its alpha factor.
class TLGLine {
 public:
  TLGVector p1, p2;
  float thick = 0;
  float odx = 0, ody = 0;
  float rot = 0;
  float odl = 0;  // "length"
  float a = 0;
  float da = 0;
  int r = 0, g = 0, b = 0;

  /// The cap, the body and a third image that is loaded and never drawn.
  static std::array<TImagePtr, 3> img;
  /// The alpha in force before a segment draws.
  static float pomA;

  void draw();
};

TLGLine CreateLGLine(const TLGVector& start, const TLGVector& end, float thickness, int r, int g,
                     int b);

/// A jagged line of short segments between two points that grows from its start to its end,
/// takes a new random shape every 40 ms, holds until `lifeTime` on the application clock and
/// is then erased from its start. While it is whole it keeps its target chip heated. Its
/// owner draws it once a frame and drops it when `draw` reports its end.
class TLightningBolt {
 public:
  std::vector<TLGLine> lines;
  std::shared_ptr<TBoltTarget> chip;
  int lifetime2 = 0;
  int StartTime = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float odx = 0, ody = 0;
  float _thick = 0;
  float rot = 0;
  float sideRot = 0;
  int stepTime = 0;
  /// The growth front: segments up to it are shown.
  float n = 0;
  /// The erase front: segments up to it are hidden.
  float e = 0;
  float w = 0;
  int _r = 0, _g = 0, _b = 0;
  int red = 0, green = 0, blue = 0;
  float length = 0;
  TLGVector firstPoint;
  /// The clock time at which erasing begins; 0 until set.
  int lifeTime = 0;

  /// The working values of the shape builder, shared by all bolts (one shape is built at a
  /// time): the sorted positions along the bolt, from 0 to 1, and the rest of the build.
  static std::vector<float> list;
  static int i;
  static std::vector<TLGLine> tab;
  static TLGVector lastPoint, point;
  static float lastPos, displacement, prevDisplacement, movePer, scale, envelope;
  static int colMove;
  /// The bound of the random sideways draw, in pixels, and how closely the displacement
  /// follows each fresh draw per pixel along the bolt.
  static constexpr float sway = 80;
  static float jaggedness;

  String ToString() const;
  float CountAlpha(int index) const;
  /// One frame; 1 once the bolt has been erased to its end after its hold time.
  int draw();
  void CreateBasicInfo(float fromX, float fromY, float toX, float toY, int r, int g, int b);
  void RandomizeMe();
  void CreateInitialization(float thickness, int r, int g, int b);
  void CreateBasicLine(float thickness, int r, int g, int b);
};

using TLightningBoltPtr = std::shared_ptr<TLightningBolt>;

TLightningBoltPtr CreateLightningBolt(int x1, int y1, int x2, int y2, float thickness, int r, int g,
                                      int b, int life, std::shared_ptr<TBoltTarget> chip = nullptr);
/// Loads the cap, body and spare segment images; missing files leave their slots empty.
void LoadLightningImages(const String& path0, const String& path1, const String& path2);
/// The order of two positions, equal within 0.001.
int CompareBoltPositions(float a, float b);

/// Fires pairs of bolts at a chip every 50 ms while it is drawn, and destroys the chip when
/// a bolt reaches it. Without a chip on a tile it fires nothing.
class TLightning {
 public:
  TList<TLightningBolt> lightnings;
  int startX = 0, startY = 0;
  int timeToNext = 0;
  std::shared_ptr<TBoltTarget> ActChip;
  int wyn = 0;  // "result"
  int life = 0;

  /// 1 when no bolt is left.
  int draw();
  int update();
};

/// A bolt source at (x, y) whose bolts hold 150 ms plus 20 ms per entry of `entries`.
std::shared_ptr<TLightning> CreateLightning(int x, int y, int entries);

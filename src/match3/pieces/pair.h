#pragma once

#include <array>
#include <memory>

class TM3Chip;
class TM3Game;
class TM3Level;
class TM3Tile;

/// A point of a slide, in board coordinates.
struct TM3Point {
  float x = 0;
  float y = 0;
};

/// One swap in progress: the chips of two neighbouring tiles slide past each other, then the
/// pair decides what the swap does. A power-up chip in the swap fires; otherwise runs through
/// both tiles are looked for: runs of 5 to 8 tiles make a board power-up, other runs are
/// destroyed, and a swap that lines up nothing slides back. The board's list holds the pair;
/// each chip refers to it while it lives, and it removes itself when it ends.
class TM3Pair : public std::enable_shared_from_this<TM3Pair> {
 public:
  enum State { kStart = 0, kCheck = 1, kBack = 2 };

  virtual ~TM3Pair() = default;

  TM3Game* myM3Game = nullptr;
  TM3Level* myM3Level = nullptr;
  float tileW = 0;
  float tileH = 0;
  int state = kStart;
  /// Drawing order: 0 draws chip 0 first, 1 draws chip 1 first (the last drawn lies on top).
  int kolejnosc = 0;
  float per = 0;
  float dPer = 0;
  std::array<std::shared_ptr<TM3Chip>, 2> chips;
  std::array<std::shared_ptr<TM3Tile>, 2> tile;
  std::array<TM3Point, 2> dim;
  std::array<TM3Point, 2> dDim;
  std::array<TM3Point, 2> actDim;
  /// Set when a slide first reaches its end; the slide ends on the next update.
  bool bylo = false;
  float p = 0;

  virtual void draw();
  virtual void _update_START();
  virtual void _update_CHECK();
  virtual void _update_BACK();
  virtual void update();
  virtual void SwitchChips();
  virtual void SwitchChipsBack();
  virtual void SwitchDims();
  virtual void Reverse();
  virtual void destroy();

 private:
  void Slide();
  /// One update of a slide; true on the update after the one that brought it to its end.
  bool SlideEnded();
  /// Both chips are still on their tiles, alive: no cascade or power-up took one while it slid.
  bool ChipsStillInPlace() const;
  /// Fires the first power-up chip that the swap has put on either tile; true when one fired.
  bool FirePowerUp();
};

/// The pair of the chips of a and b, or none when a tile has no chip or a chip has no kind.
std::shared_ptr<TM3Pair> CreateM3Pair(const std::shared_ptr<TM3Tile>& a,
                                      const std::shared_ptr<TM3Tile>& b);

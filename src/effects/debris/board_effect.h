#pragma once

#include <array>
#include <memory>

#include "framework/images/img.h"
#include "platform/core/list.h"

/// A piece of debris thrown off the board: it waits out its delay drawn in place, then moves,
/// spins and fades for `MaxLifeTime` milliseconds of the application clock, and leaves
/// `BoardEffectsList` the frame after its progress reached 1 (drawn once more then, at alpha
/// 0). It has no update of its own: `Draw` moves, times and draws it in one step. Positions
/// are layout pixels, speeds pixels per frame scaled by the frame delta.
class TGameBoardEffect : public std::enable_shared_from_this<TGameBoardEffect> {
 public:
  virtual ~TGameBoardEffect() = default;

  float x = 0;
  float y = 0;
  /// The factor on the horizontal scale; -1 mirrors the image.
  float FlipScaleX = 1;
  float rot = 0;
  float scale = 1;
  float alpha = 1;
  /// The slot of `Img` drawn.
  int n = 0;
  float per = 0;
  /// The clock time before which the piece only waits (0: no wait).
  int startTime = 0;
  /// The clock time at which the motion began.
  int lifeTime = 0;
  /// The duration of the motion in ms; a piece with 0 is removed at its first frame.
  int MaxLifeTime = 0;

  /// The chest pieces (slots 0 to 2) and chain links (3 to 6); slots 7 to 9 stay empty.
  static std::array<TImgPtr, 10> Img;
  /// The sub-range progress values that `CheckPer` writes.
  static std::array<float, 10> PomPer;

  virtual void DrawNormal();
  /// One frame of the piece.
  virtual void Draw();
  /// The motion of the kind; the base does nothing.
  virtual void update() {}
  virtual void CountPer();
  virtual void Start();
  /// Leaves `BoardEffectsList`; the piece stays alive until its caller lets go of it.
  virtual void Destroy();
  /// Maps the progress into the range from … to, in slot `index` of `PomPer`; 1 inside it.
  virtual int CheckPer(int index, float from, float to);

  static void Add(const std::shared_ptr<TGameBoardEffect>& effect);

 protected:
  /// Alpha 1 until progress `from`, then falling evenly to 0 at progress 1.
  void FadeFrom(float from);

 private:
  bool started_ = false;
};

/// Every live piece of debris in the order it was added; the level screen draws it each
/// frame and waits for it to be empty before a win.
extern TList<TGameBoardEffect> BoardEffectsList;

/// Draws every piece of the list in order; pieces may leave it during the walk.
void DrawBoardEffects();
/// Queues the chest and chain images and loads the two broken-tile pictures.
void LoadBoardEffectImages();

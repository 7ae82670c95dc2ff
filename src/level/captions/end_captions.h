#pragma once

#include "level/captions/caption.h"

/// NoMatch: fades in and out over its life when the board is reshuffled for want of a move,
/// and stays listed, unseen, until the list is emptied.
class TNoMovesCaption : public TCaption {
 public:
  TNoMovesCaption();
  void update() override;
  void Destroy() override {}
};

/// TimesUp: fades in near the top when the time runs out and stays, fully visible, until the
/// list is emptied.
class TLoseCaption : public TCaption {
 public:
  TLoseCaption();
  void update() override;
  void Destroy() override {}
};

/// LifesUp: as TimesUp with its own image; only the monster loss, which the game never
/// enters, makes one.
class TLoseMonsterCaption : public TLoseCaption {
 public:
  TLoseMonsterCaption();
};

/// One of the images 3 to 5 popping in, holding and spinning out while it rises over 1200 ms,
/// kept inside the layout. Nothing makes one.
class TExtraCaption : public TCaption {
 public:
  TExtraCaption(int atX, int atY);
  void update() override;
  /// Moves the caption so that its image lies inside the 1024 × 768 layout.
  virtual void SetPosition(int atX, int atY);
};

void CreateLoseCaption();
void CreateNoMovesCaption();
void CreateLoseMonsterCaption();
/// Makes no caption when another one lies within 256 pixels of the point.
void CreateExtraCaption(int x, int y);

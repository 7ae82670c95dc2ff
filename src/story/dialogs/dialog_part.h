#pragma once

#include <memory>

#include "framework/formats/block_file.h"

/// One step of a dialog: a progress from 0 to 1 that rises at a fixed speed per frame, and
/// the hooks through which each kind updates, draws, restarts and reads its keys. A part is
/// done when its progress reaches 1.
class TDialogPart {
 public:
  virtual ~TDialogPart() = default;
  float per = 0;
  float Speed = 0.05f;
  float x = 0;
  float y = 0;

  virtual void UpdatePer();
  virtual void OnUpdate() {}
  /// True when the part is done.
  virtual bool Update();
  virtual void OnDraw() {}
  virtual void Draw();
  virtual void OnReset() {}
  virtual void Reset();
  virtual void Load(const TBlockFilePtr& /*block*/) {}
};

using TDialogPartPtr = std::shared_ptr<TDialogPart>;

/// 0 for "LEFT", "L" and any other text, 1 for "RIGHT" and "R", in any case.
int ReadDialogSide(const TBlockFilePtr& block);

#pragma once

#include <array>
#include <memory>

#include "framework/formats/block_file.h"
#include "platform/core/list.h"
#include "story/dialogs/dialog_part.h"

/// The kinds of show condition a dialog can carry, by their numbers in the compiled file.
enum class DialogCondition : int {
  LevelBegin = 0,
  Build = 1,
  LevelFinished = 2,
  ChapterStart = 3,
  BackgroundShowed = 4,
  MapEnter = 5,
};

/// One story dialog: its id, the kind and data of its condition, and its parts in play
/// order. It runs its parts one after another, at most one finishing per frame; it draws
/// and times nothing of its own. Dialogs exist once for the run and are played again from
/// their first part at each start.
class TDialog {
 public:
  virtual ~TDialog() = default;
  int id = 0;
  int ShowCondition = 0;
  std::array<int, 2> ShowConditionData{};
  TList<TDialogPart> Parts;
  TDialogPartPtr CurrPart;

  virtual void Draw();
  /// True once the last part has finished; a dialog without parts finishes at once.
  virtual bool Update();
  /// True when no part follows the current one.
  virtual bool GetNextPart();
  virtual void SetCurrPart(const TDialogPartPtr& part);
  virtual void Load(const TBlockFilePtr& block);
  /// Back to the first part, with every talk's voice loaded again.
  virtual void Reset();
  virtual bool isShowingCharAtLeft() const;
  virtual bool isShowingCharAtRight() const;
};

using TDialogPtr = std::shared_ptr<TDialog>;

/// A new part of the kind a compiled "Type" names (any case), or none.
TDialogPartPtr CreateDialogPart(const String& type);

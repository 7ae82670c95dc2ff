#pragma once

#include "app/widgets/ui_text.h"

/// A text widget that shows a whole number and, given a new value, runs the shown number
/// toward it one unit at a time, at most one step every `DelayTime` milliseconds of the
/// application clock, so a run halts while the application is inactive. The number is
/// always centred in the box height. Its delay is its own, apart from the slide delay of
/// the widget base.
class TUICounter : public TUIText {
 public:
  /// Application-clock time that must be passed before the next step.
  int NextValue = 0;
  /// Milliseconds between two steps.
  int DelayTime = 20;
  int Value = 0;
  int dValue = 0;

  void OnDraw() override;
  void UpdateUI() override;

  virtual void SetDelayTime(int milliseconds);
  /// Runs toward `value`, or shows it at once when `atOnce`.
  virtual void SetValue(int value, bool atOnce);
};

std::shared_ptr<TUICounter> CreateUICounter(int value, const TTextBox& box);

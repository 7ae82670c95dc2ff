/*
 * Counts a displayed number toward its target `dValue`, one unit per due update, and rewrites the
 * text at each change.
 */
#include "app/widgets/ui_counter.h"

#include "app/system/app_clock.h"

void TUICounter::SetDelayTime(int milliseconds) {
  DelayTime = milliseconds;
}

void TUICounter::SetValue(int value, bool atOnce) {
  dValue = value;
  if (atOnce) Value = value;
  SetText(String::FromInt(Value));
}

void TUICounter::UpdateUI() {
  if (Value == dValue) return;
  const int now = AppMilliSecs();
  if (now > NextValue) {
    // The wait counts from now, so a late update still makes one step and missed ones are not
    // caught up.
    NextValue = now + DelayTime;
    Value += Value < dValue ? 1 : -1;
    SetText(String::FromInt(Value));
  }
}

void TUICounter::OnDraw() {
  DrawState(kNormal, CentredTop());
}

std::shared_ptr<TUICounter> CreateUICounter(int value, const TTextBox& box) {
  auto counter = std::make_shared<TUICounter>();
  counter->Text = String::FromInt(value);
  counter->SetXY(static_cast<float>(box.x), static_cast<float>(box.y));
  counter->w = box.width;
  counter->h = box.height;
  if (box.parent) box.parent->AddObject(counter, true);
  ApplyTextBoxLook(*counter, box);
  counter->Init();
  // Setting both numbers at once keeps a new counter from running up from 0.
  counter->SetValue(value, true);
  return counter;
}

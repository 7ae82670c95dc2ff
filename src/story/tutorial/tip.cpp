/*
 * Loads a tutorial tip and runs it frame by frame. Show resets the state and starts the first
 * action, Update moves the opacity and passes from each finished action to the next, and Hide
 * turns the opacity goal back to 0. That goal, dAlpha, is shared with the actions: the tip stays
 * invisible until one of them raises it.
 */
#include "story/tutorial/tip.h"

#include "app/text/text_styles.h"
#include "framework/text/text_class.h"
#include "framework/values/timing.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"
#include "story/tutorial/tutorial_pop_up.h"

namespace {

constexpr float kFadeStep = 0.05f;
constexpr int kBandMargin = 20;

}  // namespace

void TTip::DrawArrows() {
  for (const auto& arrow : Arrows) arrow->draw(Alpha);
}

void TTip::DrawInfo() {
  SetColor(0, 0, 0);
  SetBlend(Blend::Alpha);
  SetScale(1, 1);
  SetRotation(0);
  SetAlpha(0.5f * Alpha);
  DrawRect(-171, static_cast<float>(DrawY), 1366, static_cast<float>(Height));
  SetColor(255, 255, 255);
  SetAlpha(Alpha);
  if (Text) Text->DrawWithTextClass(TextX, TextY, TextTip, 1);
}

void TTip::Draw() {
  DrawArrows();
  DrawInfo();
}

void TTip::UpdateShow() {
  Alpha = MoveTowards(Alpha, dAlpha, kFadeStep, -1);
}

void TTip::UpdateActions() {
  if (!Action) {
    GetAction();
  } else if (Action->isDone() != 0) {
    Action = nullptr;
    GetAction();
  }
}

bool TTip::Update() {
  UpdateShow();
  UpdateActions();
  // isHiding is needed because both opacities are also 0 before the show action has run; without
  // it a tip that begins with a delay would count as finished.
  return Alpha == 0 && dAlpha == 0 && isHiding != 0;
}

void TTip::GetAction() {
  ++CurrAction;
  const int count = Actions.Count();
  // Stops the index at the count, since UpdateActions calls this on every update after the last
  // action. With two actions it goes 0, 1, 2 and stays at 2.
  if (CurrAction > count) CurrAction = count;
  if (CurrAction < count) {
    Action = Actions.ValueAtIndex(CurrAction);
    Action->Run(*this);
  }
}

void TTip::LoadConditions(const TBlockFilePtr& block) {
  const auto entries = GetBlockFileEntrysList(block, "c");
  for (const auto& entry : *entries)
    if (auto condition = CreateTipCondition(entry->GetString(0))) Conditions.AddLast(condition);
}

void TTip::LoadActions(const TBlockFilePtr& block) {
  const auto entries = GetBlockFileEntrysList(block, "a");
  for (const auto& entry : *entries)
    if (auto action = CreateTipAction(entry->GetString(0))) Actions.AddLast(action);
}

void TTip::Load(const TBlockFilePtr& block) {
  const auto conditions = GetBlockFile(block, "Conditions");
  const auto actions = GetBlockFile(block, "Actions");
  id = Int(GetBFNumber(block, "Id", 0));
  DrawY = Int(GetBFNumber(block, "DrawY", 0));
  // The text is fetched during loading, so Tutorial must already be set; otherwise the tip gets an
  // empty text.
  const String text = Tutorial ? Tutorial->GetTxt(Int(GetBFNumber(block, "Text", 0))) : String();
  Text = CreateFormatedText(text, TextTip ? TextTip->Font : nullptr, Width, 0);
  Height = Text->Height + kBandMargin;
  TextX = Int(512 - Width * 0.5f);
  // Centres the text in the band: with DrawY 100 and a text 60 high, Height is 80 and TextY is 100
  // + 40 - 30 = 110.
  TextY = Int(DrawY + Height * 0.5f - Text->Height * 0.5f);
  LoadConditions(conditions);
  LoadActions(actions);
}

void TTip::Show() {
  // Arrow actions add to this list at each run, so a second showing would otherwise double the
  // arrows.
  Arrows.Clear();
  Alpha = dAlpha = 0;
  isHiding = 0;
  CurrAction = 0;
  Action = nullptr;
  if (!Actions.IsEmpty()) {
    Action = Actions.First();
    Action->Run(*this);
  }
  // shared_from_this requires the tip to be owned by a shared pointer already.
  if (Tutorial) Tutorial->CurrTip = shared_from_this();
}

void TTip::Hide() {
  dAlpha = 0;
  isHiding = 1;
}

bool TTip::Check(int debug) {
  if (debug != 0) Print("___");
  for (const auto& condition : Conditions) {
    const int result = condition->isChecked();
    if (debug != 0) Print("cond.isChecked() = " + String::FromInt(result));
    if (result == 0) return false;
  }
  // A tip without conditions passes.
  return true;
}

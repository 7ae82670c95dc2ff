/*
 * Turns action texts into objects and carries them out for a tip. Show and arrow actions change
 * the tip itself, while hints, lit tiles and the chip search go through StoryLinks callbacks, and
 * an unset callback makes the action do nothing. Only the delay overrides isDone, so after any
 * other action the tip moves on at its next update.
 */
#include "story/tutorial/tip_action.h"

#include "app/system/app_clock.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "story/links/story_links.h"
#include "story/tutorial/tip.h"
#include "story/tutorial/tip_condition.h"

namespace {

constexpr int kRedsMs = 3000;
constexpr int kChipArrowRise = 64;

void AddArrow(TTip& tip, int x, int y, float rot) {
  auto arrow = std::make_shared<TArrow>();
  arrow->x = x;
  arrow->y = y;
  arrow->rot = rot;
  tip.Arrows.AddLast(arrow);
}

}  // namespace

int TActShow::Run(TTip& tip) {
  // Sets only the goal; TTip::UpdateShow does the fade over the following updates.
  tip.dAlpha = 1;
  return 0;
}

int TActArrow::Run(TTip& tip) {
  AddArrow(tip, x, y, static_cast<float>(rot));
  return 0;
}

std::shared_ptr<TActArrow> TActArrow::CreateNew(int x, int y, int rot) {
  auto action = std::make_shared<TActArrow>();
  action->x = x;
  action->y = y;
  action->rot = rot;
  return action;
}

int TActChipArrow::Run(TTip& tip) {
  if (!StoryLinks::ChipTileOnBoard) return 0;
  const auto tile = StoryLinks::ChipTileOnBoard(idek);
  if (!tile) return 0;
  const int x = Int(tile->x);
  // Places the arrow 64 pixels above the tile's position: a tile at y 200 gives an arrow at y 136.
  const int y = Int(tile->y - kChipArrowRise);
  AddArrow(tip, x, y, 0);
  Print("Arrow : " + String::FromInt(x) + ", " + String::FromInt(y));
  return 0;
}

std::shared_ptr<TActChipArrow> TActChipArrow::CreateNew(int id) {
  auto action = std::make_shared<TActChipArrow>();
  action->idek = id;
  return action;
}

int TActDelay::Run(TTip& /*tip*/) {
  // Despite its name this holds the end of the wait: run at 5000 with MyTime 2000 it becomes 7000,
  // and isDone returns 1 from then on. Each run computes it afresh, so the action can be used
  // again.
  StartTime = AppMilliSecs() + MyTime;
  return 0;
}

int TActDelay::isDone() {
  return AppMilliSecs() >= StartTime ? 1 : 0;
}

std::shared_ptr<TActDelay> TActDelay::CreateNew(int ms) {
  auto action = std::make_shared<TActDelay>();
  action->MyTime = ms;
  return action;
}

int TActShowHint::Run(TTip& /*tip*/) {
  if (StoryLinks::ShowHint) StoryLinks::ShowHint();
  return 0;
}

int TActLightUpReds::Run(TTip& /*tip*/) {
  if (StoryLinks::ShowReds) StoryLinks::ShowReds(kRedsMs);
  return 0;
}

std::shared_ptr<TTipA> CreateTipAction(const String& text) {
  const auto words = TipWords(text);
  if (words.empty()) return nullptr;
  const String& kind = words[0];
  auto number = [&words](std::size_t i) { return TipWord(words, i).ToInt(); };
  if (kind == "SHOW") return std::make_shared<TActShow>();
  if (kind == "SHOWHINT") return std::make_shared<TActShowHint>();
  if (kind == "DELAY") return TActDelay::CreateNew(number(1));
  // The words are x, y and rotation, so "arrow 100 200 90" puts an arrow at (100, 200) turned by
  // 90 degrees.
  if (kind == "ARROW") return TActArrow::CreateNew(number(1), number(2), number(3));
  if (kind == "LIGHTUPREDS") return std::make_shared<TActLightUpReds>();
  if (kind == "CHIPARROW") return TActChipArrow::CreateNew(number(1));
  return nullptr;
}

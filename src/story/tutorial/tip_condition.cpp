/*
 * Turns condition texts into objects that TTip::Check asks in turn. Each answer is read from the
 * current game state at the moment of asking, through Control or the StoryLinks callbacks, and
 * nothing is remembered between calls. TipWords and TipWord also serve the action texts, so both
 * kinds share the same upper-casing and word positions.
 */
#include "story/tutorial/tip_condition.h"

#include <algorithm>

#include "app/scene/control.h"
#include "framework/text/string_helpers.h"
#include "story/links/story_links.h"

namespace {

/// The number of power-up buttons of the level screen.
constexpr int kPowerUpButtons = 6;

}  // namespace

std::vector<String> TipWords(const String& text) {
  if (text.Trim().IsEmpty()) return {};
  return ExplodeText(text.Upper(), " ", "", "");
}

String TipWord(const std::vector<String>& words, std::size_t i) {
  return i < words.size() ? words[i] : String();
}

int TCondScreen::isChecked() {
  // The null test keeps a name of no screen from matching when no screen is current, as two null
  // pointers would compare equal.
  return Screen && Control::CurrScreen == Screen ? 1 : 0;
}

std::shared_ptr<TCondScreen> TCondScreen::CreateNew(const String& name) {
  auto condition = std::make_shared<TCondScreen>();
  // The screen is looked up once, here, so it must be known to GetScreen before the tip is loaded.
  // The name arrives upper-cased from TipWords.
  condition->Screen = GetScreen(name);
  return condition;
}

int TCondLevelAndStage::isChecked() {
  TStoryPlayer* player = StoryLinks::Player();
  // Without a player this does not hold, unlike TCondTipDone.
  return player && player->CurrLevelId() == LevelId && player->CurrStageID() == StageId ? 1 : 0;
}

std::shared_ptr<TCondLevelAndStage> TCondLevelAndStage::CreateNew(const String& level,
                                                                  const String& stage) {
  auto condition = std::make_shared<TCondLevelAndStage>();
  condition->LevelId = level.ToInt();
  condition->StageId = stage.ToInt();
  return condition;
}

int TCondChipPresent::isChecked() {
  return StoryLinks::ChipTileOnBoard && StoryLinks::ChipTileOnBoard(id) ? 1 : 0;
}

std::shared_ptr<TCondChipPresent> TCondChipPresent::CreateNew(int id) {
  auto condition = std::make_shared<TCondChipPresent>();
  condition->id = id;
  return condition;
}

int TCondTipDone::isChecked() {
  TStoryPlayer* player = StoryLinks::Player();
  // Without a player there is no list of pending tips, so the tip counts as done.
  if (!player) return 1;
  const auto& tips = player->Tips();
  // The player's list holds the tips still to come, so absence means done; an id that was never in
  // the list therefore counts as done as well.
  return std::find(tips.begin(), tips.end(), id) == tips.end() ? 1 : 0;
}

std::shared_ptr<TCondTipDone> TCondTipDone::CreateNew(int id) {
  auto condition = std::make_shared<TCondTipDone>();
  condition->id = id;
  return condition;
}

int TCondPowerUpCharged::isChecked() {
  // The range is tested before the callback, so the callback only ever receives 0 to 5.
  if (n < 0 || n >= kPowerUpButtons || !StoryLinks::isPowerUpActivated) return 0;
  return StoryLinks::isPowerUpActivated(n) ? 1 : 0;
}

std::shared_ptr<TCondPowerUpCharged> TCondPowerUpCharged::CreateNew(int n) {
  auto condition = std::make_shared<TCondPowerUpCharged>();
  condition->n = n;
  return condition;
}

// For an unknown first word the result is null and TTip::LoadConditions adds nothing, so such a
// text places no restriction on the tip.
std::shared_ptr<TTipC> CreateTipCondition(const String& text) {
  const auto words = TipWords(text);
  if (words.empty()) return nullptr;
  const String& kind = words[0];
  if (kind == "SCREEN") return TCondScreen::CreateNew(TipWord(words, 1));
  if (kind == "LEVELSTAGE")
    return TCondLevelAndStage::CreateNew(TipWord(words, 1), TipWord(words, 2));
  if (kind == "CHIPPRESENT") return TCondChipPresent::CreateNew(TipWord(words, 1).ToInt());
  if (kind == "TIPDONE") return TCondTipDone::CreateNew(TipWord(words, 1).ToInt());
  // The text counts buttons from 1 and the condition from 0: "powerupcharged 6" becomes n = 5, the
  // last button, and 7 becomes 6, which never holds.
  if (kind == "POWERUPCHARGED")
    return TCondPowerUpCharged::CreateNew(TipWord(words, 1).ToInt() - 1);
  if (kind == "CANAFFORDUPGRADE") return std::make_shared<TCondCanAffordUpgrade>();
  return nullptr;
}

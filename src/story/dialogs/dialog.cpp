/*
 * Builds a dialog from its data block and plays its parts one after another. Load reads the show
 * condition and the parts, Reset goes to the first part, and each Update runs the current part and
 * moves on when that one reports its end. Load and then Reset must come before playing, since
 * without a current part Update reports the dialog as finished at once.
 */
#include "story/dialogs/dialog.h"

#include "framework/text/string_helpers.h"
#include "platform/core/math.h"
#include "story/dialogs/dialog_delay.h"
#include "story/dialogs/dialog_hide_char.h"
#include "story/dialogs/dialog_hide_talk.h"
#include "story/dialogs/dialog_show_char.h"
#include "story/dialogs/dialog_show_talk.h"
#include "story/dialogs/dialog_wait_for_click.h"
#include "story/dialogs/new_chapter_part.h"

namespace {

/// Condition words with the kind and the number of arguments each takes.
struct TConditionWord {
  const char* word;
  DialogCondition kind;
  int arguments;
};

constexpr TConditionWord kConditionWords[] = {
    {"LEVELBEGIN", DialogCondition::LevelBegin, 2},
    {"BUILD", DialogCondition::Build, 1},
    {"LEVELFINISHED", DialogCondition::LevelFinished, 2},
    {"CHAPTERSTART", DialogCondition::ChapterStart, 1},
    {"BACKGROUNDSHOWED", DialogCondition::BackgroundShowed, 1},
    {"MAPENTER", DialogCondition::MapEnter, 0},
};

// A null part fails the cast and answers false, so the callers need no test of CurrPart.
bool IsShowCharOfSide(const TDialogPartPtr& part, int side) {
  const auto show = std::dynamic_pointer_cast<TDialogShowChar>(part);
  return show && show->Side == side;
}

}  // namespace

// Letter case does not matter. An unknown type gives null, and Load leaves that part out.
TDialogPartPtr CreateDialogPart(const String& type) {
  const String kind = type.Upper();
  if (kind == "SHOWTALK") return std::make_shared<TDialogShowTalk>();
  if (kind == "WAITFORCLICK") return std::make_shared<TDialogWaitForClick>();
  if (kind == "HIDETALK") return std::make_shared<TDialogHideTalk>();
  if (kind == "SHOWCHAR") return std::make_shared<TDialogShowChar>();
  if (kind == "HIDECHAR") return std::make_shared<TDialogHideChar>();
  if (kind == "DELAY") return std::make_shared<TDialogDelay>();
  return nullptr;
}

void TDialog::Draw() {
  if (CurrPart) CurrPart->Draw();
}

bool TDialog::Update() {
  if (!CurrPart) return true;
  if (!CurrPart->Update()) return false;
  return GetNextPart();
}

// Returns true when the dialog is over. With parts A, B, C and B current, the pass that meets B
// sets found and the next one starts C. After the last part CurrPart stays where it is, so Draw
// still shows it.
bool TDialog::GetNextPart() {
  bool found = false;
  for (const auto& part : Parts) {
    if (found) {
      SetCurrPart(part);
      return false;
    }
    found = part == CurrPart;
  }
  return true;
}

void TDialog::SetCurrPart(const TDialogPartPtr& part) {
  CurrPart = part;
  CurrPart->Reset();
}

void TDialog::Load(const TBlockFilePtr& block) {
  const auto partBlocks = GetBlockFilesList(block, "Part");
  const auto words = ExplodeText(GetBFString(block, "ShowCondition", 0), " ", "", "");
  id = Int(GetBFNumber(block, "id", 0));
  // An empty or unknown condition leaves ShowCondition as it was, and the parts are still read.
  if (!words.empty()) {
    const String first = words[0].Upper();
    for (const auto& condition : kConditionWords) {
      if (first != condition.word) continue;
      ShowCondition = static_cast<int>(condition.kind);
      // Arguments missing from the text become 0: "LEVELBEGIN 3" stores 3 and 0. Words beyond the
      // expected number are ignored.
      for (int i = 0; i < condition.arguments; ++i)
        ShowConditionData[i] = i + 1 < static_cast<int>(words.size()) ? words[i + 1].ToInt() : 0;
    }
  }
  // Added before the parts from the file, so the chapter part plays first. MAPENTER takes no
  // argument, so its chapter is fixed at 1.
  if (ShowCondition == static_cast<int>(DialogCondition::ChapterStart))
    Parts.AddLast(CreateNewChapterPart(ShowConditionData[0]));
  if (ShowCondition == static_cast<int>(DialogCondition::MapEnter))
    Parts.AddLast(CreateNewChapterPart(1));
  for (const auto& partBlock : *partBlocks) {
    const auto part = CreateDialogPart(GetBFString(partBlock, "Type", 0));
    if (!part) continue;
    part->Load(partBlock);
    Parts.AddLast(part);
  }
}

void TDialog::Reset() {
  CurrPart = Parts.First();
  if (CurrPart) CurrPart->Reset();
  // The sounds of all talk parts are loaded now, not when each part's turn comes.
  for (const auto& part : Parts)
    if (const auto talk = std::dynamic_pointer_cast<TDialogShowTalk>(part))
      talk->Talk->LoadMySound();
}

bool TDialog::isShowingCharAtLeft() const {
  return IsShowCharOfSide(CurrPart, 0);
}

bool TDialog::isShowingCharAtRight() const {
  return IsShowCharOfSide(CurrPart, 1);
}

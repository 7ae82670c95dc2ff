/*
 * Builds the entries of a dialog being compiled and renders them as readable text. The create
 * functions fill in only tag and value, so the side of a show or hide is told by its tag, not by
 * the Side field. A dialog owns its entries, and the order of the AddLine calls is the playing
 * order.
 */
#include "story/translator/trans_dialog.h"

namespace {

std::unique_ptr<TTransDialogLine> MakeEntry(const String& tag, const String& value) {
  auto line = std::make_unique<TTransDialogLine>();
  line->tag = tag;
  line->Value = value;
  return line;
}

}  // namespace

String TTransDialogLine::ToString() const {
  return "( " + String::FromInt(Line) + " ) " + tag + " = " + Value;
}

void TTransDialog::AddLine(std::unique_ptr<TTransDialogLine> line) {
  Lines.push_back(std::move(line));
}

String TTransDialog::ToString() const {
  String text = "DIALOG " + String::FromInt(id) + "\n" + Condition + "\n-------------------\n";
  for (const auto& line : Lines) text += "    " + line->ToString() + "\n";
  return text;
}

std::unique_ptr<TTransDialogLine> CreateTransShowLeft(int characterId) {
  return MakeEntry("ShowLeftChar", String::FromInt(characterId));
}

std::unique_ptr<TTransDialogLine> CreateTransShowRight(int characterId) {
  return MakeEntry("ShowRightChar", String::FromInt(characterId));
}

std::unique_ptr<TTransDialogLine> CreateTransHideLeft() {
  return MakeEntry("HideLeftChar", "");
}

std::unique_ptr<TTransDialogLine> CreateTransHideRight() {
  return MakeEntry("HideRightChar", "");
}

/*
 * Builds and draws the high-score table. OnShow refills ScoresList from the profiles, so the rows
 * are copies that stay as they are until the next showing, and OnDrawEnd prints them in list order
 * with the place taken from the position. Sorting must therefore be finished before anything is
 * drawn.
 */
#include "frontend/windows/scores.h"

#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "framework/core/data_folder.h"
#include "frontend/profile/profile.h"
#include "frontend/windows/profiles.h"

void TScoreRecord::Load(const TBlockFilePtr& node) {
  Name = GetBFString(node, "Name", 0);
  Score = GetBFString(node, "Score", 0).ToInt();
}

void TScoreRecord::Save(const TBlockFilePtr& node) {
  AddStringToBlock(node, "Name", Name, 0, 0);
  AddIntToBlock(node, "Score", Score, 0, 0);
}

std::shared_ptr<TScoreRecord> CreateScoreRecord(const String& name, int score) {
  auto record = std::make_shared<TScoreRecord>();
  record->Name = name;
  record->Score = score;
  return record;
}

std::shared_ptr<TScores> CreateScoresPopUp() {
  auto window = std::make_shared<TScores>();
  window->Init(105, "Scores", true);
  return window;
}

void TScores::OnSetup() {
  Panel = CreateUIImage(bDir + "gfx/GUI/Scores/InfoWindow.png", 278, 193, CenterPoint.get());
  // The title starts at 108 - 35 = 73 and is 42 high, so it ends at 115, just above the first
  // row's text at 118.
  CreateUIText(GetTxt(1), {.x = ScoX,
                           .y = ScoY - 35,
                           .width = ScoWidth,
                           .height = ScoHeight + 10,
                           .parent = Panel.get(),
                           .style = TextPopUpBig})
      ->SetAlign(1);
  ButtonOk = CreateUILightButton(bDir + "local/" + Lang + "/gfx/Options/WindowOKButton.png", 144,
                                 342, Panel.get(), 0.5f);
}

void TScores::OnShow() {
  CreateHighScores();
}

void TScores::CreateHighScores() {
  ScoresList = std::make_unique<TList<TScoreRecord>>();
  if (Profiles) {
    for (const auto& profile : Profiles->ProfilesList) {
      ScoresList->AddLast(CreateScoreRecord(profile->Name, profile->Score));
    }
  }
  // The body runs at least once. Two profiles get four empty rows; six profiles get one too many,
  // which the next step removes.
  do {
    AddEmptyScore();
  } while (ScoresList->Count() < MaxScoreRecords);
  // Done before sorting, while the surplus empty row is still the last one.
  if (ScoresList->Count() > MaxScoreRecords) ScoresList->RemoveLast();
  SortScores();
}

void TScores::AddEmptyScore() {
  ScoresList->AddLast(CreateScoreRecord(GetTxt(3), 0));
}

void TScores::CheckEmpty() {
  while (ScoresList->Count() < MaxScoreRecords) AddEmptyScore();
  Check();
}

// Sorting before trimming makes the lowest score drop out, which may be the row just added.
void TScores::Check() {
  if (!CurrProfile) return;
  ScoresList->AddLast(CreateScoreRecord(CurrProfile->Name, CurrProfile->Score));
  SortScores();
  while (ScoresList->Count() > MaxScoreRecords) ScoresList->RemoveLast();
}

// For a with 50 and b with 80 the result is 1 - 0 = 1, so a goes after b; equal scores give 0.
int TScores::SortFunc(const TScoreRecord& a, const TScoreRecord& b) {
  // Compared, not subtracted, so that scores far apart cannot overflow the difference.
  return (b.Score > a.Score) - (b.Score < a.Score);
}

void TScores::SortScores() {
  ScoresList->Sort(SortFunc);
}

void TScores::OnDrawEnd() {
  if (!Panel) return;
  SetTextClass(TextScores);
  int row = 0;
  for (const auto& record : *ScoresList) {
    const float y = Panel->y + static_cast<float>(ScoY + 10 + row * ScoHeight);
    DrawTextClass(String::FromInt(row + 1) + ". " + record->Name, Panel->x + ScoX, y);
    const String score = String::FromInt(record->Score);
    // Aligns the score to the right edge, 60 + 280 = 340 from the panel's left: a score 50 wide
    // starts at 290.
    DrawTextClass(score, Panel->x + static_cast<float>(ScoX + ScoWidth - TextClassWidth(score)), y);
    ++row;
  }
}

void TScores::Interface() {
  if (ButtonOk->isPressed) GoHide();
}

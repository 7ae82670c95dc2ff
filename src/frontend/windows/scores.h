#pragma once

#include <memory>

#include "app/motion/orvel_pop_up.h"
#include "framework/formats/block_file.h"
#include "platform/core/list.h"
#include "platform/core/string.h"

class TUIImage;
class TUILightButton;

/// One row of the high-score table: a player's name and score.
class TScoreRecord {
 public:
  String Name;
  int Score = 0;

  virtual ~TScoreRecord() = default;
  virtual void Load(const TBlockFilePtr& node);
  virtual void Save(const TBlockFilePtr& node);
};

std::shared_ptr<TScoreRecord> CreateScoreRecord(const String& name, int score);

/// The high-score window. It keeps no file: each showing builds the table anew from the
/// profiles, one row each, fills it up to six rows with empty ones and sorts it, the highest
/// score first and equal scores in profile order.
class TScores : public TOrvelPopUp {
 public:
  static constexpr int MaxScoreRecords = 6;
  static constexpr int ScoX = 60;
  static constexpr int ScoY = 108;
  static constexpr int ScoHeight = 32;
  static constexpr int ScoWidth = 280;

  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUILightButton> ButtonOk;
  std::unique_ptr<TList<TScoreRecord>> ScoresList = std::make_unique<TList<TScoreRecord>>();

  void OnSetup() override;
  void OnShow() override;
  void OnDrawEnd() override;
  void Interface() override;

  virtual void CreateHighScores();
  virtual void AddEmptyScore();
  virtual void CheckEmpty();
  /// Enters the current profile's name and score into the table, keeping six rows.
  virtual void Check();
  virtual void SortScores();
  /// Higher scores sort first.
  static int SortFunc(const TScoreRecord& a, const TScoreRecord& b);
};

inline std::shared_ptr<TScores> Scores;

std::shared_ptr<TScores> CreateScoresPopUp();

#pragma once

#include <memory>
#include <vector>

#include "app/scene/screen.h"
#include "platform/core/string.h"

/// A condition of a tutorial tip: it holds or not at the moment it is asked. A plain one
/// never holds.
class TTipC {
 public:
  virtual ~TTipC() = default;
  virtual int isChecked() { return 0; }
};

/// Holds while the named screen is current; a name of no screen never holds.
class TCondScreen : public TTipC {
 public:
  std::shared_ptr<TScreen> Screen;
  int isChecked() override;
  static std::shared_ptr<TCondScreen> CreateNew(const String& name);
};

/// Holds at that level of that stage.
class TCondLevelAndStage : public TTipC {
 public:
  int LevelId = 0;
  int StageId = 0;
  int isChecked() override;
  static std::shared_ptr<TCondLevelAndStage> CreateNew(const String& level, const String& stage);
};

/// Holds while a resting chip of that kind is on the board.
class TCondChipPresent : public TTipC {
 public:
  int id = 0;
  int isChecked() override;
  static std::shared_ptr<TCondChipPresent> CreateNew(int id);
};

/// Holds once no pending tip has that id.
class TCondTipDone : public TTipC {
 public:
  int id = 0;
  int isChecked() override;
  static std::shared_ptr<TCondTipDone> CreateNew(int id);
};

/// Holds while power-up button n (from 0) is activated; a number of no button never holds.
class TCondPowerUpCharged : public TTipC {
 public:
  int n = 0;
  int isChecked() override;
  static std::shared_ptr<TCondPowerUpCharged> CreateNew(int n);
};

/// Never holds.
class TCondCanAffordUpgrade : public TTipC {};

/// A condition from its text, or none for an empty text or an unknown first word.
std::shared_ptr<TTipC> CreateTipCondition(const String& text);

/// The words of a condition or action text, upper-cased: every blank ends a word, and an
/// empty last word is dropped. Empty for a text that is blank.
std::vector<String> TipWords(const String& text);
/// Word i, or empty text past the last.
String TipWord(const std::vector<String>& words, std::size_t i);

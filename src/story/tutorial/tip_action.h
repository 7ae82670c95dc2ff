#pragma once

#include <memory>

#include "platform/core/string.h"

class TTip;

/// An action of a tutorial tip: it runs once when it becomes current and is then asked
/// whether it is done. A plain one does nothing and is done at once. One action object
/// serves every start of its tip.
class TTipA {
 public:
  virtual ~TTipA() = default;
  virtual int Run(TTip& /*tip*/) { return 0; }
  virtual int isDone() { return 1; }
};

/// Fades the tip in.
class TActShow : public TTipA {
 public:
  int Run(TTip& tip) override;
};

/// Puts a bobbing arrow on the screen.
class TActArrow : public TTipA {
 public:
  int x = 0;
  int y = 0;
  int rot = 0;
  int Run(TTip& tip) override;
  static std::shared_ptr<TActArrow> CreateNew(int x, int y, int rot);
};

/// Points an arrow at the first board chip of a kind; no such chip, no arrow.
class TActChipArrow : public TTipA {
 public:
  /// The chip kind ("idek": id).
  int idek = 0;
  int Run(TTip& tip) override;
  static std::shared_ptr<TActChipArrow> CreateNew(int id);
};

/// Holds the tip's actions for a number of milliseconds.
class TActDelay : public TTipA {
 public:
  int StartTime = 0;
  int MyTime = 0;
  int Run(TTip& tip) override;
  int isDone() override;
  static std::shared_ptr<TActDelay> CreateNew(int ms);
};

/// Shows a move hint at once.
class TActShowHint : public TTipA {
 public:
  int Run(TTip& tip) override;
};

/// Lights up the tiles still to clear for 3000 ms.
class TActLightUpReds : public TTipA {
 public:
  int Run(TTip& tip) override;
};

/// An action from its text, or none for an empty text or an unknown first word.
std::shared_ptr<TTipA> CreateTipAction(const String& text);

#pragma once

#include <memory>

#include "framework/formats/block_file.h"
#include "framework/text/formated_text.h"
#include "platform/core/list.h"
#include "story/tutorial/arrow.h"
#include "story/tutorial/tip_action.h"
#include "story/tutorial/tip_condition.h"

/// A tutorial tip: a dark band across the canvas with a centred text, shown over the level
/// screen once all its conditions hold, while its actions run one after another (showing
/// it, waiting, arrows, a hint, lit tiles). A click once it is fully shown fades it out.
class TTip : public std::enable_shared_from_this<TTip> {
 public:
  virtual ~TTip() = default;
  int id = 0;
  int DrawY = 0;
  float Alpha = 0;
  float dAlpha = 0;
  TList<TArrow> Arrows;
  TList<TTipC> Conditions;
  TList<TTipA> Actions;
  TFormatedTextPtr Text;
  int Height = 0;
  int TextY = 0;
  int TextX = 0;
  int CurrAction = 0;
  std::shared_ptr<TTipA> Action;
  int isHiding = 0;

  /// The width the texts are wrapped to and centred in.
  static constexpr int Width = 800;

  virtual void DrawArrows();
  virtual void DrawInfo();
  virtual void Draw();
  virtual void UpdateShow();
  virtual void UpdateActions();
  /// True once the tip has faded out after being hidden.
  virtual bool Update();
  virtual void GetAction();
  virtual void LoadConditions(const TBlockFilePtr& block);
  virtual void LoadActions(const TBlockFilePtr& block);
  virtual void Load(const TBlockFilePtr& block);
  virtual void Show();
  virtual void Hide();
  /// True when every condition holds, tested in order up to the first that fails.
  virtual bool Check(int debug);
};

using TTipPtr = std::shared_ptr<TTip>;

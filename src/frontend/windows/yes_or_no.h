#pragma once

#include <functional>
#include <memory>

#include "app/motion/orvel_pop_up.h"
#include "platform/core/string.h"

class TUIImage;
class TUILightButton;
class TUIText;

/// The one yes/no window. It asks the caller's question and, once it has slid away again,
/// runs the callback of the answer; a click during a slide is lost, while an answer key
/// hit then stays pending and answers as soon as the slide-in ends.
class TYesOrNo : public TOrvelPopUp {
 public:
  using Callback = std::function<void()>;

  std::shared_ptr<TUIImage> Panel;
  std::shared_ptr<TUILightButton> ButtonOk;
  std::shared_ptr<TUILightButton> ButtonCancel;
  std::shared_ptr<TUIText> Text;
  String Enter;
  Callback YesFunction;
  Callback NoFunction;
  /// The last answer: 1 yes, 0 no ("result"). Never reset.
  int Wynik = 0;

  void OnSetup() override;
  void OnDrawEnd() override {}
  void OnUpdate() override {}
  void Interface() override;
  void OnHide() override;

  virtual void YES();
  virtual void NO();
  virtual void SetText(const String& text);
  virtual void SetFunctions(Callback yes, Callback no);
};

inline std::shared_ptr<TYesOrNo> YesOrNo;

std::shared_ptr<TYesOrNo> CreateYesOrNoPopUp();
/// Asks the question; either callback may be empty.
void ShowYesOrNo(const String& text, TYesOrNo::Callback yes, TYesOrNo::Callback no);
/// The answer that needs no action.
int NoAction();

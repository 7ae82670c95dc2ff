#pragma once

#include <memory>

#include "app/scene/screen.h"
#include "framework/text/text_class.h"
#include "platform/core/list.h"
#include "platform/graphics/image.h"

/// One line of the credits and the style it is drawn in.
class TCreditData {
 public:
  String txt;
  TTextClassPtr cl;

  /// Centred on x 512, its top at y.
  void Draw(float top, float alpha);
};

/// The credits: the language's credits lines scrolling up over a picture, in a loop, until
/// a click or Return, Space or Escape goes back to the screen they were opened from,
/// without preparing it again. After the end of the game they lead to the main menu.
class TCredits : public TScreen {
 public:
  TImagePtr img;
  TList<TCreditData> lista;  // "list"
  /// Top of the first line on the screen.
  float y = 0;
  std::shared_ptr<TScreen> ScreenToGo;
  /// 1 when the credits follow the end of the game.
  int WasTheGameEnd = 0;

  /// The whole drawing: the background, the lines, then the scroll step.
  void Draw() override;
  void OnUpdate() override {}
  void OnSetup() override;
  void OnPrepare() override;
  void Interface() override;

  virtual void DrawBack();
  virtual void DrawCredits();
  virtual void UpdateMove();

  /// Turns the credits file's lines into styled lines: "#" a heading, "$" a title.
  void ReadLines(const std::vector<String>& lines);
};

inline std::shared_ptr<TCredits> Credits;

std::shared_ptr<TCredits> CreateCreditsScreen();
/// The credits after the end of the game: they return to the main menu, which then gets
/// its music back.
void ShowCreditsAfterGame();

#pragma once

#include <memory>
#include <vector>

#include "framework/text/word_line.h"
#include "platform/graphics/font.h"

/// A text laid out once, in one font, as lines of words no wider than the box (a wider word
/// stands alone), and drawn as a block centred on a point with its lines aligned left, right
/// or centred inside it. A word may start with a backslash and a digit, which become its
/// code. Changing the text, font or width later has no effect until `MakeWords` runs again.
class TTextBox : public TObject {
 public:
  String text;
  std::unique_ptr<TList<TWordLine>> lines = std::make_unique<TList<TWordLine>>();
  float width = 0;
  float height = 0;
  float standardHeight = 0;
  TImageFontPtr font;
  float BaseX = 0;
  float baseY = 0;

  void CountMyDims();
  /// Takes the first word out of the list; an empty list keeps the previous lines.
  void MakeLines(TList<TWord>& words);
  void MakeWords();
  void Draw_Left(float x, float y);
  void Draw_Right(float x, float y);
  void Draw_Center(float x, float y);
  /// Justified lines are not drawn.
  void Draw_Justify(float x, float y);
  /// Align 0 left, 1 right, 2 centre, 3 justified (nothing); any other draws nothing.
  void Draw(float x, float y, int align);
  /// A white outline where the last `Draw` put the box; the colour stays white.
  void DrawBox() const;

 private:
  // Draws every line, its first word at BaseX plus the offset for that line.
  template <typename Offset>
  void DrawLines(Offset offset);
};

using TTextBoxPtr = std::shared_ptr<TTextBox>;

TTextBoxPtr CreateTextBox(const String& text, const TImageFontPtr& font, float width);
/// The box made with the first font (largest first) whose box is no taller than the
/// maximum; the last font's box when none is; null without fonts.
TTextBoxPtr CreateTextBox_FontLook(const String& text, const std::vector<TImageFontPtr>& fonts,
                                   float width, float maxHeight);

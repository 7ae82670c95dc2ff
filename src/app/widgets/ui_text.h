#pragma once

#include <array>
#include <memory>

#include "app/widgets/ui_object.h"
#include "platform/graphics/font.h"

class TFormatedText;
class TTextClass;
/// A string shown in a box of the scene tree. The string is word-wrapped to the box width
/// when it is set, not each frame, and its lines are drawn in a text style, placed left,
/// centred or right in the box and at the top of the box or centred in its height. It keeps
/// four styles and four wrapped copies, one per button state (0 normal, 1 over, 2 pressed,
/// 3 inactive); a plain text widget draws state 0. Changing a style does not wrap again:
/// until the next rebuild the lines keep the words and line height of the last one. A
/// colour, outline or shadow handed to a state is shared with the caller, so later changes
/// to it show; a whole style handed over is copied.
class TUIText : public TUIObject {
 public:
  TUIText();

  /// The button states, which index `Class`, `TextObject` and `TxtHeight`.
  enum : int { kNormal, kOver, kPressed, kInactive };

  std::array<std::shared_ptr<TTextClass>, 4> Class;
  /// Empty until the first rebuild.
  std::array<std::shared_ptr<TFormatedText>, 4> TextObject;
  String Text;
  std::array<int, 4> TxtHeight{};
  /// 0 left, 1 centred, 2 right; another value draws no line.
  int Align = 0;
  /// 0 top, 1 centred in the box height; another value draws nothing.
  int vAlign = 1;
  /// Pixels added to each line's height.
  int adh = 0;

  void OnDraw() override;
  /// Sets `Text` from the "Line" entry: a line of the screen's text file, or the text.
  void LoadTypeData(const TBlockFileRef& block) override;
  /// Wraps `Text` again for every state; replaces the slide base's Init, which it does not
  /// call.
  void Init() override;

  virtual void SetClass(const std::shared_ptr<TTextClass>& style, int state);
  virtual void SetFont(const TImageFontPtr& font, int state);
  virtual void SetCol(const std::shared_ptr<TRGB>& colour, int state);
  virtual void SetOutline(const std::shared_ptr<TRGB>& colour, int state);
  virtual void SetShadow(const std::shared_ptr<TDim>& shadow, int state);
  virtual void SetText(const String& text);
  virtual void SetAlign(int align);

 protected:
  /// The top of the first line when the block of lines is centred in the box height.
  int CentredTop() const;
  /// Draws the lines of a state from the given top; nothing before the first rebuild.
  void DrawState(int state, int top);
};

/// Where and how a text widget is made. Give `style` or `font` for state 0, or neither;
/// `color`, `outline` and `shadow` then replace those parts of it.
struct TTextBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  TAppObj* parent = nullptr;
  std::shared_ptr<TTextClass> style = nullptr;
  TImageFontPtr font = nullptr;
  std::shared_ptr<TRGB> color = nullptr;
  std::shared_ptr<TRGB> outline = nullptr;
  std::shared_ptr<TDim> shadow = nullptr;
};

/// A text widget, wrapped before it is returned; not clickable, aligned left and centred in
/// the box height.
std::shared_ptr<TUIText> CreateUIText(const String& text, const TTextBox& box, int lineSpacing = 0);

/// Applies the state-0 look of a text box to a widget.
void ApplyTextBoxLook(TUIText& widget, const TTextBox& box);

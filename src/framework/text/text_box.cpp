/*
 * Breaks a text into words and lines for a box of fixed width and draws it centred on a point.
 * CreateTextBox sets the fields that MakeWords reads; MakeWords builds the words, MakeLines shares
 * them out into lines, and CountMyDims takes the height from the line count. Draw sets BaseX and
 * baseY, which DrawLines and DrawBox rely on, so Draw has to come before DrawBox.
 */
#include "framework/text/text_box.h"

#include "framework/text/string_helpers.h"
#include "platform/graphics/draw.h"

namespace {

constexpr const char* kSampleText =
    "ABCDEFGHIJKLMNOPRSTUVWXYZabcdefghijklmnoprstuvwxyz01234556789()";

}  // namespace

void TTextBox::CountMyDims() {
  SetImageFont(font);
  // A fixed sample keeps the line height independent of the box's own text.
  standardHeight = static_cast<float>(TextHeight(kSampleText));
  height = static_cast<float>(lines->Count()) * standardHeight;
}

void TTextBox::MakeLines(TList<TWord>& words) {
  if (words.IsEmpty()) return;
  SetImageFont(font);
  const TWordPtr first = *words.begin();
  // The first word opens the first line whatever its width, and leaves the list so that the loop
  // does not add it twice.
  words.Remove(first);
  first->width = static_cast<float>(TextWidth(first->t));
  lines = std::make_unique<TList<TWordLine>>();
  auto line = std::make_shared<TWordLine>();
  line->AddWord(first);
  lines->AddLast(line);
  for (const auto& word : words) {
    word->width = static_cast<float>(TextWidth(word->t));
    const float candidate = line->CountWidth() + static_cast<float>(TextWidth(" " + word->t));
    if (candidate > width) {
      line = std::make_shared<TWordLine>();
      lines->AddLast(line);
    }
    line->AddWord(word);
  }
  // The loop counts a line before adding a word to it, so a count with the last word in is still
  // due; Draw_Right and Draw_Center place lines by their width.
  for (const auto& each : *lines) each->CountWidth();
}

void TTextBox::MakeWords() {
  TList<TWord> words;
  const auto pieces = splitStringSpaces(text);
  for (const auto& piece : *pieces) {
    auto word = std::make_shared<TWord>();
    const char16_t digit = piece->At(1);
    // A backslash and one digit in front are taken off: "\3Hello" gives c 3 and t "Hello", while
    // "\12" gives c 1 and t "2".
    if (piece->At(0) == u'\\' && digit >= u'0' && digit <= u'9') {
      word->c = digit - u'0';
      word->t = piece->Mid(2);
    } else {
      word->t = *piece;
    }
    words.AddLast(word);
  }
  MakeLines(words);
  CountMyDims();
}

template <typename Offset>
void TTextBox::DrawLines(Offset offset) {
  SetImageFont(font);
  float top = baseY;
  const float space = static_cast<float>(TextWidth(" "));
  for (const auto& line : *lines) {
    float left = BaseX + offset(*line);
    for (const auto& word : line->words) left += word->Draw(left, top) + space;
    top += standardHeight;
  }
}

void TTextBox::Draw_Left(float, float) {
  DrawLines([](const TWordLine&) { return 0.f; });
}

void TTextBox::Draw_Right(float, float) {
  DrawLines([this](const TWordLine& line) { return width - line.width; });
}

void TTextBox::Draw_Center(float, float) {
  DrawLines([this](const TWordLine& line) { return width / 2 - line.width / 2; });
}

void TTextBox::Draw_Justify(float, float) {}

void TTextBox::Draw(float x, float y, int align) {
  // The given point is the middle of the box: x 300 and width 200 give BaseX 200.
  BaseX = x - width / 2;
  baseY = y - height / 2;
  // Here 1 is right and 2 is centred, the reverse of TFormatedText::DrawWithTextClass.
  switch (align) {
    case 0:
      Draw_Left(x, y);
      break;
    case 1:
      Draw_Right(x, y);
      break;
    case 2:
      Draw_Center(x, y);
      break;
    case 3:
      Draw_Justify(x, y);
      break;
    default:
      break;
  }
}

void TTextBox::DrawBox() const {
  SetColor(255, 255, 255);
  DrawRect(BaseX, baseY, width, 1);
  DrawRect(BaseX, baseY, 1, height);
  DrawRect(BaseX + width, baseY, 1, height);
  DrawRect(BaseX, baseY + height, width, 1);
}

TTextBoxPtr CreateTextBox(const String& text, const TImageFontPtr& font, float width) {
  auto box = std::make_shared<TTextBox>();
  box->text = text;
  box->font = font;
  box->width = width;
  box->MakeWords();
  return box;
}

// The first font whose box is low enough wins, so the order of the fonts decides. If none fits,
// the last box is returned although it is taller than maxHeight; with no fonts the result is null.
TTextBoxPtr CreateTextBox_FontLook(const String& text, const std::vector<TImageFontPtr>& fonts,
                                   float width, float maxHeight) {
  TTextBoxPtr box;
  for (const auto& font : fonts) {
    box = CreateTextBox(text, font, width);
    if (box->height <= maxHeight) return box;
  }
  return box;
}

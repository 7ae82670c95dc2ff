/*
 * Breaks a text into lines once, then draws the stored lines as often as needed.
 * CreateFormatedText measures at scale 1 in the given font and fills texts, OneHeight and Width;
 * the draw methods read these and step down by OneHeight per line without breaking again. Another
 * text or width therefore takes a new object.
 */
#include "framework/text/formated_text.h"

#include "framework/text/string_helpers.h"
#include "platform/graphics/draw.h"

TFormatedTextPtr CreateFormatedText(const String& text, const TImageFontPtr& font, int width,
                                    int spacing) {
  auto result = std::make_shared<TFormatedText>();
  const auto words = splitStringSpaces(text)->ToVector();
  // Only an empty text gives no words; the block is then one empty line with a height of 0.
  if (words.empty()) {
    result->texts = {text};
    result->lines = 1;
    result->CountHeight();
    return result;
  }
  SetScale(1, 1);
  SetImageFont(font);
  result->OneHeight = TextHeight(text) + spacing;
  result->font = font;
  result->Width = width;
  String line = *words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    const String longer = line + " " + *words[i];
    if (TextWidth(longer) > width) {
      result->texts.push_back(line);
      line = *words[i];
    } else {
      line = longer;
    }
  }
  result->texts.push_back(line);
  result->lines = static_cast<int>(result->texts.size());
  result->CountHeight();
  return result;
}

int TFormatedText::CountHeight() {
  SetScale(1, 1);
  SetImageFont(font);
  Height = lines * OneHeight;
  return Height;
}

void TFormatedText::DrawWithTextClass(int x, int y, const TTextClassPtr& style, int alignment) {
  // Set first, so that the widths below are measured in this style. The line breaks and OneHeight
  // still come from the font used at creation, so a wider style can run past Width.
  SetTextClass(style);
  const float centre = static_cast<float>(x) + static_cast<float>(Width) * 0.5f;
  for (const auto& line : texts) {
    switch (alignment) {
      case 0:
        DrawTextClass(line, static_cast<float>(x), static_cast<float>(y));
        break;
      case 1:
        DrawTextClass(line, centre - static_cast<float>(TextClassWidth(line) / 2),
                      static_cast<float>(y));
        break;
      case 2:
        DrawTextClass(line, static_cast<float>(x + Width - TextClassWidth(line)),
                      static_cast<float>(y));
        break;
      default:
        break;
    }
    y += OneHeight;
  }
}

void TFormatedText::Draw(int x, int y, int centred) {
  SetScale(1, 1);
  SetRotation(0);
  SetImageFont(font);
  for (const auto& line : texts) {
    // Both halves are whole numbers: x 10, Width 101 and a line of 25 give 10 + 50 - 12 = 48.
    const int at = centred ? x + Width / 2 - TextWidth(line) / 2 : x;
    DrawText(line, static_cast<float>(at), static_cast<float>(y));
    y += OneHeight;
  }
}

void TFormatedText::DrawOutLined(int x, int y, int red, int green, int blue) {
  pomY = y;
  SetScale(1, 1);
  SetRotation(0);
  SetImageFont(font);
  SetColor(0, 0, 0);
  // All outlines are drawn before any body, so the black of one line cannot cover the body of its
  // neighbour; pomY brings y back to the top for the second pass.
  for (const auto& line : texts) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    DrawText(line, fx - 1, fy - 1);
    DrawText(line, fx - 1, fy + 1);
    DrawText(line, fx + 1, fy - 1);
    DrawText(line, fx + 1, fy + 1);
    y += OneHeight;
  }
  y = pomY;
  SetColor(red, green, blue);
  for (const auto& line : texts) {
    DrawText(line, static_cast<float>(x), static_cast<float>(y));
    y += OneHeight;
  }
}

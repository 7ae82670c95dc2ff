/*
 * Breaks text into lines, places each by its alignment, and draws, measures or strikes it through.
 * WrapText does the breaking for all the block functions and hands each line to a callback, so
 * drawing, counting and striking agree on line breaks and height for the same text, width, font
 * and spacing. The font is made current before anything is measured, because sizes come from the
 * current font. cutText and drawCutText set no font and work in whichever one is current.
 */
#include "framework/text/aligned_text.h"

#include <functional>
#include <vector>

#include "framework/text/string_helpers.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

namespace {

enum class Align { Left, Right, Center, Justify };

Align ReadAlign(const String& alignment) {
  const String name = alignment.Trim().Upper();
  if (name == "RIGHT") return Align::Right;
  if (name == "CENTER") return Align::Center;
  if (name == "JUSTIFY") return Align::Justify;
  return Align::Left;
}

// The font made current, and the height of one of its lines with the extra spacing.
int LineHeight(const TImageFontPtr& font, int spacing) {
  if (font) SetImageFont(font);
  return TextHeight("A") + spacing;
}

// Places line n of the wrapped text; `last` marks the final, untrimmed line.
using Place = std::function<void(const String& line, int n, bool last)>;

// Wraps the text into lines no wider than the width (a word that is wider stands alone) and
// returns the line height times the number of lines.
int WrapText(const String& text, float width, const TImageFontPtr& font, int spacing,
             const Place& place) {
  const int h = LineHeight(font, spacing);
  String line;
  int n = 0;
  for (const auto& word : rozbijTekst(text + " ", " ", "", "")) {
    if (static_cast<float>(TextWidth(line + " " + word)) > width) {
      // Two spaces in a row give an empty word, so a line can end in a space; Trim takes it off
      // before the line is placed.
      place(line.Trim(), n, false);
      ++n;
      line = word;
    } else {
      line = line.IsEmpty() ? word : line + " " + word;
    }
  }
  // The last line is placed after the loop, so even an empty text gives one line. As n counts from
  // 0, the number of lines is n + 1.
  place(line, n, true);
  return h * (n + 1);
}

int CenteredLeft(int x, float width, int lineWidth) {
  return Int(static_cast<float>(x) + width / 2 - static_cast<float>(lineWidth / 2));
}

// Needs at least two words, since the gap is the free width divided by the number of words less
// one. For width 100 and words of 20, 30 and 20, measuring 70 joined, the gap is 15; the words
// start at x, x + 35 and x + 80, and the last ends at x + 100.
void DrawJustified(const String& line, int x, int y, float width) {
  const std::vector<String> words = rozbijTekst(line, " ", "", "");
  String joined;
  for (const auto& word : words) joined += word;
  const float gap =
      (width - static_cast<float>(TextWidth(joined))) / static_cast<float>(words.size() - 1);
  String before;
  for (std::size_t j = 0; j < words.size(); ++j) {
    // Each place is worked out afresh from x and made whole only when drawn, so lost fractions do
    // not add up along the line.
    const float left =
        static_cast<float>(x) + static_cast<float>(j) * gap + static_cast<float>(TextWidth(before));
    myDrawText(words[j], Int(left), y);
    before += words[j];
  }
}

int DrawStrokes(const String& text, int x, int y, float width, float share, const String& alignment,
                const TImageFontPtr& font, int spacing) {
  const Align align = ReadAlign(alignment);
  const int h = LineHeight(font, spacing);
  return WrapText(text, width, font, spacing, [&](const String& line, int n, bool) {
    // Other alignments get no stroke, yet WrapText still counts their lines in the returned
    // height.
    if (align != Align::Left && align != Align::Center) return;
    const int lineWidth = TextWidth(line);
    const float from =
        static_cast<float>(align == Align::Left ? x : CenteredLeft(x, width, lineWidth));
    // Each stroke runs through the middle of its own line.
    const float at = static_cast<float>(y + h * n + h / 2);
    DrawLine(from, at, from + static_cast<float>(lineWidth) * share, at);
  });
}

}  // namespace

String cutText(const String& text, int width) {
  if (TextWidth(text) <= width) return text;
  // Drops one character at a time from the end, so the first fit is the longest. With letters of
  // 10, a ".." of 10 and width 45, "ABCDEF" is tried at 60 and 50, then "ABC.." fits at 40.
  for (int keep = text.Length() - 1; keep >= 0; --keep) {
    String candidate = text.Left(keep) + "..";
    if (TextWidth(candidate) <= width) return candidate;
  }
  return String();
}

String drawCutText(const String& text, int x, int y, int width) {
  String shown;
  if (TextWidth(text) <= width) {
    shown = text;
  } else {
    for (int from = 1; from <= text.Length(); ++from) {
      const String candidate = ".." + text.Mid(from);
      if (TextWidth(candidate) <= width) {
        shown = candidate;
        break;
      }
    }
  }
  if (!shown.IsEmpty()) DrawText(shown, static_cast<float>(x), static_cast<float>(y));
  return shown;
}

void myDrawText(const String& text, int x, int y) {
  SetScale(1, 1);
  DrawText(text, static_cast<float>(x), static_cast<float>(y));
}

int drawSpecText(const String& text, int x, int y, float width, const String& alignment,
                 const TImageFontPtr& font, int spacing) {
  const Align align = ReadAlign(alignment);
  const int h = LineHeight(font, spacing);
  return WrapText(text, width, font, spacing, [&](const String& line, int n, bool last) {
    const int top = y + h * n;
    const int lineWidth = TextWidth(line);
    switch (align) {
      case Align::Left:
        myDrawText(line, x, top);
        break;
      case Align::Right:
        myDrawText(line, Int(static_cast<float>(x) + (width - static_cast<float>(lineWidth))), top);
        break;
      case Align::Center:
        myDrawText(line, CenteredLeft(x, width, lineWidth), top);
        break;
      case Align::Justify:
        // The last line stays left-aligned, and a line of fewer than two words has no gap to
        // widen: DrawJustified would divide by zero for a single word.
        if (last || rozbijTekst(line, " ", "", "").size() < 2) {
          myDrawText(line, x, top);
        } else {
          DrawJustified(line, x, top, width);
        }
        break;
    }
  });
}

// Runs the same wrapping with a callback that draws nothing; position and alignment do not affect
// the height.
float countSpecText(const String& text, int, int, float width, const String&,
                    const TImageFontPtr& font, int spacing) {
  return static_cast<float>(WrapText(text, width, font, spacing, [](const String&, int, bool) {}));
}

int drawSpecTextCrossed(const String& text, int x, int y, float width, const String& alignment,
                        const TImageFontPtr& font, int spacing) {
  return DrawStrokes(text, x, y, width, 1, alignment, font, spacing);
}

int drawSpecTextCrossedPer(const String& text, int x, int y, float width, float share,
                           const String& alignment, const TImageFontPtr& font, int spacing) {
  return DrawStrokes(text, x, y, width, share, alignment, font, spacing);
}

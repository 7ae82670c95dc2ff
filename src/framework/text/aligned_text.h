#pragma once

#include "platform/core/string.h"
#include "platform/graphics/font.h"

/// Text drawn word-wrapped into a width with "LEFT", "RIGHT", "CENTER" or "JUSTIFY" lines
/// (any other alignment is left), the height such a block takes, strike lines in place of
/// the text, and texts shortened with ".." to fit. Lines stand at the height of "A" plus the
/// line spacing; a given font stays current afterwards, and a null font keeps the current one.

/// The text when it fits the width; otherwise its longest head followed by ".." that fits,
/// or empty when not even ".." does.
String cutText(const String& text, int width);
/// Draws the text whole when it fits; otherwise ".." followed by its longest tail that
/// fits (empty when not even ".." does). Returns what it drew.
String drawCutText(const String& text, int x, int y, int width);
/// Draws at unit scale; the scale stays 1.
void myDrawText(const String& text, int x, int y);
/// Returns the height of the drawn block: one line height per line, the last included.
int drawSpecText(const String& text, int x, int y, float width, const String& alignment,
                 const TImageFontPtr& font, int spacing);
float countSpecText(const String& text, int x, int y, float width, const String& alignment,
                    const TImageFontPtr& font, int spacing);
/// One stroke through the middle of each left or centred line in place of its text.
int drawSpecTextCrossed(const String& text, int x, int y, float width, const String& alignment,
                        const TImageFontPtr& font, int spacing);
/// As `drawSpecTextCrossed`, each stroke covering only `share` of its line from the left.
int drawSpecTextCrossedPer(const String& text, int x, int y, float width, float share,
                           const String& alignment, const TImageFontPtr& font, int spacing);

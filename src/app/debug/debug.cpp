/*
 * Draws texts and markers in two passes, black first and the chosen colour on top, between a save
 * and a restore of the drawing colour. The save goes to one slot shared by both draw functions, so
 * a push needs its pop before the next push.
 */
#include "app/debug/debug.h"

#include <array>

#include "platform/core/console.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/font.h"

namespace {
struct PaletteColor {
  int r, g, b;
};
constexpr std::array<PaletteColor, 9> kPalette{{{255, 255, 255},
                                                {255, 0, 0},
                                                {0, 255, 0},
                                                {0, 0, 255},
                                                {0, 255, 255},
                                                {255, 255, 0},
                                                {255, 0, 255},
                                                {255, 150, 0},
                                                {0, 150, 255}}};
}  // namespace

void PrintDebug(const String& text) {
  if (!isDebugModeOn) return;
  Print("> " + text);
}

void DrawDebugText(const String& text, int x, int y, int color) {
  DebugPushColor();
  SetColor(0, 0, 0);
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  DrawText(text, fx - 1, fy - 1);
  DrawText(text, fx + 1, fy - 1);
  DrawText(text, fx - 1, fy + 1);
  DrawText(text, fx + 1, fy + 1);
  SetDebugColor(color);
  DrawText(text, fx, fy);
  DebugPopColor();
}

void DrawDebugPoint(int x, int y, int color) {
  DebugPushColor();
  SetColor(0, 0, 0);
  // For x = 100 the black square starts at 95 and is 10 wide, the coloured one starts at 96 and is
  // 8 wide, which leaves a rim of one unit.
  DrawRect(static_cast<float>(x - 5), static_cast<float>(y - 5), 10, 10);
  SetDebugColor(color);
  DrawRect(static_cast<float>(x - 4), static_cast<float>(y - 4), 8, 8);
  DebugPopColor();
}

void SetDebugColor(int color) {
  // The draw functions have black set by now, so for them an index such as 9 gives an all-black
  // text or point.
  if (color < 0 || color >= static_cast<int>(kPalette.size())) return;
  const auto& entry = kPalette[static_cast<std::size_t>(color)];
  SetColor(entry.r, entry.g, entry.b);
}

void DebugPushColor() {
  GetColor(DebugObject::r, DebugObject::g, DebugObject::b);
}

void DebugPopColor() {
  SetColor(DebugObject::r, DebugObject::g, DebugObject::b);
}

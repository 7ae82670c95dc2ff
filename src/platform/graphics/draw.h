#pragma once

/// The drawing state and the plain shapes. Everything drawn takes the current colour (each
/// part clamped to 0–255), alpha (clamped to 0–1), blend mode, rotation (degrees, clockwise on
/// screen), scale (negative mirrors) and handle (the point of a shape or text placed at the
/// drawing position). Images have handles of their own. All of the state can be read back.
enum class Blend : int {
  /// Opaque where the picture's alpha is at least one half, nothing elsewhere.
  Mask = 1,
  /// Opaque everywhere, alpha ignored.
  Solid = 2,
  Alpha = 3,
  /// Additive.
  Light = 4,
  /// Multiplies what is behind by the colour drawn.
  Shade = 5,
};

void SetColor(int red, int green, int blue);
void GetColor(int& red, int& green, int& blue);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(Blend blend);
/// The mode by its number; a number outside 1–5 selects alpha blending.
void SetBlend(int blend);
Blend GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float x, float y);
void GetScale(float& x, float& y);
/// The handle of rectangles, lines and text.
void SetHandle(float x, float y);
void GetHandle(float& x, float& y);
/// The colour that masked images make transparent when they are loaded; black at start.
void SetMaskColor(int red, int green, int blue);
void GetMaskColor(int& red, int& green, int& blue);
void SetLineWidth(float width);
float GetLineWidth();

/// The whole drawing state at once, for code that saves and restores it.
struct TDrawState {
  int red = 255;
  int green = 255;
  int blue = 255;
  float alpha = 1;
  Blend blend = Blend::Alpha;
  float rotation = 0;
  float scaleX = 1;
  float scaleY = 1;
  float handleX = 0;
  float handleY = 0;
  float lineWidth = 1;
};
TDrawState GetDrawState();
void SetDrawState(const TDrawState& state);
/// Scale, alpha, rotation, blend and colour in one call, as the five setters set them; for
/// the many small pictures of a frame that each bring their own.
void SetPictureState(float scaleX, float scaleY, float alpha, float rotation, int blend, int red,
                     int green, int blue);

/// A filled rectangle of the current colour.
void DrawRect(float x, float y, float width, float height);
void DrawLine(float x1, float y1, float x2, float y2);

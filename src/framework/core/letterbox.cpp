/*
 * Shifts the virtual pointer by the shared canvas origin; left of or above the canvas the result
 * is negative.
 */
#include "framework/core/letterbox.h"

#include "platform/graphics/graphics.h"

float AspectOriginX = 0.0f;
float AspectOriginY = 0.0f;
int isSpecialGraphicsOpen = 0;

float AspectMouseX() {
  return VirtualMouseX() - AspectOriginX;
}

float AspectMouseY() {
  return VirtualMouseY() - AspectOriginY;
}

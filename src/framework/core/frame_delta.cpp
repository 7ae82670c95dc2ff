/*
 * Holds the shared frame factor; while it is zero, speed-based steps move nothing.
 */
#include "framework/core/frame_delta.h"

float delta = 0.0f;

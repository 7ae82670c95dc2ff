#pragma once

/// The frame delta: 1.0 for one frame at 60 frames a second, more when a frame took longer.
/// The frame timing sets it once per frame before the screens update; per-frame speeds are
/// multiplied by it.
extern float delta;

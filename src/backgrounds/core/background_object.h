#pragma once

#include <memory>
#include <vector>

#include "framework/formats/block_file.h"
#include "framework/values/dim.h"
#include "framework/values/rgb.h"
#include "framework/values/tfr.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

/// The base of every object of a background: the standard keys that any block of
/// "Background.txt" may carry (an id, a picture file, a blend mode, a rectangle, scale and
/// rotation, colour and alpha) and the steps through which the background loads, resets,
/// advances, draws and frees its objects. The rectangle's x is given in the 1366-wide canvas
/// and shifted by -171 into the layout when it is read. Every step does nothing here; each
/// type overrides the ones it needs.
class TBackgroundObject : public std::enable_shared_from_this<TBackgroundObject> {
 public:
  virtual ~TBackgroundObject() = default;

  int Id = 0;
  String Url;
  TDimPtr Dim;
  TTFRPtr TFR;
  TRGBPtr RGB;
  /// 3 alpha blending, 4 light (additive).
  int Blend = 3;

  virtual int Free() { return 0; }
  virtual int Reset() { return 0; }
  virtual int Load() { return 0; }
  virtual int LoadStandard(const String& path, const TBlockFilePtr& block);
  virtual int LoadData(const TBlockFilePtr& /*block*/, const String& /*path*/) { return 0; }
  virtual int Draw() { return 0; }
  virtual int Update() { return 0; }
  virtual int OnFree() { return 0; }
  virtual int OnLoad() { return 0; }
  virtual int OnDraw() { return 0; }
  virtual int OnUpdate() { return 0; }

 protected:
  /// The drawing state of the standard keys: blend, colour and alpha, scale and rotation.
  void SetStandardState() const;
};

using TBackgroundObjectPtr = std::shared_ptr<TBackgroundObject>;

/// The layout x of a canvas x: the canvas is 1366 wide, the layout 1024, centred.
inline constexpr float kCanvasShift = -171;

/// The paths of the "url" entries of the block's "Images" block: the folder, "/" and each
/// entry's first value, in stored order.
std::vector<String> ReadImageUrls(const TBlockFilePtr& block, const String& path);
/// Loads every path as a picture with the flags; pictures that fail to load are left out.
std::vector<TImagePtr> LoadPictures(const std::vector<String>& urls, int flags, bool centred);
/// A rectangle in its text form, taken as written.
TDimPtr ReadDim(const TBlockFilePtr& block, const String& key);
/// The timer of a timed step: once the application clock has passed `next`, `next` moves on
/// to the clock plus `wait` milliseconds and the step is due. A timer still at 0 is due at
/// once, and however long the clock ran on, one step is due at a time.
bool TimerDue(int& next, int wait);
/// As above, with a wait drawn from `least` to `most` (both included) when the step is due.
bool TimerDue(int& next, int least, int most);
/// A picture chosen at random, or none from an empty list.
TImagePtr AnyPicture(const std::vector<TImagePtr>& pictures);

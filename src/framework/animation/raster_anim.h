#pragma once

#include <memory>
#include <vector>

#include "framework/animation/raster_anim_data.h"
#include "framework/images/img.h"
#include "platform/core/list.h"

/// A set of frame images, each with its drawing handle, and the named animations over them,
/// read from one block file. It stores the step sequences for its caller and plays none
/// itself: its one drawing operation draws a frame the caller chooses. Every loaded object
/// stays in `RasterAnimsList` for the run.
class TRasterAnim : public TObject {
 public:
  int id = 0;
  /// Upper-cased.
  String Name;
  std::vector<TImgPtr> Frames;
  std::vector<TRasterAnimDataPtr> Anims;
  int SpecialData = 0;

  /// Every raster animation loaded, in load order; made at start-up.
  static std::shared_ptr<TList<TRasterAnim>> RasterAnimsList;

  /// Draws frame `frame` (from 0); a frame it does not hold draws nothing.
  void Draw(float x, float y, int frame) const;
  TRasterAnimDataPtr GetAnimByName(const String& name) const;
  TRasterAnimDataPtr GetAnimById(int wanted) const;
  void LoadBasic(const TBlockFilePtr& node);
  void LoadFrames(const TBlockFilePtr& node);
  void LoadAnims(const TBlockFilePtr& node);
};

using TRasterAnimPtr = std::shared_ptr<TRasterAnim>;

/// Loads and registers a raster animation from its file; a missing file is reported and then
/// ends the program with the read error. An empty path gives null.
TRasterAnimPtr LoadRasterAnim(const String& path);
/// Loads and registers one from a loaded block file; null gives null.
TRasterAnimPtr LoadRasterAnim(const TBlockFilePtr& node);
TRasterAnimPtr GetRasterAnimById(int id);
TRasterAnimPtr GetRasterAnimByName(const String& name);

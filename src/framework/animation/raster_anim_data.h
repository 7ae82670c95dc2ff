#pragma once

#include <memory>
#include <vector>

#include "framework/core/object.h"
#include "framework/formats/block_file.h"

/// One animation of a raster animation: a sequence of steps, each a frame of its owner
/// (counted from 0) shown for a display time, with a scale. The file writes the steps as
/// frame numbers counted from 1, each optionally followed by "|" and a time that also holds
/// for the steps after it.
class TRasterAnimData : public TObject {
 public:
  int id = 0;
  /// Upper-cased.
  String name;
  std::vector<int> Frames;
  std::vector<int> TimeStep;
  float ScaleX = 1;
  float ScaleY = 1;

  /// Reads one "Anim" block. An empty step item is skipped.
  void Load(const TBlockFilePtr& node);
};

using TRasterAnimDataPtr = std::shared_ptr<TRasterAnimData>;

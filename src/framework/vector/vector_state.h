#pragma once

#include <memory>

#include "framework/formats/block_file.h"
#include "framework/values/dim.h"

/// The pose of one vector node: its polar offset from its parent, the turn of its image,
/// its scale and alpha, which image of the object it shows and that image's handle, plus
/// the bounding boxes that the object's measurement writes. The colour is kept but no
/// drawing applies it.
class TAppVectorState : public TObject {
 public:
  String Name;
  float Dist = 0;
  float Angle = 0;
  float Rotation = 0;
  float ScaleX = 1;
  float ScaleY = 1;
  float Alpha = 1;
  /// The image index; negative, or past the image list, shows no image.
  int n = -1;
  float hx = 0;
  float hy = 0;
  int red = 255;
  int green = 255;
  int blue = 255;
  int Width = 0;
  int Height = 0;
  int TempWidth = 0;
  int TempHeight = 0;
  TDimPtr box;
  TDimPtr tempBox;

  String ToString() const override;
  void Save(const TBlockFilePtr& block) const;
  /// A missing entry loads as empty or 0 (so no "Transform" gives scale 0).
  void Load(const TBlockFilePtr& block);
  /// Every field but the name; a box of the other's is copied into this pose's own box.
  void CopyFrom(const TAppVectorState& other);
};

using TAppVectorStatePtr = std::shared_ptr<TAppVectorState>;

TAppVectorStatePtr CreateVectorState(float dist, float angle, float scaleX, float scaleY,
                                     float rotation, float alpha, int n);
TAppVectorStatePtr CopyVectorState(const TAppVectorState& state);
/// Blends offset, turn, scale, alpha and handle linearly; the target keeps its image,
/// colour, sizes and boxes.
void LerpVectorState(TAppVectorState& target, const TAppVectorState& s1, const TAppVectorState& s2,
                     float t);

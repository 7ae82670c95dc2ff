#pragma once

#include <memory>

#include "app/scene/app_obj.h"
#include "framework/values/track.h"
#include "framework/values/transform.h"
#include "platform/graphics/image.h"

/// One picture layer of a story scene: a picture that follows a track of positions and a
/// transform of scales and rotations over its scene's progress, scaled about its handle.
class TStoryObj : public TAppObj {
 public:
  TImagePtr obj;
  TTrackPtr Track;
  TTransformPtr Transform;
  float CurrPer = 0;

  void OnFree() override;
  void OnDraw() override;
  void OnUpdate() override;
};

/// A layer from a picture (loaded filtered), its track and transform, and the handle in
/// picture pixels, placed at progress 0. The caller adds it to its scene.
std::shared_ptr<TStoryObj> CreateStoryObj(const String& path, const TTrackPtr& track,
                                          const TTransformPtr& transform, int handleX, int handleY);

#pragma once

#include <memory>

#include "app/scene/app_obj.h"
#include "framework/values/track.h"
#include "framework/values/transform.h"
#include "platform/core/string.h"
#include "platform/graphics/image.h"

/// One picture layer of a story scene: a picture that follows a track of positions and a
/// transform of scales and rotations over its scene's progress, scaled about its handle. The
/// picture is loaded only while its scene is near (the one shown or the next), since a whole
/// sequence of full-screen pictures would fill the texture pages; a layer drawn without it
/// loads it then.
class TStoryObj : public TAppObj {
 public:
  TImagePtr obj;
  TTrackPtr Track;
  TTransformPtr Transform;
  float CurrPer = 0;
  /// The picture file, loaded filtered, and its handle in picture pixels.
  String Picture;
  float PictureHandleX = 0;
  float PictureHandleY = 0;

  /// Loads the picture if it is not loaded (taking it from the decode pool when it was asked
  /// for ahead); false when the file gives none, after which it is not tried again.
  bool LoadPicture();
  /// Lets the picture go, giving its place on the pages back.
  void FreePicture() { obj = nullptr; }
  /// A picture to load: not loaded yet, and not known to be missing.
  bool PictureWanted() const { return !obj && !missing_ && !Picture.IsEmpty(); }

  void OnFree() override;
  void OnDraw() override;
  void OnUpdate() override;

 private:
  bool missing_ = false;
};

/// A layer of a picture, its track and transform, and the handle in picture pixels, placed at
/// progress 0; its picture is not loaded yet. The caller adds it to its scene.
std::shared_ptr<TStoryObj> CreateStoryObj(const String& path, const TTrackPtr& track,
                                          const TTransformPtr& transform, int handleX, int handleY);

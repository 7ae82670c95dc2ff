/*
 * Moves and draws one picture layer of a story scene. Each update reads the parent scene's
 * progress and looks up the position and the transform for it. Drawing first loads the picture if
 * it is still wanted, so loading ahead saves time but is not required.
 */
#include "story/scenes/story_obj.h"

#include "framework/values/dim.h"
#include "framework/values/tfr.h"
#include "platform/graphics/graphics.h"
#include "story/scenes/story_scene.h"

bool TStoryObj::LoadPicture() {
  if (!PictureWanted()) return obj != nullptr;
  obj = LoadImage(Picture, kFilteredImage);
  SetImageHandle(obj, PictureHandleX, PictureHandleY);
  // Without this mark a file that gives no picture would be tried again at every draw.
  missing_ = obj == nullptr;
  return !missing_;
}

void TStoryObj::OnFree() {
  obj = nullptr;
  Track = nullptr;
  Transform = nullptr;
}

void TStoryObj::OnDraw() {
  // A picture not brought in ahead is loaded here rather than shown missing.
  LoadPicture();
  DrawImage(obj, x, y);
}

void TStoryObj::OnUpdate() {
  const auto* scene = dynamic_cast<TStoryScene*>(Parent);
  // Under a parent that is not a story scene the layer stays at its starting place.
  CurrPer = scene ? scene->GetPer() : 0;
  if (Track) SetDim(*Track->GetDim(CurrPer));
  if (Transform) SetTFR(*Transform->GetTfr(CurrPer));
}

std::shared_ptr<TStoryObj> CreateStoryObj(const String& path, const TTrackPtr& track,
                                          const TTransformPtr& transform, int handleX,
                                          int handleY) {
  auto layer = std::make_shared<TStoryObj>();
  layer->Picture = path;
  layer->PictureHandleX = static_cast<float>(handleX);
  layer->PictureHandleY = static_cast<float>(handleY);
  layer->Track = track;
  layer->Transform = transform;
  // Track and transform must not be null here, although OnUpdate accepts either missing.
  layer->SetDim(*track->GetDim(0));
  layer->SetTFR(*transform->GetTfr(0));
  return layer;
}

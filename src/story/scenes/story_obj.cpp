#include "story/scenes/story_obj.h"

#include "framework/values/dim.h"
#include "framework/values/tfr.h"
#include "platform/graphics/graphics.h"
#include "story/scenes/story_scene.h"

void TStoryObj::OnFree() {
  obj = nullptr;
  Track = nullptr;
  Transform = nullptr;
}

void TStoryObj::OnDraw() {
  DrawImage(obj, x, y);
}

void TStoryObj::OnUpdate() {
  const auto* scene = dynamic_cast<TStoryScene*>(Parent);
  CurrPer = scene ? scene->GetPer() : 0;
  if (Track) SetDim(*Track->GetDim(CurrPer));
  if (Transform) SetTFR(*Transform->GetTfr(CurrPer));
}

std::shared_ptr<TStoryObj> CreateStoryObj(const String& path, const TTrackPtr& track,
                                          const TTransformPtr& transform, int handleX,
                                          int handleY) {
  auto layer = std::make_shared<TStoryObj>();
  layer->obj = LoadImage(path, kFilteredImage);
  SetImageHandle(layer->obj, static_cast<float>(handleX), static_cast<float>(handleY));
  layer->Track = track;
  layer->Transform = transform;
  layer->SetDim(*track->GetDim(0));
  layer->SetTFR(*transform->GetTfr(0));
  // One draw puts the picture on its page before the scene first shows it.
  DrawImage(layer->obj, 0, 0);
  Cls();
  return layer;
}

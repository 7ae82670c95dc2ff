/*
 * Turns clock time into the progress `per` that drives a caption, and draws the listed captions.
 * In DrawCaptions(), CheckAvailable() comes first: it starts a due caption and refreshes `per`.
 * Then update() sets the pose from `per`, and draw() paints it with an image from the shared
 * slots.
 */
#include "level/captions/caption.h"

#include "app/system/app_clock.h"
#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "platform/graphics/draw.h"

bool TCaption::CheckAvailable() {
  const int now = AppMilliSecs();
  if (now < StartTime) return false;
  // A BeginTime of 0 means not yet started. Progress counts from this first due frame, not from
  // StartTime.
  if (BeginTime == 0) {
    BeginTime = now;
    Start();
  }
  CountPer();
  return true;
}

void TCaption::CountPer() {
  // Tested before `per` is refreshed, so the caption has already had a frame at exactly 1.
  if (per == 1) Destroy();
  per = LifeTime > 0 ? static_cast<float>(AppMilliSecs() - BeginTime) / static_cast<float>(LifeTime)
                     : 1;
  if (per > 1) per = 1;
  if (per < 0) per = 0;
}

void TCaption::Destroy() {
  CaptionsList.Remove(shared_from_this());
}

void TCaption::draw() {
  SetColor(255, 255, 255);
  SetAlpha(alpha);
  SetBlend(Blend::Alpha);
  SetRotation(rot);
  SetScale(scalex, scaley);
  // An empty slot draws nothing.
  if (n >= 0 && n < static_cast<int>(img.size()) && img[static_cast<std::size_t>(n)]) {
    DrawImg(img[static_cast<std::size_t>(n)], x, y);
  }
}

void AddCaption(const std::shared_ptr<TCaption>& caption) {
  CaptionsList.AddLast(caption);
}

void DrawCaptions(TList<TCaption>* list) {
  TList<TCaption>& walked = list ? *list : CaptionsList;
  for (const auto& caption : walked) {
    if (caption->CheckAvailable()) {
      caption->update();
      caption->draw();
    }
  }
}

void ClearCaptions() {
  CaptionsList.Clear();
}

void LoadCaptionImages() {
  static const char* const kFiles[] = {"Go.png",      "GetReady.png", "Completed.png",
                                       "NoMatch.png", "TimesUp.png",  "LifesUp.png"};
  // The index is the slot a caption names in `n`, so the order of kFiles matters.
  for (int i = 0; i < 6; ++i) {
    auto image = LoadImg2(bDir + "local/" + Lang + "/gfx/captions/" + kFiles[i], -1, 0, 1);
    if (image) MidHandleImg(image);
    TCaption::img[static_cast<std::size_t>(i)] = image;
  }
}

bool CheckCaptionPer(float per, float a, float b, float& phase) {
  // Both ends count, and b must exceed a: 0.5 in [0.25, 0.75] gives phase 0.5.
  if (per < a || per > b) return false;
  phase = (per - a) / (b - a);
  return true;
}

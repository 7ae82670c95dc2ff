/*
 * Plays the start pictures one after another in its own frame loop. Setup has to fill the image
 * list before Mainloop runs, and each frame updates before it draws. The timer and a left click
 * both set the target dFade to 1; the black overlay follows, and the next picture comes only once
 * it is fully opaque.
 */
#include "frontend/splash/splash.h"

#include "app/system/app_clock.h"
#include "app/system/delta_time.h"
#include "app/system/letterbox.h"
#include "framework/core/data_folder.h"
#include "framework/core/letterbox.h"
#include "framework/input/mouse.h"
#include "framework/values/timing.h"
#include "frontend/splash/loading_screen.h"
#include "platform/graphics/decode_pool.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/system/files.h"

namespace {

constexpr int kSplashCount = 5;

}  // namespace

void TSplash::Setup() {
  // A number with neither file is skipped, so the list has no gaps; .png wins over .jpg.
  for (int i = 0; i < kSplashCount; ++i) {
    const String base = bDir + "Splash/Splash" + String::FromInt(i);
    String path;
    if (FileType(base + ".png") == FileKind::File) {
      path = base + ".png";
    } else if (FileType(base + ".jpg") == FileKind::File) {
      path = base + ".jpg";
    } else {
      continue;
    }
    auto image = LoadImage(path);
    if (!image) continue;
    MidHandleImage(image);
    images.push_back(image);
  }
  actN = 0;
}

void TSplash::UpdateFade() {
  fade = MoveTowards(fade, dFade, fSpeed, -1);
}

void TSplash::Update() {
  UpdateDelta();
  mouse->update();
  UpdateAppMillisecs();
  UpdateFade();
  if (AppMilliSecs() > nextFrame) dFade = 1;
  // The picture changes under full black. After the last one dFade stays 1, which lets IsOver end
  // the loop.
  if (fade == 1 && dFade == 1) {
    actN += 1;
    nextFrame = AppMilliSecs() + timeFrame;
    if (actN < static_cast<int>(images.size())) dFade = 0;
  }
}

void TSplash::Draw() {
  SetColor(255, 255, 255);
  SetScale(1, 1);
  SetBlend(Blend::Alpha);
  SetRotation(0);
  SetAlpha(1);
  // Update can move actN past the end before the loop tests IsOver, so the index is checked here.
  if (actN >= static_cast<int>(images.size())) return;
  DrawImage(images[static_cast<std::size_t>(actN)], 512, 384);
  SetColor(0, 0, 0);
  SetAlpha(fade);
  DrawRect(-1000, -1000, 3000, 2000);
  SetColor(255, 255, 255);
  SetAlpha(1);
}

bool TSplash::IsOver() const {
  return fade == 1 && dFade == 1 && actN >= static_cast<int>(images.size());
}

void TSplash::Mainloop() {
  if (images.empty()) return;
  fade = 1;
  dFade = 0;
  // The hold includes the fade-in: a picture started at 1000 ms begins to fade out after 4000.
  nextFrame = AppMilliSecs() + timeFrame;
  PrepareDelta();
  bool decoding = false;
  do {
    Cls();
    Update();
    Draw();
    SetAspectOrigin(isSpecialGraphicsOpen ? static_cast<float>(kLayoutXOnCanvas) : 0.0f, 0);
    Flip();
    // Once the first picture is up, the pictures that the loading list reads are decoded
    // on worker threads while the splash shows.
    if (!decoding) {
      PrefetchPixmaps(LoadingPictureFiles(), TDecodePool::kWaitedBudgetBytes);
      decoding = true;
    }
    if (mouse->leftPressed) dFade = 1;
  } while (!IsOver());
}

void ShowSplash() {
  TSplash splash;
  splash.Setup();
  splash.Mainloop();
  // Without pictures Mainloop returns before its own prefetch, so decoding starts here.
  if (splash.images.empty())
    PrefetchPixmaps(LoadingPictureFiles(), TDecodePool::kWaitedBudgetBytes);
}

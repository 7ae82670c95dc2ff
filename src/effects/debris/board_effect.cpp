/*
 * Runs the life cycle shared by all board debris: a piece waits for its start time, then takes its
 * progress from the clock, moves through its kind's update and draws itself. Kinds replace the
 * motion and, where needed, the drawing, while timing and removal stay here.
 */
#include "effects/debris/board_effect.h"

#include <algorithm>

#include "app/system/app_clock.h"
#include "effects/debris/debris_pieces.h"
#include "framework/core/data_folder.h"
#include "platform/graphics/draw.h"

std::array<TImgPtr, 10> TGameBoardEffect::Img{};
std::array<float, 10> TGameBoardEffect::PomPer{};
TList<TGameBoardEffect> BoardEffectsList;

void TGameBoardEffect::DrawNormal() {
  SetColor(255, 255, 255);
  SetAlpha(alpha);
  SetScale(scale * FlipScaleX, scale);
  SetRotation(rot);
  SetBlend(Blend::Alpha);
  if (n >= 0 && n < static_cast<int>(Img.size())) DrawImg(Img[n], x, y);
}

void TGameBoardEffect::Draw() {
  // The piece may leave the list in this call and still runs to its end.
  const auto self = shared_from_this();
  if (MaxLifeTime == 0) {
    Destroy();
    return;
  }
  if (AppMilliSecs() < startTime) {
    DrawNormal();
    return;
  }
  // The life is counted from the first frame after the delay, not from startTime, so a late frame
  // does not cut the motion short.
  if (!started_) Start();
  CountPer();
  update();
  DrawNormal();
}

void TGameBoardEffect::CountPer() {
  if (per == 1) {
    Destroy();
    return;
  }
  const float elapsed = static_cast<float>(AppMilliSecs() - lifeTime);
  // The clamp ends at exactly 1, which the test above relies on; 750 ms into a life of 1500 gives
  // 0.5.
  per = std::clamp(elapsed / static_cast<float>(MaxLifeTime), 0.0f, 1.0f);
}

void TGameBoardEffect::Start() {
  lifeTime = AppMilliSecs();
  started_ = true;
}

void TGameBoardEffect::Destroy() {
  BoardEffectsList.Remove(shared_from_this());
}

int TGameBoardEffect::CheckPer(int index, float from, float to) {
  if (index < 0 || index >= static_cast<int>(PomPer.size())) return 0;
  if (per < from) {
    PomPer[index] = 0;
    return 0;
  }
  if (per > to) {
    PomPer[index] = 1;
    return 0;
  }
  // From 0.2 to 0.6, progress 0.3 stores 0.25. All pieces share the slots, so a caller must read
  // its value before another piece writes there.
  PomPer[index] = (per - from) / (to - from);
  return 1;
}

void TGameBoardEffect::Add(const std::shared_ptr<TGameBoardEffect>& effect) {
  BoardEffectsList.AddLast(effect);
}

void TGameBoardEffect::FadeFrom(float from) {
  // With from 0.7, progress 0.85 gives alpha 0.5.
  alpha = per < from ? 1 : 1 - (per - from) / (1 - from);
}

void DrawBoardEffects() {
  for (const auto& effect : BoardEffectsList) effect->Draw();
}

void LoadBoardEffectImages() {
  static const char* const kPieces[] = {"board-0.png", "board-1.png", "board-2.png", "chain-0.png",
                                        "chain-1.png", "chain-2.png", "chain-3.png"};
  for (int slot = 0; slot < 7; ++slot) {
    TGameBoardEffect::Img[slot] =
        LoadImg2(bDir + "gfx/effects/Board/" + kPieces[slot], kDefaultImageFlags, 1, 0);
  }
  static const char* const kTiles[] = {"gfx/effects/Board/Tile0.png",
                                       "gfx/effects/Board/Tile1.png"};
  for (int slot = 0; slot < 2; ++slot) {
    TCrashedTilePart::TileImg[slot] =
        LoadImage(bDir + kTiles[slot], kFilteredImage | kMipmappedImage);
    MidHandleImage(TCrashedTilePart::TileImg[slot]);
  }
  for (const auto& image : TGameBoardEffect::Img) {
    if (image) MidHandleImg(image);
  }
}

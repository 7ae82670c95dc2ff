/*
 * Runs a transition as two passes of Per from 0 to 1, the first over the old screen and the second
 * over the new one. CrossToScreen fills the shared Crosser and makes it the current screen; Update
 * advances Per and, at the end of a pass, calls Switch or Finish. Draw reads the same Per and
 * CrossState, so the switch has to change both together.
 */
#include "app/motion/crosser.h"

#include "app/scene/control.h"
#include "app/system/delta_time.h"
#include "app/system/graphics_mode.h"
#include "app/system/system_update.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"

namespace {
constexpr int kFlagsFilteredMipMapped = 6;
constexpr float kIrisScale = 6;
constexpr float kCentreX = 512;
constexpr float kCentreY = 384;
}  // namespace

void TCrosser::Setup() {
  Circle = LoadImage(bDir + "gfx/TransSpin.png", kFlagsFilteredMipMapped);
  Dark = LoadImage(bDir + "gfx/TransDark.png", -1);
  MidHandleImage(Circle);
  MidHandleImage(Dark);
}

void TCrosser::Reset() {
  Per = 0;
  CrossState = kClosing;
}

void TCrosser::Update() {
  // Tested before Per advances, so the fully black frame is drawn before the step runs. The clamp
  // below makes the exact comparison with 1 work.
  if (Per == 1) CheckCrossStep();
  Per += CrossSpeed * delta;
  if (Per > 1) Per = 1;
}

void TCrosser::CheckCrossStep() {
  if (CrossState == kClosing) {
    Switch();
  } else if (CrossState == kOpening) {
    Finish();
  }
}

void TCrosser::Switch() {
  // The crossing itself is the current screen by now, so the Leave in PrepareScreen does not reach
  // the old screen.
  if (OldScreen) OldScreen->Leave();
  if (AtEndFunc) {
    // Called through a copy: the callback may start a crossing of its own, which replaces
    // `AtEndFunc` while it runs.
    const auto callback = AtEndFunc;
    callback();
  }
  DrawLoadingText();
  CrossState += 1;
  Per = 0;
  // NoPrepare skips more than the Prepare hook: PrepareScreen also flushes the input and repacks
  // the pictures.
  if (!NoPrepare) Control::PrepareScreen(NewScreen);
  if (ClearCurrentTip) ClearCurrentTip();
  if (NewScreen) {
    const void* scope = SetImageDrawScope(NewScreen.get());
    NewScreen->Draw();
    SetImageDrawScope(scope);
  }
  PrepareDelta();
}

void TCrosser::Finish() {
  // Runs no hooks, since preparing belongs to Switch; SetCurrScreen would prepare the screen here
  // again.
  Control::SetCurrScreenInstantly(NewScreen);
}

void TCrosser::Draw() {
  float alpha = 0;
  // Each screen's pictures are marked as its own. The crossing's own are drawn outside every
  // screen's scope: whichever screen is entered shows them at once, so they come back with its
  // pictures.
  const void* scope = SetImageDrawScope(nullptr);
  if (CrossState == kClosing) {
    SetImageDrawScope(OldScreen.get());
    if (OldScreen) OldScreen->Draw();
    // The sine takes degrees and eases the fade: at Per = 0.5 the black is 0.71 opaque here and
    // 0.29 in the opening half.
    alpha = Sin(90 * Per);
  } else if (CrossState == kOpening) {
    SetImageDrawScope(NewScreen.get());
    if (NewScreen) NewScreen->Draw();
    alpha = 1 - Sin(90 * Per);
  }
  SetImageDrawScope(nullptr);
  if (isSpecialEffect) {
    DrawSpin();
  } else {
    DrawBlackRect(-500, 0, 2000, 768, alpha);
  }
  SetImageDrawScope(scope);
}

void TCrosser::DrawSpin() {
  // 1 is the open iris and 0 the closed one, so closing takes the scale from 6 to 0.
  const float s = CrossState == kClosing ? 1 - Per : Per;
  const float scale = kIrisScale * s;
  SetColor(255, 255, 255);
  SetBlend(kBlendAlpha);
  SetRotation(0);
  SetAlpha(1);
  SetScale(scale, scale);
  DrawImage(Dark, kCentreX, kCentreY, 0);
  // With halfW = 100 the iris spans 412 to 612 and the box 413 to 611. At scale 0 left is 513 and
  // right 511, so the side strips overlap and no gap stays between them.
  const float halfW = static_cast<float>(ImageWidth(Dark) / 2) * scale;
  const float halfH = static_cast<float>(ImageHeight(Dark) / 2) * scale;
  // The box that the iris covers, one pixel inside its edges; black fills the rest.
  const int left = Int(513 - halfW);
  const int top = Int(385 - halfH);
  const int right = Int(511 + halfW);
  const int bottom = Int(383 + halfH);
  SetScale(1, 1);
  SetColor(0, 0, 0);
  DrawRect(-172, -1, static_cast<float>(left + 172), 768);
  DrawRect(static_cast<float>(right), -1, static_cast<float>(1366 - right), 768);
  DrawRect(static_cast<float>(left), -1, static_cast<float>(right - left),
           static_cast<float>(top + 1));
  DrawRect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
           static_cast<float>(768 - bottom));
  SetScale(scale, scale);
  SetColor(255, 255, 255);
  SetRotation(Per * 360);
  DrawImage(Circle, kCentreX, kCentreY, 0);
}

void CrossToScreen(const std::shared_ptr<TScreen>& screen, std::function<void()> atEnd) {
  // Read before SetScreen below makes the crossing itself the current screen.
  Crosser->OldScreen = Control::CurrScreen;
  Crosser->NewScreen = screen;
  Crosser->AtEndFunc = std::move(atEnd);
  Crosser->Reset();
  Crosser->NoPrepare = false;
  SetScreen(Crosser);
  Print("Changing to: " + (screen ? screen->Name : String()));
}

void CrossToScreenNoPrepare(const std::shared_ptr<TScreen>& screen, std::function<void()> atEnd) {
  CrossToScreen(screen, std::move(atEnd));
  // Set after the call, because CrossToScreen clears the flag.
  Crosser->NoPrepare = true;
}

/*
 * Answers the board's environment calls by passing them to the engine's global functions and
 * variables. Many methods share a name with the global they call, so the leading `::` is needed:
 * without it the call would find the method itself and recurse. Drawing goes through one canvas
 * object that keeps no state of its own; what it loads is remembered in the TM3Img passed in. An
 * image with a positive cell count is a sheet, loaded on first need, and any other is drawn from
 * its single picture.
 */
#include "match3/support/m3_game_env.h"

#include "app/sound/sound_cues.h"
#include "app/system/app_clock.h"
#include "app/system/markers.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/images/img.h"
#include "framework/input/mouse.h"
#include "platform/core/clock.h"
#include "platform/core/console.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/font.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"
#include "platform/system/message_box.h"

namespace {

// The drawing layer: the engine's pictures are the game's images, and its sheets are read on
// their first draw.
class TM3GameCanvas : public TM3Canvas {
 public:
  void SetColor(int r, int g, int b) override { ::SetColor(r, g, b); }
  void GetColor(int& r, int& g, int& b) override { ::GetColor(r, g, b); }
  void SetAlpha(float alpha) override { ::SetAlpha(alpha); }
  float GetAlpha() override { return ::GetAlpha(); }
  // The enumerator's number is passed on unchanged, so the values of M3Blend must stay equal to
  // the modes that the global SetBlend takes.
  void SetBlend(M3Blend blend) override { ::SetBlend(static_cast<int>(blend)); }
  void SetRotation(float degrees) override { ::SetRotation(degrees); }
  void SetScale(float sx, float sy) override { ::SetScale(sx, sy); }
  void GetScale(float& sx, float& sy) override { ::GetScale(sx, sy); }
  void DrawImage(TM3Img& img, float x, float y, int frame) override {
    if (img.cells > 0) {
      // A sheet that could not be loaded draws nothing.
      if (const TImagePtr sheet = Sheet(img)) ::DrawImage(sheet, x, y, frame);
      return;
    }
    // The frame number is dropped here, since a single picture has no cells to choose from.
    DrawImg(img.picture, x, y);
  }
  float ImageHeight(TM3Img& img) override {
    if (img.cells > 0) {
      const TImagePtr sheet = Sheet(img);
      // A sheet that failed to load counts as 0 high, so layout code can still use the result.
      return sheet ? static_cast<float>(::ImageHeight(sheet)) : 0;
    }
    return ImgHeight(img.picture);
  }
  // Sheets load at most once, so calling this early merely moves the cost away from the first
  // draw. A single picture is reloaded on each call.
  void LoadImage(TM3Img& img) override {
    if (img.cells > 0) {
      Sheet(img);
    } else if (img.picture) {
      img.picture->Reload();
    }
  }
  void DrawRect(float x, float y, float w, float h) override { ::DrawRect(x, y, w, h); }
  void DrawLine(float x1, float y1, float x2, float y2) override { ::DrawLine(x1, y1, x2, y2); }
  void DrawText(const String& text, float x, float y) override { ::DrawText(text, x, y); }

 private:
  // Returns the cached sheet, loading it on the first call, or null when it cannot be loaded.
  static TImagePtr Sheet(TM3Img& img) {
    if (!img.sheet && !img.missing) {
      TImagePtr made = LoadAnimImage(ConvertPath(img.spec), img.cellW, img.cellH, 0, img.cells);
      if (!made) {
        // Remembering the failure stops each later draw from trying the file again.
        img.missing = true;
        return nullptr;
      }
      // The handle is set before the sheet is cached, so no draw uses a sheet without its anchor
      // point.
      if (img.centred) {
        MidHandleImage(made);
      } else {
        SetImageHandle(made, img.hx, img.hy);
      }
      img.sheet = made;
    }
    return img.sheet;
  }
};

}  // namespace

int TM3GameEnv::AppMilliSecs() {
  return ::AppMilliSecs();
}
int TM3GameEnv::SystemMilliSecs() {
  return ::MilliSecs();
}
float TM3GameEnv::Delta() {
  return delta;
}
int TM3GameEnv::Rand(int a, int b) {
  return ::Rand(a, b);
}
float TM3GameEnv::Rnd(float a, float b) {
  return ::Rnd(a, b);
}
float TM3GameEnv::MouseX() {
  // With no mouse the pointer reads as -1000 on both axes, left of and above the screen, rather
  // than at 0, 0, which is a real screen position.
  return mouse ? mouse->x : -1000;
}
float TM3GameEnv::MouseY() {
  return mouse ? mouse->y : -1000;
}
int TM3GameEnv::MouseLeftPressed() {
  return mouse ? mouse->leftPressed : 0;
}
int TM3GameEnv::MouseRightPressed() {
  return mouse ? mouse->rightPressed : 0;
}
bool TM3GameEnv::MouseLeftHolded() {
  return mouse && mouse->leftHolded != 0;
}
void TM3GameEnv::MouseClear() {
  if (mouse) mouse->clear();
}
bool TM3GameEnv::CheatsMode() {
  return ::CheatsMode != 0;
}

// Maps the board's own key names to the platform's codes; a new M3Key needs a case here, or it
// reads as not hit.
int TM3GameEnv::KeyHit(M3Key key) {
  switch (key) {
    case M3Key::E:
      return ::KeyHit(Key::E);
    case M3Key::N:
      return ::KeyHit(Key::N);
    case M3Key::One:
      return ::KeyHit(Key::Num1);
    case M3Key::Two:
      return ::KeyHit(Key::Num2);
    case M3Key::Three:
      return ::KeyHit(Key::Num3);
  }
  return 0;
}

void TM3GameEnv::Print(const String& line) {
  ::Print(line);
}
void TM3GameEnv::MessageBox(const String& text) {
  Notify(text);
}
int TM3GameEnv::GraphicsWidth() {
  return ::GraphicsWidth();
}
int TM3GameEnv::GraphicsHeight() {
  return ::GraphicsHeight();
}

// There is no default case, so a cue without a case of its own plays nothing.
void TM3GameEnv::PlayCue(M3Cue cue) {
  switch (cue) {
    case M3Cue::ChipFall:
      PlayChipFallSound();
      break;
    case M3Cue::ChipLand:
      PlayChipLandSound();
      break;
    case M3Cue::ChipDestroy:
      PlayChipDestroySound();
      break;
    case M3Cue::ChipBombDestroy:
      PlayChipBombDestroySound();
      break;
    case M3Cue::ChipCrossFireDestroy:
      PlayChipCrossFireDestroySound();
      break;
    case M3Cue::ChipBurnDestroy:
      PlayChipBurnDestroySound();
      break;
    case M3Cue::ChainBreak:
      PlayChainBreakSound();
      break;
    case M3Cue::ChestBreak:
      PlayChestBreakSound();
      break;
    case M3Cue::TileCrash:
      PlayTileCrashSound();
      break;
    case M3Cue::Swap:
      PlaySwapSound();
      break;
    case M3Cue::SwapMatch:
      PlaySwapMatchSound();
      break;
    case M3Cue::PairReverse:
      PlayPairReverseSound();
      break;
    case M3Cue::BoardPowerUp:
      PlayBoardPowerUpSound();
      break;
    case M3Cue::Bomb:
      PlayBombSound();
      break;
    case M3Cue::Cross:
      PlayCrossSound();
      break;
    case M3Cue::Lightning:
      PlayLightningSound();
      break;
  }
}

TM3Canvas& TM3GameEnv::Canvas() {
  // Built on the first call and shared by all TM3GameEnv objects, so the returned reference stays
  // valid between frames.
  static TM3GameCanvas canvas;
  return canvas;
}

/*
 * Builds what the level screen needs before play: the match-3 engine with its data files, the
 * panels with their texts and bars, the cursors, the power-ups and the effect pictures. OnSetup
 * runs the steps one after another, and they pass results on through the screen's own fields. Many
 * pictures go into static members of other classes, so one load serves all objects of such a
 * class.
 */
#include "app/system/language.h"
#include "app/text/text_styles.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "effects/debris/board_effect.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/particles/particle_images.h"
#include "effects/particles/particle_package.h"
#include "framework/core/data_folder.h"
#include "level/flying/fly_bomb.h"
#include "level/flying/fly_cash.h"
#include "level/powerups/power_up_obj.h"
#include "level/powerups/ui_star.h"
#include "level/screen/main_game.h"
#include "match3/board/chip.h"
#include "match3/game/game.h"
#include "match3/game/swap_hint.h"
#include "match3/support/m3_canvas.h"
#include "match3/support/m3_env.h"

namespace {

// A failed load comes back as null with no handle set, so callers can store the result without a
// check of their own.
TImagePtr LoadMidHandled(const String& path, int flags = kDefaultImageFlags) {
  auto image = LoadImage(path, flags);
  if (image) MidHandleImage(image);
  return image;
}

std::shared_ptr<TUIText> MakeText(const String& text, int x, int y, int w, int h, TAppObj* parent,
                                  const TTextStyle& style) {
  auto widget = CreateUIText(
      text, {.x = x, .y = y, .width = w, .height = h, .parent = parent, .style = style});
  widget->SetAlign(1);
  return widget;
}

}  // namespace

// SetupUI has to come before SetupPowerUps, which hangs its six objects on LeftPanel.
void TMainGame::OnSetup() {
  SetupM3Game();
  SetupUI();
  SetupBGUrls();
  SetupPowerUps();
  SetupEffects();
}

void TMainGame::SetupM3Game() {
  Game = std::make_unique<TM3Game>();
  TM3Game::Frame = M3LoadAnimImg(bDir + "gfx/Match3/BoardBorder.png", 72, 72, 24);
  Game->SetupArrays();
  M3MidHandleImg(*TM3Game::Frame);
  // One draw of the first piece makes the border's picture now, during loading, rather than
  // at the first level's first frame.
  M3Env().Canvas().DrawImage(*TM3Game::Frame, 0, 0, 0);
  const String dir = bDir + "data/Match3Engine/";
  Game->LoadM3Settings(dir + "settings.txt");
  Game->LoadM3Tiles(dir + "tiles.txt", false, true);
  Game->LoadM3Chips(dir + "chips.txt", false, true);
  Game->LoadM3Obstacles(dir + "obstacles.txt", false, true);
  // Both links are set only after the four data files are loaded, so code run by those loaders
  // can't count on either.
  Game->scr = this;
  Game->host = this;
  PistolImage = LoadImage(bDir + "gfx/gui/mainGame/Mode_Light.png");
  if (PistolImage) SetImageHandle(PistolImage, 120, 8);
  TSwapHint::arrow = M3LoadImg2(bDir + "gfx/gui/mainGame/HintArrow.png", -1, false, false);
  M3MidHandleImg(*TSwapHint::arrow);
}

void TMainGame::SetupUI() {
  const String local = bDir + "local/" + Lang;
  const String gui = bDir + "gfx/gui/mainGame/";
  UpperPanel = CreateUIImage(local + "/gfx/MainGame/TopPanel.png", -75, 0, this);
  UpperPanel->h = 200;
  LeftPanel = CreateUIImage(gui + "LeftPanel.png", -171, 90, this);
  // The two bonus panels share one spot. UpdateState_BEGIN moves in only the time panel, and only
  // in the timed mode.
  TimePanel = CreateUIImage(local + "/gfx/mainGame/BonusPanel.png", 1061, 194, this);
  LifePanel = CreateUIImage(local + "/gfx/mainGame/BonusPanel2.png", 1061, 194, this);
  LowerPanel = CreateUIImage(gui + "BottomPanel.png", -171, 727, this);
  // The bar is a child of its panel, so 90, 53 counts from the panel's corner and the bar travels
  // with it.
  TimeLine = CreateUIImage(gui + "timeline.png", 90, 53, TimePanel.get());
  TimeLine->SetSpecialDrawFunction(&TMainGame::Func_DrawTimeLine);
  LifeLine = CreateUIImage(gui + "Lifeline.png", 90, 53, LifePanel.get());
  LifeLine->SetSpecialDrawFunction(&TMainGame::Func_DrawLifeLine);
  MenuButton = CreateUILightButton(local + "/gfx/mainGame/InGameMenuButton.png", 24, 8,
                                   UpperPanel.get(), 0.5f);
  LevelText = MakeText("1 - 2", 1024, 26, 60, 20, UpperPanel.get(), TextMainGameSmall);
  // The digits are placeholders: OnUpdate overwrites the score and gold texts on each frame that
  // has a level.
  ScoreText = MakeText("12414521", 900, 26, 60, 20, UpperPanel.get(), TextMainGameSmall);
  GoldText = MakeText("8832", 544, 22, 54, 25, UpperPanel.get(), TextButtonNormal);
  // The slots in between get no picture here, so code that picks a cursor by index must expect
  // gaps at 2, 3 and 4.
  Cursor[0] = LoadImage(gui + "Mode_Hammer.png");
  Cursor[1] = LoadImage(gui + "Mode_Potion.png");
  Cursor[5] = LoadImage(gui + "Mode_Book.png");
  TM3Chip::ChipLight = M3LoadImg2(gui + "ChipLight.png", -1, false, false);
  M3MidHandleImg(*TM3Chip::ChipLight);
  // The loop below runs to Star.size(), so this list needs an entry for each star; a larger Star
  // array would read past its end.
  const int starX[3] = {500, 560, 620};
  for (std::size_t i = 0; i < Star.size(); ++i) {
    Star[i] = CreateUIStar(bDir + "gfx/effects/smallstar.png", starX[i], 8, UpperPanel.get());
  }
  // Cursor 0 gets its own handle and cursor 5 a centred one, while cursor 1 keeps the handle it
  // was loaded with.
  if (Cursor[0]) SetImageHandle(Cursor[0], 70, 80);
  if (Cursor[5]) MidHandleImage(Cursor[5]);
}

// Stores paths only; no background picture is loaded at this point.
void TMainGame::SetupBGUrls() {
  for (std::size_t k = 0; k < BackgroundUrls.size(); ++k) {
    BackgroundUrls[k] = BackgroundUrl(static_cast<int>(k));
  }
}

// Turns a zero-based index into the one-based file number: index 0 gives a path ending in
// "Background-1", with no file extension.
String TMainGame::BackgroundUrl(int index) {
  return bDir + "gfx/Backgrounds/Background-" + String::FromInt(index + 1);
}

void TMainGame::SetupPowerUps() {
  const String gui = bDir + "gfx/gui/mainGame/";
  // Chip pictures are numbered from 1, so slot 0 holds Chip1.png and slot 15 holds Chip16.png.
  for (int i = 0; i < 16; ++i) {
    TPowerUpObj::ResImage[static_cast<std::size_t>(i)] =
        LoadMidHandled(gui + "Chip" + String::FromInt(i + 1) + ".png");
  }
  TPowerUpObj::ResBackImage = LoadMidHandled(gui + "PowerUpRes.png");
  TPowerUpObj::LockImg = LoadMidHandled(gui + "Lock.png");
  // Unlike the chips, these names count from 0 and are passed without an extension. The objects
  // stand 106 apart down the left panel, so number 5 sits at y = 530.
  for (int i = 0; i < 6; ++i) {
    PowerUp[static_cast<std::size_t>(i)] =
        CreatePowerUpObj(i, gui + "PowerUp" + String::FromInt(i), 0, 106 * i, LeftPanel.get());
  }
}

void TMainGame::SetupEffects() {
  LoadParticleImages(bDir + "gfx/Effects/Particles/ParticlesList.txt");
  MainPackage = CreateParticlePackage(4000);
  SecondPackage = CreateParticlePackage(2000);
  // UpdateTimeLineParticles emits into this package, which keeps the time bar's sparks apart from
  // the other two.
  TimeLinePackage = CreateParticlePackage(150);
  effects_.reset();
  LoadBoardEffectImages();
  const String lightning = bDir + "gfx/effects/Lightning/";
  LoadLightningImages(lightning + "line0.png", lightning + "line1.png", lightning + "line2.png");
  TFlyBomb::BombImage = LoadMidHandled(bDir + "gfx/effects/shieldpower.png");
  TFlyingCash::img = LoadMidHandled(bDir + "gfx/effects/cash.png");
}

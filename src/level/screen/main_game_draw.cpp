/*
 * Draws the level screen in two passes, the board with its effects first and the buttons, flights,
 * captions, tutorial and cursor over them. Calling order is stacking order, so moving a call
 * changes what covers what. Bolts also age here: a list is drawn and thinned in the same walk.
 */
#include "app/widgets/ui_image.h"
#include "backgrounds/core/background.h"
#include "effects/debris/board_effect.h"
#include "effects/lightning/lightning_bolt.h"
#include "effects/particles/particle_package.h"
#include "level/captions/caption.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "match3/game/game.h"
#include "match3/game/swap_hint.h"
#include "match3/pieces/drop.h"
#include "match3/pieces/fantom.h"

namespace {

/// Draws every bolt of the list in order; a bolt that reports its end leaves the list.
void DrawBolts(TList<TLightningBolt>& bolts) {
  for (auto it = bolts.begin(); it != bolts.end(); ++it) {
    if ((*it)->draw() == 1) bolts.RemoveLink(it.Link());
  }
}

void DrawPackageAt(const std::shared_ptr<TUIImage>& line) {
  // One package serves both the time line and the life line, so its anchor is set anew before each
  // draw; the last line drawn leaves its position behind.
  if (!MainGame || !MainGame->TimeLinePackage || !line) return;
  MainGame->TimeLinePackage->Ax = line->x;
  MainGame->TimeLinePackage->Ay = line->y;
  DrawParticles(MainGame->TimeLinePackage.get());
}

}  // namespace

void TMainGame::OnDraw() {
  DrawM3Game();
  DrawChipFantoms();
  DrawLightnings();
  DrawFlyObjectsFirst();
  DrawBoardEffects();
  DrawParticles(MainPackage.get());
  UpdateAndDrawDrops(Drops);
}

void TMainGame::OnDrawEnd() {
  DrawPowerUps();
  // Flights come after the buttons, so a chip flying to a button passes over it.
  DrawFlyObjects();
  DrawLightnigsAtEnd();
  DrawParticles(SecondPackage.get());
  DrawCaptions(nullptr);
  if (LevelHooks.drawTutorial) LevelHooks.drawTutorial();
  DrawCursor();
}

void TMainGame::DrawM3Game() {
  if (Background) Background->Draw();
  if (Game && Game->level) Game->draw();
  if (CurrHint) CurrHint->Draw();
}

void TMainGame::DrawPowerUps() {
  // The buttons' outside parts stay hidden until the tile fly-in is over.
  if (State == kStateBegin) return;
  for (const auto& button : PowerUp) button->OnDrawOutside();
}

void TMainGame::DrawLightnings() {
  DrawBolts(Lightnings);
}

void TMainGame::DrawLightnigsAtEnd() {
  DrawBolts(LightningsAtEnd);
}

void TMainGame::Func_DrawTimeLine() {
  if (MainGame) DrawPackageAt(MainGame->TimeLine);
}

void TMainGame::Func_DrawLifeLine() {
  if (MainGame) DrawPackageAt(MainGame->LifeLine);
}

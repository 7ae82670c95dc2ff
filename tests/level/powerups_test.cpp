/*
 * Takes the six power-up buttons from their charge to their effect on the board. A test sets the
 * player's charges before Enter, because the buttons take their ready state from them when the
 * level is entered. UsePowerUp then either acts at once or puts the screen in a tool mode, which a
 * mouse press on a tile, on the button or with the right button ends through Update or UpdateMode.
 * Much of the effect arrives later by way of FlyObjectsList, so tests run further frames before
 * they look at the result.
 */
#include "app/widgets/ui_image.h"
#include "framework/input/mouse.h"
#include "level/flying/fly_cash.h"
#include "level/flying/fly_collect_chip.h"
#include "level/flying/fly_mode_reverser.h"
#include "level/flying/fly_tool6_effect.h"
#include "level/screen/main_game_settings.h"
#include "support/level_fixture.h"

namespace {

using PowerUps = LevelScreen;

// No two neighbours in a row or column are of the same kind, so no match stands ready before a
// tool is used. Every cell has an r tile, which reads 2 in td[0] and drops to 1 after one hit.
const std::vector<std::string> kBoard = {"1r 2r 3r 1r 2r", "2r 1r 2r 3r 1r", "1r 3r 1r 2r 3r",
                                         "3r 2r 3r 1r 2r", "2r 1r 2r 3r 1r"};

/// Points the mouse at the centre of a cell as the screen lays the board out.
void PointAt(const TM3Tile& tile) {
  mouse->x = tile.ActDrawX;
  mouse->y = tile.actDrawY;
}

TEST_F(PowerUps, EachButtonTakesTheLevelsKindsInOrderAndAShortListLeavesTheRestUnbound) {
  Enter(kBoard, 60, "3 1 2");
  EXPECT_EQ(MainGame->PowerUp[0]->Chip->id, 3);
  EXPECT_EQ(MainGame->PowerUp[1]->Chip->id, 1);
  EXPECT_EQ(MainGame->PowerUp[2]->Chip->id, 2);
  EXPECT_EQ(MainGame->PowerUp[3]->Chip, nullptr);
  EXPECT_EQ(MainGame->PowerUp[3]->ResIcon->obj, nullptr);
  EXPECT_EQ(MainGame->isChipToBeCollected(*GetChipData(*MainGame->Game, 4)), nullptr);
  // The picture's index is the kind less one: kind 3 uses picture 2.
  EXPECT_EQ(MainGame->PowerUp[0]->ResIcon->obj, TPowerUpObj::ResImage[2]);
}

TEST_F(PowerUps, AFullChargeStartsReadyUnlessLockedAndAChargeAboveTheCapCountsAsFull) {
  player.CurrPowerUp = {3, 2, 5, 3, 0, 3};
  player.unlocked[3] = false;
  // With a cap of 0 the button is ready even though it is locked, unlike button 3, whose cap is
  // reached but whose lock still holds it back.
  TPowerUpObj::PowerMaxCollect[5] = 0;
  player.unlocked[5] = false;
  Enter(kBoard);
  const auto ready = [](int i) {
    return MainGame->PowerUp[static_cast<std::size_t>(i)]->isActivated;
  };
  EXPECT_TRUE(ready(0));
  EXPECT_FALSE(ready(1));
  EXPECT_TRUE(ready(2));   // charge 5 over a cap of 3
  EXPECT_FALSE(ready(3));  // locked again: the charge stays, the button waits
  EXPECT_EQ(player.CurrPowerUp[3], 3);
  EXPECT_TRUE(ready(5));  // a cap of 0 is full everywhere
  // CurrP is the filled share and stops at 1 for a charge of 5 over 3; for a cap of 0 it stays 0
  // although the button is ready.
  EXPECT_EQ(MainGame->PowerUp[2]->CurrP, 1);
  EXPECT_EQ(MainGame->PowerUp[5]->CurrP, 0);
}

TEST_F(PowerUps, ChipsChargeTheirButtonUntilFullAndLaterArrivalsChangeNothing) {
  player.CurrPowerUp[1] = 2;
  Enter(kBoard);
  ASSERT_TRUE(Play());
  auto& button = *MainGame->PowerUp[1];
  EXPECT_EQ(MainGame->isChipToBeCollected(*button.Chip), &button);
  // The charge starts at 2 of 3, so the first chip to land fills the button and the other two must
  // not push it to 4 or 5.
  for (int i = 0; i < 3; ++i) CreateFlyCollectChip(*button.Chip, button, 200, 200);
  DestroyFlyObjects();
  EXPECT_EQ(player.CurrPowerUp[1], 3);
  EXPECT_TRUE(button.isActivated);
  EXPECT_EQ(button.ActivePer, 0);  // the activation light runs
  EXPECT_EQ(MainGame->isChipToBeCollected(*button.Chip), nullptr);
  // A button that is locked takes no chips either, even with room left in its charge.
  player.unlocked[2] = false;
  EXPECT_EQ(MainGame->isChipToBeCollected(*MainGame->PowerUp[2]->Chip), nullptr);
}

TEST_F(PowerUps, TheHammerSwingsAndHitsItsTileOnceEvenWhenASlowFrameSkipsTheHit) {
  player.CurrPowerUp[0] = 3;
  Enter(kBoard);
  ASSERT_TRUE(Play());
  Frames(5);
  MainGame->UsePowerUp(0);
  EXPECT_EQ(MainGame->Mode, 1);
  const auto tile = Tile(2, 2);
  PointAt(*tile);
  Frame();
  mouse->leftPressed = 1;
  PointAt(*tile);
  MainGame->Update();
  EXPECT_EQ(MainGame->Mode, 7);
  EXPECT_EQ(MainGame->HammerSlamTile, tile);
  const auto chip = tile->GetMyChip();
  // One frame of 60 deltas: the drawn frames between 0.8 and 1 never come.
  delta = 60;
  PointAt(*tile);
  MainGame->UpdateMode();
  // The long frame is for the swing alone; the sixty frames below need the normal step again.
  delta = 1;
  EXPECT_TRUE(MainGame->ByloHammerSlam);
  EXPECT_EQ(MainGame->Mode, 0);
  EXPECT_EQ(player.CurrPowerUp[0], 0);
  EXPECT_FALSE(MainGame->PowerUp[0]->isActivated);
  Frames(60);
  EXPECT_NE(tile->GetMyChip(), chip);
  // The tile began at 2, so 1 means a single hit; a second one would have worn it further.
  EXPECT_EQ(tile->td[0]->id, 1);
}

TEST_F(PowerUps, CancellingAToolOnItsOwnButtonMakesItReadyAndTheSamePressPicksNothing) {
  player.CurrPowerUp[1] = 3;
  Enter(kBoard);
  ASSERT_TRUE(Play());
  Frames(5);
  auto& button = *MainGame->PowerUp[1];
  MainGame->UsePowerUp(1);
  ASSERT_EQ(MainGame->Mode, 2);
  mouse->x = button.x + 10;
  mouse->y = button.y + 10;
  mouse->leftPressed = 1;
  // The button is set as held as well as pressed. Cancelling has to clear the hold, or the same
  // press could go on to pick a chip.
  mouse->leftHolded = 1;
  MainGame->UpdateMode();
  EXPECT_EQ(MainGame->Mode, 0);
  EXPECT_TRUE(button.isActivated);
  EXPECT_EQ(mouse->leftHolded, 0);
  EXPECT_EQ(player.CurrPowerUp[1], 3);
}

TEST_F(PowerUps, ARightPressSendsTheCursorBackFromTheMouseAndTheButtonIsReadyWhenItArrives) {
  player.CurrPowerUp[5] = 3;
  Enter(kBoard);
  ASSERT_TRUE(Play());
  MainGame->UsePowerUp(5);
  mouse->x = 600;
  mouse->y = 300;
  mouse->rightPressed = 1;
  MainGame->UpdateMode();
  EXPECT_EQ(MainGame->Mode, 0);
  ASSERT_EQ(FlyObjectsList.Count(), 1);
  const auto back = std::dynamic_pointer_cast<TFlyModeReverser>(*FlyObjectsList.begin());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x1, 600);
  // The mode ends at once, but the button waits for its flight to land, so for a while there is
  // neither an active tool nor a ready button. The charge is never spent.
  EXPECT_FALSE(MainGame->PowerUp[5]->isActivated);
  Frames(100);
  EXPECT_TRUE(MainGame->PowerUp[5]->isActivated);
  EXPECT_EQ(player.CurrPowerUp[5], 3);
}

TEST_F(PowerUps, ThePotionClearsTheCrossAndTheBookTheSquareLessTwoCorners) {
  player.CurrPowerUp[1] = 3;
  player.CurrPowerUp[5] = 3;
  Enter(kBoard);
  ASSERT_TRUE(Play());
  Frames(5);
  MainGame->UsePowerUp(1);
  // In the corner only three cells of the cross lie on the board: the cell itself, the one beside
  // it and the one below. The diagonal cell (1, 1) keeps its 2.
  const auto centre = Tile(0, 0);
  PointAt(*centre);
  Frame();
  PointAt(*centre);
  mouse->leftPressed = 1;
  MainGame->Update();
  EXPECT_EQ(MainGame->Mode, 0);
  EXPECT_EQ(player.CurrPowerUp[1], 0);
  // The corner tile and its two neighbours wore down from red.
  EXPECT_EQ(Tile(0, 0)->td[0]->id, 1);
  EXPECT_EQ(Tile(0, 1)->td[0]->id, 1);
  EXPECT_EQ(Tile(1, 0)->td[0]->id, 1);
  EXPECT_EQ(Tile(1, 1)->td[0]->id, 2);
  // Gives the first tool's flights and refills time to run out before the second tool is taken.
  for (int i = 0; i < 200; ++i) Frame();
  MainGame->UsePowerUp(5);
  const auto middle = Tile(3, 3);
  PointAt(*middle);
  Frame();
  PointAt(*middle);
  mouse->leftPressed = 1;
  MainGame->Update();
  EXPECT_EQ(player.CurrPowerUp[5], 0);
  EXPECT_EQ(MainGame->Mode, 0);
}

TEST_F(PowerUps, TheBooksOtherFormTakesEveryFreeChipOfTheHoveredKindUnderItsToolFlight) {
  // The switch is static and would carry over into later tests; the destructor sets it back to 1
  // even when an ASSERT leaves the test early.
  struct TBookForm {
    TBookForm() { MainGameSettings::LastPowerUpIsBomb = 0; }
    ~TBookForm() { MainGameSettings::LastPowerUpIsBomb = 1; }
  } kindForm;
  player.CurrPowerUp[5] = 3;
  Enter({"1r 2r 1r 3r 4r", "2r 1#r 3r 2r 1r", "3r 3r 2r 3r 4r"});
  ASSERT_TRUE(Play());
  Frames(5);
  MainGame->UsePowerUp(5);
  PointAt(*Tile(0, 0));
  Frame();
  PointAt(*Tile(0, 0));
  mouse->leftPressed = 1;
  MainGame->Update();
  EXPECT_EQ(player.CurrPowerUp[5], 0);
  EXPECT_EQ(MainGame->Mode, 0);
  // The free chips of kind 1 go, wherever they lie, and their tiles wear down from red; the
  // chained one stays, and so do the other kinds around the tile.
  for (const auto& cell : {Tile(0, 0), Tile(0, 2), Tile(1, 4)}) EXPECT_EQ(cell->td[0]->id, 1);
  for (const auto& cell : {Tile(1, 1), Tile(0, 1), Tile(1, 0)}) EXPECT_EQ(cell->td[0]->id, 2);
  EXPECT_EQ(Tile(1, 1)->GetMyChip()->cd->id, 1);
  // The list can hold other flights too, so only those of the tool's own type are counted: one for
  // the whole use, not one for each cell cleared.
  int toolFlights = 0;
  for (const auto& flight : FlyObjectsList)
    toolFlights += dynamic_cast<TFlyTool6Effect*>(flight.get()) ? 1 : 0;
  EXPECT_EQ(toolFlights, 1);
}

TEST_F(PowerUps, TheShieldSendsFiveBombsAndTheCrystalReshufflesUntilEveryFlightHasLanded) {
  player.CurrPowerUp[3] = 3;
  player.CurrPowerUp[4] = 3;
  Enter(kBoard);
  ASSERT_TRUE(Play());
  MainGame->UsePowerUp(3);
  EXPECT_EQ(player.CurrPowerUp[3], 0);
  EXPECT_EQ(FlyObjectsList.Count(), 5);
  EXPECT_EQ(MainGame->Mode, 0);
  // The bombs have to land first, since the crystal's mode below lasts until the flight list has
  // emptied.
  for (int i = 0; i < 400 && !FlyObjectsList.IsEmpty(); ++i) Frame();
  MainGame->UsePowerUp(4);
  EXPECT_EQ(MainGame->Mode, 5);
  EXPECT_GT(FlyObjectsList.Count(), 0);
  Frames(30);
  EXPECT_EQ(MainGame->Mode, 5);
  for (int i = 0; i < 600 && MainGame->Mode == 5; ++i) Frame();
  EXPECT_EQ(MainGame->Mode, 0);
  // A chip that still pointed at its reshuffle flight after the landing would refer to a flight
  // that has left the list.
  for (const auto& cell : Level().tile) {
    if (cell->GetMyChip()) {
      EXPECT_EQ(cell->GetMyChip()->myFlyOut, nullptr);
    }
  }
}

TEST_F(PowerUps, LeavingInTheMiddleOfASwapAFlightOrAReshuffleLeavesNothingBehind) {
  player.CurrPowerUp[4] = 3;
  Enter(kBoard);
  // Left during the fly-in.
  Frames(10);
  MainGame->OnLeave();
  Enter(kBoard);
  ASSERT_TRUE(Play());
  MainGame->Game->SwapTiles(Tile(0, 0), Tile(0, 1));
  // The reshuffle starts while the swap is still under way, and the coin adds a third kind of
  // movement for OnLeave to clear up.
  MainGame->UsePowerUp(4);
  CreateFlyingCash(100, 100);
  Frames(20);
  MainGame->OnLeave();
  for (const auto& cell : Level().tile) EXPECT_EQ(cell->myM3FlyingTile, nullptr);
  // Restarted in the middle of a win's exit flights.
  Enter(kBoard);
  ASSERT_TRUE(Play());
  // After 150 frames the won level is sending its tiles away, so leaving now cuts those flights
  // short.
  MainGame->CheatWin();
  Frames(150);
  MainGame->OnLeave();
  Enter(kBoard);
  ASSERT_TRUE(Play());
  EXPECT_EQ(MainGame->Mode, 0);
}

}  // namespace

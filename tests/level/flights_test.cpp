/*
 * Follows flying objects from their creation to their landing and checks what the landing changes:
 * a cell, a chip, a button's charge or the level's coins. The flights share FlyObjectsList and
 * move on when the two draw functions run, so a test calls DrawPass once for each frame it wants.
 * DestroyFlyObjects lands what is still in the air, while ClearFlyObjects also drops flights
 * marked DontDestroy. Tests that need a board call Enter first, and Play where the level has to be
 * running.
 */
#include "effects/particles/particle_package.h"
#include "level/flying/fly_attack_chip.h"
#include "level/flying/fly_bomb.h"
#include "level/flying/fly_cash.h"
#include "level/flying/fly_collect_chip.h"
#include "level/flying/fly_mode_reverser.h"
#include "level/flying/fly_odpad_chip.h"
#include "level/flying/fly_out_and_in_chip.h"
#include "level/flying/fly_tile.h"
#include "level/flying/m3_flying_chip.h"
#include "support/level_fixture.h"

namespace {

using Flights = LevelScreen;

/// A flight that records the frames of its life.
class TProbe : public TFlyObject {
 public:
  // Borrowed from the test and used without a check, so it must be set before the probe's first
  // draw.
  std::vector<std::string>* log = nullptr;
  void OnDraw() override { log->push_back("draw " + std::to_string(Per)); }
  void OnDestroy() override { log->push_back("arrive"); }
};

// Stands for one frame of flights; the two calls keep this order, and a flight that has reached
// its end needs a second pass to arrive.
void DrawPass() {
  DrawFlyObjectsFirst();
  DrawFlyObjects();
}

TEST_F(Flights, AFlightIsDrawnAtItsEndThenArrivesInTheNextFrameAndIsDrawnOnceMore) {
  std::vector<std::string> log;
  auto probe = std::make_shared<TProbe>();
  probe->log = &log;
  probe->FlyTime = 0;  // ends on its first update
  probe->SetTrack(0, 0, 100, 0, 50, 0, kNoSecondControl, 0);
  AddFlyObject(probe);
  DrawPass();
  EXPECT_EQ(probe->x, 100);
  DrawPass();
  DrawPass();
  // The first pass gives the first entry and the second pass the other two; the third adds nothing
  // and leaves the list empty.
  EXPECT_EQ(log, (std::vector<std::string>{"draw 1.000000", "arrive", "draw 1.000000"}));
  EXPECT_TRUE(FlyObjectsList.IsEmpty());
}

TEST_F(Flights, OnlyTheExactMarkerGivesAOneControlPath) {
  TFlyObject one, two;
  one.SetTrack(0, 0, 10, 10, 5, 5, kNoSecondControl, 0);
  // A second control of -99999990 is far off any screen and still counts as a real point, because
  // only kNoSecondControl itself means that there is none.
  two.SetTrack(0, 0, 10, 10, 5, 5, -99999990, 0);
  EXPECT_FALSE(one.isDouble);
  EXPECT_TRUE(two.isDouble);
  EXPECT_EQ(one.x, 0);
}

TEST_F(Flights, AWaitingFlightStandsAtItsStartAndKeptFlightsAreCountedOnceArrived) {
  const auto tile = std::make_shared<TM3Tile>();
  auto kept = CreateM3FlyingTile(tile, {.x1 = 10,
                                        .y1 = 20,
                                        .x2 = 30,
                                        .y2 = 40,
                                        .mx1 = 10,
                                        .my1 = 20,
                                        .mx2 = 30,
                                        .my2 = 40,
                                        .delay = 500,
                                        .flyTime = 100});
  kept->DontDestroy = true;
  EXPECT_EQ(tile->myM3FlyingTile, kept.get());
  DrawPass();
  EXPECT_EQ(kept->Per, 0);
  EXPECT_EQ(kept->x, 10);
  // 600 outlasts the delay of 500, so the passes that follow carry the flight from x 10 to its end
  // at 30, where it stays listed.
  clock->now += 600;
  for (int i = 0; i < 20; ++i) DrawPass();
  DrawFlyObjectsFirst();
  EXPECT_EQ(FinishedKeptFlyCount, 1);
  EXPECT_EQ(FlyObjectsList.Count(), 1);
  EXPECT_EQ(kept->x, 30);
  // A kept flight never arrives, not even when the list is destroyed.
  DestroyFlyObjects();
  EXPECT_EQ(FlyObjectsList.Count(), 1);
  EXPECT_EQ(tile->myM3FlyingTile, kept.get());
  // The test's own pointer still keeps the flight alive here, so it is the clearing that resets
  // the cell's pointer, not the flight's destructor.
  ClearFlyObjects();
  EXPECT_EQ(tile->myM3FlyingTile, nullptr);
}

TEST_F(Flights, AnEntryFlightLandingAfterAnExitFlightTookTheCellLeavesTheCellToTheExit) {
  const auto tile = std::make_shared<TM3Tile>();
  CreateM3FlyingTile(tile, {.flyTime = 0});
  // The second flight overwrites the cell's pointer while the first is still listed. When the
  // first lands it must leave the pointer alone, since it no longer refers to that flight.
  auto exit = CreateM3FlyingTile(tile, {.delay = 5000, .flyTime = 100});
  exit->DontDestroy = true;
  for (int i = 0; i < 3; ++i) DrawPass();
  EXPECT_EQ(FlyObjectsList.Count(), 1);
  EXPECT_EQ(tile->myM3FlyingTile, exit.get());
}

TEST_F(Flights, ACoinAddsItsCoinOnlyWhenItEndsAndDestroyingTheListLandsIt) {
  Enter({"1 2 3", "2 3 1", "3 1 2"});
  const int before = Level().Cash;
  auto coin = CreateFlyingCash(100, 300);
  DrawPass();
  // CurrA rises over the first fifth of the path: at Per 0.1 it is 0.5, and at 0.2 it reaches 1.
  EXPECT_EQ(coin->CurrA, coin->Per / 0.2f);
  EXPECT_EQ(Level().Cash, before);
  DestroyFlyObjects();
  EXPECT_EQ(Level().Cash, before + 1);
}

TEST_F(Flights, AChipFlightChargesItsButtonAndABombExplodesItsTileAppendingCoinsToTheWalk) {
  Enter({"1r 2r 3r", "2r 3r 1r", "3r 1r 2r"});
  ASSERT_TRUE(Play());
  auto& button = *MainGame->PowerUp[2];
  CreateFlyCollectChip(*button.Chip, button, 100, 100);
  CreateFlyBomb(Tile(1, 1), 0, 0, 0, 0);
  DrawPass();
  DrawPass();
  // The bomb's explosion wore tiles down during the walk, and their coins set off at once.
  bool coinMoved = false;
  for (const auto& flight : FlyObjectsList) {
    if (dynamic_cast<TFlyingCash*>(flight.get()) && flight->Per > 0) coinMoved = true;
  }
  // The chip is still in the air after two passes, so the charge is unchanged; landing it below
  // takes the charge from 0 to 1.
  EXPECT_EQ(player.CurrPowerUp[2], 0);
  DestroyFlyObjects();
  EXPECT_EQ(player.CurrPowerUp[2], 1);
  EXPECT_TRUE(coinMoved);
}

TEST_F(Flights, AReshuffledChipTurnsOnceAroundTheCentreAndEndsWhereItStartedAsItsNewKind) {
  Enter({"1 2 3", "2 3 1", "3 1 2"});
  ASSERT_TRUE(Play());
  const auto chip = Tile(0, 0)->GetMyChip();
  // Kind 5 is not among the kinds on this board, so finding it on the chip at the end proves that
  // the flight changed it.
  auto* next = GetChipData(*MainGame->Game, 5);
  auto flight = CreateFlyOutAndFlyInChip(chip, next, 300, 200, 0, 500);
  EXPECT_EQ(chip->myFlyOut, flight.get());
  // Forty passes are a limit, not a duration; the loop stops as soon as the flight has left the
  // list.
  for (int i = 0; i < 40 && !FlyObjectsList.IsEmpty(); ++i) DrawPass();
  EXPECT_TRUE(FlyObjectsList.IsEmpty());
  EXPECT_NEAR(flight->x, 300, 0.01);
  EXPECT_NEAR(flight->y, 200, 0.01);
  EXPECT_EQ(chip->cd, next);
  EXPECT_EQ(chip->myFlyOut, nullptr);
}

TEST_F(Flights, ACancelledToolFliesBackAndMakesItsButtonReady) {
  Enter({"1 2 3", "2 3 1", "3 1 2"});
  ASSERT_TRUE(Play());
  // With the button switched off first, its ready state at the end can only come from the flight's
  // arrival.
  MainGame->PowerUp[4]->Deactivate();
  CreateFlyModeReverser(MainGame->Cursor[1], 500, 500, 10, 10, 4, 0);
  DrawPass();
  DrawPass();
  EXPECT_TRUE(MainGame->PowerUp[4]->isActivated);
}

TEST_F(Flights, AFallingChipEndsBelowTheScreenAndAFlyingBoardChipGivesItsChipBack) {
  Enter({"1 2 3", "2 3 1", "3 1 2"});
  ASSERT_TRUE(Play());
  auto fall = CreateFlyOdpadChip(*GetChipData(*MainGame->Game, 1), 100, 700, 0, 0);
  const auto chip = Tile(1, 1)->GetMyChip();
  auto carried = CreateM3FlyingChip(chip, 0, 0, 10, 10, 0, 1, 1, 0, 0, 1, 1);
  EXPECT_EQ(chip->myM3FlyingChip, carried.get());
  for (int i = 0; i < 60; ++i) DrawPass();
  EXPECT_TRUE(FlyObjectsList.IsEmpty());
  EXPECT_GT(fall->y, TFlyOdpadChip::kBottom);
  EXPECT_EQ(chip->myM3FlyingChip, nullptr);
}

TEST_F(Flights, AnAttackChipBurstsIntoACyanRingOfFourteenShortRaysOverTheScreen) {
  Enter({"1 2 3", "2 3 1", "3 1 2"});
  ASSERT_TRUE(Play());
  // Both packages are emptied so that particles left from the level's start are not counted as
  // part of the ring.
  MainGame->MainPackage->Clear();
  MainGame->SecondPackage->Clear();
  CreateFlyAttackChip(*GetChipData(*MainGame->Game, 1), 0, 0, 300, 200, 0);
  DrawPass();
  DrawPass();
  ASSERT_TRUE(FlyObjectsList.IsEmpty());
  const auto inUse = [](const TParticlePackage& package) {
    std::vector<TParticle*> found;
    // A package also holds particles that are not in use, so the flag decides which ones belong to
    // the burst.
    for (const auto& particle : package.lightBlend_particles) {
      if (particle->isOnUse) found.push_back(particle.get());
    }
    return found;
  };
  EXPECT_TRUE(inUse(*MainGame->MainPackage).empty()) << "the ring goes over the board";
  const auto rays = inUse(*MainGame->SecondPackage);
  // 360 / 25 is 14.4, so fourteen whole steps fit: the rays stand at 0, 25 and so on up to 325,
  // with a wider gap of 35 degrees before the first.
  ASSERT_EQ(rays.size(), 14u) << "one ray every 25 degrees";
  for (std::size_t i = 0; i < rays.size(); ++i) {
    const TParticle& ray = *rays[i];
    EXPECT_EQ(ray.posRotX1, 25.0f * static_cast<float>(i));
    EXPECT_EQ(ray.ox, 300);
    EXPECT_EQ(ray.oy, 200);
    EXPECT_EQ(ray.w2, 1);
    EXPECT_EQ((std::array{ray.r1, ray.g1, ray.b1}), (std::array{0.0f, 255.0f, 255.0f}));
    EXPECT_EQ(ray.sy2, 6);
    EXPECT_EQ(ray.lifeTime, 500);
    EXPECT_GE(ray.startTime, Now());
    // The division is between integers, so a ray starts at most 166 after the current time.
    EXPECT_LE(ray.startTime, Now() + 500 / 3);
  }
}

}  // namespace

/*
 * Creates one bolt through TM3GameEffects and checks that it lands in the list passed by pointer.
 */
#include <gtest/gtest.h>

#include "effects/lightning/lightning_bolt.h"
#include "match3/host/m3_game_effects.h"

TEST(GameEffects, ABoltOfTheBoardJoinsTheScreensListOfBolts) {
  TList<TLightningBolt> bolts;
  TM3GameEffects effects(nullptr, &bolts);
  effects.CreateLightningBolt(10, 10, 200, 10, 0.3f, 0, 220, 240, 750);
  EXPECT_EQ(bolts.Count(), 1);
}

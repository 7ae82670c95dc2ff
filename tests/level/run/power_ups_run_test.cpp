#include <memory>
#include <vector>

#include "frontend/profile/profile.h"
#include "level/flying/fly_object.h"
#include "level/powerups/power_up_obj.h"
#include "level/run/game_level.h"
#include "level/screen/main_game.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/level/level.h"

namespace {

const TUIObject* Button(int i) {
  return MainGame->PowerUp[static_cast<std::size_t>(i)].get();
}

bool Ready(int i) {
  return MainGame->PowerUp[static_cast<std::size_t>(i)]->isActivated;
}

int Charge(int i) {
  return CurrProfile->CurrPowerUp[static_cast<std::size_t>(i)];
}

TScriptedPlayer::TPoint Middle() {
  const auto cell = MiddleChipCell();
  return {cell->ActDrawX, cell->actDrawY};
}

std::vector<const TM3ChipData*> Kinds() {
  std::vector<const TM3ChipData*> kinds;
  for (const auto& cell : MainGame->Level->tile)
    kinds.push_back(cell->chip ? cell->chip->cd : nullptr);
  return kinds;
}

// With every button unlocked and one chip short of full, swapped lines charge all six
// buttons. The four aimed tools are picked and cancelled (the hammer on its own button, whose
// release must not pick it again; the others by the right button, which sends the cursor back
// to a button that is ready once it lands), then picked again and used on the board; the
// shield's bombs and the crystal's reshuffle act at their click. Each use spends its charge.
TEST_F(GameLevel, EveryPowerUpIsChargedByItsChipsCancelledAndUsedOnTheBoard) {
  TScriptedPlayer player;
  EnterFirstLevel(player, Pace::Relaxed, [] {
    UnlockEveryPowerUp();
    CurrProfile->CurrPowerUp = Charges(1);
  });
  player.Then("not ready yet", [] {
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Ready(i)) << "button " << i;
  });
  SwapUntil(
      player,
      [] {
        for (int i = 0; i < 6; ++i) {
          if (!Ready(i)) return false;
        }
        return true;
      },
      40,
      // A player after charges clears the kinds whose buttons are not full yet.
      [](const TM3Tile& cell) {
        for (const auto& button : MainGame->PowerUp) {
          if (cell.chip && cell.chip->cd == button->Chip && !button->isActivated) return 10;
        }
        return 1;
      });
  player.Then("charged", [] {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Charge(i), TPowerUpObj::PowerMaxCollect[i]) << i;
  });
  // An aimed tool is picked, cancelled, picked again and used on the chip nearest the middle,
  // which is then gone for good: nothing holds it once the board has settled.
  const auto aimed = [&player](int i) {
    const std::string name = "tool " + std::to_string(i);
    auto target = std::make_shared<std::weak_ptr<TM3Chip>>();
    AwaitRest(player);
    player.Press(
        name + " picked", [i] { return Button(i); }, [i] { return MainGame->Mode == i + 1; });
    if (i == 0) {
      // The picked button no longer takes clicks as a widget; the tool watches it.
      player.ClickAt(name + " cancelled on its button", [i] { return CentreOf(*Button(i)); })
          .Await(
              name + " dropped", [] { return MainGame->Mode == 0; }, 30)
          .Idle(30)
          .Then(name + " ready and not picked again", [i] {
            EXPECT_EQ(MainGame->Mode, 0);
            EXPECT_TRUE(Ready(i));
          });
    } else {
      player.ClickAt(name + " cancelled by the right button", Middle, kMouseRight)
          .Await(
              name + " back on its button", [i] { return MainGame->Mode == 0 && Ready(i); }, 300);
    }
    player
        .Then(name + " kept its charge",
              [i, target] {
                EXPECT_EQ(Charge(i), TPowerUpObj::PowerMaxCollect[i]);
                *target = MiddleChipCell()->chip;
              })
        .Press(
            name + " picked again", [i] { return Button(i); },
            [i] { return MainGame->Mode == i + 1; })
        .ClickAt(name + " used", Middle)
        .Await(
            name + " spent", [i] { return Charge(i) == 0 && MainGame->Mode == 0; }, 300)
        .Await(
            name + "'s chip gone",
            [target] { return target->expired() && (BoardAtRest() || MainGame->State == 2); }, 600)
        .Then(name + " not ready", [i] { EXPECT_FALSE(Ready(i)); });
  };
  aimed(0);
  aimed(1);
  aimed(2);
  AwaitRest(player);
  auto score = std::make_shared<int>(0);
  player.Then("before the bombs", [score] { *score = MainGame->Level->Score; })
      .Press(
          "the shield", [] { return Button(3); }, [] { return Charge(3) == 0; })
      .Await(
          "its bombs flying", [] { return !FlyObjectsList.IsEmpty(); }, 60);
  AwaitRest(player);
  auto kinds = std::make_shared<std::vector<const TM3ChipData*>>();
  player
      .Then("the bombs scored",
            [score, kinds] {
              EXPECT_GT(MainGame->Level->Score, *score);
              *kinds = Kinds();
            })
      .Press(
          "the crystal", [] { return Button(4); }, [] { return MainGame->Mode == 5; });
  AwaitRest(player);
  player.Then("the board reshuffled", [kinds] {
    EXPECT_EQ(Charge(4), 0);
    EXPECT_NE(Kinds(), *kinds);
  });
  // The book clears most of this small board and may win it.
  aimed(5);
  Run(player);
}

}  // namespace

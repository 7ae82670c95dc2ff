/*
 * Carries a power-up from its button to its effect. Using a button either acts at once or sets an
 * aiming mode; `UpdateMode` then lets the player cancel, marks the chips under the hovered tile
 * and strikes on a left press, which returns to play and empties the charge in the profile. The
 * hammer has a further slam mode, whose progress is shared by the update and the cursor drawing.
 * Collected chips fill the charges again, and the cheat keys reach the same buttons.
 */
#include "app/sound/sound_cues.h"
#include "app/system/markers.h"
#include "app/system/system_update.h"
#include "app/widgets/ui_light_button.h"
#include "effects/debris/board_effect.h"
#include "effects/particles/particle_package.h"
#include "effects/recipes/explosion_recipes.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "frontend/profile/profile.h"
#include "level/flying/fly_bomb.h"
#include "level/flying/fly_mode_reverser.h"
#include "level/flying/fly_object.h"
#include "level/flying/fly_tool6_effect.h"
#include "level/powerups/power_up_obj.h"
#include "level/screen/level_hooks.h"
#include "level/screen/main_game.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "platform/core/math.h"
#include "platform/graphics/draw.h"
#include "platform/input/input.h"

namespace {

// Empties only the profile's charge; the look of the button is switched off separately. Without a
// profile nothing is spent.
void SpendCharge(int i) {
  if (TProfile* player = CurrProfile.get()) player->CurrPowerUp[static_cast<std::size_t>(i)] = 0;
}

}  // namespace

void TMainGame::UsePowerUp(int i) {
  PowerUp[static_cast<std::size_t>(i)]->Deactivate();
  switch (i) {
    // The hammer, the potion, the amulet and the book are aimed first, in mode i + 1; the
    // shield and the crystal act at once.
    case 0:
    case 1:
    case 2:
    case 5:
      // The charge is left alone while aiming and goes only at the strike, so a cancelled tool
      // costs nothing.
      HammerPer = 0;
      SetMode(i + 1);
      break;
    case 3:
      SpendCharge(i);
      UsePowerUp_Shield();
      break;
    case 4:
      SpendCharge(i);
      UsePowerUp_Cristal();
      break;
    default:
      break;
  }
}

void TMainGame::UsePowerUp_Shield() {
  const auto tiles = Game->GetRandomChipsList(5);
  int k = 1;
  for (const auto& tile : *tiles) {
    // The flights leave the shield's button one after another, at 150, 300 and so on up to 750 for
    // five tiles; a shorter list simply sends fewer.
    CreateFlyBomb(tile, PowerUp[3]->GetPwrX(), PowerUp[3]->GetPwrY(), 150 * k, 1500);
    ++k;
  }
  PlayShieldSound();
}

void TMainGame::UsePowerUp_Cristal() {
  Shuffle();
}

TPowerUpObj* TMainGame::isChipToBeCollected(const TM3ChipData& cd) {
  TProfile* player = CurrProfile.get();
  if (!player) return nullptr;
  for (int i = 0; i < 6; ++i) {
    auto& button = *PowerUp[static_cast<std::size_t>(i)];
    // A button that is locked, ready or full takes no more chips, and the search goes on to the
    // next one.
    if (!player->isPowerUpAvailable(i) || button.isActivated || button.isFull()) continue;
    // Kinds are compared by address, so the chip must carry the very object that `PrepareGame`
    // bound to the button.
    if (button.Chip == &cd) return &button;
  }
  return nullptr;
}

void TMainGame::AddPowerUpCollect(int i) {
  HideHint();
  TProfile* player = CurrProfile.get();
  if (!player) return;
  int& charge = player->CurrPowerUp[static_cast<std::size_t>(i)];
  const int cap = TPowerUpObj::PowerMaxCollect[static_cast<std::size_t>(i)];
  // Several chips can be in flight to one button, and those landing after it is full are dropped.
  // With a cap of 10, the tenth chip activates the button and plays the sound, and an eleventh
  // stops here. A cap of 0 never counts.
  if (charge >= cap) return;
  charge += 1;
  if (charge >= cap) {
    PowerUp[static_cast<std::size_t>(i)]->Activate();
    PlayPowerUpFullSound();
  }
}

void TMainGame::ReverseMode() {
  TImagePtr image;
  int index = -1;
  // Picture and button are both picked from `Mode`, so this must run before the mode goes back to
  // play. Outside the four aiming modes no flight is made.
  switch (Mode) {
    case kModeHammer:
      image = Cursor[0];
      index = 0;
      break;
    case kModePotion:
      image = Cursor[1];
      index = 1;
      break;
    case kModeBook:
      image = Cursor[5];
      index = 5;
      break;
    case kModeAmulet:
      image = PistolImage;
      index = 2;
      break;
    default:
      return;
  }
  auto& button = *PowerUp[static_cast<std::size_t>(index)];
  int tx = button.GetPwrX();
  int ty = button.GetPwrY();
  // Only the amulet's target is moved by its picture's handle: a handle of (20, 30) turns (100,
  // 600) into (120, 630).
  if (index == 2 && image) {
    tx += Int(ImageXHandle(image));
    ty += Int(ImageYHandle(image));
  }
  CreateFlyModeReverser(image, Int(mouse->x), Int(mouse->y), tx, ty, index, 1500);
}

void TMainGame::ReversePowerUpNow(int i) {
  PowerUp[static_cast<std::size_t>(i)]->ActivateBack();
}

void TMainGame::RevealPowerUp(int i) {
  ReversePowerUpNow(i);
}

void TMainGame::UpdateMode() {
  // Cancelling comes first and ends the update, so the click that puts a tool back cannot also
  // strike the board.
  if (CancelAim()) return;
  switch (Mode) {
    case kModePlay:
      Game->CONTROL_INTERFACE();
      // The win waits until the board effects are gone and the chips are at rest, even when the
      // last tile is already cleared. It is tested in play mode only, so an aim or a slam puts it
      // off.
      if (BoardEffectsList.IsEmpty() && !Game->ChipsAreMoving && Game->UnclearedTiles == 0) WIN();
      break;
    case kModeHammer:
      Update_MODE_Hammer();
      break;
    case kModePotion:
      Update_MODE_Potion();
      break;
    case kModeAmulet:
      Update_MODE_Amuleth();
      break;
    case kModeShuffle:
      Update_MODE_Shuffle();
      break;
    case kModeBook:
      Update_MODE_DeletePicked();
      break;
    case kModeHammerSlam:
      Update_MODE_Hammer_Slam();
      break;
    default:
      break;
  }
}

bool TMainGame::CancelAim() {
  // A slam under way is not in this list: once the hammer swings it can no longer be taken back.
  if (Mode != kModeHammer && Mode != kModePotion && Mode != kModeAmulet && Mode != kModeBook) {
    return false;
  }
  // Aiming mode m belongs to button m - 1, so the book, mode 6, gives button 5.
  auto& button = *PowerUp[static_cast<std::size_t>(Mode - 1)];
  if (mouse->rightPressed) {
    ReverseMode();
    SetMode(kModePlay);
    return true;
  }
  if (mouse->leftPressed && button.isOverAlways()) {
    button.ActivateBack();
    SetMode(kModePlay);
    // The press that cancelled the tool must not pick it again on its release.
    FlushMouse();
    mouse->clear();
    return true;
  }
  return false;
}

void TMainGame::Update_MODE_Hammer() {
  const auto tile = Game->oTile;
  if (!tile || !tile->GetMyChip()) return;
  tile->GetMyChip()->UpdateSpecialOver_Hammer();
  if (!mouse->leftPressed) return;
  Mode = kModeHammerSlam;
  // The slam keeps its own tile, because the hovered one may change while the hammer swings.
  // Clearing the flag below allows one new hit.
  HammerSlamTile = tile;
  HammerPer = 0;
  ByloHammerSlam = false;
}

void TMainGame::LandHammerHit() {
  if (ByloHammerSlam || !HammerSlamTile) return;
  // Set before the hit, so that the drawing and the update, which both call this, cannot strike
  // twice.
  ByloHammerSlam = true;
  HammerSlamTile->MatchWithDestroy();
}

void TMainGame::Update_MODE_Hammer_Slam() {
  // At a delta of 1 the slam takes 50 updates.
  HammerPer += 0.02f * delta;
  if (HammerPer < 1) return;
  HammerPer = 1;
  // A slow frame can skip the drawn frames of the hit; it then lands as the slam ends.
  LandHammerHit();
  SetMode(kModePlay);
  SpendCharge(0);
  PlayHammerSound();
  HammerPer = 0;
  // Let go of only after the hit, which does nothing without a tile.
  HammerSlamTile = nullptr;
}

void TMainGame::Update_MODE_Potion() {
  const auto tile = Game->oTile;
  if (!tile || !tile->GetMyChip()) return;
  auto& cells = Game->GetCrossTiles(tile->r, tile->c, 1);
  for (const auto& cell : cells) {
    if (cell->GetMyChip()) cell->GetMyChip()->UpdateSpecialOver_Potion();
  }
  if (!mouse->leftPressed) return;
  for (const auto& cell : cells) {
    if (cell->GetMyChip()) cell->MatchWithDestroy();
  }
  SetMode(kModePlay);
  SpendCharge(1);
  PowerUp[1]->Deactivate();
  EmitExplosionRingStaggered(Int(tile->ActDrawX), Int(tile->actDrawY), 64, 0, 500, 10, 0, 255, 0,
                             0.5f, MainPackage.get());
  PlayPotionSound();
}

void TMainGame::Update_MODE_Amuleth() {
  const auto tile = Game->oTile;
  if (!tile || !tile->GetMyChip()) return;
  // The whole row of the hovered tile is marked, skipping cells without a chip; the strike itself
  // is left to the board, which gets just the hovered tile.
  for (int c = 0; c < Level->cols; ++c) {
    const auto& cell = Level->At(tile->r, c);
    if (cell && cell->GetMyChip()) cell->GetMyChip()->UpdateSpecialOver_Hammer();
  }
  if (!mouse->leftPressed) return;
  Game->Lightning(*tile);
  SetMode(kModePlay);
  SpendCharge(2);
  PowerUp[2]->Deactivate();
}

void TMainGame::Update_MODE_Shuffle() {
  // This mode never passes control to the board, so the player cannot move until the last flight
  // of any kind has ended.
  if (FlyObjectsList.IsEmpty()) SetMode(kModePlay);
}

void TMainGame::Update_MODE_DeletePicked() {
  const auto tile = Game->oTile;
  if (!tile) return;
  if (!LastPowerUpIsBomb) {
    Update_MODE_DeleteKind(*tile);
    return;
  }
  for (int dr = -3; dr <= 3; ++dr) {
    for (int dc = -3; dc <= 3; ++dc) {
      // Two opposite corners are left out of the 7 by 7 block, which leaves 47 cells.
      if ((dr == -3 && dc == -3) || (dr == 3 && dc == 3)) continue;
      // This test must come before `At`: around tile (0, 0) the offsets reach row -3, and a cell
      // may also have no chip to mark.
      if (!Game->isChipExisting(tile->r + dr, tile->c + dc)) continue;
      Level->At(tile->r + dr, tile->c + dc)->GetMyChip()->UpdateSpecialOver_Book();
    }
  }
  if (!mouse->leftPressed) return;
  SpendBook();
  Game->Bomb(*tile);
}

void TMainGame::Update_MODE_DeleteKind(TM3Tile& tile) {
  const auto picked = tile.GetMyChip();
  if (!picked) return;
  // Every chip of the hovered kind that no obstacle holds.
  auto& kind = Game->GetAllChipsOfType(picked->cd, false);
  for (const auto& chip : kind) chip->UpdateSpecialOver_Book();
  if (!mouse->leftPressed) return;
  // The list is the board's scratch list, which a cleared chip's own effects may refill.
  std::vector<std::shared_ptr<TM3Tile>> cells;
  for (const auto& chip : kind) {
    // A chip that no longer has a tile is passed over. The copied pointers also keep the tiles
    // alive through the hits below.
    if (auto at = chip->Tile()) cells.push_back(std::move(at));
  }
  SpendBook();
  CreateFlyTool6Effect(Cursor[5], Int(tile.ActDrawX), Int(tile.actDrawY));
  for (const auto& cell : cells) cell->MatchWithDestroy();
}

void TMainGame::SpendBook() {
  SetMode(kModePlay);
  SpendCharge(5);
  PowerUp[5]->Deactivate();
  PlayDeletePickedSound();
}

void TMainGame::DrawCursor() {
  // Earlier drawing may have left any colour, blend, turn or scale behind, so all are set before a
  // picture is drawn.
  SetColor(255, 255, 255);
  SetBlend(Blend::Alpha);
  SetAlpha(1);
  SetRotation(0);
  SetScale(1, 1);
  switch (Mode) {
    case kModeHammerSlam: {
      if (!HammerSlamTile || !Cursor[0]) return;
      const float p = HammerPer;
      if (p <= 0.5f) {
        // The hammer is raised from 0 to 64, quickly at first and then slowing: p = 0.25 gives
        // about 45.
        SetRotation(64 * Sin(90 * p / 0.5f));
      } else if (p <= 0.8f) {
        // The blow falls from 64 to -32 and gathers speed: halfway, at p = 0.65, it has only come
        // down to about 36.
        SetRotation(64 - 96 * (1 - Cos(90 * (p - 0.5f) / 0.3f)));
      } else {
        // The hit lands when the blow is complete; the hammer then stays at -32 and fades, with an
        // alpha of 0.5 at p = 0.9.
        LandHammerHit();
        SetAlpha(1 - (p - 0.8f) / 0.2f);
        SetRotation(-32);
      }
      DrawImage(Cursor[0], HammerSlamTile->ActDrawX + static_cast<float>(CurAdX),
                HammerSlamTile->actDrawY + static_cast<float>(curAdY));
      break;
    }
    case kModeAmulet:
      if (PistolImage) DrawImage(PistolImage, mouse->x, mouse->y);
      break;
    case kModeHammer:
      if (Cursor[0]) {
        DrawImage(Cursor[0], mouse->x + static_cast<float>(CurAdX),
                  mouse->y + static_cast<float>(curAdY));
      }
      break;
    case kModePotion:
    case kModeBook:
      if (Cursor[static_cast<std::size_t>(Mode - 1)]) {
        DrawImage(Cursor[static_cast<std::size_t>(Mode - 1)], mouse->x, mouse->y);
      }
      break;
    default:
      break;
  }
}

void TMainGame::Interface() {
  if (MenuButton->isPressed) GoMenu();
  // The menu button works for everyone; the keys below need the cheats switched on.
  if (!CheatsMode) return;
  if (KeyHit(Key::S)) NoMoreMoves();
  if (KeyHit(Key::W)) CheatWin();
  if (KeyHit(Key::L)) LOSE();
  const Key functionKeys[6] = {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5, Key::F6};
  for (std::size_t i = 0; i < 6; ++i) {
    // The quit test comes at the start of the next frame: Alt+F4 must still be hit then.
    if (functionKeys[i] == Key::F4 && AltKeyHeld()) continue;
    if (KeyHit(functionKeys[i])) PowerUp[i]->Activate();
  }
  if (KeyHit(Key::H)) ShowHint();
  if (KeyHit(Key::R)) ShowReds(2000);
  if (KeyHit(Key::J)) ShowLights();
  if (KeyHit(Key::U)) {
    if (TProfile* player = CurrProfile.get()) player->FLOW_CHEAT_NextLevel();
  }
}

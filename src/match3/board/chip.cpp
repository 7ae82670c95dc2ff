/*
 * Moves one chip through its life, with each command setting `state` and `update` then carrying
 * that state on frame by frame. A falling chip belongs to its new tile from the start; `adx` and
 * `ady` hold the distance still to travel and shrink to zero. A fall step that ends makes `update`
 * return 1 but leaves `state` alone, so the caller has to follow with `StopFall` or another fall.
 * Destruction goes from `Destroy`, perhaps through a timed wait, to `StartDestroy`, then through
 * the destroy step to `DestroyNow`, where the tile gives up its reference.
 */
#include "match3/board/chip.h"

#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/level/level.h"
#include "match3/pieces/drop.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "platform/core/math.h"

// One entry for each state from 0 to 6. `TM3Tile::PrintState` checks its index against 7, so a new
// state needs a change there too.
const std::array<const char*, 7> ChipStateNames = {
    "NOTHING", "FALL", "FALL LEFT", "FALL RIGHT", "WAIT FOR DESTROY", "DESTROY", "DESTROY BASIC"};

std::shared_ptr<TM3Img> TM3Chip::ChipLight;
float TM3Chip::pomCounter = 0;

namespace {

// The pace at which `statePer` runs from 0 to 1 in a destruction; cross fire replaces it with 0.1.
constexpr float kDestroySpeed = 0.035f;

}  // namespace

// Both directions are compared because `SetChip(nullptr)` on a tile leaves the old chip's `myTile`
// set. A chip taken off the board can therefore still name a tile that no longer holds it.
bool TM3Chip::IsOnItsTile() const {
  const auto tile = myTile.lock();
  return tile && tile->chip.get() == this;
}

// Cuts the links to game, level, tile, kind and pair, so later calls take their null branches. The
// tile's own reference is not touched here.
void TM3Chip::Free() {
  myM3Game = nullptr;
  myM3Level.reset();
  myTile.reset();
  cd = nullptr;
  _pair.reset();
  actAnim = nullptr;
}

// A chip in its landing hop, in a pair or halfway through a change of kind is not free.
bool TM3Chip::isFree() const {
  return !HasPair() && state == kNothing && NextCD == nullptr;
}

// ---- commands -------------------------------------------------------------------------------

void TM3Chip::FallInto(int newState, int dr, int dc) {
  // Both tiles are looked up before anything changes, so a chip with no tile or no neighbour there
  // keeps its state and place.
  const auto from = myTile.lock();
  if (!from) return;
  const auto to = from->GetTileNeighbor(dr, dc);
  if (!to) return;
  // The tiles hand the chip on; hold it across the hand-over.
  const auto self = shared_from_this();
  state = newState;
  M3Env().PlayCue(M3Cue::ChipFall);
  from->SetChip(nullptr);
  to->SetChip(self);
  // The offset undoes the jump to the new tile, so the chip is still drawn where it was. From rest
  // with a tile height of 64, `ady` becomes -64, one row up.
  ady = ady == 0 ? -to->tileH : -to->tileH - ady;
  // A fall to the left starts one tile width to the right of the new tile, and a fall to the right
  // starts one width to its left.
  if (dc < 0) adx = to->tileW;
  if (dc > 0) adx = -to->tileW;
}

void TM3Chip::Fall() {
  FallInto(kFall, 1, 0);
}
void TM3Chip::FallLeft() {
  FallInto(kFallLeft, 1, -1);
}
void TM3Chip::FallRight() {
  FallInto(kFallRight, 1, 1);
}

// A chip already being destroyed keeps its state and only loses its vertical offset; otherwise the
// landing hop would cancel the destruction.
void TM3Chip::StopFall() {
  if (isDestroyed()) {
    ady = 0;
    return;
  }
  const float speed = myM3Game ? myM3Game->speedFallChip : 0;
  state = kLand;
  ady = 0;
  // Negative is upwards: with a fall speed of 12 the hop starts at -4, and `_update_STATE_Land`
  // brings it back down.
  landVY = -speed / 3;
  // The next slow fall has to start from rest, while a fall through several tiles without a stop
  // keeps its speed.
  actFallSpeed = 0;
  M3Env().PlayCue(M3Cue::ChipLand);
}

void TM3Chip::Destroy(int delay, int type) {
  // The first call wins: a later one changes neither the delay nor the type.
  if (isDestroyed()) return;
  destroyType = type;
  if (delay != 0) {
    // The delay is in milliseconds on the app clock, the same one that
    // `_update_STATE_WaitForDestroy` reads. A delay of 0 skips the wait and starts within this
    // call.
    waitTime = M3Env().AppMilliSecs() + delay;
    state = kWaitForDestroy;
  } else {
    StartDestroy();
  }
}

// Obstacles are checked here and not in `Destroy`, so what counts after a delay is the obstacle
// present when the wait ends.
void TM3Chip::StartDestroy() {
  const auto tile = myTile.lock();
  if (tile && tile->isObstaclesBlocking()) {
    // The obstacle takes the hit; the chip stays, at rest on its tile.
    const auto self = shared_from_this();
    tile->RemoveObstacle();
    state = kNothing;
    adx = 0;
    ady = 0;
    actFallSpeed = 0;
    return;
  }
  // Set before `MatchAtMe`, which can start matches nearby: a match that comes back to this chip
  // finds it destroyed, and `Destroy` returns at once.
  state = kDestroy;
  switch (destroyType) {
    case kDestroyBasic:
      M3Env().PlayCue(M3Cue::ChipDestroy);
      break;
    case kDestroyCrossFire:
      M3Env().PlayCue(M3Cue::ChipCrossFireDestroy);
      break;
    case kDestroyBomb:
      M3Env().PlayCue(M3Cue::ChipBombDestroy);
      break;
    case kDestroyBurn:
      M3Env().PlayCue(M3Cue::ChipBurnDestroy);
      break;
    default:
      break;
  }
  if (tile) {
    const auto self = shared_from_this();
    tile->MatchAtMe();
  }
  DestroyStart_MainGame();
}

void TM3Chip::DestroyStart_MainGame() {
  statePer = 0;
  dStatePer = 1;
  statePerSpeed = kDestroySpeed;
}

// This may release the last reference to the chip, so a caller that goes on using it must hold one
// of its own.
void TM3Chip::DestroyNow() {
  const auto tile = myTile.lock();
  // Only the chip's own tile lets go of it; a tile that has since taken another chip keeps it.
  if (tile && tile->chip.get() == this) tile->SetChip(nullptr);
}

// The drop starts from the position counted at the last draw. Without a host no drop is made, and
// the chip just leaves its tile.
void TM3Chip::DestroyByFall() {
  const auto self = shared_from_this();
  if (myM3Game && myM3Game->host) {
    CreateM3Drop(self, actDrawX, actDrawY, myM3Game, &myM3Game->host->DropsList());
  }
  DestroyNow();
}

// The board effect needs the tile and the game, so it runs first; `Free` comes last because it
// clears both.
void TM3Chip::DestroyAsPowerUp() {
  const auto self = shared_from_this();
  const auto tile = myTile.lock();
  if (cd && myM3Game && tile) {
    switch (cd->id) {
      case TM3ChipData::kCross:
        myM3Game->Cross(*tile);
        break;
      case TM3ChipData::kLightning:
        myM3Game->Lightning(*tile);
        break;
      case TM3ChipData::kBomb:
        myM3Game->Bomb(*tile);
        break;
      default:
        break;
    }
  }
  DestroyNow();
  Free();
}

// The old kind stays in `cd` until the blend is complete. Passing null ends a change under way and
// keeps the present kind.
void TM3Chip::ChangeInto(TM3ChipData* data) {
  NextCD = data;
  ChangePer = 0;
}

void TM3Chip::FlyOutAndFlyIn(TM3ChipData* data, int delay) {
  if (!myM3Game || !myM3Game->host) return;
  myM3Game->host->CreateFlyOutAndFlyInChip(shared_from_this(), data, M3Int(actDrawX),
                                           M3Int(actDrawY), delay, 4000);
}

void TM3Chip::PlayAnim(int id, bool loop) {
  // Id 0, or a kind without animations, leaves the current animation running, whereas an unknown
  // id stops it.
  if (id == 0 || !cd || cd->anims.empty()) return;
  actAnim = nullptr;
  for (const auto& anim : cd->anims) {
    if (anim && anim->id == id) {
      actAnim = anim.get();
      break;
    }
  }
  // An animation of no steps counts as absent.
  if (!actAnim || actAnim->Steps() == 0) {
    actAnim = nullptr;
    actFrame = 0;
    animFrame = 0;
    actAnimTime = 0;
    actAnimLoop = false;
    return;
  }
  animFrame = 0;
  actFrame = actAnim->frame[0];
  // Animation times use the system clock, unlike the destroy and spark timers, so the two must not
  // be compared.
  actAnimTime = M3Env().SystemMilliSecs() + actAnim->frameTime[0];
  actAnimLoop = loop;
}

// ---- the update -----------------------------------------------------------------------------

void TM3Chip::_updateStatePer() {
  M3StepTowards(statePer, dStatePer, statePerSpeed, statePerSpeed);
}

void TM3Chip::_updatePicked() {
  M3StepTowards(pickedPer, dPickedPer, 0.05f, 0.05f);
  const auto tile = myTile.lock();
  if (myM3Game && tile && myM3Game->pTile == tile) {
    // Each end reached sets the other as the target. The first pick starts at 0.5 with target 0.5,
    // so the target becomes 0 and the swing goes to the negative side first.
    if (pickedPer == dPickedPer) dPickedPer = dPickedPer == 0 ? 1.0f : 0.0f;
  } else {
    dPickedPer = 0.5f;
  }
  // Maps 0, 0.5 and 1 to -15, 0 and 15 degrees, so the resting value of 0.5 is upright.
  rot = -15 + 30 * pickedPer;
}

void TM3Chip::_updateOverAdd() {
  M3StepTowards(oAdx, dOadx, 1.0f, 0.25f);
  M3StepTowards(oAdy, dOady, 1.0f, 0.25f);
}

void TM3Chip::_updateAlpha() {
  M3StepTowards(alpha, dAlpha, 0.05f, 0.05f);
}

void TM3Chip::_updateScale() {
  M3StepTowards(scale, dScale, 0.05f, 0.05f);
}

// After `HeatUp` the heat climbs by 0.02 per unit of delta, 50 units in all, and the chip drops
// off the board on reaching the target. Equal values do nothing, so this happens once.
void TM3Chip::_updateHeat() {
  if (Heat < dHeat) {
    Heat += 0.02f * M3Env().Delta();
    if (Heat >= dHeat) {
      Heat = dHeat;
      DestroyByFall();
    }
  }
}

void TM3Chip::_updateChange() {
  if (!NextCD) return;
  // The swap waits for the update after the blend reaches 1, so the new kind is drawn in full
  // before it becomes `cd`. The clamp below makes this exact comparison work.
  if (ChangePer == 1) {
    cd = NextCD;
    NextCD = nullptr;
    return;
  }
  ChangePer += 0.02f * M3Env().Delta();
  if (ChangePer > 1) ChangePer = 1;
}

void TM3Chip::_updateAnim() {
  if (!cd || cd->anims.empty()) return;
  // A one-shot animation clears `actAnim` at its end, so the next update comes through here and
  // returns to the looping standard one.
  if (!actAnim) {
    PlayAnim(cd->standardAnim, true);
    return;
  }
  const int now = M3Env().SystemMilliSecs();
  if (now <= actAnimTime) return;
  animFrame += 1;
  if (animFrame >= actAnim->Steps()) {
    if (actAnimLoop) {
      PlayAnim(actAnim->id, true);
    } else {
      actAnim = nullptr;
    }
    return;
  }
  actFrame = actAnim->frame[static_cast<std::size_t>(animFrame)];
  // Counted from now rather than from the missed time: a long frame advances one step and does not
  // skip ahead.
  actAnimTime = now + actAnim->frameTime[static_cast<std::size_t>(animFrame)];
}

int TM3Chip::update() {
  if (myFlyOut) return 0;
  _updateHeat();
  // A chip that the heat has dropped off the board runs no further.
  if (!IsOnItsTile()) return 0;
  // The eased values come before the state step, so the scale and rotation that a destroy step
  // writes replace those of the picked swing and the scale easing.
  _updateStatePer();
  _updatePicked();
  _updateOverAdd();
  _updateAlpha();
  _updateScale();
  _updateAnim();
  _updateChange();
  return _updateState();
}

int TM3Chip::_updateState() {
  switch (state) {
    case kFall:
      return _update_STATE_Fall();
    case kFallLeft:
      return _update_STATE_Fall_Left();
    case kFallRight:
      return _update_STATE_Fall_Right();
    case kWaitForDestroy:
      return _update_STATE_WaitForDestroy();
    case kDestroy:
      return _update_STATE_Destroy();
    case kLand:
      return _update_STATE_Land();
    default:
      return 0;
  }
}

int TM3Chip::_update_STATE_Fall() {
  if (!myM3Game) return 0;
  const float delta = M3Env().Delta();
  dAlpha = 1;
  if (myM3Game->isSlowFallAvailable && !myM3Game->isSideFallAvailable) {
    // Slow falls speed up from `actFallSpeed` to the normal fall speed; with side falls available,
    // the chip moves at full speed from the start.
    ady += actFallSpeed * delta;
    actFallSpeed += myM3Game->speedFallAcc * delta;
    if (actFallSpeed > myM3Game->speedFallChip) actFallSpeed = myM3Game->speedFallChip;
  } else {
    ady += myM3Game->speedFallChip * delta;
  }
  // The overshoot is cut off. From -64 at 10 a frame, the seventh frame gives 6, which becomes 0
  // and reports the end.
  if (ady > 0) {
    ady = 0;
    return 1;
  }
  return 0;
}

int TM3Chip::_update_STATE_Fall_Left() {
  if (!myM3Game) return 0;
  const float step = myM3Game->speedFallChip * M3Env().Delta();
  ady += step;
  adx -= step;
  // Only the vertical offset decides the end; `adx` is snapped to 0 with it, even where tile width
  // and height differ.
  if (ady > 0) {
    ady = 0;
    adx = 0;
    return 1;
  }
  return 0;
}

int TM3Chip::_update_STATE_Fall_Right() {
  if (!myM3Game) return 0;
  const float step = myM3Game->speedFallChip * M3Env().Delta();
  ady += step;
  adx += step;
  if (ady > 0) {
    ady = 0;
    adx = 0;
    return 1;
  }
  return 0;
}

// Returns 0 even at the end, since the fall was already reported. With `landVY` -4 and an
// acceleration of 1 per frame, the chip rises 10 units and is at rest on the tenth frame.
int TM3Chip::_update_STATE_Land() {
  if (!myM3Game) return 0;
  const float delta = M3Env().Delta();
  ady += landVY * delta;
  landVY += myM3Game->speedLandAcc * delta;
  if (landVY > myM3Game->speedFallChip / 2) landVY = myM3Game->speedFallChip / 2;
  if (ady > 0) {
    ady = 0;
    state = kNothing;
  }
  return 0;
}

int TM3Chip::_update_STATE_WaitForDestroy() {
  if (M3Env().AppMilliSecs() >= waitTime) StartDestroy();
  return 0;
}

void TM3Chip::_Update_STATE_Destroy_PowerUp() {
  statePer = 1;
  DestroyNow();
}

int TM3Chip::_update_STATE_Destroy() {
  const auto self = shared_from_this();
  // A power-up leaves at once, with no animation, score or drop; its effect on the board belongs
  // to `DestroyAsPowerUp`.
  if (cd && cd->IsPowerUp()) {
    _Update_STATE_Destroy_PowerUp();
    return 0;
  }
  switch (destroyType) {
    case kDestroyBasic: {
      // Finishes the destruction in its first step: a flight to the collecting button or a drop
      // takes over the picture, and the check at the end releases the chip.
      statePer = 1;
      TM3Host* host = myM3Game ? myM3Game->host : nullptr;
      if (host && cd) {
        const int x = M3Int(actDrawX);
        const int y = M3Int(actDrawY);
        if (TPowerUpObj* button = host->isChipToBeCollected(*cd)) {
          host->CreateFlyCollectChip(*cd, *button, x, y);
        } else {
          CreateM3Drop(self, actDrawX, actDrawY, myM3Game, &host->DropsList());
        }
        host->AddScore(x, y, 10);
      }
      break;
    }
    case kDestroyCrossFire:
      Destroy_Update_CrossFire();
      break;
    case kDestroyBomb:
      Destroy_Update_Bomb();
      break;
    case kDestroyBurn:
      Destroy_Update_Burn();
      break;
    case kDestroyHeat:
      Destroy_Update_With_Heat();
      break;
    default:
      break;
  }
  const float p = statePer;
  // Swells to 1.25 in the first 30 percent, then shrinks to 0 while turning to -180 degrees. At
  // 0.15 the sine is that of 45 degrees, about 0.71, and the scale about 1.18; both halves meet at
  // 1.25.
  if (p < 0.3f) {
    const float e = Sin(90 * p / 0.3f);
    pomCounter = e;
    scale = 1 + 0.25f * e;
    rot = 0;
    lightAlpha = 0.75f * e;
  } else {
    const float e = Sin(90 * (p - 0.3f) / 0.7f);
    pomCounter = e;
    scale = 1.25f - 1.25f * e;
    rot = -180 * e;
    lightAlpha = 0.75f - 0.75f * e;
  }
  if (statePer == 1) DestroyNow();
  return 0;
}

void TM3Chip::Destroy_Update_Basic() {
  const float p = statePer;
  if (p < 0.5f) {
    const float e = Sin(90 * p / 0.5f);
    scale = 1 + 0.25f * e;
    rot = 0;
    lightAlpha = 0.75f * e;
  } else {
    const float e = Sin(90 * (p - 0.5f) / 0.5f);
    scale = 1.25f - 1.25f * e;
    lightAlpha = 0.75f - 0.75f * e;
  }
  TM3Env& env = M3Env();
  if (env.AppMilliSecs() > partTime && myM3Game && myM3Game->host && cd) {
    // Limits the chip to one burst of 12 sparks every 50 ms; the random delays spread each burst
    // over time.
    partTime = env.AppMilliSecs() + 50;
    for (int i = 0; i < 12; ++i) {
      const int delay = env.Rand(0, 200);
      const int y = M3Int(actDrawY) + env.Rand(-24, 24);
      const int x = M3Int(actDrawX) + env.Rand(-24, 24);
      myM3Game->host->Effects().EmitChipBurstSpark(x, y, cd->r, cd->g, cd->b, 16, 500, delay);
    }
  }
}

void TM3Chip::Destroy_Update_CrossFire() {
  CrossInterwal = 80;
  // Takes effect from the next `_updateStatePer`, as this frame's has already run.
  statePerSpeed = 0.1f;
  TM3Env& env = M3Env();
  if (env.AppMilliSecs() > partTime) {
    partTime = env.AppMilliSecs() + CrossInterwal;
    if (myM3Game && myM3Game->host) {
      // Four directions at right angles, with a reach of 160 for each point of `MyPower`: power 2
      // gives 320.
      for (const float angle : {-90.0f, 0.0f, 90.0f, 180.0f}) {
        myM3Game->host->Effects().EmitCrossFireFlames(M3Int(actDrawX), M3Int(actDrawY), angle,
                                                      160.0f * MyPower, 500, 64, 200);
      }
    }
  }
}

void TM3Chip::Destroy_Update_With_Heat() {
  // Heat rises to 1 at 0.7 and is back at 0 at the end, so 0.35 and 0.85 both give one half.
  const float p = statePer;
  Heat = p <= 0.7f ? p / 0.7f : 1 - (p - 0.7f) / 0.3f;
}

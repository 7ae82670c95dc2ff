/*
 * Keeps what lies on one board cell: two tile layers, a stack of obstacles with the top at the
 * back, a chip and a walker. Hits work from the outside in: a blocking obstacle absorbs the hit,
 * otherwise the chip goes and one tile layer is worn down. A hit also opens chests next to the
 * cell, which can start further matches, so the hit methods hold a reference to their tile.
 * `SetChip` ties a chip to its tile, and the text setters fill a cell from level data.
 */
#include "match3/board/tile.h"

#include "framework/text/string_helpers.h"
#include "match3/board/chip.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/host/m3_host.h"
#include "match3/level/level.h"
#include "match3/pieces/drop.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "match3/walkers/character.h"

bool TM3Tile::CrushTilesEffect = false;

void TM3Tile::Free() {
  td = {};
  myM3Level = nullptr;
  myM3Game = nullptr;
  character.reset();
  // The entries are cleared but the stack keeps its size, which is one reason the other methods
  // check the top for null.
  for (auto& obstacle : obstacles) obstacle = nullptr;
  // The chip is cut loose before the reference goes, as others may still hold it.
  if (chip) chip->Free();
  chip.reset();
  nextTile = nullptr;
}

std::shared_ptr<TM3Tile> TM3Tile::GetTileNeighbor(int dr, int dc) const {
  if (!myM3Level) return nullptr;
  return myM3Level->GetTileByPosition(r + dr, c + dc);
}

void TM3Tile::CountDrawPosition() {
  if (!myM3Level) return;
  ActDrawX = myM3Level->mx + drawX;
  actDrawY = myM3Level->my + drawY;
}

// Looks at the whole stack, unlike `isChestObstacleTop`, which asks about the top alone.
bool TM3Tile::isObstacledByChest() const {
  for (const auto* obstacle : obstacles) {
    if (obstacle && obstacle->Typ == TM3Obstacle::kChest) return true;
  }
  return false;
}

bool TM3Tile::isChipOfType(const TM3ChipData* type) const {
  return chip && chip->cd == type;
}

bool TM3Tile::isNonMatchObstacled() const {
  for (const auto* obstacle : obstacles) {
    if (obstacle && obstacle->isNonMatch) return true;
  }
  return false;
}

bool TM3Tile::isChestObstacleTop() const {
  return !obstacles.empty() && obstacles.back() && obstacles.back()->Typ == TM3Obstacle::kChest;
}

// A cell without a lower layer is a hole and takes no chip. Obstacles are not considered here.
bool TM3Tile::isFreeToChipFall() const {
  return !chip && character.expired() && !locked && td[0] != nullptr;
}

// Goes by `isFree`, so a chip in a pair or changing its kind also counts as moving.
bool TM3Tile::isChipMoving() const {
  return chip && !chip->isFree();
}

bool TM3Tile::isOver() {
  CountDrawPosition();
  TM3Env& env = M3Env();
  const float x = env.MouseX();
  const float y = env.MouseY();
  // The draw position is the tile's centre: at 100 with a width of 64 the tile spans 68 to 132.
  // Both edges are included, so a point on a shared edge is over both tiles.
  const float left = ActDrawX - tileW / 2;
  const float top = actDrawY - tileH / 2;
  return x >= left && x <= left + tileW && y >= top && y <= top + tileH;
}

// Returns 1 for an obstacle or an upper layer and 2 for a walker; a cell with both an obstacle and
// a walker gives 1.
int TM3Tile::isBlockedForWalk() const {
  if (isObstaclesBlocking()) return 1;
  if (!character.expired()) {
    M3Env().Print("CHARCTER");
    return 2;
  }
  return td[1] ? 1 : 0;
}

void TM3Tile::update() {
  if (IsFlying()) return;
  _updateLightUp();
  FinderInt = 0;
  if (isCreator) _updateCreators();
}

void TM3Tile::_updateCreators() {
  if (chip || !myM3Game) return;
  const int id = myM3Game->GetRandomChipId();
  const auto newChip = myM3Game->CreateChipById(id);
  // A level without chip kinds gives a creator nothing to make.
  if (!newChip) return;
  SetChip(newChip);
  newChip->alpha = 0;
  // The chip starts one tile height above its place and transparent. The state is set directly
  // because `Fall` would pass the chip on to the row below.
  newChip->ady = -myM3Game->tileH;
  newChip->SetState(TM3Chip::kFall);
  M3Env().PlayCue(M3Cue::ChipFall);
}

void TM3Tile::_updateLightUp() {
  const float step = 0.05f * M3Env().Delta();
  if (Light < dLight) {
    Light += step;
    if (Light > dLight) Light = dLight;
  } else if (Light > dLight) {
    Light -= step;
    if (Light < dLight) {
      Light = dLight;
      // Zero means that no light is timed; clearing it here ends the cycle once the light has
      // faded.
      LightStartTime = 0;
    }
  }
  if (LightStartTime != 0) {
    const int now = M3Env().AppMilliSecs();
    // With a start at 1100 and a duration of 500, the target is 1 from 1100 and returns to 0 after
    // 1600.
    if (now >= LightStartTime) dLight = 1;
    if (now > LightStartTime + LightTime) dLight = 0;
  }
}

// Only stores the times, and `_updateLightUp` does the rest; a second call replaces the first.
void TM3Tile::LightUp(int delay, int duration) {
  LightStartTime = M3Env().AppMilliSecs() + delay;
  LightTime = duration;
}

void TM3Tile::SetCharacter(const std::shared_ptr<TM3Character>& walker, bool drop) {
  // A weak link: the tile does not keep the walker alive, and the cell counts as empty again once
  // the walker is gone.
  character = walker;
  ozn = true;
  // The chip leaves the cell either way, visibly as a drop or without a trace.
  if (drop) {
    DropChip();
  } else {
    chip.reset();
  }
}

void TM3Tile::SetTileData(TM3TileData* type, int layer) {
  if (layer == 0 || layer == 1) td[static_cast<std::size_t>(layer)] = type;
}

// The text "3|7" puts kind 3 in the lower layer and 7 in the upper one. With a single id the upper
// layer stays as it was.
void TM3Tile::SetTilesData(const String& text) {
  const auto parts = rozbijTekst(text, "|", "", "");
  // A tile has two layers; further ids are ignored.
  for (std::size_t k = 0; k < parts.size() && k < 2; ++k) {
    td[k] = myM3Game ? myM3Game->GetTileDataById(parts[k].ToInt()) : nullptr;
  }
}

// Keeps both links in step for a new chip. The chip replaced is not told, so its `myTile` still
// points here; `IsOnItsTile` allows for that.
void TM3Tile::SetChip(const std::shared_ptr<TM3Chip>& newChip) {
  chip = newChip;
  if (chip) {
    chip->myTile = weak_from_this();
    chip->myM3Level = myM3Level ? myM3Level->weak_from_this() : std::weak_ptr<TM3Level>();
  }
}

void TM3Tile::SetObstaclesFromString(const String& text) {
  std::vector<TM3Obstacle*> stack;
  for (const auto& part : rozbijTekst(text, "|", "", "")) {
    const int id = part.Trim().ToInt();
    if (id == 0 || !myM3Game) continue;
    // An id that the catalogue lacks is left out of the stack.
    if (TM3Obstacle* obstacle = myM3Game->GetObstacleById(id)) stack.push_back(obstacle);
  }
  // Text without a known id leaves the present obstacles alone. Otherwise the last id becomes the
  // top, so "1|3" puts 3 over 1.
  if (!stack.empty()) obstacles = std::move(stack);
}

// Up to five fields split by spaces: layers, chip, obstacles, trace and lock. "1|2 5 3 0 1" gives
// layers 1 and 2, chip 5, obstacle 3, trace 0 and a locked cell; fields left off the end change
// nothing.
void TM3Tile::SetDataFromString(const String& text) {
  const auto fields = rozbijTekst(text, " ", "", "");
  if (!fields.empty()) SetTilesData(fields[0]);
  if (fields.size() > 1 && myM3Game) {
    const auto newChip = myM3Game->CreateChipById(fields[1].ToInt());
    if (newChip) SetChip(newChip);
  }
  if (fields.size() > 2) SetObstaclesFromString(fields[2]);
  if (fields.size() > 3) SetTrace(fields[3].ToInt());
  if (fields.size() > 4) SetLocked(fields[4].ToInt() != 0);
}

void TM3Tile::DropChip() {
  if (!chip) return;
  // Takes the chip off the tile first and holds it for the drop; without a game it simply
  // disappears.
  const auto dropped = chip;
  chip.reset();
  if (myM3Game) {
    // Drops are drawn at screen positions: start at the tile's place on screen.
    CountDrawPosition();
    CreateM3Drop(dropped, ActDrawX, actDrawY, myM3Game, &myM3Game->dropsList);
  }
}

void TM3Tile::RemoveObstacle_Effect() {
  if (obstacles.empty() || !obstacles.back() || !myM3Game || !myM3Game->host) return;
  TM3Effects& effects = myM3Game->host->Effects();
  switch (obstacles.back()->id) {
    case 1:
      effects.SpawnChainPiecesA(ActDrawX, actDrawY);
      M3Env().PlayCue(M3Cue::ChainBreak);
      break;
    case 2:
      effects.SpawnChainPiecesB(ActDrawX, actDrawY);
      M3Env().PlayCue(M3Cue::ChainBreak);
      break;
    case 3:
      effects.SpawnChestPieces(ActDrawX, actDrawY);
      M3Env().PlayCue(M3Cue::ChestBreak);
      break;
    default:
      break;
  }
}

void TM3Tile::RemoveObstacle() {
  if (obstacles.empty()) return;
  // Has to run before the stack changes, since it picks the effect by the id of the top obstacle.
  RemoveObstacle_Effect();
  TM3Obstacle* top = obstacles.back();
  const int typ = top ? top->Typ : 0;
  // An obstacle with a lower stage turns into that stage and needs another hit. The event then
  // goes out with the old top still in place, while in the other case the stack is already
  // shorter.
  if (top && top->LowerObstacle) {
    if (myM3Game) myM3Game->EVENT_ObstacleRemove(typ);
    obstacles.back() = top->LowerObstacle;
  } else {
    obstacles.pop_back();
    if (myM3Game) myM3Game->EVENT_ObstacleRemove(typ);
  }
}

void TM3Tile::CheckMatchHere() {
  if (isObstaclesBlocking() || !myM3Game) return;
  const auto matched = myM3Game->GetMatchedTiles(this);
  if (matched && !matched->IsEmpty()) myM3Game->MatchTilesList(*matched);
}

// Only the four side neighbours count, not the diagonals. An opened chest may free a chip that now
// completes a match, so each one is checked at once.
void TM3Tile::MatchChestNeighbors() {
  static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& step : kSteps) {
    const auto neighbour = GetTileNeighbor(step[0], step[1]);
    if (neighbour && neighbour->isChestObstacleTop()) {
      neighbour->RemoveObstacle();
      neighbour->CheckMatchHere();
    }
  }
}

void TM3Tile::MatchTileData(int layer, bool remove) {
  if (layer != 0 && layer != 1) return;
  // A reference to the slot itself, so the assignments below change the tile's layer.
  TM3TileData*& type = td[static_cast<std::size_t>(layer)];
  if (!type) return;
  if (type->younger) {
    if (myM3Game && myM3Game->host) {
      myM3Game->host->Effects().SpawnCrashedTileParts(*type, ActDrawX, actDrawY);
      myM3Game->host->CreateFlyingCash(M3Int(ActDrawX), M3Int(actDrawY));
    }
    type = type->younger;
  } else if (remove) {
    type = nullptr;
  }
}

void TM3Tile::MatchAtMe() {
  // A hit can start a match nearby that clears this tile; hold on to it for the call.
  const auto self = shared_from_this();
  MatchChestNeighbors();
  // The upper layer shields the lower one: a hit wears down one layer, not both.
  if (td[1]) {
    MatchTileData(1, true);
  } else if (td[0]) {
    MatchTileData(0, false);
  }
}

void TM3Tile::MatchWithDestroy() {
  const auto self = shared_from_this();
  // The obstacle absorbs the whole hit, so the chip and the layers stay untouched.
  if (isObstaclesBlocking()) {
    RemoveObstacle();
    return;
  }
  if (const auto held = chip) held->Destroy(0, 0);
  MatchAtMe();
}

void TM3Tile::FireSmallBombHere() {
  if (!myM3Game) return;
  const auto self = shared_from_this();
  // Copy the shared scratch list: the hits below may run other area queries.
  const auto tiles = myM3Game->GetCrossTiles(r, c, 1).ToVector();
  for (const auto& tile : tiles) {
    // Cells without a chip are passed over, and their layers take no hit.
    const auto held = tile->chip;
    if (!held) continue;
    if (tile.get() == this) {
      // The chip at the centre is not destroyed here but gets a power of 1; the other chips are
      // destroyed after 500 ms.
      held->MyPower = 1;
      if (myM3Game->host) {
        // A ring of 18 rays, one every 20 degrees.
        myM3Game->host->Effects().EmitExplosionRingStaggered(M3Int(ActDrawX), M3Int(actDrawY), 64,
                                                             0, 750, 20, 255, 255, 0, 0.25f);
      }
      MatchAtMe();
    } else {
      held->Destroy(500, 0);
      tile->MatchAtMe();
    }
  }
}

void TM3Tile::PrintState() {
  String line = "TILE: " + String::FromInt(isFreeToChipFall() ? 1 : 0) + "  - ";
  if (!chip) {
    line += "CHIP: NO CHIP!";
  } else {
    const int s = chip->state;
    // A state outside the table prints an empty name instead of reading past its end.
    line += "CHIP: " + String(s >= 0 && s < 7 ? ChipStateNames[static_cast<std::size_t>(s)] : "") +
            "  ADY: " + String::FromFloat(chip->ady) +
            "  CHIP ID: " + String::FromInt(chip->cd ? chip->cd->id : 0);
  }
  M3Env().Print(line);
}

/*
 * Sets up the game object, links its catalogue types, binds levels and keeps settings and event
 * values. Types carry the ids of their neighbour forms, and the Init_ methods turn these into
 * direct pointers once the catalogues are filled. SetLevel binds a level and drops the input state
 * and swaps left from the one before. The class-level values defined here are shared by all game
 * objects.
 */
#include "match3/game/game.h"

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/character_data.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/finders/group_match_finder.h"
#include "match3/finders/swap_match_finder.h"
#include "match3/level/level.h"
#include "match3/pieces/drop.h"
#include "match3/pieces/fantom.h"
#include "match3/pieces/pair.h"
#include "match3/walkers/character.h"

std::shared_ptr<TM3Img> TM3Game::Frame;
std::array<std::shared_ptr<TM3Img>, 12> TM3Game::Frames;
std::vector<int> TM3Game::FrameInt;
TList<TM3Tile> TM3Game::PomList;
TList<TM3Chip> TM3Game::PomChipList;

// The finders get new lists, so a list that a search has already handed out keeps its contents.
// PomList and PomChipList are emptied in place, which ends the results of earlier area queries.
void InitM3ClassValues() {
  TM3Game::Frames = {};
  TM3Game::FrameInt.clear();
  TM3Game::PomList.Clear();
  TM3Game::PomChipList.Clear();
  SwapMatchFinder::VMatch = std::make_shared<TList<TM3Tile>>();
  SwapMatchFinder::HMatch = std::make_shared<TList<TM3Tile>>();
  SwapMatchFinder::allMatches = std::make_shared<TList<TM3Tile>>();
  GroupMatchFinder::matchesList = std::make_shared<TList<TM3Chip>>();
  GroupMatchFinder::FindList = std::make_shared<TList<TM3Chip>>();
}

TM3Game::TM3Game()
    : chainList(std::make_unique<TList<TM3Chip>>()),
      groupList(std::make_shared<TList<TM3Chip>>()) {}

TM3Game::~TM3Game() {
  // Chips on the board point back here; cut the links before the board goes.
  if (level) {
    // The level is held by shared pointers and can outlive this object; a chip left in it would
    // then point to a destroyed game.
    for (const auto& cell : level->tile) {
      if (cell && cell->chip) cell->chip->myM3Game = nullptr;
    }
  }
}

// The links are raw pointers to catalogue types, so they hold only while those types stay alive.
// Unlike the obstacle links, the id 0 is looked up here like any other id.
void TM3Game::Init_TilesYoungerAndOlder() {
  for (const auto& type : tilesList) {
    type->older = GetTileDataById(type->olderId);
    type->younger = GetTileDataById(type->youngerId);
  }
}

void TM3Game::Init_ObstaclesHigherAndLower() {
  for (const auto& type : obstaclesList) {
    // Link id 0 always means none, even when some entry carries the id 0.
    type->HigherObstacle = type->HigherId == 0 ? nullptr : GetObstacleById(type->HigherId);
    type->LowerObstacle = type->LowerId == 0 ? nullptr : GetObstacleById(type->LowerId);
  }
}

void TM3Game::Init_Characters() {
  if (!level) return;
  for (const auto& walker : level->characters) walker->_updateAnim();
}

void TM3Game::_FreeTiles() {
  for (const auto& type : tilesList) type->FreeGFX();
}
void TM3Game::_FreeChips() {
  for (const auto& type : chipsList) type->FreeGFX();
}
void TM3Game::_FreeObstacles() {
  for (const auto& type : obstaclesList) type->FreeGFX();
}
void TM3Game::_FreeCharacters() {
  for (const auto& type : charsList) type->FreeGFX();
}

// Calls FreeGFX on the types of all four catalogues; the types themselves stay in their lists.
void TM3Game::FreeAll() {
  _FreeTiles();
  _FreeChips();
  _FreeObstacles();
  _FreeCharacters();
}

void TM3Game::FreeLevel() {
  if (level) level->Free();
}

void TM3Game::SetTileSizes(int width, int height) {
  tileW = static_cast<float>(width);
  tileH = static_cast<float>(height);
}

void TM3Game::SetMatchType(int value) {
  MatchType = value;
  // The new mode must not start from a tile kept under the old one.
  pTile = nullptr;
}

void TM3Game::SetSpeedScroll(float value) {
  speedScroll = value;
  // Changing the speed also discards the drops present at that moment.
  dropsList.Clear();
}

void TM3Game::SetLevel(const std::shared_ptr<TM3Level>& newLevel) {
  level = newLevel;
  // Nothing of the level before may act on this one.
  DropLevelPieces();
}

void TM3Game::DropLevelPieces() {
  // Each pair is ended through destroy before the list lets go of it.
  for (const auto& pair : pairsList) pair->destroy();
  pairsList.Clear();
  chainList = std::make_unique<TList<TM3Chip>>();
  // A new list is made instead of clearing the old one, so another holder of the shared group list
  // keeps its contents.
  groupList = std::make_shared<TList<TM3Chip>>();
  pTile = nullptr;
  oTile = nullptr;
  overTile = nullptr;
  lastOverTile = nullptr;
  chainCHip = nullptr;
  lastOChip = nullptr;
  holded = false;
}

void TM3Game::SetChipShadow(float alpha, float x, float y) {
  ChipShadowAlpha = alpha;
  ChipShadowAdX = x;
  ChipShadowAdY = y;
}

void TM3Game::SetMinMoves(float x, float y) {
  MinMoveX = x;
  MinMoveY = y;
}

void TM3Game::ResetEvents() {
  M3EVENT_ChangedOverTile = false;
  M3EVENT_SomethingIshappening = false;
  M3EVENT_NothingHappeningStarts = false;
  M3EVENT_ObstacleRemove = 0;
  M3EVENT_SwapPerformed = false;
  // Clearing the encounter also gives up this object's shared hold on the walker.
  M3EVENT_EnemyEncounter = nullptr;
}

TM3Tile* TM3Game::TileAt(int r, int c) const {
  // The level is tested first, as the bounds come from it. With 8 rows, r = 7 is the last row and
  // r = 8 gives null. The result is a raw pointer, valid only while the level keeps the tile.
  if (!level || r < 0 || c < 0 || r >= level->rows || c >= level->cols) return nullptr;
  return level->At(r, c).get();
}

TM3ChipData* GetChipData(TM3Game& game, int id) {
  return game.GetChipDataById(id);
}
TM3TileData* GetTileData(TM3Game& game, int id) {
  return game.GetTileDataById(id);
}

// The chip belongs to the caller and is not yet on a tile. It points to the game and to its kind
// without owning them, so both have to live as long as it uses them.
std::shared_ptr<TM3Chip> CreateM3ChipOfType(TM3Game& game, int id) {
  auto chip = std::make_shared<TM3Chip>();
  chip->myM3Game = &game;
  chip->cd = GetChipData(game, id);
  return chip;
}

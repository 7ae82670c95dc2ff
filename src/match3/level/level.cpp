/*
 * Builds a board level from a file in two stages and then answers questions about it. Loading
 * reads the sizes and limits first, then the grid, and after that the creators, which are marked
 * on existing tiles, and the walkers. Init then works out tile positions, border frames, walker
 * places and the numbered route. The grid is one vector reached through At(), and a cell belongs
 * to the board when its first layer, td[0], is set. The centring methods change only mx and my,
 * the offset of the whole board, and leave the tiles' own positions alone.
 */
#include "match3/level/level.h"

#include "framework/formats/rcm_file.h"
#include "framework/text/string_helpers.h"
#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"
#include "match3/walkers/character.h"

namespace {

// A level larger than this many cells is damaged data: no board of the game comes near it.
constexpr int kMaxCells = 100000;

}  // namespace

std::shared_ptr<TM3Level> CreateM3LevelFrom(const TRCMFile& file, TM3Game* game, int flag) {
  auto level = std::make_shared<TM3Level>();
  // The game must be set before loading, because chip ids are looked up in it and the tiles and
  // walkers are given this same pointer as they are made.
  level->myM3Game = game;
  level->LoadFrom(file);
  level->Init(flag);
  return level;
}

std::shared_ptr<TM3Level> CreateM3Level(const String& path, TM3Game* game, int flag) {
  const auto file = loadRCMFile(path);
  return CreateM3LevelFrom(*file, game, flag);
}

TM3Level::~TM3Level() {
  // Tiles may be held beyond the level (a picked tile, a flight); they forget it.
  for (const auto& cell : tile) {
    if (cell) cell->myM3Level = nullptr;
  }
}

void TM3Level::Free() {
  myM3Game = nullptr;
  availableChips.Clear();
  chipCreators.Clear();
  characters.Clear();
  for (const auto& cell : tile) {
    if (cell) cell->Free();
  }
}

void TM3Level::Load(const String& path) {
  const auto file = loadRCMFile(path);
  LoadFrom(*file);
}

void TM3Level::LoadFrom(const TRCMFile& file) {
  _loadData(file);
  _loadTiles(file);
  _loadCreators(file);
  _loadCharacters(file);
  CountTotalCoins();
}

void TM3Level::_loadData(const TRCMFile& file) {
  const String ids = file.getString("level::data::availableChips", 0);
  for (const auto& piece : rozbijTekst(ids, " ", "", "")) {
    // An id that names no chip kind is left out of the list.
    TM3ChipData* kind = myM3Game ? myM3Game->GetChipDataById(piece.ToInt()) : nullptr;
    if (kind) availableChips.AddLast(kind->shared_from_this());
  }
  rows = M3Count(file.getFloat("level::data::size", 0, 0), kMaxCells);
  cols = M3Count(file.getFloat("level::data::size", 1, 0), kMaxCells);
  // The product is taken in long long because it can pass the range of int: 100000 × 100000 is
  // 10,000,000,000. One bad size zeroes both, so the grid loops do nothing and isEmptyLevel stays
  // true.
  if (rows == 0 || cols == 0 || static_cast<long long>(rows) * cols > kMaxCells) {
    rows = 0;
    cols = 0;
  }
  mx = file.getFloat("level::data::position", 0, 0);
  my = file.getFloat("level::data::position", 1, 0);
  MaxSeconds = M3Int(file.getFloat("level::data::seconds", 0, 0));
  Score = M3Int(file.getFloat("level::data::score", 0, 0));
  if (MaxSeconds == 0) MaxSeconds = kDefaultSeconds;
}

// Cells are pushed row by row, the order At() relies on: with 8 columns, (2, 3) is entry 2 × 8 + 3
// = 19. Each cell also points back to this level, a link the destructor clears.
void TM3Level::InitTileArray() {
  std::vector<std::shared_ptr<TM3Tile>> grid;
  grid.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      auto cell = std::make_shared<TM3Tile>();
      cell->r = r;
      cell->c = c;
      cell->myM3Game = myM3Game;
      cell->myM3Level = this;
      grid.push_back(std::move(cell));
    }
  }
  tile = std::move(grid);
}

void TM3Level::_loadTiles(const TRCMFile& file) {
  InitTileArray();
  for (int r = 0; r < rows; ++r) {
    const String key = "level::tile::row" + String::FromInt(r);
    for (int c = 0; c < cols; ++c) At(r, c)->SetDataFromString(file.getString(key, c));
  }
  isEmptyLevel = true;
  for (const auto& cell : tile) {
    if (cell->td[0]) isEmptyLevel = false;
  }
}

void TM3Level::_loadCreators(const TRCMFile& file) {
  const int count = M3Count(file.getFloat("level::creators::i", 0, 0));
  for (int k = 1; k <= count; ++k) {
    const String key = "level::creators::c" + String::FromInt(k);
    // A creator outside the grid is skipped.
    if (const auto cell =
            GetTileByPosition(M3Int(file.getFloat(key, 0, 0)), M3Int(file.getFloat(key, 1, 0)))) {
      cell->isCreator = true;
    }
  }
}

void TM3Level::_loadCharacters(const TRCMFile& file) {
  characters.Clear();
  const int count = M3Count(file.getFloat("level::characters::i", 0, 0), 1000);
  for (int k = 1; k <= count; ++k) {
    const String key = "level::characters::char" + String::FromInt(k);
    const int id = M3Int(file.getFloat(key + "::id", 0, 0));
    const int type = M3Int(file.getFloat(key + "::charData", 0, 0));
    auto walker = CreateM3Character(myM3Game, type, id);
    walker->hp = M3Int(file.getFloat(key + "::hp", 0, 0));
    walker->maxHp = M3Int(file.getFloat(key + "::maxHp", 0, 0));
    walker->maxMana = M3Int(file.getFloat(key + "::maxMana", 0, 0));
    walker->r = M3Int(file.getFloat(key + "::position", 0, 0));
    walker->c = M3Int(file.getFloat(key + "::position", 1, 0));
    walker->actDir = M3Int(file.getFloat(key + "::dir", 0, 0));
    for (int n = 0; n < 4; ++n) {
      walker->cechy[static_cast<std::size_t>(n)] =
          M3Int(file.getFloat(key + "::c" + String::FromInt(n), 0, 0));
    }
    walker->isPlayer = M3Int(file.getFloat(key + "::isPlayer", 0, 0)) != 0;
    walker->myM3Level = this;
    walker->CountStats();
    characters.AddLast(walker);
  }
}

// Gives nine entries, row by row from the upper left, with the cell itself at index 4 and the one
// above it at index 1. Places outside the grid give 0.
std::vector<int> TM3Level::GetAroundArray(int r, int c) const {
  std::vector<int> around;
  for (int dr = -1; dr <= 1; ++dr) {
    for (int dc = -1; dc <= 1; ++dc) around.push_back(isTileHere(r + dr, c + dc) ? 1 : 0);
  }
  return around;
}

bool TM3Level::isTileHere(int r, int c) const {
  if (r < 0 || c < 0 || r > rows - 1 || c > cols - 1) return false;
  return At(r, c)->td[0] != nullptr;
}

String TM3Level::GetAvailablesString() const {
  String text;
  for (const auto& kind : availableChips) {
    if (kind) text += " " + String::FromInt(kind->id);
  }
  return text.Trim();
}

std::shared_ptr<TM3Tile> TM3Level::GetTileByPosition(int r, int c) const {
  if (r < 0 || c < 0 || r > rows - 1 || c > cols - 1) return nullptr;
  return At(r, c);
}

int TM3Level::GetLevelWidth() const {
  return M3Int(static_cast<float>(cols) * (myM3Game ? myM3Game->tileW : tileW));
}

int TM3Level::GetLevelHeight() const {
  return M3Int(static_cast<float>(rows) * (myM3Game ? myM3Game->tileH : tileH));
}

std::shared_ptr<TM3Tile> TM3Level::GetRouteStartTile() const {
  for (const auto& cell : tile) {
    if (cell->trace == 2) return cell;
  }
  return nullptr;
}

std::shared_ptr<TM3Tile> TM3Level::GetRouteEndTile() const {
  for (const auto& cell : tile) {
    if (cell->trace == 3) return cell;
  }
  return nullptr;
}

std::shared_ptr<TM3Character> TM3Level::GetPlayerCharacter() const {
  for (const auto& walker : characters) {
    if (walker->isPlayer) return walker;
  }
  return nullptr;
}

std::shared_ptr<TM3Character> TM3Level::GetFirstNPCCharacter() const {
  for (const auto& walker : characters) {
    if (!walker->isPlayer) return walker;
  }
  return nullptr;
}

void TM3Level::DeleteCharacter(const std::shared_ptr<TM3Character>& walker) {
  if (!walker) return;
  if (const auto at = walker->myTile.lock()) at->character.reset();
  M3Env().Print("DELETED");
  characters.Remove(walker);
}

// InitData must come before InitPositions, which multiplies by the tile size it copies from the
// game. The argument is ignored.
void TM3Level::Init(int) {
  InitData();
  InitPositions();
  InitFrame();
  InitCharacters();
  InitTrace();
}

void TM3Level::InitData() {
  if (!myM3Game) return;
  tileW = myM3Game->tileW;
  tileH = myM3Game->tileH;
}

void TM3Level::InitPositions() {
  for (const auto& cell : tile) {
    cell->drawX = static_cast<float>(cell->c) * tileW;
    cell->drawY = static_cast<float>(cell->r) * tileH;
    cell->tileW = tileW;
    cell->tileH = tileH;
    cell->tileWHalf = tileW * 0.5f;
    cell->tileHHalf = tileH * 0.5f;
  }
}

// Row 0, column 0 stands for no given place: the player then goes to the route start and takes
// over its coordinates, while another walker there is removed. Other positions are looked up in
// the grid, and one outside it also leads to removal.
void TM3Level::InitCharacters() {
  for (const auto& walker : characters) {
    std::shared_ptr<TM3Tile> place;
    if (walker->r == 0 && walker->c == 0) {
      if (walker->isPlayer) {
        place = GetRouteStartTile();
        if (place) {
          walker->r = place->r;
          walker->c = place->c;
        }
      }
    } else {
      place = GetTileByPosition(walker->r, walker->c);
    }
    // A walker without a place on the grid is taken out of the level.
    if (!place) {
      characters.Remove(walker);
      continue;
    }
    walker->myTile = place;
    place->SetCharacter(walker, false);
  }
}

// Numbers the route 1, 2, 3 and so on from the start tile and links each cell to the next through
// nextTile; without both ends it does nothing. A complete route of four cells gets the numbers 1
// to 4 and three links, none being set on the end tile.
void TM3Level::InitTrace() {
  const auto start = GetRouteStartTile();
  const auto end = GetRouteEndTile();
  if (!start || !end) return;
  int n = 1;
  start->traceN = n;
  n = 2;
  TM3Tile* current = start.get();
  static constexpr int kSteps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  // Each step numbers a new cell, so the walk ends after at most every cell of the grid; a
  // route with a dead end stops at the cell that has no next neighbour.
  while (true) {
    TM3Tile* next = nullptr;
    // The first fitting neighbour in kSteps order is taken and the walk never goes back, so at a
    // fork the later branches are passed over. Cells already numbered or with trace 0 do not fit.
    for (const auto& step : kSteps) {
      const auto neighbour = current->GetTileNeighbor(step[0], step[1]);
      if (!neighbour || neighbour->traceN != 0 || neighbour->trace == 0) continue;
      next = neighbour.get();
      break;
    }
    if (!next) return;
    next->traceN = n;
    current->nextTile = next;
    if (next == end.get()) return;
    n += 1;
    current = next;
  }
}

// A tile counts as its first layer's id less one, so ids 1, 2 and 4 give 0 + 1 + 3 = 4 coins.
void TM3Level::CountTotalCoins() {
  TotalCoins = 0;
  for (const auto& cell : tile) {
    if (cell->td[0]) TotalCoins += cell->td[0]->id - 1;
  }
}

void TM3Level::CenterAtTile(const TM3Tile& at) {
  CenterAtPosition(at.drawX, at.drawY);
}

// Picks the offset that brings the given position to the middle of the screen: on a width of 1024,
// x = 200 gives mx = 312, and 312 + 200 = 512.
void TM3Level::CenterAtPosition(float x, float y) {
  mx = static_cast<float>(M3Env().GraphicsWidth() / 2) - x;
  my = static_cast<float>(M3Env().GraphicsHeight() / 2) - y;
}

void TM3Level::CenterMove(float dx, float dy) {
  mx += dx;
  my += dy;
}

// The added half tile makes the first and last columns lie evenly about x: 8 columns of 50 pixels
// centred at 512 give mx = 512 - 200 + 25 = 337, so the columns' positions run from 337 to 687.
void TM3Level::CenterLevelCenterAt(int x, int y) {
  const float tw = myM3Game ? myM3Game->tileW : tileW;
  const float th = myM3Game ? myM3Game->tileH : tileH;
  mx = static_cast<float>(x) - static_cast<float>(GetLevelWidth()) * 0.5f +
       static_cast<float>(M3Int(tw * 0.5f));
  my = static_cast<float>(y) - static_cast<float>(GetLevelHeight()) * 0.5f +
       static_cast<float>(M3Int(th * 0.5f));
}

// A second player is refused. InitCharacters then places the whole list again, not just the
// newcomer, and a newcomer without a valid place is taken out in the same call.
void TM3Level::PutCharacter(const std::shared_ptr<TM3Character>& walker) {
  if (!walker) return;
  if (walker->isPlayer && GetPlayerCharacter()) return;
  characters.AddLast(walker);
  walker->myM3Level = this;
  walker->myM3Game = myM3Game;
  InitCharacters();
}

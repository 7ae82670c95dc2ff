#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "match3/board/chip.h"
#include "match3/board/tile.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/pieces/fantom.h"
#include "match3/pieces/pair.h"
#include "match3/support/test_env.h"
#include "support/rcm_text.h"

struct TCell {
  int r = 0;
  int c = 0;
};

/// The engine's catalogue as the tests use it: tile types 1 (clear), 2 (red, wears to 1) and
/// 3 (iron, wears to 2); chip kinds 1 to 9 and the power-ups 101 to 103; obstacles 1 and 2
/// (chains) and 3 (a chest that takes no part in matches).
inline const char* kTestCatalogue = R"(settings {
  size = 52, 52
  matchType = 0
  MinMove = 16, 16
  speedFallChip = 8
  speedLandAcc = 0.5
  isSideFallAvailable = 1
  isSlowFallAvailable = 0
  speedFallAcc = 0.5
}
tiles {
  i = 3
  tile1 {
    id = 1
    gfx = "[BDIR]gfx/Match3/Tiles/Cleared.png"
    YoungerTile = 0
    OlderTile = 0
    handle = 0, 0
  }
  tile2 {
    id = 2
    gfx = "[BDIR]gfx/Match3/Tiles/Red.png"
    YoungerTile = 1
    OlderTile = 0
    handle = 0, 0
  }
  tile3 {
    id = 3
    gfx = "[BDIR]gfx/Match3/Tiles/Iron.png"
    YoungerTile = 2
    OlderTile = 0
    handle = 0, 0
  }
}
chips {
  i = 12
  chip1 {
    id = 1
    gfx = "c1.png"
    rgb = 1, 2, 3
  }
  chip2 {
    id = 2
    gfx = "c2.png"
  }
  chip3 {
    id = 3
    gfx = "c3.png"
  }
  chip4 {
    id = 4
    gfx = "c4.png"
  }
  chip5 {
    id = 5
    gfx = "c5.png"
  }
  chip6 {
    id = 6
    gfx = "c6.png"
  }
  chip7 {
    id = 7
    gfx = "c7.png"
  }
  chip8 {
    id = 8
    gfx = "c8.png"
  }
  chip9 {
    id = 9
    gfx = "c9.png"
  }
  chip10 {
    id = 101
    gfx = "cross.png"
  }
  chip11 {
    id = 102
    gfx = "lightning.png"
  }
  chip12 {
    id = 103
    gfx = "bomb.png"
  }
}
obstacles {
  i = 3
  obst1 {
    id = 1
    gfx = "a.png"
    type = 1
    isNonMatch = 0
  }
  obst2 {
    id = 2
    gfx = "b.png"
    type = 1
    isNonMatch = 0
  }
  obst3 {
    id = 3
    gfx = "chest.png"
    type = 2
    isNonMatch = 1
  }
}
)";

/// A board played inside a test from a few rows of text. Each cell is a chip kind, "_" for a
/// tile without a chip or "." for a hole, followed by any of: "*" a creator, "#" a chain,
/// "$" a chest, "L" locked, "r" a red base layer (one coin to clear), "i" iron (two coins),
/// "u" an upper layer of clear tile over the base. The board is laid out at (0, 0) with tiles
/// of 52 pixels, so the centre of cell (r, c) is at (52c, 52r).
class TestBoard {
 public:
  TTestEnv env;
  TTestHost host;
  TM3Game game;
  std::shared_ptr<TM3Level> level;

  TestBoard(std::initializer_list<const char*> rows, std::uint64_t seed = 1,
            const char* availableChips = "1 2 3 4 5")
      : TestBoard(std::vector<std::string>(rows.begin(), rows.end()), seed, availableChips) {}

  explicit TestBoard(const std::vector<std::string>& rows, std::uint64_t seed = 1,
                     const char* availableChips = "1 2 3 4 5")
      : env(seed) {
    InitM3ClassValues();
    ChipFantomsList.Clear();
    game.host = &host;
    const auto catalogue = RCMFileFromText(kTestCatalogue);
    game.LoadM3SettingsFrom(*catalogue);
    game.LoadM3TilesFrom(*catalogue, false, true);
    game.LoadM3ChipsFrom(*catalogue, false, true);
    game.LoadM3ObstaclesFrom(*catalogue, false, true);
    Load(rows, availableChips);
  }

  void Load(const std::vector<std::string>& rows, const char* availableChips) {
    level = CreateM3LevelFrom(*RCMFileFromText(String(LevelText(rows, availableChips))), &game, 1);
    game.SetLevel(level);
  }

  /// The rows as a level file of the data folder, read back by the game's own reader; a time
  /// limit of 0 is left out of the file.
  static std::string LevelText(const std::vector<std::string>& rows, const char* availableChips,
                               int seconds = 0) {
    std::string text = "level {\n data {\n  availableChips = \"";
    text += availableChips;
    text += "\"\n  size = " + std::to_string(rows.size()) + ", ";
    std::vector<std::vector<std::string>> cells;
    for (const auto& row : rows) cells.push_back(Split(row.c_str()));
    const std::size_t cols = cells.empty() ? 0 : cells.front().size();
    text += std::to_string(cols) + "\n  position = 0, 0\n";
    if (seconds != 0) text += "  seconds = " + std::to_string(seconds) + "\n";
    text += " }\n tile {\n";
    std::string creators;
    int creatorCount = 0;
    for (std::size_t r = 0; r < cells.size(); ++r) {
      text += "  row" + std::to_string(r) + " = ";
      for (std::size_t c = 0; c < cells[r].size(); ++c) {
        if (c) text += ", ";
        text.push_back('"');
        text.append(CellText(cells[r][c]));
        text.push_back('"');
        if (cells[r][c].find('*') != std::string::npos) {
          ++creatorCount;
          creators += "  c" + std::to_string(creatorCount) + " = " + std::to_string(r) + ", " +
                      std::to_string(c) + "\n";
        }
      }
      text += "\n";
    }
    return text + " }\n creators {\n  i = " + std::to_string(creatorCount) + "\n" + creators +
           " }\n}\n";
  }

  /// One frame of the screen: the board's update, the pointer, and the drawing of drops and
  /// fantoms, then the clocks move on.
  void Frame(bool input = false) {
    game.update();
    if (input) game.CONTROL_INTERFACE();
    host.Draw();
    DrawChipFantoms();
    env.Step();
  }

  /// Runs frames until nothing moves any more (or the frame budget runs out); true when the
  /// board came to rest.
  bool Settle(int budget = 3000) {
    for (int i = 0; i < budget; ++i) {
      Frame();
      if (AtRest()) {
        Frame();
        if (AtRest()) return true;
      }
    }
    return false;
  }

  bool AtRest() const {
    if (!game.pairsList.IsEmpty() || !ChipFantomsList.IsEmpty()) return false;
    for (const auto& cell : level->tile) {
      if (cell->chip && (cell->chip->state != 0 || cell->chip->NextCD)) return false;
      if (cell->isFreeToChipFall() && game.isChipInColumnFalling(cell->r, cell->c, false) &&
          cell->r > 0) {
        // A chip above can still reach this empty tile.
        const auto above = level->GetTileByPosition(cell->r - 1, cell->c);
        if (above && above->chip && !above->isObstaclesBlocking()) return false;
      }
    }
    return true;
  }

  std::shared_ptr<TM3Tile> Tile(TCell at) const { return level->GetTileByPosition(at.r, at.c); }
  std::shared_ptr<TM3Chip> Chip(TCell at) const { return Tile(at) ? Tile(at)->chip : nullptr; }

  /// The kind of the chip at the cell, 0 for a tile without a chip, -1 for a hole.
  int ChipAt(TCell at) const {
    const auto tile = Tile(at);
    if (!tile || !tile->td[0]) return -1;
    return tile->chip && tile->chip->cd ? tile->chip->cd->id : 0;
  }

  /// The board as rows of kinds, as the fixtures are written ("." a hole, "_" no chip).
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (int r = 0; r < level->rows; ++r) {
      std::string row;
      for (int c = 0; c < level->cols; ++c) {
        if (c) row += " ";
        const int id = ChipAt({r, c});
        row += id < 0 ? "." : id == 0 ? "_" : std::to_string(id);
      }
      out.push_back(row);
    }
    return out;
  }

  void Swap(TCell a, TCell b) { game.SwapTiles(Tile(a), Tile(b)); }

  int Score() const { return host.score; }

  /// Puts the pointer over the centre of the cell.
  void Point(TCell at) {
    env.mouseX = static_cast<float>(at.c) * 52;
    env.mouseY = static_cast<float>(at.r) * 52;
  }

  static std::vector<std::string> Split(const char* row) {
    std::vector<std::string> out;
    std::string current;
    for (const char* p = row; *p; ++p) {
      if (*p == ' ') {
        if (!current.empty()) out.push_back(current);
        current.clear();
      } else {
        current += *p;
      }
    }
    if (!current.empty()) out.push_back(current);
    return out;
  }

  static std::string CellText(const std::string& cell) {
    if (cell.empty() || cell[0] == '.') return "0 0 0 0 0";
    char base = '1';
    std::string obstacles;
    char locked = '0';
    bool upper = false;
    std::string chip;
    for (const char ch : cell) {
      if (ch >= '0' && ch <= '9') chip.push_back(ch);
      if (ch == 'r') base = '2';
      if (ch == 'i') base = '3';
      if (ch == 'u') upper = true;
      if (ch == '#' || ch == '$') {
        if (!obstacles.empty()) obstacles.push_back('|');
        obstacles.push_back(ch == '#' ? '1' : '3');
      }
      if (ch == 'L') locked = '1';
    }
    std::string out;
    out.push_back(base);
    if (upper) out.append("|1");
    out.push_back(' ');
    out.append(chip.empty() ? std::string("0") : chip);
    out.push_back(' ');
    out.append(obstacles.empty() ? std::string("0") : obstacles);
    out.append(" 0 ");
    out.push_back(locked);
    return out;
  }
};

// The board benchmark: one frame of a 12 × 14 board at rest, the board's update and the move
// test together, on a board where a move is found and on one that has none (so the move test
// scans every pair). The board runs without a screen, as in the game between two draws.
#include <benchmark/benchmark.h>

#include <string>

#include "match3/board/tile.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/random/chip_randomizer.h"
#include "support/rcm_text.h"

namespace {

constexpr int kRows = 12;
constexpr int kCols = 14;

// Tile types 1 and 2 (a red tile that wears to 1) and chip kinds 1 to 9, without pictures.
std::string CatalogueText() {
  std::string text = R"(settings {
 size = 52, 52
 matchType = 0
 MinMove = 16, 16
 speedFallChip = 8
 speedLandAcc = 0.5
 isSideFallAvailable = 1
}
tiles {
 i = 2
 tile1 {
  id = 1
  YoungerTile = 0
 }
 tile2 {
  id = 2
  YoungerTile = 1
 }
}
chips {
 i = 9
)";
  for (int kind = 1; kind <= 9; ++kind) {
    const std::string n = std::to_string(kind);
    text += " chip" + n + " {\n  id = " + n + "\n }\n";
  }
  return text + "}\n";
}

// The level text of a board whose cell (r, c) holds the kind `kind(r, c)` on a red tile, with a
// creator on every cell of the top row.
template <typename Kind>
std::string LevelText(Kind kind) {
  std::string text =
      "level {\n data {\n  availableChips = \"1 2 3 4 5\"\n  size = " + std::to_string(kRows) +
      ", " + std::to_string(kCols) + "\n }\n tile {\n";
  for (int r = 0; r < kRows; ++r) {
    text += "  row" + std::to_string(r) + " =";
    for (int c = 0; c < kCols; ++c) {
      text += (c ? ", \"2 " : " \"2 ") + std::to_string(kind(r, c)) + "\"";
    }
    text += "\n";
  }
  text += " }\n creators {\n  i = " + std::to_string(kCols) + "\n";
  for (int c = 0; c < kCols; ++c)
    text += "  c" + std::to_string(c + 1) + " = 0, " + std::to_string(c) + "\n";
  return text + " }\n}\n";
}

void RunFrames(benchmark::State& state, const std::string& levelText) {
  TM3Game game;
  const auto catalogue = RCMFileFromText(CatalogueText());
  game.LoadM3SettingsFrom(*catalogue);
  game.LoadM3TilesFrom(*catalogue, false, true);
  game.LoadM3ChipsFrom(*catalogue, false, true);
  const auto level = CreateM3LevelFrom(*RCMFileFromText(String(levelText)), &game, 1);
  game.SetLevel(level);
  bool move = false;
  for (auto _ : state) {
    game.update();
    move = game.isAnyMoveAvailable_SWAP();
    benchmark::DoNotOptimize(move);
  }
  state.counters["move"] = move ? 1 : 0;
  level->Free();
}

// A reshuffle's deal: no three in a line, and moves to be found.
void BM_BoardAtRest(benchmark::State& state) {
  const auto dealt = RandomizeChipArray(kRows, kCols, "1 2 3 4 5");
  RunFrames(state, LevelText([&](int r, int c) {
              return dealt[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            }));
}

// Nine kinds repeating every three cells both ways: no swap lines up three.
void BM_BoardAtRestWithoutAMove(benchmark::State& state) {
  RunFrames(state, LevelText([](int r, int c) { return (r % 3) * 3 + (c % 3) + 1; }));
}

}  // namespace

BENCHMARK(BM_BoardAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardAtRestWithoutAMove)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

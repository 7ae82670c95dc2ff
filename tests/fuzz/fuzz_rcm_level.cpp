// A level file from disk, read as a brace file by the game's reader and then taken by the
// engine as its catalogue and as a level, which is bound to a board and played for a few
// frames (the board must come up with whatever the file asked for, or refuse it).
#include "framework/formats/rcm_file.h"
#include "fuzz_input.h"
#include "match3/support/test_board.h"
#include "platform/core/failure.h"
#include "support/rcm_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const String path = FuzzInput().Write("Level-1.txt", data, size);
  try {
    const auto file = loadRCMFile(path);
    file->getString("level::data::size", 1);
    file->getFloat("level::data::seconds", 0, 0);

    TestBoard board{"1"};
    TM3Game& game = board.game;
    game.LoadM3SettingsFrom(*file);
    game.LoadM3TilesFrom(*file, false, true);
    game.LoadM3ChipsFrom(*file, false, true);
    game.LoadM3ObstaclesFrom(*file, false, true);
    // The level is played against the engine's own catalogue, as the game plays it.
    const auto catalogue = RCMFileFromText(kTestCatalogue);
    game.LoadM3TilesFrom(*catalogue, false, true);
    game.LoadM3ChipsFrom(*catalogue, false, true);
    game.LoadM3ObstaclesFrom(*catalogue, false, true);
    const auto level = CreateM3LevelFrom(*file, &game, 1);
    game.SetLevel(level);
    for (int frame = 0; frame < 20; ++frame) {
      game.update();
      game.isAnyMoveAvailable_SWAP();
      game.draw();
      board.env.Step();
    }
    level->Free();
  } catch (const ProgramExit&) {
  }
  return 0;
}

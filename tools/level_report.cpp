// The level report: the player bot plays each level of the campaign over many seeds in the
// relaxed and the timed mode, and the report gives, for each level, the moves, the seconds,
// the reshuffles, the tools used, the share of wins in time and the stars; it can also draw a
// sheet of every board as its play begins (PNG, through offscreen OpenGL; the boards are played
// in up to --jobs child processes at once).
//
//   velmora_level_report [--seeds N] [--first-seed K] [--levels S-L[:S-L]] [--stage S]
//                        [--think-ms N] [--out FILE.md] [--plays FILE.txt] [--unlock-all]
//                        [--sheet FILE.png [--jobs N]]
//
// Each level's line is written as soon as it is measured, as a row of a Markdown table, into
// FILE.md (level_report.md by default), and a summary of the timed plays of each stage follows
// the table. The seeds are K to K + N - 1 (1 to 20 by default). --think-ms N has the bot look at
// each settled board for N ms of the game's clock before it moves or uses a tool, as a person
// finding the move would (0 by default: at once); the header says which. With
// --plays every single play is also written as a line of its own: level, mode, seed, won or
// lost, seconds, stars, moves and tools. A timed play goes the same way whatever the level's
// time limit, until the limit runs out, so its seconds tell whether it would be won in time,
// and with how many stars, under another limit.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/profile/profile.h"
#include "game/bot/level_bot.h"
#include "level/powerups/power_up_obj.h"
#include "platform/graphics/pixmap.h"

namespace {

struct TLevelId {
  int stage = 1;
  int level = 1;
};

struct TModeFigures {
  int runs = 0;
  int wins = 0;
  int moves = 0;
  int seconds = 0;
  int maxSecondsSeen = 0;
  int reshuffles = 0;
  int tools = 0;
  int stars[4] = {};
  int emptyCells = 0;
  int limit = 0;
  int coins = 0;
  /// Chips taken to each button: what the charge rose by, counting each use as a full charge.
  std::array<int, 6> collected{};

  void Add(const TBotResult& r) {
    for (std::size_t i = 0; i < 6; ++i) {
      collected[i] += r.chargesLeft[i] + r.toolUses[i] * TPowerUpObj::PowerMaxCollect[i];
    }
    ++runs;
    wins += r.won ? 1 : 0;
    moves += r.moves;
    seconds += r.seconds;
    maxSecondsSeen = std::max(maxSecondsSeen, r.seconds);
    reshuffles += r.reshuffles;
    tools += r.tools;
    if (r.won) ++stars[std::clamp(r.stars, 0, 3)];
    emptyCells = std::max(emptyCells, r.emptyAtRest);
    limit = r.maxSeconds;
    coins = r.totalCoins;
  }
  double Mean(int total) const { return runs ? static_cast<double>(total) / runs : 0; }
};

// One timed play, for the summary of its stage.
struct TTimedPlay {
  int stage = 1;
  bool won = false;
  int seconds = 0;
  int limit = 0;
  int stars = 0;
  double Used() const { return limit > 0 ? static_cast<double>(seconds) / limit : 0; }
};

// For each stage: the timed plays won in time, the median and the slowest share of the limit
// used, and the stars of the plays won.
void WriteStageSummary(std::FILE* table, std::vector<TTimedPlay> plays) {
  std::fprintf(table,
               "\n| stage | timed plays won in time | median seconds / limit | slowest / limit "
               "| stars 3/2/1 | plays with three stars |\n|---|---|---|---|---|---|\n");
  std::sort(plays.begin(), plays.end(), [](const TTimedPlay& a, const TTimedPlay& b) {
    return std::pair{a.stage, a.Used()} < std::pair{b.stage, b.Used()};
  });
  for (auto from = plays.begin(); from != plays.end();) {
    const auto to = std::find_if(from, plays.end(),
                                 [&](const TTimedPlay& p) { return p.stage != from->stage; });
    const auto n = static_cast<int>(to - from);
    int won = 0;
    int stars[4] = {};
    for (auto p = from; p != to; ++p) {
      won += p->won ? 1 : 0;
      if (p->won) ++stars[std::clamp(p->stars, 0, 3)];
    }
    const auto& median = *(from + (n - 1) / 2);
    const auto& slowest = *(to - 1);
    std::fprintf(
        table, "| %d | %d/%d | %d / %d s (%.0f %%) | %d / %d s (%.0f %%) | %d/%d/%d | %.0f %% |\n",
        from->stage, won, n, median.seconds, median.limit, 100 * median.Used(), slowest.seconds,
        slowest.limit, 100 * slowest.Used(), stars[3], stars[2], stars[1], 100.0 * stars[3] / n);
    from = to;
  }
}

std::vector<TLevelId> AllLevels() {
  std::vector<TLevelId> levels;
  for (int stage = 1; stage <= TProfile::kStages; ++stage) {
    for (int level = 1; level <= kStageLevels[static_cast<std::size_t>(stage - 1)]; ++level) {
      levels.push_back({stage, level});
    }
  }
  return levels;
}

// A picture shrunk by an integer factor, each pixel the mean of its block.
TPixmapPtr Shrink(const TPixmap& from, int factor) {
  auto to = CreatePixmap(std::max(1, from.Width() / factor), std::max(1, from.Height() / factor));
  for (int y = 0; y < to->Height(); ++y) {
    for (int x = 0; x < to->Width(); ++x) {
      unsigned sum[4] = {};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const std::uint32_t p = from.ReadPixel(x * factor + dx, y * factor + dy);
          for (int k = 0; k < 4; ++k) sum[k] += (p >> (8 * k)) & 0xFF;
        }
      }
      std::uint32_t p = 0;
      for (int k = 0; k < 4; ++k) p |= (sum[k] / static_cast<unsigned>(factor * factor)) << (8 * k);
      to->WritePixel(x, y, p | 0xFF000000u);
    }
  }
  return to;
}

// The board of one level, played in a child process of its own (each game is a whole program
// with its own globals), written as a PNG into the folder.
pid_t ShootInChild(const TLevelId& id, const std::filesystem::path& folder) {
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child ends with the report: a SIGTERM or a crash of the parent must not leave boards
  // being played with no one to collect them. SIGKILL, since the game's window layer takes
  // SIGTERM as a quit request, which the bot never reads.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  const auto r = PlayLevelWithBot({.stage = id.stage,
                                   .level = id.level,
                                   .shootBoard = true,
                                   .drawing = TRigOptions::Drawing::OpenGL});
  const auto file = folder / (std::to_string(id.stage) + "-" + std::to_string(id.level) + ".png");
  _exit(r.board && SavePixmapPNG(*r.board, String(file.string())) ? 0 : 1);
}

// Every board on one sheet: a row of cells for each stage, its levels in order.
void DrawSheet(const std::vector<TLevelId>& levels, const std::string& path, int jobs) {
  constexpr int kCell = 400;
  constexpr int kGap = 8;
  constexpr int kColumns = 11;
  char pattern[] = "/tmp/velmora-boards-XXXXXX";
  if (!mkdtemp(pattern)) return;
  const std::filesystem::path folder = pattern;
  std::size_t next = 0;
  int running = 0;
  while (next < levels.size() || running > 0) {
    if (next < levels.size() && running < jobs) {
      if (ShootInChild(levels[next++], folder) > 0) ++running;
      continue;
    }
    int status = 0;
    if (wait(&status) > 0) --running;
  }
  std::vector<std::pair<TLevelId, TPixmapPtr>> boards;
  for (const auto& id : levels) {
    const auto file = folder / (std::to_string(id.stage) + "-" + std::to_string(id.level) + ".png");
    const auto board = LoadPixmap(String(file.string()));
    std::fprintf(stderr, "board %d-%d %s\n", id.stage, id.level, board ? "drawn" : "missing");
    if (!board) continue;
    const int factor = (std::max(board->Width(), board->Height()) + kCell - 1) / kCell;
    boards.emplace_back(id, Shrink(*board, std::max(1, factor)));
  }
  std::filesystem::remove_all(folder);
  int rows = 0;
  int lastStage = 0, column = kColumns;
  for (const auto& [id, board] : boards) {
    if (id.stage != lastStage || column == kColumns) {
      ++rows;
      column = 0;
      lastStage = id.stage;
    }
    ++column;
  }
  auto sheet = CreatePixmap(kColumns * (kCell + kGap) + kGap, rows * (kCell + kGap) + kGap);
  sheet->Fill(0xFF202428);
  int row = -1;
  lastStage = 0;
  column = kColumns;
  for (const auto& [id, board] : boards) {
    if (id.stage != lastStage || column == kColumns) {
      ++row;
      column = 0;
      lastStage = id.stage;
    }
    const int ox = kGap + column * (kCell + kGap) + std::max(0, (kCell - board->Width()) / 2);
    const int oy = kGap + row * (kCell + kGap) + std::max(0, (kCell - board->Height()) / 2);
    for (int y = 0; y < std::min(kCell, board->Height()); ++y) {
      for (int x = 0; x < std::min(kCell, board->Width()); ++x) {
        sheet->WritePixel(ox + x, oy + y, board->ReadPixel(x, y));
      }
    }
    // A stripe under each board marks its stage by its number of ticks.
    for (int t = 0; t < id.stage; ++t) {
      for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 4; ++y) {
          sheet->WritePixel(kGap + column * (kCell + kGap) + t * 14 + x,
                            kGap + row * (kCell + kGap) + kCell - 4 + y, 0xFFE0C040);
        }
      }
    }
    ++column;
  }
  if (!SavePixmapPNG(*sheet, String(path))) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 20;
  int firstSeed = 1;
  int jobs = 8;
  int thinkMs = 0;
  bool unlockAll = false;
  std::string sheet;
  std::string out = "level_report.md";
  std::string plays;
  std::vector<TLevelId> levels;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool more = i + 1 < argc;
    if (arg == "--seeds" && more) {
      seeds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--first-seed" && more) {
      firstSeed = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--think-ms" && more) {
      thinkMs = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--jobs" && more) {
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--unlock-all") {
      unlockAll = true;
    } else if (arg == "--out" && more) {
      out = argv[++i];
    } else if (arg == "--plays" && more) {
      plays = argv[++i];
    } else if (arg == "--sheet" && more) {
      sheet = argv[++i];
    } else if (arg == "--stage" && more) {
      const int stage = std::atoi(argv[++i]);
      for (const auto& id : AllLevels()) {
        if (id.stage == stage) levels.push_back(id);
      }
    } else if (arg == "--levels" && more) {
      std::string list = argv[++i];
      std::size_t at = 0;
      while (at < list.size()) {
        TLevelId id;
        if (std::sscanf(list.c_str() + at, "%d-%d", &id.stage, &id.level) == 2)
          levels.push_back(id);
        const auto next = list.find(':', at);
        at = next == std::string::npos ? list.size() : next + 1;
      }
    } else {
      std::fprintf(
          stderr,
          "usage: %s [--seeds N] [--first-seed K] [--levels S-L[:S-L]] [--stage S] [--think-ms N] "
          "[--out FILE.md] [--plays FILE.txt] [--unlock-all] [--sheet FILE.png [--jobs N]]\n",
          argv[0]);
      return 2;
    }
  }
  if (levels.empty()) levels = AllLevels();
  if (!sheet.empty()) {
    DrawSheet(levels, sheet, jobs);
    return 0;
  }
  // The game prints its own lines on the standard output, so the table goes to a file.
  std::FILE* table = std::fopen(out.c_str(), "w");
  if (!table) {
    std::fprintf(stderr, "cannot write %s\n", out.c_str());
    return 1;
  }
  std::fprintf(table,
               "Seeds %d to %d; the bot thinks %d ms of the game's clock before each move and "
               "each tool.\n\n",
               firstSeed, firstSeed + seeds - 1, thinkMs);
  std::fprintf(
      table,
      "| level | coins | relaxed: won | moves | seconds (max) | reshuffles | tools | empty cells "
      "| timed: limit | won in time | seconds (max) | stars 3/2/1 | chips to buttons 1-6 |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  std::fflush(table);
  std::FILE* playList = plays.empty() ? nullptr : std::fopen(plays.c_str(), "w");
  if (!plays.empty() && !playList) {
    std::fprintf(stderr, "cannot write %s\n", plays.c_str());
    return 1;
  }
  std::vector<TTimedPlay> timedPlays;
  for (const auto& id : levels) {
    TModeFigures relaxed, timed;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
      for (int mode = 0; mode < 2; ++mode) {
        const auto r = PlayLevelWithBot({.stage = id.stage,
                                         .level = id.level,
                                         .mode = mode,
                                         .seed = static_cast<std::uint64_t>(seed),
                                         .thinkMs = thinkMs,
                                         .unlockAll = unlockAll});
        (mode == 0 ? relaxed : timed).Add(r);
        if (mode == 1) timedPlays.push_back({id.stage, r.won, r.seconds, r.maxSeconds, r.stars});
        if (playList) {
          std::fprintf(playList, "%d-%d %s %d %s %d %d %d %d\n", id.stage, id.level,
                       mode == 0 ? "relaxed" : "timed", seed, r.won ? "won" : "lost", r.seconds,
                       r.stars, r.moves, r.tools);
          std::fflush(playList);
        }
      }
    }
    std::fprintf(
        table,
        "| %d-%d | %d | %d/%d | %.1f | %.0f (%d) | %.2f | %.1f | %d | %d | %d/%d | %.0f (%d) | "
        "%d/%d/%d | %.0f %.0f %.0f %.0f %.0f %.0f |\n",
        id.stage, id.level, relaxed.coins, relaxed.wins, relaxed.runs, relaxed.Mean(relaxed.moves),
        relaxed.Mean(relaxed.seconds), relaxed.maxSecondsSeen, relaxed.Mean(relaxed.reshuffles),
        relaxed.Mean(relaxed.tools), relaxed.emptyCells, timed.limit, timed.wins, timed.runs,
        timed.Mean(timed.seconds), timed.maxSecondsSeen, timed.stars[3], timed.stars[2],
        timed.stars[1], relaxed.Mean(relaxed.collected[0]), relaxed.Mean(relaxed.collected[1]),
        relaxed.Mean(relaxed.collected[2]), relaxed.Mean(relaxed.collected[3]),
        relaxed.Mean(relaxed.collected[4]), relaxed.Mean(relaxed.collected[5]));
    std::fflush(table);
  }
  WriteStageSummary(table, std::move(timedPlays));
  std::fclose(table);
  if (playList) std::fclose(playList);
  return 0;
}

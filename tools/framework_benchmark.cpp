// The data-file benchmark: reading a block file of about 1 MB, far more than the largest file
// the game writes (a profile with its city map), from the disk through the tokenizer and the
// parser into a tree; and the same for an RCM level file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/formats/block_file.h"
#include "framework/formats/rcm_file.h"
#include "platform/system/files.h"

namespace {

// Blocks of mixed entries: ints, floats, a bool, plain and quoted strings.
std::string BlockText(std::size_t bytes) {
  std::string text;
  for (int block = 0; text.size() < bytes; ++block) {
    text += "Object" + std::to_string(block) + " {\n";
    text += "\tId = " + std::to_string(block) + "\n";
    text += "\tPosition = " + std::to_string(block % 1024) + ".5, " + std::to_string(block % 768) +
            ".25, 0.100000001\n";
    text += "\tVisible = TRUE\n";
    text += "\tName = \"Building " + std::to_string(block) + "\", word\n";
    text += "\tInner {\n\t\tList = 1, 2, 3, 4, 5, 6, 7, 8\n\t}\n";
    text += "}\n";
  }
  return text;
}

std::string RcmText(std::size_t bytes) {
  std::string text = "level {\n";
  for (int group = 0; text.size() < bytes; ++group) {
    text += "\tdata" + std::to_string(group) + " {\n";
    text += "\t\tsize = 8, 9\n\t\tavailableChips = \"1\", \"2\", \"3\"\n";
    text += "\t\tboard = 1 1 1 1 1 1 1 1 | 2 2 2 2 2 2 2 2\n\t}\n";
  }
  return text + "}\n";
}

String WriteTemp(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return String(path.string());
}

void BM_LoadBlockFile1MB(benchmark::State& state) {
  const std::string text = BlockText(1 << 20);
  const String path = WriteTemp("velmora_bench_block.txt", text);
  for (auto _ : state) {
    auto root = LoadBlockFile(path);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadBlockFile1MB)->Unit(benchmark::kMillisecond);

void BM_LoadRcmFile1MB(benchmark::State& state) {
  const std::string text = RcmText(1 << 20);
  const String path = WriteTemp("velmora_bench_level.rcm", text);
  for (auto _ : state) {
    auto file = loadRCMFile(path);
    benchmark::DoNotOptimize(file);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadRcmFile1MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

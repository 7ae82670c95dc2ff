#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/string.h"

/// The input of one run as a file, so that each reader takes it through its own path from
/// disk, decoding included. The file lives in a folder of this process, removed at exit.
class TFuzzInput {
 public:
  TFuzzInput() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
  }
  ~TFuzzInput() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  /// The folder, with a slash at the end.
  String Folder() const { return String(folder_.string() + "/"); }

  /// Writes the bytes to the name under the folder and gives the file's path.
  String Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    const auto path = folder_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return String(path.string());
  }

 private:
  std::filesystem::path folder_;
};

/// The one input folder of the process.
inline TFuzzInput& FuzzInput() {
  static TFuzzInput input;
  return input;
}

#pragma once

#include <stdlib.h>

#include <cerrno>
#include <system_error>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/string.h"

/// A fresh folder of its own for one test, removed when the test ends. Its name is made
/// unique by the system, so tests of several runs at once never share a folder.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw std::filesystem::filesystem_error("cannot make a test folder",
                                              std::error_code(errno, std::generic_category()));
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  String Path(const std::string& name) const { return String((path_ / name).string()); }
  /// The folder's path with a trailing "/", to which the game's own paths are appended.
  String Prefix() const { return String(path_.string() + "/"); }

  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream out(path_ / name, std::ios::binary);
    out << bytes;
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
  }

  const std::filesystem::path& Root() const { return path_; }

 private:
  std::filesystem::path path_;
};

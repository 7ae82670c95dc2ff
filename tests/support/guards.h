#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

/// Sets an environment variable for the life of the guard, and puts back what it was.
class TEnvGuard {
 public:
  TEnvGuard(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~TEnvGuard() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  TEnvGuard(const TEnvGuard&) = delete;
  TEnvGuard& operator=(const TEnvGuard&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

/// Makes a folder the working folder for the life of the guard.
class TWorkingFolderGuard {
 public:
  explicit TWorkingFolderGuard(const std::filesystem::path& folder)
      : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~TWorkingFolderGuard() { std::filesystem::current_path(old_); }
  TWorkingFolderGuard(const TWorkingFolderGuard&) = delete;
  TWorkingFolderGuard& operator=(const TWorkingFolderGuard&) = delete;

 private:
  std::filesystem::path old_;
};

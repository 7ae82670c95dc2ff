#include "platform/system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/failure.h"

namespace {

std::string Reason() {
  return std::strerror(errno);
}

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The entry of the folder whose name matches ignoring case, first in name order, or empty.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  const String wanted(name);
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (String(candidate).EqualsIgnoreCase(wanted)) matches.push_back(candidate);
  }
  closedir(dir);
  if (matches.empty()) return {};
  return *std::min_element(matches.begin(), matches.end());
}

std::string Resolve(const std::string& path) {
  std::string out = !path.empty() && path[0] == '/' ? "/" : "";
  bool searching = true;
  std::size_t pos = 0;
  while (pos < path.size()) {
    std::size_t slash = path.find('/', pos);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) continue;
    std::string chosen = part;
    if (searching && part != "." && part != ".." && !Exists(out + part)) {
      const std::string match = MatchInFolder(out.empty() ? "." : out, part);
      // Below a component that is not there, nothing can be.
      if (match.empty()) {
        searching = false;
      } else {
        chosen = match;
      }
    }
    out += chosen;
    out += '/';
  }
  // Each component was followed by "/"; keep the last one only where the path had it.
  if (out.size() > 1 && path.back() != '/') out.pop_back();
  return out;
}

std::string ReadBytes(const String& path) {
  const std::string resolved = Resolve(path.ToUtf8());
  const int fd = open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("cannot read the file '" + path + "': " + String(Reason()));
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      const String reason(Reason());
      close(fd);
      Fail("cannot read the file '" + path + "': " + reason);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// A temporary file older than this whose lock is free was left by a save that was cut short.
// Its writer locks it right after making it, so the age only covers that instant.
constexpr time_t kStaleTempSeconds = 10;

// Whether the folder entry is a temporary file that a save of `name` makes: "." + name + "."
// and the six letters or digits that make it unique. An empty name stands for any file.
bool IsTempOf(const std::string& entry, const std::string& name) {
  constexpr std::size_t kUniqueLength = 6;
  if (entry.size() < kUniqueLength + 3 || entry[0] != '.') return false;
  const std::size_t dot = entry.size() - kUniqueLength - 1;
  if (entry[dot] != '.') return false;
  const std::string saved = entry.substr(1, dot - 1);
  if (saved.empty() || (!name.empty() && saved != name)) return false;
  return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(dot + 1), entry.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporary files of `name` (of any file when it is empty) that saves killed
// inside their write left behind. One that a live writer holds is locked and stays; so does
// one made a moment ago.
void RemoveStaleTemps(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> temps;
  while (const dirent* entry = readdir(dir)) {
    if (IsTempOf(entry->d_name, name)) temps.emplace_back(entry->d_name);
  }
  closedir(dir);
  const time_t now = time(nullptr);
  for (const auto& entry : temps) {
    std::string temp = folder;
    temp += '/';
    temp += entry;
    const int fd = open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat opened;
    struct stat named;
    // The name must still be the file that was opened and locked, not one renamed since.
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        now - opened.st_mtime >= kStaleTempSeconds && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        lstat(temp.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino) {
      unlink(temp.c_str());
    }
    close(fd);
  }
}

// Writes a temporary file in the target's folder, syncs it and renames it over the target,
// then syncs the folder so that the rename itself survives a power cut. The temporary file
// stays locked until it is renamed, which tells it apart from one whose writer was killed.
// Gives the reason when the file could not be written, and leaves the old one in place.
std::optional<std::string> TryWriteBytesAtomically(const String& path, const std::string& bytes) {
  const std::string target = Resolve(path.ToUtf8());
  const std::string folder = FolderOf(target);
  const auto slash = target.rfind('/');
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  RemoveStaleTemps(folder, name);
  std::string temp = folder + "/." + name + ".XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Reason();
  flock(fd, LOCK_EX);
  struct stat old;
  const mode_t mode = stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0 &&
            rename(temp.c_str(), target.c_str()) == 0;
  const std::string reason = ok ? "" : Reason();
  if (!ok) unlink(temp.c_str());
  // The bytes are synced before the rename, so closing, which frees the lock, loses nothing.
  close(fd);
  if (!ok) return reason;
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return std::nullopt;
}

void WriteBytesAtomically(const String& path, const std::string& bytes) {
  if (const auto reason = TryWriteBytesAtomically(path, bytes)) {
    Fail("cannot write the file '" + path + "': " + String(*reason));
  }
}

std::u16string DecodeUtf16(const std::string& bytes, std::size_t start, bool bigEndian) {
  std::u16string out;
  out.reserve((bytes.size() - start) / 2);
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    out += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  }
  return out;
}

}  // namespace

namespace {
std::function<void(const String&)>& MissingFileWatcher() {
  static std::function<void(const String&)> watcher;
  return watcher;
}
}  // namespace

void SetMissingFileWatcher(std::function<void(const String& path)> watcher) {
  MissingFileWatcher() = std::move(watcher);
}

FileKind FileType(const String& path) {
  struct stat info;
  if (stat(Resolve(path.ToUtf8()).c_str(), &info) != 0) {
    if (MissingFileWatcher()) MissingFileWatcher()(path);
    return FileKind::None;
  }
  if (S_ISDIR(info.st_mode)) return FileKind::Folder;
  return FileKind::File;
}

bool CreateDir(const String& path, bool withParents) {
  std::string resolved = Resolve(path.ToUtf8());
  while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
  if (FileType(String(resolved)) == FileKind::Folder) return true;
  if (withParents) {
    const std::string parent = FolderOf(resolved);
    if (parent != resolved && parent != "." && parent != "/") CreateDir(String(parent), true);
  }
  mkdir(resolved.c_str(), 0755);
  return FileType(String(resolved)) == FileKind::Folder;
}

void RemoveStaleSaves(const String& folder) {
  std::string resolved = Resolve(folder.ToUtf8());
  while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
  RemoveStaleTemps(resolved, std::string());
}

String ResolvePath(const String& path) {
  return String(Resolve(path.ToUtf8()));
}

String DecodeText(const std::string& bytes) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
    return String(std::string_view(bytes).substr(3));
  }
  if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE)
    return String(DecodeUtf16(bytes, 2, false));
  if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF)
    return String(DecodeUtf16(bytes, 2, true));
  return String::FromLatin1(bytes);
}

std::string EncodeText(const String& text) {
  if (text.IsLatin1()) return text.ToLatin1();
  std::string out = "\xFF\xFE";
  out.reserve(2 + 2 * text.Units().size());
  for (const char16_t unit : text.Units()) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
  }
  return out;
}

String LoadText(const String& path) {
  return DecodeText(ReadBytes(path));
}

void SaveText(const String& text, const String& path) {
  WriteBytesAtomically(path, EncodeText(text));
}

String LoadString(const String& path) {
  return String::FromLatin1(ReadBytes(path));
}

void SaveString(const String& text, const String& path) {
  WriteBytesAtomically(path, text.IsLatin1() ? text.ToLatin1() : EncodeText(text));
}

bool TrySaveBytes(const std::string& bytes, const String& path) {
  return !TryWriteBytesAtomically(path, bytes);
}

String AppFile() {
  std::string buffer(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return String();
  buffer.resize(static_cast<std::size_t>(length));
  return String(buffer);
}

String AppDir() {
  const std::string file = AppFile().ToUtf8();
  const auto slash = file.rfind('/');
  if (slash == std::string::npos) return String("./");
  return String(file.substr(0, slash + 1));
}

void EnterAppDir() {
  const std::string folder = AppDir().ToUtf8();
  if (chdir(folder.c_str()) != 0)
    Fail("cannot enter the program's folder '" + String(folder) + "'");
}

String HomeDir() {
  std::string home;
  if (const char* env = std::getenv("HOME"); env && *env) {
    home = env;
  } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
    home = user->pw_dir;
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return String(home);
}

/*
 * Turns a request for a file into one run of a desktop dialog program and hands back what that
 * program printed. The filter text is first split into named groups of patterns, which are then
 * rewritten in the syntax of whichever program the search path offers. The program runs as a child
 * whose standard output is a pipe, and the caller blocks until the child has ended. Failure,
 * cancelling and a missing program all come back as empty text, so a caller can't tell them apart.
 */
#include "platform/system/file_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct FilterGroup {
  std::string name;
  std::vector<std::string> patterns;
};

// "Image Files:png,jpg;All Files:*" → ("Image Files", *.png *.jpg), ("All Files", *).
std::vector<FilterGroup> ParseFilter(const std::string& filter) {
  std::vector<FilterGroup> groups;
  std::size_t start = 0;
  // The last piece sets start to size + 1, which ends the loop. An empty filter gets one pass
  // whose empty group is skipped.
  while (start <= filter.size()) {
    std::size_t end = filter.find(';', start);
    if (end == std::string::npos) end = filter.size();
    const std::string group = filter.substr(start, end - start);
    start = end + 1;
    if (group.empty()) continue;
    const auto colon = group.find(':');
    FilterGroup out;
    out.name = colon == std::string::npos ? group : group.substr(0, colon);
    // Without a colon the group is both name and list: "png" gives the name "png" and the pattern
    // *.png.
    const std::string list = colon == std::string::npos ? group : group.substr(colon + 1);
    std::size_t at = 0;
    while (at <= list.size()) {
      std::size_t comma = list.find(',', at);
      if (comma == std::string::npos) comma = list.size();
      const std::string ext = list.substr(at, comma - at);
      at = comma + 1;
      if (ext.empty()) continue;
      out.patterns.push_back(ext == "*" ? "*" : "*." + ext);
    }
    // A group without patterns, such as "Images:", is dropped.
    if (!out.patterns.empty()) groups.push_back(out);
  }
  return groups;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

// The program's full path from the search path, or empty.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return {};
  const std::string folders = path;
  std::size_t start = 0;
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    start = end + 1;
    if (folder.empty()) continue;  // an empty entry would mean the working folder
    std::string candidate = folder;
    candidate += '/';
    candidate += name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

// Runs the program with exactly these arguments and returns what it printed, or empty text
// when it could not start or did not end with status 0.
std::string Run(const std::string& program, const std::vector<std::string>& args) {
  int pipeFds[2];
  // Close-on-exec keeps the child from inheriting either pipe end. Its standard output still
  // works, because the copy made by dup2 does not carry the flag.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // These pointers borrow the text of program and args, which must stay unchanged until the spawn
  // call returns.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end before reading, or read would never report the end of
  // the output.
  close(pipeFds[1]);
  std::string output;
  if (spawned == 0) {
    char buffer[4096];
    while (true) {
      const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      output.append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(pipeFds[0]);
  if (spawned != 0) return {};
  int status = 0;
  // Waiting comes after the output is drained, since a child blocked on a full pipe would never
  // exit.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return output;
}

// The slash makes zenity open the folder itself instead of preselecting it within its parent.
// Empty text stays empty, as a lone "/" would mean the root.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

String RequestFile(const String& title, const String& filter, const String& startFolder) {
  const auto groups = ParseFilter(filter.ToUtf8());
  // Once zenity is found its answer is final: a cancelled dialog does not bring up kdialog.
  if (const std::string zenity = FindProgram("zenity"); !zenity.empty()) {
    std::vector<std::string> args = {"--file-selection", "--title=" + title.ToUtf8()};
    if (!startFolder.IsEmpty()) args.push_back("--filename=" + WithSlash(startFolder.ToUtf8()));
    for (const auto& group : groups) {
      // Gives, for example, "--file-filter=Image Files | *.png *.jpg", one argument per group.
      args.push_back("--file-filter=" + group.name + " | " + Join(group.patterns, " "));
    }
    return String(Run(zenity, args));
  }
  if (const std::string kdialog = FindProgram("kdialog"); !kdialog.empty()) {
    std::vector<std::string> lines;
    lines.reserve(groups.size());
    // Here the patterns come before the name, "*.png *.jpg|Image Files", and all groups share one
    // argument, separated by newlines.
    for (const auto& group : groups) lines.push_back(Join(group.patterns, " ") + "|" + group.name);
    // The folder is positional and precedes the filter, so "." holds its place when none is given.
    std::vector<std::string> args = {"--title", title.ToUtf8(), "--getopenfilename",
                                     startFolder.IsEmpty() ? "." : startFolder.ToUtf8()};
    if (!lines.empty()) args.push_back(Join(lines, "\n"));
    return String(Run(kdialog, args));
  }
  return String();
}

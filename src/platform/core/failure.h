#pragma once

#include <exception>
#include <functional>
#include <string>

#include "platform/core/string.h"

/// How the program ends. Whatever has to end it (a required file that cannot be read, a file
/// that cannot be written, no display) throws a ProgramExit, which unwinds every frame to
/// RunProgram in main: the audio thread stops, objects free themselves, and the cause is
/// printed as one line with a non-zero status. An ordinary quit is a ProgramExit with status
/// 0 and no cause. Nothing in the game ends it by a signal or by exit().
class ProgramExit : public std::exception {
 public:
  ProgramExit(int status, String cause)
      : status_(status), cause_(std::move(cause)), what_(cause_.ToUtf8()) {}
  int Status() const { return status_; }
  const String& Cause() const { return cause_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int status_;
  String cause_;
  std::string what_;
};

/// Ends the program with the cause (status 1).
[[noreturn]] void Fail(const String& cause);
/// Ends the program normally (status 0), as quitting does.
[[noreturn]] void EndProgram();

/// Runs the program's body and returns its exit status: 0 when it returns or quits, the
/// status of a ProgramExit, or 1 for any other escaping exception. A cause is printed to the
/// standard error as "velmora: " and the cause. Before the body runs, SIGTERM and SIGINT are
/// turned into a quit request; after it, the audio output is let go.
int RunProgram(const std::function<void()>& body);

/// Installs the SIGTERM and SIGINT handlers that turn those signals into a quit request.
void InstallQuitSignals();
/// True once when SIGTERM or SIGINT arrived since the last call; the event polling reports
/// it as the application's quit request.
bool TakeSignalQuit();

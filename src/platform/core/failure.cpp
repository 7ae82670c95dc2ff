/*
 * Brings the program to an orderly end: Fail and EndProgram throw, RunProgram catches and returns
 * the status, and a signal only sets a flag that TakeSignalQuit collects later.
 */
#include "platform/core/failure.h"

#include "platform/audio/audio.h"

#include <signal.h>

#include <atomic>
#include <cstdio>

namespace {

// Only a lock-free flag may be touched from a signal handler.
std::atomic<bool> signalQuit{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnQuitSignal(int) {
  signalQuit.store(true);
}

// The cause as one line, however many lines its text has.
void PrintCause(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  std::fprintf(stderr, "velmora: %s\n", text.c_str());
}

}  // namespace

void Fail(const String& cause) {
  throw ProgramExit(1, cause);
}

void EndProgram() {
  throw ProgramExit(0, String());
}

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Lets system calls that support it restart after the signal instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TakeSignalQuit() {
  // Reads and clears in one step, so a signal arriving in between is not lost; several before one
  // call count once.
  return signalQuit.exchange(false);
}

int RunProgram(const std::function<void()>& body) {
  InstallQuitSignals();
  int status = 0;
  try {
    body();
  } catch (const ProgramExit& exit) {
    // Handled ahead of its base class std::exception, whose handler would give a normal quit
    // status 1.
    status = exit.Status();
    if (!exit.Cause().IsEmpty()) PrintCause(exit.what());
  } catch (const std::exception& error) {
    status = 1;
    PrintCause(error.what());
  }
  std::fflush(stderr);
  CloseAudio();
  return status;
}

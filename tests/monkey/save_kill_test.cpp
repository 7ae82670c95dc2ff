#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/loading/loader.h"
#include "app/motion/crosser.h"
#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/sound/global_snd.h"
#include "app/system/settings.h"
#include "frontend/profile/profile.h"
#include "frontend/splash/loading_screen.h"
#include "frontend/windows/profiles.h"
#include "platform/system/message_box.h"
#include "startup/startup.h"
#include "support/guards.h"
#include "support/rig.h"
#include "support/temp_folder.h"

extern char** environ;

namespace {

// The saves of the real game, killed or starved of disk space while they write: a saver
// process runs the game to its main menu and then, once a frame, moves every profile and the
// settings on to the next numbered state and saves them as the game does; after each save it
// sends the state's number down a pipe. The test kills it with SIGKILL at a random moment (or
// lets a file size limit or a full file system fail its writes), then starts the game again
// on the same home folder: every profile must load whole, as it was before or after the save
// that was under way, and so must the settings.

constexpr const char* kProfiles = "Library/Preferences/.Velmora/Profiles/";
constexpr const char* kNames[] = {"ANN", "BOB", "CLARA"};
constexpr int kPipe = 3;

long long EnvNumber(const char* name, long long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoll(value) : otherwise;
}

std::string Coded(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (!out.empty()) out.push_back('-');
    out.append(std::to_string(static_cast<int>(c)));
  }
  return out;
}

// What profile `p` holds at state `i`.
struct TState {
  int cash = 0, score = 0, level = 0, background = 0;
  bool operator==(const TState&) const = default;
};
TState StateOf(long long i, int p) {
  return {static_cast<int>(1000 * i + p), static_cast<int>(3 * i + p), static_cast<int>(1 + i % 13),
          static_cast<int>((i + p) % 10)};
}
float VolumeOf(long long i) {
  return static_cast<float>(i % 100) / 100.0f;
}

std::string ProfileFile(const TState& s, const std::string& name) {
  return "Data{\n\tName = \"" + name +
         "\"\n\tCurrScreen = \"MainGame\"\n\tLevel = " + std::to_string(s.level) +
         "\n\tStage = 1\n\tMoney = " + std::to_string(s.cash) +
         "\n\tScore = " + std::to_string(s.score) + "\n\tCurrBG = " + std::to_string(s.background) +
         "\n}\nMap{\n\tEtap = 0\n\tObjects = \"514 515 1001 1002 31 4 11\"\n}\n";
}

// The home folder with the three players at state 0.
void WriteStart(const std::filesystem::path& home) {
  std::string list = "CurrProfile = \"" + Coded(kNames[1]) + "\"\n";
  for (const char* name : kNames) list += "Profile{\n\tName = \"" + std::string(name) + "\"\n}\n";
  std::filesystem::create_directories(home / kProfiles);
  std::ofstream(home / kProfiles / "Profiles.txt") << list;
  std::filesystem::create_directories(home / kProfiles / "../Data");
  std::ofstream(home / kProfiles / "../Data/Settings.txt")
      << "SoundVolume = 0\nMusicVolume = 0.7\nFullScreen = 0\nMusicOn = 1\nSoundOn = 1\n"
         "TutorialOn = 1\n";
  for (int p = 0; p < 3; ++p) {
    std::ofstream(home / kProfiles / (Coded(kNames[p]) + ".txt"))
        << ProfileFile(StateOf(0, p), kNames[p]);
  }
}

bool AtMainMenu() {
  return Control::CurrScreen && Control::CurrScreen->Name == "MainMenu" && Profiles;
}

// The saver: runs in a process of its own, started by the tests below with VELMORA_SAVER set
// to the first state to save. With VELMORA_SAVER_FSIZE each file it writes may grow to that
// many bytes more than the largest profile file after the first save; with VELMORA_SAVER_FILL the
// home folder's file system is filled up after that many saves. (Room left over is no full disk:
// each write's temporary file takes the room that the file it replaces gives back.) A write that
// fails ends the game with its write error, whose status goes down the pipe as a negative number.
TEST(SaveKill, Saver) {
  if (!std::getenv("VELMORA_SAVER")) GTEST_SKIP() << "runs only as the kill tests' saver";
  long long i = EnvNumber("VELMORA_SAVER", 1);
  const long long sizeLimit = EnvNumber("VELMORA_SAVER_FSIZE", -1);
  const long long fillAfter = EnvNumber("VELMORA_SAVER_FILL", -1);
  SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
  TRig rig;
  bool starved = false;
  const long long from = i;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int) {
    if (!AtMainMenu()) return;
    // Starved of room, the saves must fail long before this.
    if ((sizeLimit >= 0 || fillAfter >= 0) && i - from > 3000) r.Stop();
    if (!starved && sizeLimit >= 0 && i > from) {
      // After a whole save: each file may grow a few bytes more, so a later save whose
      // numbers have more digits fails part way, with some files written and some not.
      starved = true;
      std::uintmax_t largest = 0;
      for (const auto& entry : std::filesystem::directory_iterator(
               std::filesystem::path(std::getenv("HOME")) / kProfiles)) {
        largest = std::max(largest, entry.file_size());
      }
      signal(SIGXFSZ, SIG_IGN);
      const auto size = static_cast<rlim_t>(largest + static_cast<std::uintmax_t>(sizeLimit));
      const rlimit limit{size, size};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (!starved && fillAfter >= 0 && i - from >= fillAfter) {
      starved = true;
      const std::string filler = std::string(std::getenv("HOME")) + "/filler";
      const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const std::string block(4096, 'x');
      while (write(fd, block.data(), block.size()) > 0) {
      }
      close(fd);
    }
    for (const auto& profile : Profiles->ProfilesList) {
      int p = 0;
      while (p < 3 && profile->Name != String(kNames[p])) ++p;
      const TState s = StateOf(i, p);
      profile->Cash = s.cash;
      profile->Score = s.score;
      profile->CurrLevelId = s.level;
      profile->CurrBG = s.background;
    }
    Settings::SoundVolume = VolumeOf(i);
    Profiles->Save();
    Settings::Save();
    const long long done = i++;
    if (write(kPipe, &done, sizeof done) != sizeof done) std::_Exit(3);
  });
  const long long status = outcome.end == TRunOutcome::End::Exited ? -outcome.status : 0;
  if (status != 0) {
    std::fprintf(stderr, "saver: %s\n", outcome.message.ToUtf8().c_str());
    if (write(kPipe, &status, sizeof status) != sizeof status) std::_Exit(3);
  }
  std::_Exit(0);
}

// A saver process with its pipe.
class TSaver {
 public:
  TSaver(const std::filesystem::path& home, long long from, const std::string& starve) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kPipe);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("HOME=", 0) != 0 && entry.rfind("VELMORA_SAVER", 0) != 0)
        env.push_back(entry);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("VELMORA_SAVER=" + std::to_string(from));
    if (!starve.empty()) env.push_back(starve);
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SaveKill.Saver";
    char* argv[] = {self.data(), filter.data(), nullptr};
    const int failed = posix_spawn(&pid_, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    read_ = fds[0];
    if (failed != 0) throw std::runtime_error("cannot start the saver");
  }
  ~TSaver() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(read_);
  }

  /// The next number down the pipe; false at its end.
  bool Next(long long& value) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&value);
    while (got < sizeof value) {
      const ssize_t n = read(read_, bytes + got, sizeof value - got);
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  }
  void Kill() { kill(pid_, SIGKILL); }
  /// Waits for the end; the status the process ended with, or -signal.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int read_ = -1;
};

// Starts the game on the home folder and reads what its profiles and settings loaded as.
struct TLoaded {
  bool atMenu = false;
  std::vector<std::pair<std::string, TState>> profiles;
  float volume = -1;
  std::vector<String> boxes;
  /// Where the start-up stood when it gave up: the screen, the loading left, the sounds.
  std::string stalled;
  /// The frames the start-up took to the main menu.
  int frames = 0;
};

std::string StartUpState(int frame) {
  std::string out = "frame " + std::to_string(frame) + ", screen " +
                    (Control::CurrScreen ? Control::CurrScreen->Name.ToUtf8() : "none");
  if (LoadingScreen) {
    out += ", loading fade " + std::to_string(LoadingScreen->Fade) + " started " +
           std::to_string(LoadingScreen->ByloStart);
  }
  out += ", items left " + std::to_string(ToLoadList ? ToLoadList->Count() : -1) +
         ", profiles loaded " + std::to_string(AreProfilesAllreadyLoaded);
  int sounds = 0, loaded = 0;
  for (const auto& sound : GlobalSnd::AllSoundsList) {
    if (sound->isMusic == 0) ++sounds, loaded += sound->isLoaded != 0 ? 1 : 0;
  }
  out += ", sounds " + std::to_string(loaded) + "/" + std::to_string(sounds);
  if (Crosser) {
    out += ", crossing state " + std::to_string(Crosser->CrossState) + " per " +
           std::to_string(Crosser->Per);
  }
  return out;
}
TLoaded LoadAgain(const std::filesystem::path& home) {
  TEnvGuard env{"HOME", home.string()};
  auto boxes = std::make_unique<TRecordedMessageBoxes>();
  const auto* seen = boxes.get();
  SetMessageBoxBackend(std::move(boxes));
  TLoaded loaded;
  TRig rig;
  const auto outcome = rig.Run(RunVelmora, [&](TRig& r, int frame) {
    if (AtMainMenu()) {
      loaded.atMenu = true;
      loaded.frames = frame;
      for (const auto& profile : Profiles->ProfilesList) {
        loaded.profiles.push_back(
            {profile->Name.ToUtf8(),
             {profile->Cash, profile->Score, profile->CurrLevelId, profile->CurrBG}});
      }
      loaded.volume = Settings::SoundVolume;
      r.Stop();
    }
    // Far more frames than the start-up takes; a run stopped here fails as one that never
    // reached the main menu, not as one that lost its profiles.
    if (frame > 20000) {
      loaded.stalled = StartUpState(frame);
      r.Stop();
    }
  });
  if (!loaded.atMenu && loaded.stalled.empty()) {
    // The game ended on its own before its main menu: how, and where its start-up stood.
    loaded.stalled = "ended with status " + std::to_string(outcome.status) + ": " +
                     outcome.message.ToUtf8() + "; " + StartUpState(outcome.frames);
  }
  loaded.boxes = seen->Texts();
  SetMessageBoxBackend(nullptr);
  return loaded;
}

// The temporary files that writes cut short have left beside the profiles and the settings.
int TempFiles(const std::filesystem::path& home) {
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
    if (entry.path().filename().string().front() == '.' && entry.is_regular_file()) ++count;
  }
  return count;
}

// Every profile and the settings are at state `last` or `last + 1`.
void ExpectBeforeOrAfter(const TLoaded& loaded, long long last, const std::string& round) {
  EXPECT_TRUE(loaded.boxes.empty()) << round << ": " << loaded.boxes.front().ToUtf8();
  ASSERT_TRUE(loaded.atMenu) << round << ": the game never reached the main menu ("
                             << loaded.stalled << ")";
  ASSERT_EQ(loaded.profiles.size(), 3u) << round;
  for (int p = 0; p < 3; ++p) {
    const auto& [name, state] = loaded.profiles[static_cast<std::size_t>(p)];
    EXPECT_EQ(name, kNames[p]) << round;
    EXPECT_TRUE(state == StateOf(last, p) || state == StateOf(last + 1, p))
        << round << ": " << name << " holds money " << state.cash << ", last save " << last;
  }
  EXPECT_TRUE(std::fabs(loaded.volume - VolumeOf(last)) < 0.001f ||
              std::fabs(loaded.volume - VolumeOf(last + 1)) < 0.001f)
      << round << ": volume " << loaded.volume << ", last save " << last;
}

// SIGKILL at random moments of the saves: a few in every run of the tests, VELMORA_SAVE_KILLS
// for a longer one.
TEST(SaveKill, AKillDuringASaveLeavesEveryProfileAsBeforeOrAfterIt) {
  const long long kills = EnvNumber("VELMORA_SAVE_KILLS", 4);
  std::mt19937 random(static_cast<unsigned>(EnvNumber("VELMORA_SAVE_SEED", 7)));
  TempFolder home;
  WriteStart(home.Root());
  long long last = 0;
  int duringSaves = 0;
  int tempFiles = 0;
  double slowest = 0;
  int mostFrames = 0;
  for (long long round = 1; round <= kills; ++round) {
    {
      TSaver saver(home.Root(), last + 1, "");
      long long done = 0;
      ASSERT_TRUE(saver.Next(done)) << "the saver ended before its first save";
      // A negative number is the status the saver's game failed with, not a save.
      ASSERT_GE(done, 0) << "kill " << round << ": the saver's game failed with status " << -done;
      last = done;
      // Somewhere within the next few saves.
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60000)(random)));
      saver.Kill();
      while (saver.Next(done)) {
        ASSERT_GE(done, 0) << "kill " << round << ": the saver's game failed with status " << -done;
        last = done;
      }
      EXPECT_EQ(saver.Wait(), -SIGKILL);
    }
    // A temporary file left by a write cut short shows that the kill fell inside a save.
    const int left = TempFiles(home.Root());
    if (left > tempFiles) ++duringSaves;
    tempFiles = left;
    const auto started = std::chrono::steady_clock::now();
    const TLoaded loaded = LoadAgain(home.Root());
    const auto took = std::chrono::steady_clock::now() - started;
    slowest = std::max(slowest, std::chrono::duration<double>(took).count());
    mostFrames = std::max(mostFrames, loaded.frames);
    ExpectBeforeOrAfter(loaded, last, "kill " + std::to_string(round));
    if (HasFailure()) break;
    // The game has read the files; the next saver goes on from the state after them.
    last += 1;
  }
  std::printf(
      "save kills: %lld, %d of them inside a write, %lld saves; the slowest reload took %.2f s, "
      "the longest %d frames\n",
      kills, duringSaves, last, slowest, mostFrames);
}

// Writes that fail for want of room end the game with its write error, and every profile keeps
// what it held before or after the save under way. A file size limit stands in for a full
// disk in every run; VELMORA_FULL_DISK names the folder of a small file system made by hand,
// which the saver fills.
TEST(SaveKill, AFullDiskEndsTheGameWithAWriteErrorAndKeepsEveryProfile) {
  std::mt19937 random(11);
  const char* small = std::getenv("VELMORA_FULL_DISK");
  const long long rounds = EnvNumber("VELMORA_FULL_DISK_ROUNDS", 3);
  for (long long round = 1; round <= rounds; ++round) {
    TempFolder scratch;
    std::filesystem::path home = scratch.Root();
    if (small) {
      home = std::filesystem::path(small) / ("home-" + std::to_string(round));
      std::filesystem::remove_all(home);
    }
    WriteStart(home);
    // The limit or the room left stops a later save part way.
    const std::string starve =
        small ? "VELMORA_SAVER_FILL=" +
                    std::to_string(std::uniform_int_distribution<int>(0, 20)(random))
              : "VELMORA_SAVER_FSIZE=" +
                    std::to_string(std::uniform_int_distribution<int>(0, 8)(random));
    long long last = 0;
    long long value = 0;
    long long status = 0;
    {
      TSaver saver(home, 1, starve);
      while (saver.Next(value)) {
        if (value < 0) {
          status = value;
          break;
        }
        last = value;
      }
      EXPECT_EQ(saver.Wait(), 0);
    }
    const std::string name = "round " + std::to_string(round) + " (" + starve + ")";
    EXPECT_LT(status, 0) << name << ": the saves never failed";
    std::filesystem::remove(home / "filler");
    ExpectBeforeOrAfter(LoadAgain(home), last, name);
    std::printf("full disk %s: failed after %lld whole saves\n", name.c_str(), last);
    if (small) std::filesystem::remove_all(home);
  }
}

}  // namespace

// The README's pictures: the real game is started from an empty home folder and played in the
// timed mode by the campaign bot with the mouse alone, drawn by OpenGL, and the frame is kept
// at the moments worth showing: the main menu, a scene of the intro, a dialog on the city map, a
// level in play, the summary of a level won and the city map with its buy window. Each picture
// is written as PNG and then pressed to JPEG by ImageMagick's convert.
//
//   xvfb-run -s "-screen 0 1366x768x24" build/release/tools/velmora_screenshots [--out FOLDER]
//   [--png]
//
// The game opens full screen, so the pictures have the display's size: 1366 × 768 under that
// virtual X server (with SDL_VIDEODRIVER=offscreen they are 1024 pixels wide). FOLDER is
// docs/pictures/ by default; --png keeps the PNG files beside the JPEGs. The run takes about
// twenty minutes on software OpenGL: the game's clock is stepped one frame at a time, and every
// frame is drawn.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/scene/control.h"
#include "frontend/menu/main_menu.h"
#include "frontend/profile/profile.h"
#include "game/bot/campaign_bot.h"
#include "level/captions/caption.h"
#include "level/screen/main_game.h"
#include "level/windows/summary.h"
#include "map/objects/map_object.h"
#include "map/screen/map_buy_window.h"
#include "map/screen/map_screen.h"
#include "platform/graphics/pixmap.h"
#include "story/dialogs/dialog.h"
#include "story/dialogs/dialog_wait_for_click.h"
#include "story/player/dialogs_pop_up.h"
#include "story/scenes/intro_outro.h"
#include "story/tutorial/tutorial_pop_up.h"

namespace {

namespace fs = std::filesystem;

// The frames that a screen is left to settle before it is kept: its fade-in, the slide of its
// panels, the counting of the summary's figures.
constexpr int kMenuSettle = 150;
constexpr int kSceneSettle = 150;
constexpr int kDialogSettle = 40;
constexpr int kSummarySettle = 150;
constexpr int kBuySettle = 30;
// The level shown: the third of the first stage, some seconds into play.
constexpr int kLevelShown = 3;
constexpr int kLevelPlay = 60 * 15;
// The largest picture kept.
constexpr std::uintmax_t kMaxBytes = 200 * 1024;
// The second scene of the intro is shown.
constexpr int kIntroScene = 2;

bool Showing(const std::shared_ptr<TPopUp>& window) {
  return window && Control::CurrScreen && Control::CurrScreen->ShowedPopUps.Contains(window);
}

bool Bare(const std::shared_ptr<TScreen>& screen) {
  return screen && Control::CurrScreen == screen && screen->ShowedPopUps.IsEmpty();
}

// Runs a program with its arguments, no shell between; true when it ends with status 0.
bool RunProgram(const std::vector<std::string>& args) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Keeps the pictures of a campaign run, each once, at the moment its screen has settled.
class TPhotographer {
 public:
  TPhotographer(fs::path folder, bool keepPng) : folder_(std::move(folder)), keepPng_(keepPng) {}

  TCampaignLook OnFrame(TRig& rig, int frame);
  bool Done() const { return taken_.size() == kNames.size(); }
  const std::vector<std::string>& Taken() const { return taken_; }
  int Failures() const { return failures_; }

  static inline const std::vector<std::string> kNames = {"main-menu", "story",   "dialog",
                                                         "level",     "summary", "map"};

 private:
  bool Has(const std::string& name) const;
  // Counts the frames for which `condition` has held; once it has held `settle` frames the
  // picture is kept. The bot is held meanwhile when `hold` is set.
  TCampaignLook Wait(TRig& rig, const std::string& name, bool condition, int settle, bool hold);
  void Keep(TRig& rig, const std::string& name);

  fs::path folder_;
  bool keepPng_;
  std::vector<std::string> taken_;
  std::string waiting_;
  int waited_ = 0;
  int failures_ = 0;
  const void* scene_ = nullptr;
  int scenes_ = 0;
  const void* level_ = nullptr;
  int levels_ = 0;
  int levelFrames_ = 0;
};

bool TPhotographer::Has(const std::string& name) const {
  for (const auto& t : taken_) {
    if (t == name) return true;
  }
  return false;
}

void TPhotographer::Keep(TRig& rig, const std::string& name) {
  taken_.push_back(name);
  auto shot = rig.Screenshot();
  // A screen taller than the game's 16:9 canvas (the offscreen driver's 1024 × 768) shows it
  // between black bars: only the canvas is kept.
  if (shot && shot->Height() * 16 > shot->Width() * 9) {
    const int height = shot->Width() * 9 / 16;
    shot = shot->Window(0, (shot->Height() - height) / 2, shot->Width(), height);
  }
  if (!shot) {
    std::fprintf(stderr, "screenshots: no frame to keep for %s\n", name.c_str());
    ++failures_;
    return;
  }
  const fs::path png = folder_ / (name + ".png");
  const fs::path jpg = folder_ / (name + ".jpg");
  std::error_code error;
  if (!SavePixmapPNG(*shot, String(png.string().c_str()))) {
    std::fprintf(stderr, "screenshots: cannot write %s\n", png.c_str());
    ++failures_;
    return;
  }
  // Each picture is kept under 200 KB: pressed at a lower quality while it is larger.
  bool pressed = false;
  for (const char* quality : {"82", "74", "66", "58"}) {
    pressed = RunProgram({"convert", png.string(), "-strip", "-sampling-factor", "4:2:0",
                          "-quality", quality, jpg.string()});
    if (!pressed || fs::file_size(jpg, error) <= kMaxBytes) break;
  }
  if (!pressed) {
    std::fprintf(stderr, "screenshots: convert could not write %s; the PNG is kept\n", jpg.c_str());
    ++failures_;
    return;
  }
  if (!keepPng_) fs::remove(png);
  std::printf("screenshots: %s\n", jpg.c_str());
  std::fflush(stdout);
}

TCampaignLook TPhotographer::Wait(TRig& rig, const std::string& name, bool condition, int settle,
                                  bool hold) {
  if (Has(name)) return TCampaignLook::Go;
  if (!condition) {
    if (waiting_ == name) waiting_.clear();
    return TCampaignLook::Go;
  }
  if (waiting_ != name) {
    waiting_ = name;
    waited_ = 0;
  }
  if (++waited_ < settle) return hold ? TCampaignLook::Hold : TCampaignLook::Go;
  waiting_.clear();
  Keep(rig, name);
  return Done() ? TCampaignLook::Stop : TCampaignLook::Go;
}

TCampaignLook TPhotographer::OnFrame(TRig& rig, int /*frame*/) {
  const auto& screen = Control::CurrScreen;
  // The main menu, once it has faded in, before Play is pressed.
  if (!Has("main-menu")) {
    return Wait(rig, "main-menu", Bare(MainMenu) && CurrProfile != nullptr, kMenuSettle, true);
  }
  // A scene of the intro, well into its pan.
  if (screen && screen == Intro && Intro->CurrScene && Intro->CurrScene.get() != scene_) {
    scene_ = Intro->CurrScene.get();
    ++scenes_;
  }
  if (!Has("story") && screen == Intro && scenes_ == kIntroScene) {
    return Wait(rig, "story", true, kSceneSettle, false);
  }
  // A dialog's line on the city map, fully shown and waiting for its click.
  if (!Has("dialog") && screen == MapScreen && Showing(Dialogs)) {
    const auto& dialog = Dialogs->CurrDialog;
    const bool waits = Dialogs->YPer == 0 && dialog && dialog->CurrPart &&
                       dynamic_cast<TDialogWaitForClick*>(dialog->CurrPart.get()) != nullptr;
    return Wait(rig, "dialog", waits, kDialogSettle, true);
  }
  // The summary of a level won, its figures counted.
  if (!Has("summary") && Showing(LevelSummary)) {
    return Wait(rig, "summary", LevelSummary->state == 1, kSummarySettle, true);
  }
  // A level in play, its board at work with nothing over it: the frames of play are counted
  // from the start of each level.
  if (screen == MainGame && MainGame->Level && MainGame->Level.get() != level_) {
    level_ = MainGame->Level.get();
    ++levels_;
    levelFrames_ = 0;
  }
  const bool playing = Bare(MainGame) && MainGame->State == 0 && CaptionsList.IsEmpty() &&
                       !(Tutorial && Tutorial->CurrTip);
  if (playing) ++levelFrames_;
  if (!Has("level") && levels_ == kLevelShown && playing && levelFrames_ >= kLevelPlay) {
    return Wait(rig, "level", true, 1, false);
  }
  // The city map with the buy window of a building that the coins won pay for.
  if (!Has("map") && screen == MapScreen && MapScreen->BuyWindow && CurrProfile) {
    const auto& window = *MapScreen->BuyWindow;
    const bool open = window.ShowPer == 1 && window.dShowPer == 1 && window.CurrMapObj &&
                      window.CurrMapObj->Price <= CurrProfile->Cash;
    return Wait(rig, "map", open, kBuySettle, true);
  }
  return TCampaignLook::Go;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out = "docs/pictures";
  bool keepPng = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--png") {
      keepPng = true;
    } else {
      std::fprintf(stderr, "usage: velmora_screenshots [--out FOLDER] [--png]\n");
      return 2;
    }
  }
  std::error_code error;
  fs::create_directories(out, error);
  out = fs::absolute(out);
  // The game reads its data folder, _Game/, from the working folder: the build lays it beside
  // this program.
  fs::current_path(fs::canonical("/proc/self/exe").parent_path());
  if (!fs::is_directory("_Game")) {
    std::fprintf(stderr, "screenshots: no _Game/ beside the program\n");
    return 1;
  }

  TPhotographer photographer(out, keepPng);
  TCampaignOptions options;
  options.mode = 1;
  options.drawing = TRigOptions::Drawing::OpenGL;
  options.stopAfterLevels = 6;
  options.watch = [&](TRig& rig, int frame) { return photographer.OnFrame(rig, frame); };
  const auto result = PlayCampaign(options);
  if (!photographer.Done()) {
    std::fprintf(stderr, "screenshots: the run ended (%s) with only", result.stuck.c_str());
    for (const auto& name : photographer.Taken()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 1;
  }
  return photographer.Failures() == 0 ? 0 : 1;
}

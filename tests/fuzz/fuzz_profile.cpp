// A profile file from disk, loaded by the profile reader with the shipped levels: loading
// must never fail the program, and whatever it read must save and load back to the same file.
#include <cstdlib>
#include <filesystem>

#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/system/system_folders.h"
#include "framework/core/data_folder.h"
#include "framework/formats/block_file.h"
#include "frontend/profile/game_links.h"
#include "frontend/profile/profile.h"
#include "fuzz_input.h"
#include "platform/system/files.h"

namespace {

// A map that keeps what the city map keeps in its block, as plain entries.
class TFuzzMap : public TProfileMap {
 public:
  String etap;
  String objects;
  void Save(const TBlockFilePtr& block) override {
    AddStringToBlock(block, "Etap", etap, 0, 0);
    AddStringToBlock(block, "Objects", objects, 0, 0);
  }
  void Load(const TBlockFilePtr& block) override {
    etap = GetBFString(block, "Etap", 0);
    objects = GetBFString(block, "Objects", 0);
  }
  void Prepare() override {}
  void Draw() override {}
  void SetMaskAtTarget() override {}
  bool isObject_ForPowerUp(int) override { return false; }
};

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  const char* source = std::getenv("VELMORA_SOURCE_DIR");
  bDir = String(std::string(source ? source : ".") + "/assets/");
  MyDocsFolder = FuzzInput().Folder() + "docs/";
  for (const char* name : {"MainGame", "MapScreen", "MainMenu"}) {
    auto screen = std::make_shared<TScreen>();
    screen->Name = name;
    Control::Screens.AddLast(screen);
    if (String(name) == "MainGame") GameLinks::LevelScreen = screen;
    if (String(name) == "MapScreen") GameLinks::MapScreen = screen;
  }
  ProfileMaps::CreateEmptyMap = [] { return std::make_shared<TFuzzMap>(); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetUpOnce();
  TProfile profile;
  profile.Name = "P";
  const String path = profile.FilePath();
  std::filesystem::create_directories(std::filesystem::path(path.ToUtf8()).parent_path());
  FuzzInput().Write("docs/Profiles/" + std::filesystem::path(path.ToUtf8()).filename().string(),
                    data, size);
  if (!profile.Load()) return 0;
  profile.Save();
  const String saved = LoadText(path);
  TProfile again;
  again.Name = "P";
  if (!again.Load()) std::abort();
  again.Save();
  if (LoadText(path) != saved) std::abort();
  return 0;
}

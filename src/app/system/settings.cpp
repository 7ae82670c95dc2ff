#include "app/system/settings.h"

#include "app/system/system_folders.h"
#include "framework/formats/block_file.h"
#include "platform/core/console.h"
#include "platform/core/failure.h"
#include "platform/core/math.h"
#include "platform/system/files.h"

namespace Settings {

float SoundVolume = 0.7f;
float MusicVolume = 0.7f;
int FullScreen = 1;
int Stretched = 0;
int MusicOn = 1;
int SoundOn = 1;
int TutorialOn = 1;

namespace {

String SettingsPath() {
  return MyDocsFolder + "Data/Settings.txt";
}

}  // namespace

bool Save() {
  if (MyDocsFolder.IsEmpty()) {
    Print("The settings are not kept: there is no per-user folder.");
    return false;
  }
  const auto root = CreateBlockFile(SettingsPath(), nullptr);
  AddFloatToBlock(root, "SoundVolume", SoundVolume, 0, 0);
  AddFloatToBlock(root, "MusicVolume", MusicVolume, 0, 0);
  AddIntToBlock(root, "FullScreen", FullScreen, 0, 0);
  AddIntToBlock(root, "MusicOn", MusicOn, 0, 0);
  AddIntToBlock(root, "SoundOn", SoundOn, 0, 0);
  AddIntToBlock(root, "TutorialOn", TutorialOn, 0, 0);
  try {
    SaveBlockFile(root);
  } catch (const ProgramExit& failure) {
    // A settings file that cannot be written is not worth ending the game for.
    if (failure.Status() == 0) throw;
    Print("The settings could not be written: " + failure.Cause());
    return false;
  }
  return true;
}

int Load() {
  if (MyDocsFolder.IsEmpty()) return 0;
  const String path = SettingsPath();
  if (FileType(path) == FileKind::None) Save();
  // Without a file even after the save, the values held stay in force.
  if (FileType(path) != FileKind::File) return 0;
  const auto root = LoadBlockFile(path);
  SoundVolume = GetBFNumber(root, "SoundVolume", 0);
  MusicVolume = GetBFNumber(root, "MusicVolume", 0);
  FullScreen = Int(GetBFNumber(root, "Fullscreen", 0));
  MusicOn = Int(GetBFNumber(root, "MusicOn", 0));
  SoundOn = Int(GetBFNumber(root, "SoundOn", 0));
  TutorialOn = Int(GetBFNumber(root, "TutorialOn", 0));
  return 0;
}

}  // namespace Settings

int InitSettings() {
  return 0;
}

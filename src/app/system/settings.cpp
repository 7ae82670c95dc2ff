/*
 * Holds the player's options in variables that start from one constant table and are exchanged
 * with a block file in the per-user folder. Load writes that file through Save when there is none
 * and then reads it back, so MyDocsFolder has to be set before either is called. While that folder
 * is empty, both return early and the variables keep their values.
 */
#include "app/system/settings.h"

#include "app/system/system_folders.h"
#include "framework/formats/block_file.h"
#include "platform/core/console.h"
#include "platform/core/failure.h"
#include "platform/core/math.h"
#include "platform/system/files.h"

namespace Settings {

namespace {
// The values the program starts with, which a first start writes to the file.
struct TValues {
  float soundVolume, musicVolume;
  int fullScreen, stretched, musicOn, soundOn, tutorialOn;
};
// The values are positional and follow the field order: both volumes 0.7, full screen on,
// stretched off, then music, sound and tutorial on.
constexpr TValues kDefaults{0.7f, 0.7f, 1, 0, 1, 1, 1};
}  // namespace

float SoundVolume = kDefaults.soundVolume;
float MusicVolume = kDefaults.musicVolume;
int FullScreen = kDefaults.fullScreen;
int Stretched = kDefaults.stretched;
int MusicOn = kDefaults.musicOn;
int SoundOn = kDefaults.soundOn;
int TutorialOn = kDefaults.tutorialOn;

void RestoreDefaults() {
  SoundVolume = kDefaults.soundVolume;
  MusicVolume = kDefaults.musicVolume;
  FullScreen = kDefaults.fullScreen;
  Stretched = kDefaults.stretched;
  MusicOn = kDefaults.musicOn;
  SoundOn = kDefaults.soundOn;
  TutorialOn = kDefaults.tutorialOn;
}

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
  // A ProgramExit with a nonzero status ends here as a false result; one with status 0 is thrown
  // on to the caller.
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
  // The result of Save is not needed, as the next test looks at the path again; a folder of that
  // name is neither overwritten nor read.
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

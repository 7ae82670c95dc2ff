#pragma once

/// The player's options for the whole run, kept in the per-user file "Data/Settings.txt":
/// the volumes of sound effects and music, full screen or window, and whether music, sound
/// effects and tutorial tips are on. The values are read where they take effect, each frame,
/// so a change in the options reaches the game at once.
namespace Settings {

extern float SoundVolume;
extern float MusicVolume;
extern int FullScreen;
/// Toggled only by the stretched-display switch; never kept in the file.
extern int Stretched;
extern int MusicOn;
extern int SoundOn;
extern int TutorialOn;

/// Puts back the values the program starts with, so that a later run in the same process
/// starts as a new program does.
void RestoreDefaults();
/// Writes the file from the values held; false, after a line on the console, when it cannot
/// be written (the game then goes on with the values held).
bool Save();
/// Reads the file, writing it first with the values held when it does not exist. An entry
/// that is missing or not a number reads as 0, and nothing is held to a range.
int Load();

}  // namespace Settings

/// Nothing is left to do for the settings once they are loaded.
int InitSettings();

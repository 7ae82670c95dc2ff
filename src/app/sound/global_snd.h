#pragma once

#include <memory>

#include "app/sound/app_sound.h"
#include "platform/core/list.h"

/// Nonzero when the marker "NoSound.txt" is in the working folder: the catalogue is not read,
/// so every catalogued sound and all music stay silent, while voice lines still play.
extern int SoundsAreOff;

/// The sound manager, through which the whole game makes sound. It reads the catalogue
/// "sfx/Sounds.txt" at start, loads its effects one a frame while the loading screen runs
/// and its music tracks on first play, plays both by catalogue id, cross-fades the current
/// music track against the previous one, and updates every playing effect once a frame.
namespace GlobalSnd {

inline constexpr float MusicVolumeIncriseSpeed = 0.05f;  // fade-in step ("increase")
inline constexpr float MusicVolumeDecriseSpeed = 0.05f;  // fade-out step ("decrease")

/// The catalogue, in file order; lives for the run.
extern TList<TAppSound> AllSoundsList;
/// The playing effects and voice lines; one sound may stand in it more than once.
extern TList<TAppSound> SoundsList;
extern float CurrMusicVolume;
extern std::shared_ptr<TAppSound> CurrMusic;
extern std::shared_ptr<TChannel> CurrMusicChannel;
extern std::shared_ptr<TChannel> LastMusicChannel;
extern std::shared_ptr<TAppSound> LastMusic;
extern float LastMusicVolume;
extern int isMusicMuted;
extern int isSoundMuted;

/// Reads the catalogue without loading any audio.
int Setup();
/// Loads the next effect of the catalogue; 1 when none is left.
int LoadSingleSound();
int MuteSounds();
int UnMuteSounds();
int MuteMusic();
int UnMuteMusis();  // "UnMuteMusic"
int UpdateCurrMusic();
int UpdateLastMusic();
/// The frame's music fades and the update of every playing sound.
int Update();
int PlaySoundById(int id, float volume);
int PlayMusicById(int id);
int AddSound(const std::shared_ptr<TAppSound>& sound);
/// Removes the sound's first entry from the playing list.
int RemoveSound(const std::shared_ptr<TAppSound>& sound);
/// Makes the (loaded) sound the current music track, fading the current one out.
int PlayMusic(const std::shared_ptr<TAppSound>& sound);
int HideAllChats();
int HideCurrMusic();
int ClearLastMusic();
/// The click of a pressed button.
int Click();
int Over();
int PauseAllSounds();
/// Resumes what `PauseAllSounds` paused, and nothing else.
int ResumeAllSounds();

}  // namespace GlobalSnd

int InitSoundManager();
/// The sample's length in milliseconds.
float GetAudioSampleLength(const TAudioSample& sample);
/// A voice line by file name, loaded at once and kept out of the catalogue.
std::shared_ptr<TAppSound> LoadAppSound(const String& path, int looped, int music);

/*
 * Runs the game's sound from a catalogue and a list of what is playing. `Setup` fills the
 * catalogue, `LoadSingleSound` loads its effects bit by bit, and the calls that play by id search
 * it and start the entry through its own `Play`. Music has two slots: `PlayMusic` moves the
 * current track to the last slot and cues the new one at volume 0, then `Update` raises the
 * current level and lowers the last one until that slot is emptied. `Update` has to run once a
 * frame for the fades and playing effects to advance.
 */
#include "app/sound/global_snd.h"

#include "app/system/delta_time.h"
#include "app/system/settings.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/formats/block_file.h"
#include "platform/core/math.h"
#include "platform/system/files.h"

int SoundsAreOff = 0;

namespace GlobalSnd {

TList<TAppSound> AllSoundsList;
TList<TAppSound> SoundsList;
float CurrMusicVolume = 0;
std::shared_ptr<TAppSound> CurrMusic;
std::shared_ptr<TChannel> CurrMusicChannel;
std::shared_ptr<TChannel> LastMusicChannel;
std::shared_ptr<TAppSound> LastMusic;
float LastMusicVolume = 0;
int isMusicMuted = 0;
int isSoundMuted = 0;

namespace {

// Which music channels the pause screen paused, so that only those are resumed.
bool pausedCurrMusic = false;
bool pausedLastMusic = false;

// A linear search in file order: with duplicate ids the first entry wins, and an unknown id gives
// null, which the callers ignore without an error.
std::shared_ptr<TAppSound> FindById(int id) {
  for (const auto& sound : AllSoundsList) {
    if (sound->id == id) return sound;
  }
  return nullptr;
}

}  // namespace

// A missing catalogue is not an error: the list stays empty and later lookups find nothing.
// Entries are appended, so a second call would enter the whole catalogue twice.
int Setup() {
  if (SoundsAreOff != 0) return 0;
  const String path = bDir + "sfx/Sounds.txt";
  if (FileType(path) == FileKind::None) return 0;
  const auto root = LoadBlockFile(path);
  const auto blocks = GetBlockFilesList(root, "Sound");
  for (const auto& block : *blocks) {
    auto sound = std::make_shared<TAppSound>();
    sound->id = Int(GetBFNumber(block, "id", 0));
    sound->url = GetBFString(block, "Url", 0);
    sound->name = GetBFString(block, "Name", 0);
    sound->MyNormalVolume = GetBFNumber(block, "Volume", 0);
    // A missing or zero "Volume" counts as full volume, so an entry cannot be silenced by writing
    // 0.
    if (sound->MyNormalVolume == 0) sound->MyNormalVolume = 1;
    sound->isMusic = Int(GetBFNumber(block, "isMusic", 0));
    sound->isLooped = Int(GetBFNumber(block, "isLooped", 0));
    AllSoundsList.AddLast(sound);
  }
  return 0;
}

// Loads at most one effect a call, so the caller can draw a frame between two loads. It relies on
// `Load` setting `isLoaded` even when the file is missing; otherwise the same entry would be
// picked at every call and 1 never returned.
int LoadSingleSound() {
  if (SoundsAreOff != 0) return 1;
  for (const auto& sound : AllSoundsList) {
    if (sound->isMusic == 0 && sound->isLoaded == 0) {
      sound->Load();
      return 0;
    }
  }
  return 1;
}

int MuteSounds() {
  if (isSoundMuted != 0) return 0;
  isSoundMuted = 1;
  for (const auto& sound : SoundsList) sound->Mute();
  return 0;
}

int UnMuteSounds() {
  if (isSoundMuted == 0) return 0;
  isSoundMuted = 0;
  for (const auto& sound : SoundsList) sound->UnMute();
  return 0;
}

int MuteMusic() {
  if (isMusicMuted != 0) return 0;
  isMusicMuted = 1;
  if (LastMusicChannel && LastMusicChannel->Playing()) LastMusicChannel->Pause();
  if (CurrMusicChannel && CurrMusicChannel->Playing()) CurrMusicChannel->Pause();
  return 0;
}

int UnMuteMusis() {
  if (isMusicMuted == 0) return 0;
  isMusicMuted = 0;
  if (LastMusicChannel) LastMusicChannel->Resume();
  if (CurrMusicChannel) CurrMusicChannel->Resume();
  return 0;
}

// The fade level rises to 1 in about 20 frames at a `delta` of 1. The channel's volume is a
// product: level 0.5, track volume 1 and a music setting of 0.8 give 0.4.
int UpdateCurrMusic() {
  CurrMusicVolume += MusicVolumeIncriseSpeed * delta;
  if (CurrMusicVolume > 1) CurrMusicVolume = 1;
  if (!CurrMusicChannel || !CurrMusic) return 0;
  if (CurrMusicChannel->Playing()) {
    if (Settings::MusicOn != 0) {
      CurrMusicChannel->SetVolume(CurrMusicVolume * CurrMusic->Vol * Settings::MusicVolume);
    } else {
      // Music switched off only pauses the track, so the branch below can continue it from the
      // same place.
      CurrMusicChannel->Pause();
    }
  } else if (Settings::MusicOn != 0) {
    CurrMusicChannel->Resume();
  }
  return 0;
}

int UpdateLastMusic() {
  LastMusicVolume -= MusicVolumeDecriseSpeed * delta;
  if (LastMusicVolume < 0) LastMusicVolume = 0;
  if (!LastMusicChannel || !LastMusic) return 0;
  // A channel that is not playing keeps its slot here; `HideCurrMusic` releases it at the next
  // change of track.
  if (!LastMusicChannel->Playing()) return 0;
  if (LastMusicVolume != 0) {
    LastMusicChannel->SetVolume(LastMusicVolume * LastMusic->Vol * Settings::MusicVolume);
  } else {
    LastMusicChannel->Stop();
    ClearLastMusic();
  }
  return 0;
}

int Update() {
  if (CurrMusic) UpdateCurrMusic();
  if (LastMusic) UpdateLastMusic();
  // An update may remove its sound's first entry, this one or an earlier one; the list's
  // walk goes on from the entry after the current one either way.
  for (const auto& sound : SoundsList) sound->update();
  return 0;
}

int PlaySoundById(int id, float volume) {
  if (Settings::SoundOn == 0) return 0;
  if (const auto sound = FindById(id)) sound->Play(volume, -1, 0.05f);
  return 0;
}

// Unlike effects, music is started even while its setting is off: the track takes the slot
// silently and is heard once the setting comes on.
int PlayMusicById(int id) {
  if (const auto sound = FindById(id)) sound->Play(1, -1, 0.05f);
  return 0;
}

int AddSound(const std::shared_ptr<TAppSound>& sound) {
  if (Settings::SoundOn != 0) SoundsList.AddLast(sound);
  return 0;
}

int RemoveSound(const std::shared_ptr<TAppSound>& sound) {
  SoundsList.Remove(sound);
  return 0;
}

int ClearLastMusic() {
  LastMusicChannel = nullptr;
  LastMusic = nullptr;
  LastMusicVolume = 0;
  return 0;
}

// The fade-out starts from the level the track had reached, so a track replaced at 0.4 does not
// jump to full volume first. The pause flag moves along with its channel, so `ResumeAllSounds`
// still resumes the right one.
int HideCurrMusic() {
  // A previous channel still held is released whether it plays or was paused (music off).
  if (LastMusicChannel) LastMusicChannel->Stop();
  LastMusic = CurrMusic;
  LastMusicChannel = CurrMusicChannel;
  LastMusicVolume = CurrMusicVolume;
  pausedLastMusic = pausedCurrMusic;
  pausedCurrMusic = false;
  return 0;
}

int PlayMusic(const std::shared_ptr<TAppSound>& sound) {
  if (CurrMusic) HideCurrMusic();
  CurrMusic = sound;
  CurrMusicVolume = 0;
  CurrMusicChannel = sound->snd ? CueSound(sound->snd) : nullptr;
  // A track without audio still becomes the current one, with a null channel, and the old track
  // fades out as usual.
  if (!CurrMusicChannel) return 0;
  // The volume has to be 0 before the channel starts, or the track would be heard at full level
  // until the first update.
  CurrMusicChannel->SetVolume(sound->Vol * Settings::MusicVolume * 0);
  if (Settings::MusicOn != 0) CurrMusicChannel->Resume();
  return 0;
}

int HideAllChats() {
  for (const auto& sound : SoundsList) {
    if (sound->isChat != 0) {
      sound->Stop();
      sound->Destroy();
    }
  }
  return 0;
}

int Click() {
  return PlaySoundById(9, 1.0f);
}

int Over() {
  return 0;
}

// The flags are taken before the channels are paused. `Update` must not run until
// `ResumeAllSounds`, because `UpdateCurrMusic` resumes a current channel that is not playing while
// music is on.
int PauseAllSounds() {
  pausedCurrMusic = CurrMusicChannel && CurrMusicChannel->Playing();
  if (pausedCurrMusic) CurrMusicChannel->Pause();
  pausedLastMusic = LastMusicChannel && LastMusicChannel->Playing();
  if (pausedLastMusic) LastMusicChannel->Pause();
  for (const auto& sound : SoundsList) sound->Pause();
  return 0;
}

int ResumeAllSounds() {
  if (pausedCurrMusic && CurrMusicChannel) CurrMusicChannel->Resume();
  if (pausedLastMusic && LastMusicChannel) LastMusicChannel->Resume();
  pausedCurrMusic = false;
  pausedLastMusic = false;
  for (const auto& sound : SoundsList) sound->Resume();
  return 0;
}

}  // namespace GlobalSnd

int InitSoundManager() {
  return GlobalSnd::Setup();
}

float GetAudioSampleLength(const TAudioSample& sample) {
  const float frames = static_cast<float>(sample.Frames());
  const float rate = static_cast<float>(sample.Rate());
  // For example, 44100 frames at a rate of 22050 give 2000 ms.
  return frames / (rate * 60) * 60 * 1000;
}

// The sound is not entered in `AllSoundsList`, so no id finds it and the caller plays it through
// the returned pointer. Its volume keeps the default of 1.
std::shared_ptr<TAppSound> LoadAppSound(const String& path, int looped, int music) {
  auto sound = std::make_shared<TAppSound>();
  sound->url = path;
  sound->isLooped = looped;
  sound->isMusic = music;
  sound->Load();
  return sound;
}

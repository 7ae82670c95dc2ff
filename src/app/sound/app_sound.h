#pragma once

#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/string.h"

/// One playable sound: an effect or music track of the sound catalogue, or a voice line
/// loaded by file name. It holds the loaded sound, the channel of its latest playback, a
/// repeat throttle and a volume ramp that its per-frame update moves by `delta`. While an
/// effect or voice line plays, the sound manager's playing list holds it as well; a music
/// track is never in that list but goes to the manager's music slot.
class TAppSound : public std::enable_shared_from_this<TAppSound> {
 public:
  virtual ~TAppSound();

  std::shared_ptr<TSound> snd;
  std::shared_ptr<TChannel> chn;
  int id = 0;
  /// May hold the "[BDIR]" and "[LANG]" markers of the data folder.
  String url;
  String name;
  /// The sample's length in milliseconds; 0 when there is no sample.
  int SoundTime = 0;
  /// Application-clock time before which a new playback is refused.
  int LastTime = 0;
  /// The repeat throttle in milliseconds ("interwał", the interval).
  int TimeInterwal = 50;
  float MyNormalVolume = 1;
  float Vol = 0;
  float dVol = 0;
  float volSpeed = 0;
  int isMusic = 0;
  int isLoadedOnDemand = 0;
  int isLooped = 0;
  int isLoaded = 0;
  int isPaused = 0;
  int isMuted = 0;
  int isChat = 0;

  virtual int LoadingDemand();
  /// Drops the sound and releases the latest playback, so that a later `Load` reads again.
  virtual int Free();
  /// Loads the file once. A missing or unreadable file leaves the sound silent but loaded.
  virtual int Load();
  virtual int Reload();
  virtual int PlayAsMusic(float startVolume, float targetVolume, float speed);
  /// Starts a playback at `startVolume` that ramps to `targetVolume` by `speed` a frame; a
  /// target of exactly -1 means no ramp.
  virtual int Play(float startVolume, float targetVolume, float speed);
  /// Fades the playback out to silence by `speed` a frame.
  virtual int Hide(float speed);
  virtual int Resume();
  virtual int Stop();
  virtual int Pause();
  virtual int update();
  virtual int Mute();
  virtual int UnMute();
  /// Forgets the channel and leaves the playing list once.
  virtual int Destroy();

 private:
  float EffectVolume() const;
};

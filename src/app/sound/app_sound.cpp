#include "app/sound/app_sound.h"

#include "app/sound/global_snd.h"
#include "app/system/delta_time.h"
#include "app/system/settings.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "platform/core/math.h"
#include "platform/system/files.h"
#include "platform/system/message_box.h"

TAppSound::~TAppSound() = default;

float TAppSound::EffectVolume() const {
  return Vol * Settings::SoundVolume * MyNormalVolume;
}

int TAppSound::LoadingDemand() {
  if (isLoaded == 0 && isLoadedOnDemand != 0) Load();
  return 0;
}

int TAppSound::Free() {
  snd = nullptr;
  // A paused channel is released too, or it would stay held for the run.
  if (chn) chn->Stop();
  chn = nullptr;
  isLoaded = 0;
  return 0;
}

int TAppSound::Load() {
  if (isLoaded != 0) return 0;
  isLoaded = 1;
  const String path = ConvertPath(url);
  if (FileType(path) == FileKind::None) Notify("No Sound file: '" + path);
  const auto sample = LoadAudioSample(path);
  if (!sample) {
    // Without sample data the sound stays silent: no sound, no channel, no length.
    SoundTime = 0;
    return 0;
  }
  SoundTime = Int(GetAudioSampleLength(*sample));
  snd = LoadSound(sample, isLooped != 0);
  // Warm-up: one silent start and stop readies the sound for its first real playback.
  chn = CueSound(snd);
  if (chn) {
    chn->SetVolume(0);
    chn->Resume();
    chn->Stop();
  }
  return 0;
}

int TAppSound::Reload() {
  Free();
  Load();
  return 0;
}

int TAppSound::PlayAsMusic(float /*startVolume*/, float /*targetVolume*/, float /*speed*/) {
  Load();
  GlobalSnd::PlayMusic(shared_from_this());
  return 0;
}

int TAppSound::Play(float startVolume, float targetVolume, float speed) {
  if (targetVolume == -1) targetVolume = startVolume;
  // Written before the tests below: a refused playback still changes the ramp.
  volSpeed = speed;
  Vol = startVolume;
  dVol = targetVolume;
  if (Vol == 0 && dVol == 0) return 0;
  if (isMusic != 0) {
    PlayAsMusic(startVolume, targetVolume, speed);
    return 0;
  }
  if (Settings::SoundVolume == 0 || Settings::SoundOn == 0) return 0;
  if (TimeInterwal != 0) {
    if (AppMilliSecs() < LastTime) return 0;
    LastTime = AppMilliSecs() + TimeInterwal;
  }
  if (!snd) return 0;
  chn = CueSound(snd);
  if (!chn) return 0;
  chn->SetVolume(EffectVolume());
  chn->Resume();
  GlobalSnd::AddSound(shared_from_this());
  return 0;
}

int TAppSound::Hide(float speed) {
  dVol = 0;
  volSpeed = speed;
  return 0;
}

int TAppSound::Pause() {
  if (isPaused != 0 || !chn || !chn->Playing()) return 0;
  isPaused = 1;
  chn->Pause();
  return 0;
}

int TAppSound::Resume() {
  if (isPaused == 0 || !chn) return 0;
  chn->Resume();
  isPaused = 0;
  return 0;
}

int TAppSound::Stop() {
  isPaused = 0;
  // Paused or playing, the channel is stopped; the next update then removes the sound.
  if (chn) chn->Stop();
  return 0;
}

int TAppSound::update() {
  if (isMuted != 0) return 0;
  if (!chn) {
    Destroy();
    return 0;
  }
  if (!chn->Playing() && isPaused == 0) {
    Destroy();
    return 0;
  }
  StepTowards(Vol, dVol, volSpeed);
  chn->SetVolume(EffectVolume());
  if (Vol == 0 && dVol == 0) {
    chn->Stop();
    Destroy();
  }
  return 0;
}

int TAppSound::Mute() {
  isMuted = 1;
  Pause();
  return 0;
}

int TAppSound::UnMute() {
  isMuted = 0;
  Resume();
  return 0;
}

int TAppSound::Destroy() {
  chn = nullptr;
  GlobalSnd::RemoveSound(shared_from_this());
  return 0;
}

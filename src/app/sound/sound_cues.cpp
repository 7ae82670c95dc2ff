/*
 * Maps game events to catalogue numbers through four small helpers: a fixed effect, a random one
 * of three, silence, or a music track. Several cues share a number, so changing one catalogue
 * entry can change more than one event; number 10, for instance, serves the bomb, potion and
 * flying bomb cues.
 */
#include "app/sound/sound_cues.h"

#include "app/sound/global_snd.h"
#include "platform/core/random.h"

int isMusicContinued = 0;
int MusicTurn = 1;

namespace {

// The volume is the start volume handed to `PlaySoundById`; cues that name none play at 1.
int Effect(int id, float volume = 1) {
  return GlobalSnd::PlaySoundById(id, volume);
}

// One of three sounds, each as likely.
int OneOf(int a, int b, int c, float volume) {
  // Both bounds of the draw are included, so 0 to 2 covers the whole array.
  const int ids[] = {a, b, c};
  return Effect(ids[Rand(0, 2)], volume);
}

// Requests no sound at all, so a silent event can be given one later by changing its cue alone.
int Silent() {
  return 0;
}

int Music(int id) {
  return GlobalSnd::PlayMusicById(id);
}

}  // namespace

int PlayTileCrashSound() {
  return Effect(28);
}
int PlayChainBreakSound() {
  return Effect(1);
}
int PlayChestBreakSound() {
  return Effect(2);
}
int PlayChipFallSound() {
  return Silent();
}
int PlayChipLandSound() {
  return OneOf(3, 21, 22, 1);
}
int PlayChipDestroySound() {
  // A draw of 1, for example, plays number 23 at volume 0.3.
  return OneOf(4, 23, 24, 0.3f);
}
int PlayFlyingTileSound() {
  return Effect(19, 0.25f);
}
int PlayChipBombDestroySound() {
  return Silent();
}
int PlayBeginGoSound() {
  return Effect(20);
}
int PlayChipCrossFireDestroySound() {
  return Silent();
}
int PlayChipBurnDestroySound() {
  return Silent();
}
int PlayPairReverseSound() {
  return Silent();
}
int PlayCrossSound() {
  return Effect(12);
}
int PlayBombSound() {
  return Effect(10);
}
int PlayLightningSound() {
  return Effect(11);
}
int PlayUnusedCue1() {
  return Effect(17);
}
int PlayUnusedCue2() {
  return Effect(8);
}
int PlayUnusedCue3() {
  return Effect(17);
}
int PlayUnusedCue4() {
  return Effect(8);
}
int PlayUnusedCue5() {
  return Effect(17);
}
int PlayUnusedCue6() {
  return Effect(8);
}
int PlayUnusedCue7() {
  return Effect(17);
}
int PlayUnusedCue8() {
  return Effect(8);
}
int PlayUnusedCue9() {
  return Effect(17);
}
int PlayUnusedCue10() {
  return Effect(8);
}
int PlayPowerUpFullSound() {
  return Effect(16);
}
int PlayBoardPowerUpSound() {
  return Effect(6);
}
int PlayHammerSound() {
  return Effect(13);
}
int PlayPotionSound() {
  return Effect(10);
}
int PlayShieldSound() {
  return Effect(18);
}
int PlayCristalSound() {
  return Effect(14);
}
int PlayUnusedCue11() {
  return Effect(11);
}
int PlayFlyBombSound() {
  return Effect(10);
}
int PlayDeletePickedSound() {
  return Effect(14);
}
int PlaySwapSound() {
  return Silent();
}
int PlayUnusedCue12() {
  return Effect(26);
}
int PlayUnusedCue13() {
  return Effect(27);
}
int PlaySwapMatchSound() {
  return Effect(29);
}
int PlayWinSound() {
  return Effect(32);
}
int PlayNoMoreMovesSound() {
  return Effect(31);
}
int PlayLoseSound() {
  return Effect(33);
}
int PlayCashSound() {
  return Effect(34);
}
int PlayBuySound() {
  return Effect(30);
}
int PlayUnusedCue14() {
  return Silent();
}

// In turn mode `MusicTurn` picks the tune and then steps on: 1 plays 301, and 5 plays 305 and
// wraps to 1. In random mode the draw stands, so the same tune may come twice running.
int PlayGameMusic() {
  // The draw is made every time, so the generator moves on also when the turn decides.
  int id = Rand(301, 305);
  if (isMusicContinued != 0) {
    id = 300 + MusicTurn;
    ++MusicTurn;
    if (MusicTurn == 6) MusicTurn = 1;
  }
  return Music(id);
}

int PlayMapMusic() {
  return Music(107);
}
int PlayMenuMusic() {
  return Music(108);
}
int PlayWinMusic() {
  return Music(103);
}
int PlayLoseMusic() {
  return Music(104);
}
int PlayUnusedMusic() {
  return Music(105);
}
int PlayStoryMusic() {
  return Music(106);
}

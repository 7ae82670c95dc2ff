#pragma once

/// The sound of each game event. Events do not name sounds: they call their cue, and the cue
/// picks the catalogue number and loudness (some pick one of three at random, and some are
/// silent, so that every event has a cue). Effects go through the sound manager's effect
/// play, which does nothing while sound effects are off; music through its music play.

/// 1: play the level tunes 301 to 305 in turn rather than at random (a tunable).
extern int isMusicContinued;
/// The next tune of the turn, 1 to 5.
extern int MusicTurn;

int PlayTileCrashSound();
int PlayChainBreakSound();
int PlayChestBreakSound();
int PlayChipFallSound();
int PlayChipLandSound();
int PlayChipDestroySound();
int PlayFlyingTileSound();
int PlayChipBombDestroySound();
int PlayBeginGoSound();
int PlayChipCrossFireDestroySound();
int PlayChipBurnDestroySound();
int PlayPairReverseSound();
int PlayCrossSound();
int PlayBombSound();
int PlayLightningSound();
int PlayUnusedCue1();
int PlayUnusedCue2();
int PlayUnusedCue3();
int PlayUnusedCue4();
int PlayUnusedCue5();
int PlayUnusedCue6();
int PlayUnusedCue7();
int PlayUnusedCue8();
int PlayUnusedCue9();
int PlayUnusedCue10();
int PlayPowerUpFullSound();
int PlayBoardPowerUpSound();
int PlayHammerSound();
int PlayPotionSound();
int PlayShieldSound();
int PlayCristalSound();
int PlayUnusedCue11();
int PlayFlyBombSound();
int PlayDeletePickedSound();
int PlaySwapSound();
int PlayUnusedCue12();
int PlayUnusedCue13();
int PlaySwapMatchSound();
int PlayWinSound();
int PlayNoMoreMovesSound();
int PlayLoseSound();
int PlayCashSound();
int PlayBuySound();
int PlayUnusedCue14();

int PlayGameMusic();
int PlayMapMusic();
int PlayMenuMusic();
int PlayWinMusic();
int PlayLoseMusic();
int PlayUnusedMusic();
int PlayStoryMusic();

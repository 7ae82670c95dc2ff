#pragma once

#include <memory>

#include "story/characters/character.h"

/// A character as one dialog or window shows it, with the timers of its talking and
/// blinking. The mouth frame and the eyes run on their timers but nothing draws them: the
/// portrait looks the same whatever they do. A speaker without a character draws nothing.
class TChar {
 public:
  virtual ~TChar() = default;
  TCharacterPtr Character;
  int LipsFrame = 0;
  int LipsTime = 0;
  int EyesTime = 0;
  int EyesSwitch = 0;
  int isTalking = 0;
  int TalkingTime = 0;

  virtual void Draw(float x, float y, int side, float scale, float alpha);
  virtual void UpdateLips();
  virtual void UpdateEyes();
  virtual void Update();
  virtual void Reset();
  virtual void StopLips();
  virtual void StartLips(int ms);
};

using TCharPtr = std::shared_ptr<TChar>;

/// A speaker of the character with that id; without a character when no character has it.
TCharPtr CreateChar(int id);

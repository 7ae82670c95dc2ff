#pragma once

#include <array>
#include <memory>

#include "level/captions/caption.h"

/// GetReady: passes across the screen from left to right, fading in, drifting in the middle
/// and fading out.
class TBeginCaption : public TCaption {
 public:
  /// The progress within each phase, written and read within one update.
  static inline std::array<float, 3> pe{};

  TBeginCaption();
  void update() override;
  virtual void _Update_Begin(float p);
  virtual void _Update_Normal(float p);
  virtual void _Update_End(float p);
  virtual bool CheckPer(int i, float value, float a, float b);
};

/// Go: spins in growing, waits (the go sound starts the wait) and spins out, rising all along.
class TBeginGoCaption : public TCaption {
 public:
  static inline std::array<float, 3> pe{};

  /// The phase that the previous update ran: −1 none yet, 1 spin-in, 2 wait.
  int LastUpdated = -1;

  TBeginGoCaption();
  void update() override;
  virtual void _Update_Begin(float p);
  virtual void _Update_Wait(float p);
  virtual void _Update_End(float p);
  virtual bool CheckPer(int i, float value, float a, float b);
};

/// Completed: pulses while it fades in, holds and fades out, rising all along.
class TWinCaption : public TCaption {
 public:
  static inline std::array<float, 3> pe{};

  TWinCaption();
  void update() override;
  virtual void _Update_Begin(float p);
  virtual void _Update_Wait(float p);
  virtual void _Update_End(float p);
  virtual bool CheckPer(int i, float value, float a, float b);
};

/// A coin caption at a point: pops in, holds and rises as it fades, over 1500 ms. It names
/// slot 7, which stays empty, and nothing makes one.
class TCashCaption : public TCaption {
 public:
  std::array<float, 3> Pe{};

  TCashCaption(int atX, int atY);
  void update() override;
  virtual void _Update_Begin(float p);
  virtual void _Update_Wait(float p);
  virtual void _Update_End(float p);
  virtual bool CheckPer(int i, float value, float a, float b);
};

void CreateBeginCaptions();
void CreateWinCaption();
void CreateCashCaption(int x, int y);

#pragma once

#include <functional>
#include <memory>

#include "app/scene/screen.h"
#include "platform/graphics/image.h"

/// The screen transition. It closes over the old screen (an iris drawn ever smaller about
/// the centre, black outside it, under a turning ring), switches while the frame is black
/// (the old screen is left, the caller's callback runs, the loading text shows, the new
/// screen is prepared), and opens on the new screen. While it runs it is the current screen
/// of the controller: it draws the old or the new screen under its effect, updates neither,
/// and takes no input. The one instance `Crosser` is reused for every transition.
class TCrosser : public TScreen {
 public:
  std::shared_ptr<TScreen> OldScreen;
  std::shared_ptr<TScreen> NewScreen;
  /// The halves of `CrossState`: closing over the old screen, then opening on the new one.
  enum : int { kClosing, kOpening };
  int CrossState = kClosing;
  float CrossSpeed = 0.02f;
  float Per = 0;
  std::function<void()> AtEndFunc;
  /// Set, the switch does not prepare the new screen.
  bool NoPrepare = false;

  /// Set, the iris is drawn; otherwise a plain fade to black and back.
  static inline bool isSpecialEffect = true;
  static inline TImagePtr Circle;
  static inline TImagePtr Dark;

  /// Loads the ring and the iris, each with its handle at its centre.
  void Setup() override;
  void Update() override;
  void Draw() override;

  virtual void Reset();
  virtual void DrawSpin();
  virtual void CheckCrossStep();
  virtual void Switch();
  virtual void Finish();
};

/// The one transition, made at program start.
inline std::shared_ptr<TCrosser> Crosser;

/// Clears the tutorial's current tip at every switch; the tutorial plugs itself in here.
inline std::function<void()> ClearCurrentTip;

/// Starts a transition from the current screen to `screen`; `atEnd` may be empty.
void CrossToScreen(const std::shared_ptr<TScreen>& screen, std::function<void()> atEnd);
/// The same, but the switch does not prepare the new screen.
void CrossToScreenNoPrepare(const std::shared_ptr<TScreen>& screen, std::function<void()> atEnd);

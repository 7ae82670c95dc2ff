#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/rig.h"

class TUIObject;

/// A player who works the whole game through the rig's mouse, one step after another. A step
/// waits for a condition, clicks a widget until it takes the click, clicks a point of the
/// layout or runs a check; each has a budget of frames, and a step that runs out of it ends
/// the run with its name as the failure. Pointer pixels are worked out from layout
/// coordinates through two readings of the game's own mouse.
class TScriptedPlayer {
 public:
  struct TPoint {
    float x = 0;
    float y = 0;
  };
  using Check = std::function<bool()>;
  using Widget = std::function<const TUIObject*()>;
  using Where = std::function<TPoint()>;

  /// Waits until `ready` holds.
  TScriptedPlayer& Await(std::string what, Check ready, int budget = 6000);
  /// Runs `act` at once: a set-up of the player's own or a check of the test.
  TScriptedPlayer& Then(std::string what, std::function<void()> act);
  /// Acts on the rig at once: focus, quit requests and keys.
  TScriptedPlayer& Act(std::string what, std::function<void(TRig&)> act);
  /// Clicks the widget once it takes clicks, and again every 40 frames, until `done` holds
  /// (a window takes input only once it has slid in).
  TScriptedPlayer& Press(std::string what, Widget widget, Check done, int budget = 1200);
  /// Moves to the point, lets the pointer rest there, then clicks once with `button`.
  TScriptedPlayer& ClickAt(std::string what, Where at, int button = kMouseLeft);
  /// Learns how pointer pixels map to the layout; once the game's mouse is live.
  TScriptedPlayer& Calibrate();
  /// Presses the left button at the first point, moves through the others a frame apart and
  /// releases at the last: a drag that can swap chips and end on a widget, which then fires.
  TScriptedPlayer& Drag(std::string what, std::vector<Where> path);
  /// Lets `frames` frames pass.
  TScriptedPlayer& Idle(int frames);
  /// Runs `steps` in place of this step, made when it is reached: a step that plans from what
  /// the game shows by then.
  TScriptedPlayer& Plan(std::string what, std::function<void(TScriptedPlayer&)> steps);

  /// The rig's per-frame script; stops the run when the last step is done or one fails.
  void OnFrame(TRig& rig, int frame);

  /// The step that ran out of frames, with what `describe` tells of the game then, or empty.
  std::string failure;
  std::function<std::string()> describe;
  bool finished = false;

  /// The pointer's pixel for a layout point.
  void Point(TRig& rig, TPoint at) const;

 private:
  struct TStep {
    std::string what;
    int budget = 0;
    /// Called each frame with the frames since the step began; true when done.
    std::function<bool(TScriptedPlayer&, TRig&, int tick)> run;
  };
  TScriptedPlayer& Add(std::string what, int budget,
                       std::function<bool(TScriptedPlayer&, TRig&, int)> run);

  std::vector<TStep> steps_;
  std::size_t next_ = 0;
  int tick_ = 0;
  float x0_ = 0, y0_ = 0;
  float scaleX_ = 1, offsetX_ = 0, scaleY_ = 1, offsetY_ = 0;
};

/// The centre of a widget's click area in layout coordinates.
TScriptedPlayer::TPoint CentreOf(const TUIObject& widget);

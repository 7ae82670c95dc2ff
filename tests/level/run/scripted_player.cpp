/*
 * Turns a queued list of named steps into mouse input for the rig, one frame at a time. The
 * builder calls only append steps; nothing touches the rig until OnFrame runs them in order,
 * passing each the count of frames it has already used. A step that returns true yields to the
 * next within the same frame, and one that outlasts its budget stops the run with a failure text.
 * Targets are given in layout coordinates, which Point converts to pixels with the scale and
 * offset that Calibrate measured, so calibration comes before pointing.
 */
#include "level/run/scripted_player.h"

#include <utility>

#include "app/widgets/ui_object.h"
#include "framework/input/mouse.h"

namespace {

// A click: the pointer rests, the button goes down, and comes up some frames later, as a
// hand does; widgets fire on the release.
constexpr int kRest = 2;
constexpr int kHold = 4;
constexpr int kRepeat = 40;

bool TakesClicks(const TUIObject& widget) {
  return widget.isActivated && widget.isAvailableForClicking && widget.isEnabled;
}

}  // namespace

// The handle is subtracted first to reach the left and top edges: x 100, HandleX 20 and w 60 give
// a centre of 110.
TScriptedPlayer::TPoint CentreOf(const TUIObject& widget) {
  return {widget.x - static_cast<float>(widget.HandleX) + static_cast<float>(widget.w) / 2,
          widget.y - static_cast<float>(widget.HandleY) + static_cast<float>(widget.h) / 2};
}

TScriptedPlayer& TScriptedPlayer::Add(std::string what, int budget,
                                      std::function<bool(TScriptedPlayer&, TRig&, int)> run) {
  steps_.push_back({std::move(what), budget, std::move(run)});
  return *this;
}

// The check already runs at tick 0, so a condition that holds on arrival costs no frame.
TScriptedPlayer& TScriptedPlayer::Await(std::string what, Check ready, int budget) {
  return Add(std::move(what), budget, [ready](TScriptedPlayer&, TRig&, int) { return ready(); });
}

TScriptedPlayer& TScriptedPlayer::Then(std::string what, std::function<void()> act) {
  return Add(std::move(what), 1, [act](TScriptedPlayer&, TRig&, int) {
    act();
    return true;
  });
}

TScriptedPlayer& TScriptedPlayer::Act(std::string what, std::function<void(TRig&)> act) {
  return Add(std::move(what), 1, [act](TScriptedPlayer&, TRig& rig, int) {
    act(rig);
    return true;
  });
}

// If `done` already holds, the step ends without clicking. A null widget or one not taking clicks
// is waited for until the budget runs out.
TScriptedPlayer& TScriptedPlayer::Press(std::string what, Widget widget, Check done, int budget) {
  // The tick at which the current click began, or −1 while none has.
  auto began = std::make_shared<int>(-1);
  // The click's start is shared because OnFrame runs a fresh copy of the step each frame; a value
  // kept inside the lambda would be lost.
  return Add(std::move(what), budget,
             [widget, done, began](TScriptedPlayer& self, TRig& rig, int tick) {
               if (*began >= 0) {
                 const int t = tick - *began;
                 if (t == kRest) rig.PressButton();
                 if (t == kRest + kHold) rig.ReleaseButton();
                 // A begun click is always completed before `done` is read, so the button is never
                 // left down.
                 if (t <= kRest + kHold) return false;
               }
               if (done()) return true;
               const TUIObject* w = widget();
               // A click begun at tick 3 goes down at 5 and up at 9; without a result, the next
               // may begin at 43.
               const bool due = *began < 0 || tick - *began >= kRepeat;
               if (!w || !due || !TakesClicks(*w)) return false;
               *began = tick;
               self.Point(rig, CentreOf(*w));
               return false;
             });
}

// Clicks once without asking whether anything there takes clicks, and ends on the release frame; a
// following step must check the effect.
TScriptedPlayer& TScriptedPlayer::ClickAt(std::string what, Where at, int button) {
  auto point = std::make_shared<TPoint>();
  return Add(std::move(what), 30, [at, button, point](TScriptedPlayer& self, TRig& rig, int tick) {
    if (tick == 0) {
      *point = at();
      self.Point(rig, *point);
    } else if (tick == kRest) {
      rig.PressButton(button);
    } else if (tick == kRest + kHold) {
      rig.ReleaseButton(button);
      return true;
    }
    return false;
  });
}

// With two points, the pointer rests on the first at tick 0, presses at 2, moves to the second at
// 3 and releases at 4. Each point is computed only when reached, and the path must not be empty.
TScriptedPlayer& TScriptedPlayer::Drag(std::string what, std::vector<Where> path) {
  const int steps = static_cast<int>(path.size());
  return Add(std::move(what), kRest + steps + 1,
             [path, steps](TScriptedPlayer& self, TRig& rig, int tick) {
               if (tick == 0) self.Point(rig, path.front()());
               if (tick == kRest) rig.PressButton();
               const int at = tick - kRest;
               if (at >= 1 && at < steps) self.Point(rig, path[static_cast<std::size_t>(at)]());
               if (at == steps) {
                 rig.ReleaseButton();
                 return true;
               }
               return false;
             });
}

TScriptedPlayer& TScriptedPlayer::Idle(int frames) {
  return Add("idle", frames + 1,
             [frames](TScriptedPlayer&, TRig&, int tick) { return tick >= frames; });
}

TScriptedPlayer& TScriptedPlayer::Plan(std::string what,
                                       std::function<void(TScriptedPlayer&)> steps) {
  return Add(std::move(what), 1, [steps](TScriptedPlayer& self, TRig&, int) {
    TScriptedPlayer planned;
    steps(planned);
    // Inserted right after the current step, so they run before those queued earlier. They receive
    // the outer player, and so use its calibration.
    self.steps_.insert(self.steps_.begin() + static_cast<std::ptrdiff_t>(self.next_ + 1),
                       planned.steps_.begin(), planned.steps_.end());
    return true;
  });
}

void TScriptedPlayer::Point(TRig& rig, TPoint at) const {
  // Inverts the calibration; adding 0.5 before truncation rounds non-negative pixels to the
  // nearest.
  rig.MovePointer(static_cast<int>((at.x - offsetX_) / scaleX_ + 0.5f),
                  static_cast<int>((at.y - offsetY_) / scaleY_ + 0.5f));
}

TScriptedPlayer& TScriptedPlayer::Calibrate() {
  // Layout = scale × pixel + offset, from the mouse read back at two pixels.
  return Add("calibrate the pointer", 3, [](TScriptedPlayer& self, TRig& rig, int tick) {
    if (tick == 0) rig.MovePointer(100, 100);
    if (tick == 1) {
      self.x0_ = mouse->x;
      self.y0_ = mouse->y;
      rig.MovePointer(900, 700);
    }
    if (tick < 2) return false;
    // The probes lie 800 by 600 pixels apart: x readings of 50 and 450 give scale 0.5 and offset
    // 0.
    self.scaleX_ = (mouse->x - self.x0_) / 800;
    self.scaleY_ = (mouse->y - self.y0_) / 600;
    self.offsetX_ = self.x0_ - 100 * self.scaleX_;
    self.offsetY_ = self.y0_ - 100 * self.scaleY_;
    rig.MovePointer(0, 0);
    return true;
  });
}

void TScriptedPlayer::OnFrame(TRig& rig, int /*frame*/) {
  while (next_ < steps_.size()) {
    // A copy: a planning step adds steps to the list while it runs.
    const auto run = steps_[next_].run;
    const bool done = run(*this, rig, tick_);
    if (!done) {
      // A budget of 1 allows calls at ticks 0 and 1, then fails.
      if (++tick_ > steps_[next_].budget) {
        failure = steps_[next_].what;
        if (describe) failure += ", given " + describe();
        rig.Stop();
      }
      return;
    }
    // A step that takes no frame lets the next begin in the same frame, so a check reads the
    // frame that made it true.
    ++next_;
    tick_ = 0;
  }
  finished = true;
  rig.Stop();
}

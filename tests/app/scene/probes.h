/*
 * Records which scene hooks run, and in what order, so that tests can compare the log with an
 * expected list. The template adds the recording to either a screen or a window, and the factory
 * functions attach a name and a log that several probes may share.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/scene/pop_up.h"
#include "app/scene/screen.h"
#include "app/widgets/ui_object.h"

// Screens and windows that write each hook they reach into one shared log, as "name:hook".
namespace probes {

using Log = std::vector<String>;

// The log is borrowed and must outlive the probe; with a null log only the counters work. Updates
// are counted but not logged, so they never show up in an expected list.
template <typename Base>
class TProbe : public Base {
 public:
  Log* log = nullptr;
  int updates = 0;
  int interfaces = 0;
  void Note(const char* hook) {
    if (log) log->push_back(this->Name + ":" + hook);
  }
  void OnUpdate() override { ++updates; }
  void OnDraw() override { Note("draw"); }
  void Interface() override {
    ++interfaces;
    Note("input");
  }
  void OnPrepare() override { Note("prepare"); }
  void OnLeave() override { Note("leave"); }
  void OnSetup() override { Note("setup"); }
};

class TProbeScreen : public TProbe<TScreen> {};

class TProbePopUp : public TProbe<TPopUp> {
 public:
  void OnShow() override { Note("show"); }
  void OnHide() override { Note("hide"); }
};

inline std::shared_ptr<TProbeScreen> MakeScreen(const String& name, Log* log) {
  auto screen = std::make_shared<TProbeScreen>();
  screen->Name = name;
  screen->log = log;
  return screen;
}

inline std::shared_ptr<TProbePopUp> MakePopUp(const String& name, Log* log) {
  auto popup = std::make_shared<TProbePopUp>();
  popup->Name = name;
  popup->log = log;
  return popup;
}

// A clickable element that looks pressed and hovered, to see who clears it.
inline std::shared_ptr<TUIObject> PressedButton(TAppObj& parent) {
  auto button = std::make_shared<TUIObject>();
  button->isPressed = true;
  button->isOver = true;
  button->isHolded = true;
  // Added after the flags are set, so they stay set until some scene call clears them.
  parent.AddObject(button, true);
  return button;
}

inline bool IsClear(const TUIObject& button) {
  return !button.isPressed && !button.isOver && !button.isHolded;
}

}  // namespace probes

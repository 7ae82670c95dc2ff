#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

/// Where message boxes go. The real back end shows the desktop's message box over the game's
/// window and waits until it is closed; where none can be shown the console line is all. The
/// test back end records each title and text and returns at once.
class TMessageBoxBackend {
 public:
  virtual ~TMessageBoxBackend() = default;
  virtual void Show(const String& title, const String& text, bool serious) = 0;
};

class TRecordedMessageBoxes : public TMessageBoxBackend {
 public:
  void Show(const String& title, const String& text, bool) override {
    titles_.push_back(title);
    texts_.push_back(text);
  }
  const std::vector<String>& Titles() const { return titles_; }
  const std::vector<String>& Texts() const { return texts_; }

 private:
  std::vector<String> titles_;
  std::vector<String> texts_;
};

/// Shows the text in a message box (an informational one, or an error box when `serious`)
/// under the window's title (SetAppTitle) and waits until it is closed. The text also goes to
/// the console.
void Notify(const String& text, bool serious = false);

/// Puts a back end in place of the current one; none restores the real one.
void SetMessageBoxBackend(std::unique_ptr<TMessageBoxBackend> backend);

#pragma once

#include <memory>
#include <vector>

#include "app/scene/screen.h"
#include "platform/graphics/image.h"

/// The first screen: it fades in from black and then does one step of start-up loading per
/// frame (every screen, loader and window set up, the profiles loaded, each sound loaded)
/// under a growing progress bar, and crosses to the main menu when all is done.
class TLoadingScreen : public TScreen {
 public:
  TImagePtr Back;
  TImagePtr BarPanel;
  TImagePtr Bar;
  /// Alpha of the black over the screen.
  float Fade = 1.0f;
  /// Set by the first draw ("was started").
  int ByloStart = 0;

  void OnDraw() override;
  void OnUpdate() override;
  void OnSetup() override;
  /// The screen is never shown again once it has crossed to the main menu: its pictures go.
  void OnLeave() override;
};

inline std::shared_ptr<TLoadingScreen> LoadingScreen;

/// The picture files that the loading list reads, in about the order it reads them: every
/// picture in the folders its screens and windows load from. They are decoded ahead while
/// the splash shows, so that each set-up only makes its images.
std::vector<String> LoadingPictureFiles();

std::shared_ptr<TLoadingScreen> CreateLoadingScreen();

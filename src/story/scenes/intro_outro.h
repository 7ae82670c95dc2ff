#pragma once

#include <memory>

#include "framework/formats/block_file.h"
#include "story/scenes/story.h"

/// One scene of the intro or the outro, filled in from its row of the scene table: its
/// time from the sequence's data file, one picture layer that pans and zooms, and its voice.
template <bool IsOutro, int N>
class TTableScene : public TStoryScene {
 public:
  TTableScene();
};

using IntroScene1 = TTableScene<false, 1>;
using IntroScene2 = TTableScene<false, 2>;
using IntroScene3 = TTableScene<false, 3>;
using IntroScene4 = TTableScene<false, 4>;
using IntroScene5 = TTableScene<false, 5>;
using IntroScene6 = TTableScene<false, 6>;
using IntroScene7 = TTableScene<false, 7>;
using IntroScene8 = TTableScene<false, 8>;
using IntroScene9 = TTableScene<false, 9>;
using OutroScene1 = TTableScene<true, 1>;
using OutroScene2 = TTableScene<true, 2>;
using OutroScene3 = TTableScene<true, 3>;
using OutroScene4 = TTableScene<true, 4>;

/// The nine-scene intro of a new game; its end loads the first level.
class TIntro : public TStory {
 public:
  void MakeStory() override;
  void OnStoryEnd() override;
};

/// The four-scene outro after the last level; its end enters the player in the high scores
/// and shows the credits, which return to the main menu.
class TOutro : public TStory {
 public:
  void MakeStory() override;
  void OnStoryEnd() override;
};

inline std::shared_ptr<TIntro> Intro;
inline std::shared_ptr<TOutro> Outro;
/// The scene data files, read again at each showing.
inline TBlockFilePtr IntroStoryFile;
inline TBlockFilePtr OutroStoryFile;

/// The intro (3, "Intro") and the outro (3, "Outro"), registered.
std::shared_ptr<TIntro> CreateIntroScreen();
std::shared_ptr<TOutro> CreateOutroScreen();

/*
 * Builds the intro and the outro from two tables of camera moves. MakeStory empties the story,
 * loads the sequence's data file into a global and then adds one scene for each table row. The
 * scene constructors read that global, so the file has to be loaded before AddScenes runs. When a
 * sequence ends, OnStoryEnd hands control on through StoryLinks.
 */
#include "story/scenes/intro_outro.h"

#include <utility>

#include "framework/core/data_folder.h"
#include "framework/values/dim.h"
#include "framework/values/tfr.h"
#include "story/links/story_links.h"
#include "story/scenes/story_obj.h"

namespace {

/// How one scene moves: its picture, the picture point placed at the position, the
/// position and the scale at the start and at the end.
struct TSceneRow {
  const char* picture;
  int handleX, handleY;
  float startX, startY, endX, endY;
  float startScale, endScale;
};

// Row order is playing order, and a new row also needs a higher count in MakeStory. Row 2 pans:
// its picture point (171, 0) goes from (0, 0) to (-24, -48) while the scale grows from 1 to 1.1.
// The other rows hold point (683, 384) at (512, 384) and only zoom.
constexpr TSceneRow kIntroScenes[] = {
    {"gfx/story/Scene-01/Layer-0.jpg", 683, 384, 512, 384, 512, 384, 1, 1.05f},
    {"gfx/story/Scene-02/Layer-0.jpg", 171, 0, 0, 0, -24, -48, 1, 1.1f},
    {"gfx/story/Scene-03/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
    {"gfx/story/Scene-04/Back.jpg", 683, 384, 512, 384, 512, 384, 1.05f, 1},
    {"gfx/story/Scene-05/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.05f},
    {"gfx/story/Scene-06/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
    {"gfx/story/Scene-07/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
    {"gfx/story/Scene-08/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.1f},
    {"gfx/story/Scene-09/Back.jpg", 683, 384, 512, 384, 512, 384, 1.05f, 1},
};

constexpr TSceneRow kOutroScenes[] = {
    {"gfx/story/Scene-10/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.05f},
    {"gfx/story/Scene-11/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
    {"gfx/story/Scene-12/Back.jpg", 683, 384, 512, 384, 512, 384, 1, 1.1f},
    {"gfx/story/Scene-13/Back.jpg", 683, 384, 512, 384, 512, 384, 1.1f, 1},
};

// The number n counts from 1 and forms both names: intro scene 3 takes its time from
// "Intro3::Time" and its voice from "Intro-3", with a hyphen.
void FillScene(TStoryScene& scene, const TSceneRow& row, const TBlockFilePtr& file,
               const String& prefix, int n) {
  scene.LifeTime = GetBFInt(file, prefix + String::FromInt(n) + "::Time", 0);
  const auto track = CreateTrack(
      {CreateDimPoint(row.startX, row.startY, 0), CreateDimPoint(row.endX, row.endY, 1)});
  const auto transform = CreateTransform({CreateTFR(row.startScale, row.startScale, 0, 0),
                                          CreateTFR(row.endScale, row.endScale, 0, 1)});
  scene.AddObject(CreateStoryObj(bDir + row.picture, track, transform, row.handleX, row.handleY),
                  true);
  scene.InitChat(prefix + "-" + String::FromInt(n));
}

// AddScene appends to both lists, so scenes left from an earlier build would otherwise play ahead
// of the new ones.
void ResetScenes(TStory& story) {
  story.Scenes.Clear();
  story.CurrScene = nullptr;
  story.PlayingScenes.Clear();
}

// The comma fold runs from left to right, which keeps the scenes in table order. The sequence
// counts from 0 and the scenes from 1, so a length of 9 gives scenes 1 to 9.
template <bool IsOutro, int... N>
void AddScenes(TStory& story, std::integer_sequence<int, N...>) {
  (story.AddScene(std::make_shared<TTableScene<IsOutro, N + 1>>()), ...);
}

}  // namespace

template <bool IsOutro, int N>
TTableScene<IsOutro, N>::TTableScene() {
  // N must be 1 to 9 for the intro and 1 to 4 for the outro; outro scene 4 reads kOutroScenes[3].
  const TSceneRow& row = IsOutro ? kOutroScenes[N - 1] : kIntroScenes[N - 1];
  FillScene(*this, row, IsOutro ? OutroStoryFile : IntroStoryFile, IsOutro ? "Outro" : "Intro", N);
}

void TIntro::MakeStory() {
  ResetScenes(*this);
  IntroStoryFile = LoadBlockFile(bDir + "Data/IntroStoryData.txt");
  AddScenes<false>(*this, std::make_integer_sequence<int, 9>());
}

void TIntro::OnStoryEnd() {
  if (TStoryPlayer* player = StoryLinks::Player()) player->FLOW_StartGameAfterIntro();
}

void TOutro::MakeStory() {
  ResetScenes(*this);
  OutroStoryFile = LoadBlockFile(bDir + "Data/OutroStoryData.txt");
  AddScenes<true>(*this, std::make_integer_sequence<int, 4>());
}

// The player's step comes before the credits, and the credits are shown even when there is no
// player.
void TOutro::OnStoryEnd() {
  if (TStoryPlayer* player = StoryLinks::Player()) player->FLOW_Finish();
  if (StoryLinks::ShowCreditsAfterGame) StoryLinks::ShowCreditsAfterGame();
}

std::shared_ptr<TIntro> CreateIntroScreen() {
  auto screen = std::make_shared<TIntro>();
  screen->Init(3, "Intro", true);
  return screen;
}

std::shared_ptr<TOutro> CreateOutroScreen() {
  auto screen = std::make_shared<TOutro>();
  screen->Init(3, "Outro", true);
  return screen;
}

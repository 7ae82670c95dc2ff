/*
 * Plays story screens built from bare scenes, then the real intro and outro, and counts how often
 * each reaches its end. OnPrepare builds the scenes, repeated OnUpdate calls move the fades and
 * scene changes along, and the end hook must fire exactly once however the story finishes. Each
 * test sets delta to 1 after preparing, so one update is one frame and the expected frame counts
 * hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "story/scenes/intro_outro.h"
#include "story/scenes/movie_line.h"
#include "story/story_markers.h"
#include "story/support/story_fixture.h"

namespace {

/// A sequence of bare scenes of the given lengths that counts its ends.
class TCountingStory : public TStory {
 public:
  // Must be filled before OnPrepare, which builds the scenes from it; left empty, the story has no
  // scenes.
  std::vector<int> lifeTimes;
  int ends = 0;
  void MakeStory() override {
    for (const int lifeTime : lifeTimes) {
      auto scene = std::make_shared<TStoryScene>();
      scene->LifeTime = lifeTime;
      AddScene(scene);
    }
  }
  void OnStoryEnd() override { ++ends; }
};

class StoryScreen : public StoryTest {
 protected:
  std::shared_ptr<TCountingStory> story = std::make_shared<TCountingStory>();
  // NoStory and the list of film lines are shared by the whole program, so a value left behind
  // would change the next test.
  ~StoryScreen() override {
    NoStory = 0;
    TMovieLine::List.Clear();
  }
  /// Frames until the end hook ran, or the limit.
  int RunUntilEnd(int limit) {
    int frames = 0;
    while (story->ends == 0 && frames < limit) {
      story->OnUpdate();
      story->OnDraw();
      ++frames;
    }
    return frames;
  }
};

}  // namespace

TEST_F(StoryScreen, ScenesFollowEachOtherWithTheirCaptionLinesAndEndOnce) {
  folder.Write("local/en/txt/Counting.txt", "one\ntwo\n");
  story->Name = "Counting";
  story->SetupTexts();
  story->lifeTimes = {2000, 2000};
  story->OnPrepare();
  delta = 1;
  EXPECT_EQ(story->TextNumber, 1);
  EXPECT_EQ(story->StoryText->Text, "one");
  EXPECT_EQ(story->Fade, 1);
  // Each scene switches 1000 ms (60 frames) before its end and fades for 40 frames.
  for (int i = 0; i < 110; ++i) story->OnUpdate();
  // A scene of 2000 ms is about 120 frames: its switch starts near frame 60 and is over near frame
  // 100. After 110 updates the second scene is some ten frames old and has about 90 left, which
  // fits under the 120 checked below.
  EXPECT_EQ(story->TextNumber, 2);
  EXPECT_EQ(story->StoryText->Text, "two");
  const int frames = RunUntilEnd(1000);
  EXPECT_EQ(story->ends, 1);
  EXPECT_LT(frames, 120);
  for (int i = 0; i < 10; ++i) story->OnUpdate();
  EXPECT_EQ(story->ends, 1);
}

TEST_F(StoryScreen, EndingWithoutScenesWaitsForTheFirstUpdate) {
  NoStory = 1;
  // A length is given on purpose: NoStory has to keep even a story with scenes from building them.
  story->lifeTimes = {2000};
  story->OnPrepare();
  delta = 1;
  EXPECT_EQ(story->ends, 0);
  EXPECT_TRUE(story->Scenes.IsEmpty());
  story->OnUpdate();
  EXPECT_EQ(story->ends, 1);
  story->OnUpdate();
  EXPECT_EQ(story->ends, 1);
}

TEST_F(StoryScreen, ShortOrMissingTimesNeverLeaveTheScreenWaiting) {
  // A switch begins 1000 ms before a scene's end, so at these lengths it is due at the very start
  // or would lie before it.
  for (const int lifeTime : {0, 500, 1000}) {
    SCOPED_TRACE(lifeTime);
    // A fresh story for each length, because the end count and the scenes would otherwise carry
    // over.
    story = std::make_shared<TCountingStory>();
    story->lifeTimes = {lifeTime, lifeTime};
    story->OnPrepare();
    delta = 1;
    EXPECT_EQ(story->ends, 0);
    EXPECT_LT(RunUntilEnd(1000), 200);
    EXPECT_EQ(story->ends, 1);
  }
}

TEST_F(StoryScreen, SkipEndsOnceEvenWhenTheLastSwitchEndsInTheSameUpdate) {
  story->lifeTimes = {1500};
  story->OnPrepare();
  delta = 1;
  // Press skip so that the skip fade and the last scene's switch fade reach black together.
  for (int i = 0; i < 30; ++i) story->OnUpdate();
  // 1500 ms is about 90 frames, so the switch begins around frame 30, just when skip is pressed
  // here.
  story->isSkiping = 1;
  for (int i = 0; i < 200; ++i) story->OnUpdate();
  EXPECT_EQ(story->ends, 1);
  // Both overlays run: the black is their product.
  EXPECT_EQ(story->GlobalFade, 1);
}

TEST_F(StoryScreen, FilmLinesLiveTheirLifeAndLeaveTheList) {
  // A time of 0 is already past, so the first line may appear at once. The value is static, hence
  // set here and not taken from an earlier test.
  TMovieLine::AddTime = 0;
  story->OnPrepare();
  delta = 1;
  for (int i = 0; i < 20; ++i) {
    clock->now += 17;
    story->DrawMovieLines();
  }
  EXPECT_GE(TMovieLine::List.Count(), 1);
  // No new line for a while: every line ends within 67 frames.
  TMovieLine::AddTime = clock->now + 100000;
  // The clock stands still in this loop, so the lines must age by drawn frames; 80 frames exceed
  // the 67 a line can last.
  for (int i = 0; i < 80; ++i) story->DrawMovieLines();
  EXPECT_TRUE(TMovieLine::List.IsEmpty());
}

TEST_F(StoryScreen, IntroEndsInTheFirstLevelAndOutroInTheCredits) {
  folder.Write("Data/IntroStoryData.txt", "Intro1 { Time = 3000 }\n");
  folder.Write("Data/OutroStoryData.txt", "Outro4 { Time = 3000 }\n");
  int credits = 0;
  StoryLinks::ShowCreditsAfterGame = [&credits] { ++credits; };
  auto intro = CreateIntroScreen();
  intro->OnPrepare();
  delta = 1;
  ASSERT_EQ(intro->Scenes.Count(), 9);
  // The data file names only Intro1, so the first scene gets its 3000 ms and the last one, without
  // an entry, keeps 0.
  EXPECT_EQ(intro->Scenes.First()->LifeTime, 3000);
  EXPECT_EQ(intro->Scenes.Last()->LifeTime, 0);
  intro->isSkiping = 1;
  for (int i = 0; i < 100; ++i) intro->OnUpdate();
  EXPECT_EQ(player.startedAfterIntro, 1);
  intro->OnLeave();
  EXPECT_TRUE(intro->Scenes.IsEmpty());
  EXPECT_EQ(intro->CurrScene, nullptr);
  // A second showing builds its scenes again and starts from the first.
  intro->OnPrepare();
  delta = 1;
  EXPECT_EQ(intro->Scenes.Count(), 9);
  EXPECT_EQ(intro->CurrScene, intro->Scenes.First());
  EXPECT_EQ(intro->TextNumber, 1);
  // Objects left over from the first showing would push this count above 3.
  EXPECT_EQ(intro->Objects.Count(), 3);
  intro->OnLeave();
  auto outro = CreateOutroScreen();
  outro->OnPrepare();
  delta = 1;
  EXPECT_EQ(outro->Scenes.Count(), 4);
  // The outro is not skipped, so this also shows that it reaches the credits by itself. The hook
  // holds a reference to the local counter and is therefore cleared before the test returns.
  for (int i = 0; i < 2000 && credits == 0; ++i) outro->OnUpdate();
  EXPECT_EQ(player.finished, 1);
  EXPECT_EQ(credits, 1);
  StoryLinks::ShowCreditsAfterGame = nullptr;
}

#include "app/loading/loader.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/scene/control.h"
#include "app/scene/pop_up.h"
#include "app/sound/global_snd.h"
#include "app/system/delta_time.h"
#include "app/system/system_update.h"
#include "platform/graphics/image.h"
#include "platform/graphics/pixmap.h"
#include "platform/system/message_box.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

namespace {

std::vector<String> setUp;
/// A picture that each set-up loads, when set, and whether its pixels went onto the pages.
String picture;
std::map<String, bool> pictureOnPages;
std::vector<TImagePtr> pictures;

void Record(const String& name) {
  setUp.push_back(name);
  if (picture.IsEmpty()) return;
  pictures.push_back(LoadImage(picture));
  pictureOnPages[name] = pictures.back() && pictures.back()->Resident();
}

// Screens that record their set-up; the loader's set-up is its hook alone.
class TRecordingScreen : public TScreen {
 public:
  void Setup() override { Record(Name); }
};
class TRecordingPopUp : public TPopUp {
 public:
  void Setup() override { Record(Name); }
};
class TRecordingLoader : public TLoader {
 public:
  void OnSetup() override { Record(Name); }
};

template <typename T>
std::shared_ptr<T> Make(int id, const char* name, bool registerIt = true) {
  auto object = std::make_shared<T>();
  object->Init(id, name, registerIt);
  return object;
}

class LoadingList : public ::testing::Test {
 protected:
  void SetUp() override {
    setUp.clear();
    Control::Screens.Clear();
    Control::PopUps.Clear();
    LoadersList.Clear();
    SetMessageBoxBackend(std::make_unique<TRecordedMessageBoxes>());
    deltaTime = TDeltaTime::Create(60);
    AppLoadingScreen = Make<TRecordingScreen>(-1, "LoadingScreen", false);
    objects = {
        Make<TRecordingScreen>(1, "MainGame"),         Make<TRecordingScreen>(2, "MainMenu"),
        Make<TRecordingPopUp>(112, "WarStory"),        Make<TRecordingScreen>(4, "MapScreen"),
        Make<TRecordingLoader>(-2, "CaptionsLoader"),  Make<TRecordingPopUp>(101, "Options"),
        Make<TRecordingLoader>(-1, "CharactersLoader")};
    LoadProfilesHook = [this] { ++profileLoads; };
    AreProfilesAllreadyLoaded = 0;
  }
  void TearDown() override {
    Control::Screens.Clear();
    Control::PopUps.Clear();
    LoadersList.Clear();
    // The queue is as the program starts until the next test fills it.
    ToLoadList = nullptr;
    StartLoadingCounter = kStartLoadingCounter;
    GlobalSnd::AllSoundsList.Clear();
    AppLoadingScreen = nullptr;
    LoadProfilesHook = nullptr;
    deltaTime->Destroy();
    SetMessageBoxBackend(nullptr);
  }
  TManualClockGuard clock;
  std::vector<std::shared_ptr<TScreen>> objects;
  int profileLoads = 0;
};

TEST_F(LoadingList, SetsUpScreensThenLoadersThenWindowsOneAFrame) {
  EXPECT_EQ(StartLoadingCounter, 20);
  InitLoader();
  EXPECT_EQ(setUp, std::vector<String>{"LoadingScreen"});  // set up at once, never queued
  EXPECT_EQ(StartLoadingCounter, 7);
  EXPECT_EQ(LoaderPer(), 0.0f);
  setUp.clear();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(LoadNextLoader(), 0);
  EXPECT_EQ(setUp, (std::vector<String>{"MainGame", "MainMenu", "MapScreen", "CaptionsLoader",
                                        "CharactersLoader", "WarStory", "Options"}));
  EXPECT_EQ(LoaderPer(), 1.0f);
  EXPECT_EQ(profileLoads, 0);
}

TEST_F(LoadingList, LoadsTheProfilesOnceThenTheSoundsOneAFrame) {
  for (int i = 0; i < 2; ++i) {
    auto sound = std::make_shared<TAppSound>();
    sound->isLoaded = 0;
    sound->url = "none.ogg";
    GlobalSnd::AllSoundsList.AddLast(sound);
  }
  InitLoader();
  for (int i = 0; i < 7; ++i) LoadNextLoader();
  EXPECT_EQ(LoadNextLoader(), 0);
  EXPECT_EQ(profileLoads, 1);
  EXPECT_EQ(LoadNextLoader(), 0);
  EXPECT_EQ(LoadNextLoader(), 0);
  EXPECT_EQ(LoadNextLoader(), 1);
  EXPECT_EQ(LoadNextLoader(), 1);
  EXPECT_EQ(profileLoads, 1);
}

TEST_F(LoadingList, OnlyTheScreenShownFirstPutsItsPicturesOnThePagesAsItIsSetUp) {
  // The first screen switch gives back every picture that the first screen does not draw, so
  // the others' pictures, windows' and loaders' too, wait off the pages until they are drawn.
  TempFolder folder;
  picture = String((folder.Root() / "picture.png").string().c_str());
  ASSERT_TRUE(SavePixmapPNG(TPixmap(8, 8), picture));
  ShownAfterLoading = objects[1].get();
  InitLoader();
  for (int i = 0; i < 7; ++i) LoadNextLoader();
  // The loading screen, set up at once to be shown, has its pictures on the pages too.
  EXPECT_EQ(pictureOnPages, (std::map<String, bool>{{"LoadingScreen", true},
                                                    {"MainGame", false},
                                                    {"MainMenu", true},
                                                    {"WarStory", false},
                                                    {"MapScreen", false},
                                                    {"CaptionsLoader", false},
                                                    {"Options", false},
                                                    {"CharactersLoader", false}}));
  // Drawn, a waiting picture comes onto the pages.
  DrawImage(pictures.front(), 0, 0);
  EXPECT_TRUE(pictures.front()->Resident());
  ShownAfterLoading = nullptr;
  picture = String();
  pictures.clear();
  pictureOnPages.clear();
}

TEST_F(LoadingList, LoadersKeepOnlyTheirNames) {
  const auto loader = LoadersList.First();
  EXPECT_EQ(loader->Name, "CaptionsLoader");
  EXPECT_EQ(loader->Id, 0);
  EXPECT_EQ(Control::Screens.Count(), 3);  // registered or not, loaders stay out
  EXPECT_FALSE(Control::GetScreenByName("CaptionsLoader"));
}

}  // namespace

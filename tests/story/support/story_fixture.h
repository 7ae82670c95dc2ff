#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/scene/control.h"
#include "app/scene/screen.h"
#include "app/system/delta_time.h"
#include "app/system/language.h"
#include "app/text/font_cache.h"
#include "app/text/text_styles.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "story/characters/character.h"
#include "story/links/story_links.h"
#include "story/player/dialogs_pop_up.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

/// A player whose progress a test sets by hand.
class TFakeStoryPlayer : public TStoryPlayer {
 public:
  int level = 1;
  int stage = 1;
  int background = 0;
  std::vector<int> shown;
  std::vector<int> tips;
  int startedAfterIntro = 0;
  int finished = 0;
  int CurrLevelId() override { return level; }
  int CurrStageID() override { return stage; }
  int CurrBG() override { return background; }
  std::vector<int>& DialogsShowed() override { return shown; }
  std::vector<int>& Tips() override { return tips; }
  void FLOW_StartGameAfterIntro() override { ++startedAfterIntro; }
  void FLOW_Finish() override { ++finished; }
};

/// A data folder of its own, a current screen, a mouse, a hand-set clock and a plugged-in
/// player; every story global it touches is emptied again at the end.
class StoryTest : public ::testing::Test {
 protected:
  TempFolder folder;
  TManualClockGuard clock;
  TFakeStoryPlayer player;
  std::shared_ptr<TScreen> screen = std::make_shared<TScreen>();

  StoryTest() {
    bDir = folder.Path("");
    if (!bDir.EndsWith("/")) bDir += "/";
    Lang = "en";
    delta = 1;
    deltaTime = TDeltaTime::Make();
    mouse = std::make_shared<TMouse>();
    Control::CurrScreen = screen;
    StoryLinks::CurrentPlayer = [this] { return &player; };
    const std::filesystem::path font =
        "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf";
    std::filesystem::create_directories(folder.Root() / "gfx");
    std::filesystem::copy_file(font, folder.Root() / "gfx/font.ttf");
    std::filesystem::copy_file(font, folder.Root() / "gfx/font2.ttf");
    BuildTextStyles();
    folder.Write("local/en/txt/Chapters.txt",
                 "Chapter\nOffence:\nSuspect:\nTheft\nBill\nArson\nFrank\n");
  }

  ~StoryTest() override {
    StoryLinks::CurrentPlayer = nullptr;
    StoryLinks::MapChapter = nullptr;
    StoryLinks::ClearThereWillBeDialog = nullptr;
    Dialogs = nullptr;
    DialogsList.Clear();
    CharactersList.Clear();
    TDialogsPopUp::NoDialog = 0;
    TTalk::CurrPlayed = nullptr;
    Control::CurrScreen = nullptr;
    Control::PopUps.Clear();
    Control::Screens.Clear();
    mouse = nullptr;
    deltaTime = nullptr;
    ReleaseTextStyles();
    TMyFont::listaFontow.Clear();
  }

  /// A short silent voice file under the data folder.
  void WriteVoice(const std::string& path) {
    const int samples = 4410;
    std::string wav = "RIFF";
    auto put32 = [&wav](unsigned v) {
      for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&wav](unsigned v) {
      for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(44100);
    put32(88200);
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    wav += std::string(samples * 2, '\0');
    folder.Write(path, wav);
  }

  /// A character with the given id standing at known places on both sides.
  void AddCharacter(int id) {
    auto character = std::make_shared<TCharacter>();
    character->id = id;
    character->CharLeftX = 100 * id;
    character->CharRightX = 100 * id + 50;
    character->CharY = 700;
    character->TalkLeftX = 10 * id;
    character->TalkRightX = 10 * id + 5;
    character->TalkLeftY = 300;
    character->TalkRightY = 310;
    CharactersList.AddLast(character);
  }

  /// Writes the compiled file and the talk lines and sets the player up from them.
  void MakePlayer(const std::string& compiled, const std::string& lines = "") {
    folder.Write("data/dialogs.dat", compiled);
    folder.Write("local/en/txt/Dialogs.txt", lines);
    Dialogs = CreateDialogsPopUp();
    Dialogs->Setup();
  }

  /// One frame of the shown player: input first when asked, then its update.
  void Frame() {
    delta = 1;
    Dialogs->Interface();
    Dialogs->OnUpdate();
    if (Dialogs->Button) Dialogs->Button->isPressed = false;
    mouse->leftPressed = 0;
  }

  bool Shown() const { return Dialogs->isEnabled && Dialogs->CurrDialog != nullptr; }
};

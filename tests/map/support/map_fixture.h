#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/system/app_clock.h"
#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/input/mouse.h"
#include "map/links/map_links.h"
#include "map/model/map.h"
#include "map/objects/map_object.h"
#include "map/objects/map_object_file.h"
#include "map/screen/map_screen.h"
#include "platform/core/random.h"
#include "platform/graphics/draw_backend.h"
#include "platform/graphics/graphics.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"

/// A player whose money, purchases and background the test reads back.
class TTestPlayer : public TMapPlayer {
 public:
  int cash = 0;
  std::vector<int> bought;
  int currBG = -1;
  int saves = 0;
  int plays = 0;
  bool atEnd = false;
  std::shared_ptr<TMap> map;

  int GetCash() override { return cash; }
  void SetCash(int value) override { cash = value; }
  int BoughtCount() override { return static_cast<int>(bought.size()); }
  void AddBought(int id) override { bought.push_back(id); }
  void SetCurrBG(int index) override { currBG = index; }
  std::shared_ptr<TMap> GetMap() override { return map; }
  void SetCurrScreen(const std::shared_ptr<TScreen>& /*screen*/) override {}
  bool isAtEnd() override { return atEnd; }
  bool AllUpgradesDone() override { return bought.size() >= 32; }
  void FLOW_PlayFromMap() override { ++plays; }
};

/// A data folder holding a map object file given by the test, a recording drawing layer,
/// a hand-set application clock, a seeded random source and the map's class-level values.
class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<TRecordingDrawBackend>();
    recorder_ = backend.get();
    UseDrawBackend(std::move(backend));
    Graphics(1024, 768, false);
    AppMillisecsTotal = AppMillisecsCurrent = AppMillisecsReference = 0;
    AppMilliSecs();
    Advance(1000);
    SeedRnd(99);
    delta = 1;
    bDir = folder_.Prefix();
    Lang = "en";
    folder_.Write("local/en/txt/MapObjects.txt", "Name one\nDescr one\nName two\nDescr two\n");
    mouse = std::make_shared<TMouse>();
    InitMapClassValues();
    MapObjectsList->Clear();
    MapLinks::CurrentPlayer = [this] { return player_ ? player_.get() : nullptr; };
    MapLinks::SaveProfiles = [this] {
      if (player_) ++player_->saves;
    };
  }
  void TearDown() override {
    MapLinks::CurrentPlayer = nullptr;
    MapLinks::SaveProfiles = nullptr;
    MapLinks::CheckDialogs_Build = nullptr;
    MapLinks::isDialogAfterBuild = nullptr;
    MapLinks::ShowDialogShow = nullptr;
    MapLinks::ShowMessage = nullptr;
    MapScreen = nullptr;
    CurrWarObject = nullptr;
    TMapObject::TheMap = nullptr;
    TMapDrawObj::TempMap = nullptr;
    if (MapObjectsList) MapObjectsList->Clear();
    mouse = nullptr;
    EndGraphics();
    UseDrawBackend(nullptr);
  }

  /// Writes the map object file and loads it.
  void LoadObjects(const std::string& text) {
    folder_.Write("Data/MapScreen/MapObjects.txt", text);
    LoadMapObjects();
  }
  void Advance(int ms) {
    clock_->now += ms;
    AppMilliSecs();
  }
  TTestPlayer& Player() {
    if (!player_) player_ = std::make_unique<TTestPlayer>();
    return *player_;
  }
  std::vector<int> Ids(const TMap& map) const {
    std::vector<int> ids;
    for (const auto& object : map.Objects) ids.push_back(object->id);
    return ids;
  }
  int ImageDraws() const {
    int count = 0;
    for (const auto& call : recorder_->Calls()) {
      if (call.kind == TDrawCall::Kind::Image) ++count;
    }
    return count;
  }

  TManualClockGuard clock_;
  TempFolder folder_;
  TRecordingDrawBackend* recorder_ = nullptr;
  std::unique_ptr<TTestPlayer> player_;
};

/// One picture object: a block of the given Type and id with one picture of `url`.
inline std::string PictureObject(const std::string& type, int id, const std::string& extra = "",
                                 const std::string& url = "Missing.png") {
  return "MapObject {\n Type = " + type + "\n Id = " + std::to_string(id) + "\n" + extra +
         " Obj {\n  Type = IMAGE\n  Dim = 10, 20\n  Url = \"" + url + "\"\n }\n}\n";
}

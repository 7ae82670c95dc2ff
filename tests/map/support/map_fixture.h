#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/system/language.h"
#include "framework/core/data_folder.h"
#include "framework/input/mouse.h"
#include "map/links/map_links.h"
#include "map/model/map.h"
#include "map/objects/map_object.h"
#include "map/objects/map_object_file.h"
#include "map/screen/map_screen.h"
#include "platform/core/random.h"
#include "support/drawing_test.h"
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

/// A data folder holding a map object file given by the test, the recorded drawing and the
/// hand-set clock, a seeded random source and the map's class-level values.
class MapTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    SeedRnd(99);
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
    DrawingTest::TearDown();
  }

  /// Writes the map object file and loads it.
  void LoadObjects(const std::string& text) {
    folder_.Write("Data/MapScreen/MapObjects.txt", text);
    LoadMapObjects();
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
  int ImageDraws() const { return static_cast<int>(Images().size()); }

  TempFolder folder_;
  std::unique_ptr<TTestPlayer> player_;
};

/// One picture object: a block of the given Type and id with one picture of `url`.
inline std::string PictureObject(const std::string& type, int id, const std::string& extra = "",
                                 const std::string& url = "Missing.png") {
  return "MapObject {\n Type = " + type + "\n Id = " + std::to_string(id) + "\n" + extra +
         " Obj {\n  Type = IMAGE\n  Dim = 10, 20\n  Url = \"" + url + "\"\n }\n}\n";
}

#include "map/objects/object_kinds.h"
#include "map/screen/map_buy_button.h"
#include "map/support/map_fixture.h"

/// A map screen without its widgets: the map, the four slots and the building queue.
class PurchaseTest : public MapTest {
 protected:
  void SetUpScreen(const std::string& objects) {
    LoadObjects(objects);
    MapScreen = std::make_shared<TMapScreen>();
    for (int i = 0; i < 4; ++i)
      MapScreen->ButtonMap[static_cast<std::size_t>(i)] = CreateMapBuyButton(i, 222 + 150 * i, 650);
    Player().map = std::make_shared<TMap>();
    Player().map->Objects.Clear();
    Player().cash = 500;
    MapScreen->Map = Player().map;
  }
  /// Draws and updates the screen for `frames` frames of 1/60 s.
  void Run(int frames) {
    for (int k = 0; k < frames; ++k) {
      MapScreen->Map->Draw();
      MapScreen->UpdateBuyButtons();
      Advance(17);
    }
  }
  bool SlotsAreIn() const {
    for (const auto& slot : MapScreen->ButtonMap) {
      if (slot->dMovePer != 0) return false;
    }
    return true;
  }
};

TEST_F(PurchaseTest, ABoughtObjectIsPaidSavedBuiltAndTheSlotsComeBack) {
  SetUpScreen(PictureObject("BuildObject", 1, " Price = 120\n"));
  const auto object = FindMapObjectById(1);
  MapScreen->Buy(object);
  EXPECT_EQ(Player().cash, 380);
  EXPECT_EQ(Player().bought, (std::vector<int>{1}));
  EXPECT_EQ(Player().saves, 1) << "saved at once";
  EXPECT_TRUE(MapScreen->Map->Objects.Contains(object));
  EXPECT_FALSE(SlotsAreIn());
  EXPECT_EQ(MapScreen->isSomethingBuildNow(), 1);
  Run(402);
  EXPECT_EQ(MapScreen->isSomethingBuildNow(), 0);
  EXPECT_FALSE(SlotsAreIn()) << "the end comes 2000 ms after the fade";
  Run(120);
  EXPECT_TRUE(SlotsAreIn());
}

TEST_F(PurchaseTest, EveryKindOfObjectBringsTheSlotsBack) {
  const std::vector<std::string> kinds = {
      PictureObject("MapObject", 1),
      PictureObject("BuildObject", 1, " BackgroundIndex = 3\n WarScene = 2\n"),
      PictureObject("ExtObject", 1, " BackgroundIndex = 3\n"),
      PictureObject("WarObject", 1, " WarScene = 1\n"),
      PictureObject("MapObject", 1, " IsExistReversed = 1\n"),
      "MapObject {\n Type = CarObject\n Id = 1\n Side = 1\n}\n",
      "MapObject {\n Type = MapObject\n Id = 1\n IsExistReversed = 1\n}\n",
      PictureObject("WarObject", 1, " IsExistReversed = 1\n WarScene = 1\n")};
  for (const auto& kind : kinds) {
    SetUpScreen(kind);
    const auto object = FindMapObjectById(1);
    if (object->isExistReversed) MapScreen->Map->Objects.AddLast(object);
    MapLinks::isDialogAfterBuild = [](int) { return true; };
    MapScreen->Buy(object);
    Run(30);
    // The raid window ends its scene once the buy window has gone.
    if (CurrWarObject) FinishWarStory(CurrWarObject);
    Run(600);
    EXPECT_TRUE(SlotsAreIn()) << kind;
    EXPECT_EQ(MapScreen->ThereWillBeDialog, 0) << kind;
    // A war unit that is no reversed object leaves the map after its raid.
    const bool leaves =
        object->GetType() == "WarObject" && object->WarScene != 0 && !object->isExistReversed;
    EXPECT_EQ(MapScreen->Map->isObject_ForPowerUp(1), leaves ? 0 : 1) << kind;
    EXPECT_EQ(Player().bought.size(), 1u) << kind;
    player_.reset();
    MapObjectsList->Clear();
    CurrWarObject = nullptr;
  }
}

TEST_F(PurchaseTest, AReversedObjectFadesOutAndLeavesTheMap) {
  SetUpScreen(PictureObject("MapObject", 81, " IsExistReversed = 1\n"));
  const auto object = FindMapObjectById(81);
  MapScreen->Map->Objects.AddLast(object);
  object->ShowNow();
  MapScreen->Buy(object);
  EXPECT_EQ(MapScreen->Map->Objects.Count(), 1) << "not added twice";
  Run(402);
  EXPECT_TRUE(MapScreen->Map->Objects.IsEmpty());
  EXPECT_TRUE(SlotsAreIn());
}

TEST_F(PurchaseTest, AChapterOffersItsOpenObjectsAndHidesEmptyPlaces) {
  SetUpScreen(PictureObject("MapObject", 1) + PictureObject("MapObject", 2) +
              PictureObject("MapObject", 3));
  MapScreen->BuyQueue[0] = {1, 2, 0, 3};
  MapScreen->BuyQueue[1] = {2, 2, 2, 2};
  MapScreen->Map->Objects.AddLast(FindMapObjectById(1));
  MapScreen->BuyButtonsCheckShow();
  const auto& slots = MapScreen->ButtonMap;
  EXPECT_FALSE(slots[0]->MapObject);
  EXPECT_EQ(slots[1]->WaitTime - AppMilliSecs(), 1250);
  EXPECT_FALSE(slots[2]->MapObject) << "an id that names no object";
  EXPECT_EQ(slots[3]->WaitTime - AppMilliSecs(), 1500);
  EXPECT_EQ(MapScreen->isButtonLocked(*slots[3]), 1) << "slot 1 is still offered";
  MapScreen->Map->Objects.AddLast(FindMapObjectById(2));
  MapScreen->Map->Objects.AddLast(FindMapObjectById(3));
  MapScreen->BuyButtonsCheckShow();
  Run(1);
  EXPECT_EQ(MapScreen->Map->Etap, 1);
  Run(1);
  EXPECT_EQ(MapScreen->Map->Etap, 2) << "a built chapter is passed on the next frame";
}

TEST_F(PurchaseTest, TheFourthSlotIsLockedUntilTheOthersAreDone) {
  SetUpScreen(PictureObject("MapObject", 1) + PictureObject("MapObject", 2) +
              PictureObject("MapObject", 3) + PictureObject("MapObject", 4));
  MapScreen->BuyQueue[0] = {1, 2, 3, 4};
  MapScreen->BuyButtonsCheckShow();
  String message;
  MapLinks::ShowMessage = [&message](const String& text) {
    message = text.IsEmpty() ? "shown" : text;
  };
  MapScreen->BuyWindowShow(FindMapObjectById(4), MapScreen->ButtonMap[3]);
  EXPECT_EQ(message, "shown");
}

TEST_F(PurchaseTest, AChapterCheckTakenOverElsewhereFreesTheSlots) {
  SetUpScreen(PictureObject("MapObject", 1));
  MapScreen->BuyQueue[0] = {1, 1, 1, 1};
  MapScreen->BuyButtonsCheckShow();
  MapScreen->CheckNextChapterDialog = 1;
  Run(200);
  MapScreen->CheckTimeWait = AppMilliSecs() + 150;
  MapScreen->CheckNextChapterDialog = 0;
  MapScreen->UpdateBuyButtons();
  EXPECT_EQ(MapScreen->CheckTimeWait, 0);
}

// The bought object hides another one, whose fade-out ends, and brings the slots back, two
// seconds before the bought object's own end starts the build dialog: the slots take no click
// until that dialog starts.
TEST_F(PurchaseTest, ASlotTakesNoClickFromAPurchaseUntilItsBuildDialogStarts) {
  SetUpScreen(PictureObject("BuildObject", 1, " HideObjects = \"2\"\n") +
              PictureObject("MapObject", 2) + PictureObject("MapObject", 3));
  const auto hidden = FindMapObjectById(2);
  MapScreen->Map->Objects.AddLast(hidden);
  hidden->ShowNow();
  MapScreen->BuyQueue[0] = {1, 3, 3, 3};
  MapScreen->BuyButtonsCheckShow();
  Run(200);
  // The fourth slot is locked, so a click that it takes shows its message.
  int clicksTaken = 0;
  MapLinks::ShowMessage = [&clicksTaken](const String&) { ++clicksTaken; };
  bool dialogStarted = false;
  bool slotsBackBeforeTheDialog = false;
  MapLinks::isDialogAfterBuild = [](int id) { return id == 1; };
  MapLinks::CheckDialogs_Build = [&](int id) {
    if (id != 1) return;
    dialogStarted = true;
    // The dialog player clears the expectation as the dialog starts.
    MapScreen->ThereWillBeDialog = 0;
  };
  MapScreen->Buy(FindMapObjectById(1));
  mouse->x = 672 + 64;
  mouse->y = 650 + 48;
  mouse->leftPressed = 1;
  int clicksBeforeTheDialog = 0;
  for (int frame = 0; frame < 700 && !dialogStarted; ++frame) {
    Run(1);
    if (dialogStarted) break;
    clicksBeforeTheDialog = clicksTaken;
    if (!MapScreen->Map->Objects.Contains(hidden) && SlotsAreIn()) slotsBackBeforeTheDialog = true;
  }
  EXPECT_TRUE(dialogStarted);
  EXPECT_TRUE(slotsBackBeforeTheDialog);
  EXPECT_EQ(clicksBeforeTheDialog, 0);
  // With no dialog window over the map here, the slot answers from then on.
  Run(1);
  EXPECT_GT(clicksTaken, 0);
}

/// A quit at any moment of a purchase: the profile was saved right after the purchase, so
/// the next start loads the saved map and the purchase list, and finishes the last purchase.
TEST_F(PurchaseTest, AQuitAtAnyMomentOfAPurchaseNeitherLosesNorRepeatsIt) {
  const std::vector<std::string> kinds = {
      PictureObject("BuildObject", 9, " HideObjects = \"5\"\n"),
      PictureObject("WarObject", 9, " IsExistReversed = 1\n WarScene = 1\n HideObjects = \"5\"\n"),
      PictureObject("MapObject", 9, " IsExistReversed = 1\n HideObjects = \"5\"\n")};
  for (const auto& kind : kinds) {
    for (int frames : {0, 1, 200, 402, 600}) {
      SetUpScreen(kind + PictureObject("MapObject", 5));
      MapScreen->BuyQueue[0] = {9, 0, 0, 0};
      const auto object = FindMapObjectById(9);
      MapScreen->Map->Objects.AddLast(FindMapObjectById(5));
      if (object->isExistReversed) MapScreen->Map->Objects.AddLast(object);
      MapScreen->Buy(object);
      const int paid = Player().cash;
      // What the profile file holds: written at the purchase and not again.
      auto saved = CreateBlockFile("Map", nullptr);
      MapScreen->Map->Save(saved);
      Run(frames);

      auto reloaded = std::make_shared<TMap>();
      reloaded->Load(saved, Player().bought.back());
      Player().map = reloaded;
      MapScreen->Map = reloaded;
      EXPECT_EQ(reloaded->isObject_ForPowerUp(9), 1) << kind << frames;
      EXPECT_FALSE(reloaded->isObjectById(5)) << "the replaced object is gone " << kind << frames;
      MapScreen->BuyButtonsCheckShow();
      EXPECT_FALSE(MapScreen->ButtonMap[0]->MapObject) << "not offered again " << kind << frames;
      EXPECT_EQ(Player().cash, paid);
      EXPECT_EQ(Player().bought.size(), 1u);
      player_.reset();
      MapObjectsList->Clear();
      CurrWarObject = nullptr;
    }
  }
}

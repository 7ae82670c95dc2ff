/*
 * Drives the map editor by setting fields of the global mouse, calling one update method and
 * reading the outcome from the editor's public state. A test starts with SetUpEditor, which loads
 * objects 1, 2 and 3, installs the editor as the global MapScreen and puts the same object
 * instances on its map. An added object becomes CurrObject and receives the pictures that
 * AddImageFile brings, so an AddNew call has to come first. Saving draws on both the map and the
 * global MapObjectsList.
 */
#include "map/draw/map_draw_image.h"
#include "map/objects/object_kinds.h"
#include "map/support/map_fixture.h"
#include "platform/graphics/pixmap.h"

/// The map screen's editor, with the picture adding that the file dialog feeds.
class TestEditor : public TMapScreen {
 public:
  using TMapEditor::AddImageFile;
};

class EditorTest : public MapTest {
 protected:
  // Has to run before editor_ is used, as the pointer is null until then.
  void SetUpEditor() {
    LoadObjects(PictureObject("MapObject", 1) + PictureObject("BuildObject", 2) +
                PictureObject("MapObject", 3));
    editor_ = std::make_shared<TestEditor>();
    MapScreen = editor_;
    editor_->Map = std::make_shared<TMap>();
    // Emptied so that the loaded objects take indexes 0 to 2, which puts the first added one at
    // index 3.
    editor_->Map->Objects.Clear();
    for (const auto& object : *MapObjectsList) editor_->Map->Objects.AddLast(object);
  }
  std::shared_ptr<TestEditor> editor_;
};

TEST_F(EditorTest, NewObjectsTakeTheNextTextLinesAndArePicked) {
  SetUpEditor();
  editor_->AddNew_War();
  const auto added = editor_->CurrObject;
  ASSERT_TRUE(added);
  EXPECT_EQ(added->GetType(), "WarObject");
  // Each new object takes a pair of consecutive text lines: 7 and 8 here, so the next one starts
  // at 9.
  EXPECT_EQ(added->NameN, 7);
  EXPECT_EQ(added->DescrN, 8);
  EXPECT_EQ(editor_->Map->Objects.ValueAtIndex(3), added);
  editor_->AddNew_Extra();
  EXPECT_EQ(editor_->CurrObject->NameN, 9);
  EXPECT_EQ(editor_->CurrObject->GetType(), "ExtObject");
}

TEST_F(EditorTest, PicturesAreAddedShownAndDragged) {
  SetUpEditor();
  editor_->AddNew_Build();
  const auto object = editor_->CurrObject;
  TPixmap pixels(40, 30);
  pixels.Fill(0xffffffff);
  ASSERT_TRUE(SavePixmapPNG(pixels, bDir + "Chosen.png"));
  editor_->AddImageFile("");
  EXPECT_TRUE(object->DrawObjects.IsEmpty()) << "a cancelled dialog adds nothing";
  editor_->AddImageFile(bDir + "Chosen.png");
  ASSERT_EQ(object->DrawObjects.Count(), 1);
  const auto picture = object->DrawObjects.First();
  // The url is kept without the bDir prefix.
  EXPECT_EQ(picture->url, "Chosen.png");
  EXPECT_EQ(picture->x, 512);
  EXPECT_EQ(picture->Alpha, 1) << "shown at once, so its owner does not read a finished hide";
  editor_->Map->Draw();
  EXPECT_TRUE(editor_->Map->Objects.Contains(object));

  // The mouse over the picture (map offset -171) with the button held picks it up.
  mouse->x = 512 - 171 + 5;
  mouse->y = 384 + 5;
  mouse->leftHolded = 1;
  editor_->UpdateMapDrawObjects();
  EXPECT_EQ(editor_->HoldedObj, picture);
  // A drag follows the mouse's movement, not its position: x and y stay put here, yet the picture
  // goes to 512 + 10 = 522 and 384 - 4 = 380.
  mouse->vx = 10;
  mouse->vy = -4;
  editor_->UpdateMapDrawObjects();
  EXPECT_EQ(picture->x, 522);
  EXPECT_EQ(picture->y, 380);
  mouse->leftHolded = 0;
  editor_->UpdateMapDrawObjects();
  EXPECT_FALSE(editor_->HoldedObj);
}

TEST_F(EditorTest, TheWriterRoundTripsTheFileWithTheEditorsObjects) {
  SetUpEditor();
  editor_->AddNew_War();
  editor_->CurrObject->id = 44;
  editor_->CurrObject->WarScene = 3;
  TPixmap pixels(8, 8);
  pixels.Fill(0xffffffff);
  folder_.Write("gfx/Map/keep", "");
  ASSERT_TRUE(SavePixmapPNG(pixels, bDir + "gfx/Map/Unit.png"));
  editor_->AddImageFile(bDir + "gfx/Map/Unit.png");
  // Object 3 leaves the map but stays in MapObjectsList, from which the writer must still take it.
  editor_->Map->Objects.Remove(FindMapObjectById(3));
  SaveMapObjects(*editor_->Map);
  // Without this the checks could be met by objects left in memory instead of by the file.
  MapObjectsList->Clear();
  LoadMapObjects();
  std::vector<int> ids;
  for (const auto& object : *MapObjectsList) ids.push_back(object->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 44})) << "objects off the map are kept";
  const auto unit = FindMapObjectById(44);
  EXPECT_EQ(unit->GetType(), "WarObject");
  EXPECT_EQ(unit->WarScene, 3);
  EXPECT_EQ(unit->NameN, 7);
  ASSERT_EQ(unit->DrawObjects.Count(), 1);
  EXPECT_TRUE(unit->DrawObjects.First()->obj) << "read back through the picture cache";
}

TEST_F(EditorTest, AListRowPicksItsObjectUnlessAPictureIsDragged) {
  SetUpEditor();
  mouse->x = static_cast<float>(editor_->lx + 5);
  // The extra 12 pixels skip the first row and the 3 reach into the second, which shows object 2.
  mouse->y = static_cast<float>(editor_->ly + 1 + 12 + 3);
  mouse->leftPressed = 1;
  editor_->HoldedObj = std::make_shared<TMapDrawImage>();
  editor_->UpdateObjectsList();
  EXPECT_FALSE(editor_->CurrObject);
  // The press is still set, so the released picture is all that differs between the two calls.
  editor_->HoldedObj = nullptr;
  editor_->UpdateObjectsList();
  EXPECT_EQ(editor_->OverObject, FindMapObjectById(2));
  EXPECT_EQ(editor_->CurrObject, FindMapObjectById(2));
}

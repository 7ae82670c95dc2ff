/*
 * Builds widget trees from block-format text and checks what the loader makes of each block and
 * key. Each test hands its text to Load, which writes it into a temporary data folder, names the
 * screen "Menu" and runs its set-up; the finished children are then read back by index. The data
 * folder and language are globals, so they have to point at the temporary folder before the screen
 * is set up. Tests that draw also look at the calls the recording back end has collected.
 */
#include "app/scene/object_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/scene/scene_fixture.h"
#include "app/scene/screen.h"
#include "app/system/language.h"
#include "app/widgets/ui_image.h"
#include "app/widgets/ui_light_button.h"
#include "app/widgets/ui_text.h"
#include "app/widgets/ui_text_button.h"
#include "framework/core/data_folder.h"
#include "framework/formats/block_file.h"
#include "platform/graphics/pixmap.h"
#include "support/temp_folder.h"

namespace {

// A data folder holding one screen, "Menu", with its text lines and a 30 × 12 picture.
class ObjectFile : public SceneFixture {
 protected:
  TempFolder data;
  std::shared_ptr<TScreen> screen = std::make_shared<TScreen>();
  // The base set-up goes first because it creates the graphics and recorder. The paths written
  // here must agree with the language "en" and the screen name "Menu" that Load uses, or the text
  // lines are not found.
  void SetUp() override {
    SceneFixture::SetUp();
    bDir = data.Prefix();
    Lang = "en";
    data.Write("Local/en/txt/Menu.txt", "Play\nQuit\nCredits\n");
    std::filesystem::create_directories(data.Root() / "gfx");
    TPixmap pixels(30, 12);
    pixels.Fill(0xff808080);
    SavePixmapPNG(pixels, data.Prefix() + "gfx/pic.png");
  }
  // The data folder path is global and would otherwise outlive the temporary folder it names.
  void TearDown() override {
    bDir = String();
    SceneFixture::TearDown();
  }
  // Init must come before Setup, since the name it gives selects the object and text files that
  // Setup reads. Children a test wants ahead of the loaded ones have to be added before this call.
  void Load(const std::string& objects) {
    data.Write("Local/en/Data/Menu/Objects.txt", objects);
    screen->Init(0, "Menu", false);
    screen->Setup();
  }
  String Url() const { return data.Prefix() + "gfx/pic.png"; }
  // A child of another type gives null, so each use also depends on the block having made the
  // expected widget.
  template <typename T>
  std::shared_ptr<T> Child(int index) const {
    return std::dynamic_pointer_cast<T>(screen->FindObjectInd(index));
  }
};

}  // namespace

TEST_F(ObjectFile, BlocksNestAndKeepFileOrderBehindChildrenMadeByCode) {
  auto first = CreateEmptyAppObj("first", 0, 0, screen.get());
  auto second = CreateEmptyAppObj("second", 0, 0, screen.get());
  Load(
      "image {\n  xy = 10, 20\n  Name = \"Logo\"\n  TEXT {\n    XY = 5\n  }\n}\n"
      "OBJECT {\n  Name = \"Group\"\n}\n");
  // Two nodes made by code, the image and the OBJECT; the TEXT counts only under its image.
  ASSERT_EQ(screen->Objects.Count(), 4);
  EXPECT_EQ(screen->FindObjectInd(0), first);
  EXPECT_EQ(screen->FindObjectInd(1), second);
  auto logo = Child<TUIImage>(2);
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->Name, "Logo");
  ASSERT_EQ(logo->Objects.Count(), 1);
  auto text = std::dynamic_pointer_cast<TUIText>(logo->Objects.First());
  ASSERT_TRUE(text);
  EXPECT_FLOAT_EQ(text->x, 15);  // relative to the image, and computed by the set-up
  // XY = 5 gives no y, so the offset is 0 and the text keeps the image's 20.
  EXPECT_FLOAT_EQ(text->y, 20);
  EXPECT_EQ(screen->FindObject("Group"), screen->FindObjectInd(3));
}

TEST_F(ObjectFile, CommonKeys) {
  Load(
      "OBJECT {\n  Id = 3.7\n  Scale = 2\n  Alpha = 0.5\n  Rotation = 30\n"
      "  RGB = 10, 20\n}\n"
      "OBJECT {\n  Id = -1.5\n}\n");
  auto node = screen->FindObjectInd(0);
  // Ids are cut toward zero: 3.7 becomes 3, and -1.5 below becomes -1, where rounding down would
  // give -2.
  EXPECT_EQ(node->Id, 3);
  EXPECT_FLOAT_EQ(node->ScaleX, 2);
  EXPECT_FLOAT_EQ(node->ScaleY, 0);  // one value: scale y 0
  EXPECT_FLOAT_EQ(node->Alpha, 0.5f);
  EXPECT_FLOAT_EQ(node->Rotation, 30);
  // The colour is read from the entry that is tested, "RGB".
  EXPECT_EQ(node->Red, 10);
  EXPECT_EQ(node->Green, 20);
  // A colour part left out of a given RGB is 0, whereas a block with no RGB at all keeps 255.
  EXPECT_EQ(node->Blue, 0);
  auto plain = screen->FindObjectInd(1);
  EXPECT_EQ(plain->Id, -1);
  EXPECT_FLOAT_EQ(plain->ScaleX, 1);
  EXPECT_FLOAT_EQ(plain->Alpha, 1);
  EXPECT_EQ(plain->Red, 255);
}

TEST_F(ObjectFile, UnknownBlocksAreSkippedWithAllTheyHold) {
  Load("SPRITE {\n  IMAGE {\n  }\n}\nOBJECT {\n  Name = \"Kept\"\n}\n");
  ASSERT_EQ(screen->Objects.Count(), 1);
  EXPECT_EQ(screen->FindObjectInd(0)->Name, "Kept");
  // Called directly, the loader answers an unknown block with null, even without a parent.
  EXPECT_EQ(LoadAppObject(ParseBlockText("SPRITE {\n}\n", "x")->SubFiles.First(), nullptr),
            nullptr);
}

TEST_F(ObjectFile, TextLinesComeFromTheScreensFileOrAsWritten) {
  Load(
      "TEXT {\n  Line = 2\n}\nTEXT {\n  Line = 0\n}\nTEXT {\n  Line = \"Hello\"\n}\n"
      "TEXT {\n  Line = 9\n}\nTEXTBUTTON {\n  Line = 1\n}\n");
  // Line numbers start at 1, so 2 is "Quit". Zero and quoted words are taken as the text itself,
  // and 9, past the three lines, gives an empty text.
  EXPECT_EQ(Child<TUIText>(0)->Text, "Quit");
  EXPECT_EQ(Child<TUIText>(1)->Text, "0");
  EXPECT_EQ(Child<TUIText>(2)->Text, "Hello");
  EXPECT_EQ(Child<TUIText>(3)->Text, "");
  auto button = Child<TUITextButton>(4);
  EXPECT_EQ(button->Text, "");
  EXPECT_FALSE(button->isAvailableForClicking);
  // Never wrapped: drawing such widgets draws nothing and does not fail.
  Recorder().ClearCalls();
  screen->Draw();
  for (const auto& call : Recorder().Calls()) EXPECT_NE(call.kind, TDrawCall::Kind::Text);
}

TEST_F(ObjectFile, ImagesTakeTheirSizeFromThePictureUnlessAWidthIsGiven) {
  const std::string url = Url().ToUtf8();
  Load("IMAGE {\n  Url = \"" + url + "\"\n  Height = 40\n}\n" + "IMAGE {\n  Url = \"" + url +
       "\"\n  Width = 100\n}\n" + "IMAGE {\n  Url = \"" + url + "\"\n  Filtered = 1\n}\n" +
       "IMAGE {\n  Url = \"missing.png\"\n}\n" + "LIGHTBUTTON {\n  Url = \"" + url +
       "\"\n  Width = 10\n  Height = 10\n}\n");
  auto sized = Child<TUIImage>(0);
  EXPECT_EQ(sized->w, 30);
  // Height = 40 has no effect without a Width: both sides come from the 30 × 12 picture.
  EXPECT_EQ(sized->h, 12);
  auto stretched = Child<TUIImage>(1);
  EXPECT_EQ(stretched->w, 100);
  // Once a Width is given the picture's size is no longer used, so the missing Height stays 0.
  EXPECT_EQ(stretched->h, 0);
  // The whole picture is the source, stretched to the given size.
  EXPECT_FLOAT_EQ(stretched->RectSW, 30);
  EXPECT_FLOAT_EQ(stretched->RectSH, 12);
  EXPECT_FALSE(stretched->isAvailableForClicking);
  EXPECT_EQ(Child<TUIImage>(2)->obj->Flags(), kFilteredImage);
  auto missing = Child<TUIImage>(3);
  EXPECT_EQ(missing->obj, nullptr);
  EXPECT_EQ(missing->w, 0);
  auto light = Child<TUILightButton>(4);
  EXPECT_EQ(light->obj, nullptr);
  EXPECT_EQ(light->w, 0);
  EXPECT_FALSE(light->isAvailableForClicking);
  Recorder().ClearCalls();
  screen->Draw();
  int images = 0;
  for (const auto& call : Recorder().Calls()) images += call.kind == TDrawCall::Kind::Image;
  // Five blocks, but the missing picture and the light button have no image to draw. The stretched
  // one still counts despite its height of 0.
  EXPECT_EQ(images, 3);
}

TEST_F(ObjectFile, ScreenTextLines) {
  Load("");
  EXPECT_EQ(screen->GetTxt(1), "Play");
  EXPECT_EQ(screen->GetTxt(3), "Credits");
  EXPECT_EQ(screen->GetTxt(0), "");
  EXPECT_EQ(screen->GetTxt(4), "");
  // Never given a name by Init, so asking for a line prints a message with an empty name. A named
  // screen without files, tested next, sets up with no children and empty lines.
  auto nameless = std::make_shared<TScreen>();
  nameless->Setup();
  testing::internal::CaptureStdout();
  EXPECT_EQ(nameless->GetTxt(1), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Text File '' not loaded for screen: \n");
  auto unknown = std::make_shared<TScreen>();
  unknown->Init(0, "Nothing", false);
  unknown->Setup();
  EXPECT_EQ(unknown->GetTxt(1), "");
  EXPECT_TRUE(unknown->Objects.IsEmpty());
}

// Loading, updating and drawing must all survive 100000 nested blocks; the tree is cut at the
// loader's limit and the rest dropped.
TEST_F(ObjectFile, ObjectsNestedFarDeeperThanAnyScreenNeedsAreNotRead) {
  constexpr int kNested = 100000;
  std::string objects;
  for (int i = 0; i < kNested; ++i) objects += "OBJECT {\n";
  for (int i = 0; i < kNested; ++i) objects += "}\n";
  Load(objects);
  screen->Update();
  screen->Draw();
  int depth = 0;
  // Follows first children in a loop, so the count itself needs no deep call stack.
  for (auto node = screen->FindObjectInd(0); node; node = node->FindObjectInd(0)) ++depth;
  EXPECT_EQ(depth, TAppObj::kDeepestLoadedObject);
}

/*
 * Runs whole vector objects through building, posing, animating, drawing, saving and loading, with
 * the drawing calls recorded. A node placed under another hooks onto it and joins the root's
 * layer-ordered list; pose and animation calls on the root reach the nodes below, and drawing then
 * works out a node's place from its parent. On disk an object is a folder with separate files for
 * nodes, images and animations. The later tests feed the loader broken, oversized and very deep
 * files and check what still loads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/drawing/recorded_drawing.h"
#include "framework/vector/vector_anim_draw.h"
#include "framework/vector/vector_obj.h"
#include "platform/graphics/pixmap.h"
#include "support/guards.h"
#include "support/temp_folder.h"

namespace {

class VectorObjects : public RecordedDrawing {
 protected:
  // An image of the given size that keeps its pixels, as if loaded for editing.
  TAVOImagePtr Image(const std::string& file, int width, int height) {
    TPixmap pixels(width, height);
    pixels.Fill(0xFF3080C0);
    SavePixmapPNG(pixels, folder_.Path(file));
    return LoadAVOImage(folder_.Path(file), 1);
  }

  std::vector<String> DrawOrder(TAppVectorObj& object) {
    std::vector<String> out;
    for (const auto& weak : object.AllVectors) out.push_back(weak.lock()->name);
    return out;
  }

  TempFolder folder_;
};

// A root with an arm (at distance 10, angle 90) that holds a hand (distance 10, angle 0).
struct Puppet {
  TAppVectorObjPtr object = CreateAVO();
  TAppVectorPtr arm = CreateAVOVector(10, 90);
  TAppVectorPtr hand = CreateAVOVector(10, 0);
  Puppet() {
    object->name = "body";
    arm->name = "arm";
    hand->name = "hand";
    object->AddVector(arm);
    arm->AddVector(hand);
    // Comes last so that arm and hand, already attached, take pose 0 along with the root.
    object->SetCurrStateInd(0);
  }
};

}  // namespace

TEST_F(VectorObjects, NodesFollowTheirParentsTurnButOnlyTheRootsScale) {
  Puppet p;
  p.arm->GetState(0)->Rotation = 30;
  p.arm->GetState(0)->ScaleX = 2;
  p.arm->GetState(0)->ScaleY = 2;
  p.arm->GetState(0)->Alpha = 0.5f;
  p.hand->GetState(0)->Alpha = 0.5f;
  // Selected again so that the current pose holds the values just edited.
  p.object->SetCurrStateInd(0);
  SetAlpha(1);
  DrawAVO(*p.object, 100, 100);
  EXPECT_NEAR(p.arm->DrawX, 100, 1e-4);
  EXPECT_NEAR(p.arm->DrawY, 120, 1e-4);  // dist 10 at the arm's own scale 2
  EXPECT_FLOAT_EQ(p.arm->DrawRot, 120);
  // The hand swings with the arm's angle, not its rotation, and keeps scale 1.
  EXPECT_NEAR(p.hand->DrawX, 100, 1e-4);
  EXPECT_NEAR(p.hand->DrawY, 130, 1e-4);
  EXPECT_FLOAT_EQ(p.hand->DrawRot, 90);
  EXPECT_FLOAT_EQ(p.hand->DrawScaleX, 1);
  // Alpha, unlike scale, multiplies down the chain: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(p.hand->DrawAlpha, 0.25f);
}

TEST_F(VectorObjects, LayersNumberAttachmentAndWholeSubtreesMove) {
  Puppet p;
  EXPECT_EQ(p.arm->Layer, 1);
  EXPECT_EQ(p.hand->Layer, 2);
  EXPECT_EQ(p.hand->Root.lock(), p.object);

  // A subtree built apart and attached at once: every node gets the root and the list.
  const auto leg = CreateAVOVector(5, 0);
  const auto foot = CreateAVOVector(5, 0);
  leg->name = "leg";
  foot->name = "foot";
  leg->AddVector(foot);
  EXPECT_EQ(foot->Hook.lock(), leg);
  p.object->AddVector(leg);
  EXPECT_EQ(foot->Root.lock(), p.object);
  EXPECT_EQ(DrawOrder(*p.object), (std::vector<String>{"body", "arm", "hand", "leg", "foot"}));
  // Node names are found regardless of letter case; animation names are not.
  EXPECT_EQ(p.object->GetVector("FOOT"), foot);

  p.object->RemoveVector(leg);
  EXPECT_EQ(DrawOrder(*p.object), (std::vector<String>{"body", "arm", "hand"}));
  EXPECT_EQ(foot->Root.lock(), nullptr);
  EXPECT_EQ(leg->vectors.Count(), 1);

  // A node cannot go under itself or its own descendant.
  p.hand->AddVector(p.arm);
  p.arm->AddVector(p.arm);
  // Both calls above are refused. A ring of nodes would send a recursive walk round without end.
  EXPECT_EQ(p.arm->Hook.lock(), p.object);
  EXPECT_TRUE(p.hand->vectors.IsEmpty());

  p.hand->Layer = -1;
  // Sorts the draw list by layer again; hand with -1 now comes before the body.
  p.object->CountPoints(0);
  EXPECT_EQ(DrawOrder(*p.object), (std::vector<String>{"hand", "body", "arm"}));
}

TEST_F(VectorObjects, PosesActOnWholeSubtreesAndEndingAnAnimationPopsPoseZero) {
  Puppet p;
  // A call on the root gives a new pose to arm and hand too, so the three nodes keep matching
  // indices.
  p.object->AddNewState();
  p.object->AddNewState();
  p.arm->GetState(2)->Dist = 40;
  p.hand->GetState(2)->Dist = 30;
  p.object->SetCurrStateInd(2);
  EXPECT_EQ(p.hand->CurrState->Dist, 30);
  p.object->SetCurrStateInd(3);  // past the end: nothing changes
  EXPECT_EQ(p.arm->CurrState->Dist, 40);

  auto walk = CreateVectorAnim("walk");
  walk->AddStep(CreateVectorAnimStep(p.object->GetState(0), 0, 0));
  walk->AddStep(CreateVectorAnimStep(p.object->GetState(2), 2, 1));
  // The keys were made from the root's poses, but attaching the animation ties it to the other
  // nodes' own poses by index: the arm goes from 10 to 40 and is at 25 half way, the hand from 10
  // to 30 and is at 20.
  p.object->AddAnim(walk);
  ASSERT_EQ(p.object->animsTab.size(), 1u);
  p.object->SetCurrAnimInd(0, 0.5f);
  p.object->Calculate(0);
  EXPECT_FLOAT_EQ(p.arm->CurrState->Dist, 25);
  EXPECT_FLOAT_EQ(p.hand->CurrState->Dist, 20);
  // An unknown name ends the running animation and brings back pose 0, here the arm's distance 10.
  // CurrStateInd still says 2, so after this it does not tell which pose is shown.
  p.object->SetCurrAnim("WALK", 0.5f);  // case counts
  EXPECT_EQ(p.arm->CurrAnim, nullptr);
  EXPECT_EQ(p.arm->CurrState->Dist, 10);
  EXPECT_EQ(p.object->CurrStateInd, 2);

  p.object->RemoveState(1);
  EXPECT_EQ(p.arm->States.Count(), 2);
  EXPECT_EQ(p.arm->GetState(1)->Dist, 40);

  // A node without poses gains a default one.
  const auto bare = std::make_shared<TAppVector>();
  p.object->AddVector(bare);
  p.object->AddNewState();
  // The other nodes gained a further pose while this one went from none to one, so pose counts may
  // differ between nodes.
  EXPECT_EQ(bare->States.Count(), 1);
  EXPECT_EQ(bare->GetState(0)->ScaleX, 1);
}

TEST_F(VectorObjects, MeasuresTheBoxAndDrawsImagesInLayerOrder) {
  Puppet p;
  p.object->AddImage(Image("body.png", 40, 20));
  p.object->GetState(0)->n = 0;
  p.object->GetState(0)->hx = 20;
  p.object->GetState(0)->hy = 10;
  p.object->SetCurrStateInd(0);
  SetScale(2, 2);
  p.object->DrawX = 100;
  p.object->DrawY = 100;
  p.object->CalculateObj(1);
  EXPECT_EQ(p.object->GetState(0)->Width, 40);
  ASSERT_NE(p.object->GetState(0)->box, nullptr);
  // The pose's box is unscaled and starts at minus the handle, while tempBox has the scale 2 in
  // it: 40 * 2 = 80.
  EXPECT_EQ(p.object->GetState(0)->box->x, -20);
  EXPECT_NEAR(p.object->CurrState->tempBox->w, 80, 1);
  // Each corner truncates after its turn, so it may land a pixel low.
  EXPECT_NEAR((*p.object->rect->polyX)[0], 60, 1);

  SetScale(1, 1);
  SetRotation(5);
  SetColor(1, 2, 3);
  // Drops the calls recorded so far, so the count below covers just the next draw.
  Forget();
  p.object->ResizeGFX(3);  // empty slots draw nothing
  p.arm->GetState(0)->n = 2;
  p.object->SetCurrStateInd(0);
  DrawAVOAnim(*p.object, "none", 0.5f, 50, 60);
  const auto images = Calls(TDrawCall::Kind::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].x, 50);
  // The caller's rotation is added to the image, and the caller's rotation and colour are as
  // before once the draw is over.
  EXPECT_FLOAT_EQ(images[0].state.rotation, 5);
  EXPECT_FLOAT_EQ(GetRotation(), 5);
  int r = 0, g = 0, b = 0;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 6);
}

TEST_F(VectorObjects, SavesAFolderAndLoadsItBack) {
  Puppet p;
  p.object->AddImage(Image("arm.png", 16, 8));
  p.object->ResizeGFX(2);
  p.arm->GetState(0)->n = 0;
  p.object->AddNewState();
  p.arm->GetState(1)->Angle = 0;
  p.object->SetCurrStateName("reach");
  p.object->SetCurrStateInd(1);
  p.object->SetCurrStateName("rest");
  auto wave = CreateVectorAnim("wave");
  wave->AddStep(CreateVectorAnimStep(p.object->GetState(0), 0, 0));
  wave->AddStep(CreateVectorAnimStep(p.object->GetState(1), 1, 1));
  p.object->AddAnim(wave);
  // The extension is cut off, and the object goes into a folder called robot.
  SaveAVO(*p.object, folder_.Path("robot.txt"));
  for (const char* file :
       {"robot/Vectors.avo", "robot/Gfxs.avo", "robot/Anims.avo", "robot/images/arm.png"}) {
    EXPECT_TRUE(std::filesystem::exists(folder_.Path(file).ToUtf8())) << file;
  }

  // The folder and the node file in another letter case both lead to the same object. The empty
  // image slot has to come back as well, since poses refer to images by index.
  for (const String& path : {folder_.Path("robot"), folder_.Path("robot/Vectors.AVO")}) {
    const auto back = LoadAVO(path, 0);
    ASSERT_NE(back, nullptr) << path.ToUtf8();
    EXPECT_EQ(back->gfx.size(), 2u);
    EXPECT_EQ(back->gfx[0]->Width, 16);
    EXPECT_EQ(back->gfx[0]->_edName, String("arm.png"));
    EXPECT_EQ(back->gfx[1]->Width, 0);
    EXPECT_EQ(back->GetState(0)->Name, String("reach"));
    const auto arm = back->GetVector("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->GetState(0)->n, 0);
    EXPECT_EQ(back->GetVector("hand")->Hook.lock(), arm);
    EXPECT_EQ(back->anims.Count(), 1);
    EXPECT_EQ(arm->anims.Count(), 1);
    back->SetCurrAnimInd(0, 1);
    // Progress 1 lands on pose 1, where the arm's angle was set to 0 instead of 90.
    back->Calculate(0);
    EXPECT_FLOAT_EQ(arm->CurrState->Angle, 0);
    EXPECT_EQ(back->CurrStateInd, 0);
  }
  // Loading does not cut the extension as saving does, so the robot folder beside these names does
  // not stand in for them.
  EXPECT_EQ(LoadAVO(folder_.Path("robot.zip"), 1), nullptr);
  EXPECT_EQ(LoadAVO(folder_.Path("robot.AVOBJ"), 1), nullptr);
  EXPECT_EQ(LoadAVO(folder_.Path("robot.png"), 1), nullptr);
}

TEST_F(VectorObjects, ABareNodeFileNameLoadsTheWorkingFolder) {
  Puppet p;
  SaveAVO(*p.object, folder_.Path("robot"));
  TWorkingFolderGuard inRobot(folder_.Root() / "robot");
  const auto back = LoadAVO("Vectors.avo", 0);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back->GetVector("hand"), nullptr);
}

TEST_F(VectorObjects, ImagesAreWrittenAtLevelFiveAndAFailedWriteIsOnlyReported) {
  const auto image = Image("arm.png", 16, 8);
  SaveAVOImagePNG(*image, folder_.Path("copy.png"));
  const std::string png = folder_.Read("copy.png");
  // The zlib stream opens the first data chunk; its level field is 1 for levels 2 to 5.
  const auto idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // The chunk's data starts four bytes after the tag's first letter. Its second byte, at 5, holds
  // the level in its top two bits.
  EXPECT_EQ(static_cast<unsigned char>(png[idat + 5]) >> 6, 1);
  EXPECT_EQ(LoadAVOImage(folder_.Path("copy.png"), 1)->_EdPixMap->ReadPixel(3, 2), 0xFF3080C0);

  // Capture must start before the write, as the failure shows itself through the printed line and
  // not through an exception.
  testing::internal::CaptureStdout();
  SaveAVOImagePNG(*image, folder_.Path("no/such/folder/arm.png"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Cannot write the image " + folder_.Path("no/such/folder/arm.png").ToUtf8() + "\n");
}

TEST_F(VectorObjects, GarbledFilesLoadWhatTheyCanAndDrawSafely) {
  folder_.Write("odd/gfxs.avo", "GFX {\n gfxs = 2\n Img0 = missing.png\n}\n");
  // The root's n points past the two image slots, arm has no pose, leg has a negative n, and the
  // closing braces at the end are missing.
  folder_.Write("odd/vectors.avo",
                "VECTOR {\n Name = root\n States {\n STATE {\n n = 7\n }\n }\n SubVectors {\n"
                "  VECTOR {\n   Name = arm\n   States {\n   }\n  }\n  VECTOR {\n   Name = "
                "leg\n   States { STATE {\n n = -3\n }\n");
  // The first animation claims three keys but lists two progresses, and names poses 5 and 9, which
  // no node has; the second claims -2 keys.
  folder_.Write("odd/Anims.avo",
                "Anims {\n ANIM {\n name = a\n StatesInd = 3, 0, 5, 9\n StatesPer = 0, 0.5\n }\n"
                " ANIM {\n name = b\n StatesInd = -2\n }\n}\n");
  TAppVectorObjPtr object;
  testing::internal::CaptureStdout();
  object = LoadAVO(folder_.Path("odd"), 1);
  testing::internal::GetCapturedStdout();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->gfx.size(), 2u);
  EXPECT_EQ(object->gfx[0]->Width, 0);
  EXPECT_EQ(object->anims.Count(), 2);
  for (float per : {0.f, 0.25f, 0.75f, 1.f}) {
    // Index 2 is one past the last animation.
    for (int index : {0, 1, 2}) {
      object->SetCurrAnimInd(index, per);
      DrawAVO(*object, 10, 10);
      DrawAVODebug(*object, 10, 10);
    }
    DrawAVOAnim(*object, "a", per, 5, 5);
  }
  EXPECT_TRUE(Calls(TDrawCall::Kind::Image).empty());
}

TEST_F(VectorObjects, CountsBeyondWhatTheFileListsMakeNoSlotsOrKeys) {
  // A few bytes that claim two billion images and keys must not ask for them.
  folder_.Write("huge/gfxs.avo", "GFX {\n gfxs = 2000000000\n Img0 = missing.png\n}\n");
  folder_.Write("huge/vectors.avo", "VECTOR {\n Name = root\n States {\n STATE {\n }\n }\n}\n");
  folder_.Write("huge/Anims.avo",
                "Anims {\n ANIM {\n name = a\n StatesInd = 2000000000, 0, 0\n"
                " StatesPer = 0, 0.5, 1\n }\n}\n");
  const auto object = LoadAVO(folder_.Path("huge"), 0);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->gfx.size(), 2u);
  ASSERT_EQ(object->anims.Count(), 1);
  const auto anim = object->anims.First();
  EXPECT_EQ(anim->States.size(), 3u);
  EXPECT_EQ(anim->States.back()->per, 1.0f);
}

TEST_F(VectorObjects, AFileNestedTensOfThousandsDeepLoadsItsTopLevels) {
  std::string nested;
  const int levels = 40000;
  // Leaves VECTOR and SubVectors open at each level; the second loop closes both.
  for (int k = 0; k < levels; ++k) nested += "VECTOR {\nStates {\nSTATE {\n}\n}\nSubVectors {\n";
  for (int k = 0; k < levels; ++k) nested += "}\n}\n";
  folder_.Write("deep/vectors.avo", nested);
  folder_.Write("deep/gfxs.avo", "GFX {\n}\n");
  folder_.Write("deep/Anims.avo", "Anims {\n}\n");
  const auto object = LoadAVO(folder_.Path("deep"), 0);
  ASSERT_NE(object, nullptr);
  int depth = 0;
  // Follows first children in a loop; the root itself is not counted, so the limit is the number
  // of levels below it.
  for (TAppVectorPtr node = object; !node->vectors.IsEmpty(); node = node->vectors.First()) {
    ++depth;
  }
  EXPECT_EQ(depth, TAppVector::kDeepestLoadedNode);
  DrawAVO(*object, 10, 10);
}

TEST_F(VectorObjects, PrintAnimListsEachNodesStepsByIndex) {
  Puppet p;
  p.object->AddNewState();
  p.object->AddNewState();
  auto walk = CreateVectorAnim("walk");
  for (int k = 0; k < 3; ++k) walk->AddStep(CreateVectorAnimStep(p.object->GetState(k), k, 0.5f));
  p.object->anims.AddLast(walk);
  // The animation went straight into the list and not through AddAnim, so this call has to hand it
  // on to the nodes below.
  p.object->ReCountAnimData();
  testing::internal::CaptureStdout();
  p.object->PrintAnim("");
  const std::string printed = testing::internal::GetCapturedStdout();
  // Searching backwards from position 0 can match just there, which makes this a test for the
  // start of the text.
  EXPECT_EQ(printed.rfind("Anims: 1\nAnim walk\n>> ", 0), 0u) << printed;
  EXPECT_NE(printed.find("  INDEX: 2\n\tAnims: 1\n\tAnim walk\n\t>> "), std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("NOT FOUND"), std::string::npos);
}

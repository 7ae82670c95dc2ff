/*
 * Checks the poses of a vector node and the animations that blend them. A pose goes out to a block
 * and back or into another pose; an animation holds keys that tie a pose to a progress, and
 * CountStepState mixes the two poses around a progress into a target. The keys' indices count into
 * one node's pose list, which is why Load and RecountForSubVector need the node.
 */
#include <gtest/gtest.h>

#include "framework/formats/block_file.h"
#include "framework/vector/vector.h"
#include "framework/vector/vector_anim.h"

namespace {

// A node with poses A, B, C: distances 0, 100, 50, handles x 0, 20, 10.
TAppVectorPtr NodeWithThreePoses() {
  auto node = std::make_shared<TAppVector>();
  for (float dist : {0.f, 100.f, 50.f}) {
    auto state = CreateVectorState(dist, 0, 1, 1, 0, 1, 0);
    state->hx = dist / 5;
    node->States.AddLast(state);
  }
  return node;
}

std::vector<float> Progresses(const TAppVectorAnim& anim) {
  std::vector<float> out;
  for (const auto& key : anim.States) out.push_back(key->per);
  return out;
}

}  // namespace

TEST(VectorPose, DefaultsBlockFormAndCopy) {
  const TAppVectorState fresh;
  EXPECT_EQ(fresh.ScaleX, 1);
  EXPECT_EQ(fresh.n, -1);
  EXPECT_EQ(fresh.red, 255);
  const auto made = CreateVectorState(10, 90, 2, 2, 45, 0.5f, 3);
  EXPECT_EQ(made->Angle, 90);
  EXPECT_EQ(made->Rotation, 45);
  EXPECT_EQ(made->n, 3);

  made->hx = 12.7f;
  made->hy = -3.9f;
  made->Name = "stand";
  const auto block = CreateBlockFile("STATE", nullptr);
  made->Save(block);
  TAppVectorState loaded;
  loaded.Load(block);
  // Handles come back as whole numbers cut towards zero: 12.7 as 12 and -3.9 as -3, not -4.
  EXPECT_EQ(loaded.hx, 12);
  EXPECT_EQ(loaded.hy, -3);
  EXPECT_EQ(loaded.Name, String("stand"));
  EXPECT_EQ(loaded.Alpha, 0.5f);
  EXPECT_EQ(loaded.ScaleY, 2);

  TAppVectorState onlyName;
  // Load does not keep a fresh pose's defaults for entries the block lacks: ScaleX falls from 1 to
  // 0, and n goes from -1 to 0, an index that can name an image.
  onlyName.Load(ParseBlockText("name = x\n", "t"));
  EXPECT_EQ(onlyName.ScaleX, 0);
  EXPECT_EQ(onlyName.Alpha, 0);
  EXPECT_EQ(onlyName.n, 0);

  TAppVectorState target;
  target.Name = "kept";
  made->box = CreateDim(1, 2, 3, 4, 0, 0, 0, 0, 0);
  // The box is cloned, so changing one pose's box leaves the other's alone; the name stays the
  // target's.
  target.CopyFrom(*made);
  ASSERT_NE(target.box, nullptr);
  EXPECT_NE(target.box, made->box);
  EXPECT_EQ(target.box->w, 3);
  EXPECT_EQ(target.Name, String("kept"));
  const auto ownBox = target.box;
  // A source without a box does not clear the target's.
  target.CopyFrom(fresh);
  EXPECT_EQ(target.box, ownBox);
}

TEST(VectorAnim, AddedKeysSpanTheWholeAnimationInOrder) {
  const auto node = NodeWithThreePoses();
  TAppVectorAnim anim;
  // Each step asks for 0.5. The first ends up at 0, the second at 1 and the third between them,
  // hence the order 0, 2, 1.
  for (int k = 0; k < 3; ++k) anim.AddStep(CreateVectorAnimStep(node->GetState(k), k, 0.5f));
  EXPECT_EQ(Progresses(anim), (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(anim.StatesInd, (std::vector<int>{0, 2, 1}));

  const auto close1 = CreateVectorAnimStep(node->GetState(0), 0, 0.3f);
  const auto close2 = CreateVectorAnimStep(node->GetState(0), 0, 0.300001f);
  anim.AddStep(close2);
  // Progresses a millionth apart count as equal, and the later key goes behind the earlier one
  // although its progress is slightly smaller.
  anim.AddStep(close1);
  EXPECT_EQ(anim.States[1], close2);
  EXPECT_EQ(anim.States[2], close1);

  TAppVectorAnim almost;
  almost.States = {CreateVectorAnimStep(nullptr, 0, 0.0000001f),
                   CreateVectorAnimStep(nullptr, 0, 1)};
  EXPECT_EQ(almost.isBegin(), 0);
  EXPECT_EQ(almost.isEnd(), 1);
  almost.name = "Walk";
  EXPECT_EQ(almost.ToString(), String("WALK"));
}

TEST(VectorAnim, EvaluatesTheEnclosingPairLinearly) {
  const auto node = NodeWithThreePoses();
  TAppVectorAnim anim;
  anim.States = {CreateVectorAnimStep(node->GetState(0), 0, 0),
                 CreateVectorAnimStep(node->GetState(1), 1, 0.5f),
                 CreateVectorAnimStep(node->GetState(2), 2, 1)};
  struct Case {
    float per, dist;
  };
  // 0.25 lies half way between the keys at 0 and 0.5, so the distance is 50. Progress outside 0 to
  // 1 is held at the nearest end: 2 gives the last key's 50.
  for (const Case c : {Case{0.25f, 50}, Case{0.5f, 100}, Case{-1, 0}, Case{2, 50}}) {
    TAppVectorState target;
    target.n = 7;
    target.red = 9;
    anim.CountStepState(target, c.per);
    EXPECT_FLOAT_EQ(target.Dist, c.dist) << c.per;
    EXPECT_EQ(target.n, 7);
    EXPECT_EQ(target.red, 9);
  }
  TAppVectorState quarter;
  anim.CountStepState(quarter, 0.25f);
  EXPECT_FLOAT_EQ(quarter.hx, 10);
}

TEST(VectorAnim, KeysThatEncloseNothingGiveTheNearestAndEmptyAnimsChangeNothing) {
  const auto node = NodeWithThreePoses();
  TAppVectorAnim loaded;
  // As read from a file: not spanning 0 to 1.
  loaded.States = {CreateVectorAnimStep(node->GetState(1), 1, 0.2f),
                   CreateVectorAnimStep(node->GetState(2), 2, 0.8f)};
  TAppVectorState target;
  loaded.CountStepState(target, 0.1f);
  EXPECT_FLOAT_EQ(target.Dist, 100);
  loaded.CountStepState(target, 0.95f);
  EXPECT_FLOAT_EQ(target.Dist, 50);

  TAppVectorAnim empty;
  target.Dist = 33;
  empty.CountStepState(target, 0.5f);
  EXPECT_FLOAT_EQ(target.Dist, 33);

  // A key whose pose index the node lacks has no pose: the target stays.
  const auto block = ParseBlockText("name = a\nStatesInd = 2, 0, 9\nStatesPer = 0, 1\n", "t");
  TAppVectorAnim broken;
  // The first number in StatesInd is the count, so this reads two keys, for poses 0 and 9. Pose 0
  // exists, but with its partner missing the pair is not blended.
  broken.Load(block, *node);
  ASSERT_EQ(broken.States.size(), 2u);
  broken.CountStepState(target, 0.5f);
  EXPECT_FLOAT_EQ(target.Dist, 33);
  TAppVectorAnim negative;
  negative.Load(ParseBlockText("StatesInd = -4\n", "t"), *node);
  EXPECT_TRUE(negative.States.empty());
}

TEST(VectorAnim, SavesAndLoadsNamePosesAndOrder) {
  const auto node = NodeWithThreePoses();
  TAppVectorAnim anim;
  anim.name = "Walk";
  for (int k : {2, 0, 1}) anim.AddStep(CreateVectorAnimStep(node->GetState(k), k, 0.4f));
  const auto block = CreateBlockFile("ANIM", nullptr);
  anim.Save(block);
  TAppVectorAnim back;
  back.Load(block, *node);
  EXPECT_EQ(back.name, String("Walk"));
  EXPECT_EQ(back.StatesInd, anim.StatesInd);
  EXPECT_EQ(Progresses(back), Progresses(anim));
  // The loaded key shares the node's own pose object, so later edits to that pose show in the
  // animation.
  EXPECT_EQ(back.States[0]->state, node->GetState(anim.StatesInd[0]));

  // Rebinding keeps the indices but takes the poses from the node handed in.
  const auto bound = anim.RecountForSubVector(*NodeWithThreePoses());
  EXPECT_EQ(bound->StatesInd, anim.StatesInd);
  EXPECT_NE(bound->States[0]->state, anim.States[0]->state);
}

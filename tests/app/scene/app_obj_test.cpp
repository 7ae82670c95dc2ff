/*
 * Checks the scene tree: how local values become world values, in which order an update reaches
 * the nodes, and how children are added, found and let go. Setters change local values only;
 * Calculate or Update then carries them down from parent to child, so most tests set, run one of
 * the two, and read the world fields. Parents hold their children by shared pointer, while the
 * link back is a plain pointer that has to be cut in time.
 */
#include "app/scene/app_obj.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/scene/screen.h"
#include "framework/values/rgb.h"
#include "framework/values/tfr.h"

namespace {

// Makes a node at the origin and then moves it with SetXY, so x and y are an offset from the
// parent. The world position follows only at the next Calculate or Update.
std::shared_ptr<TAppObj> Node(const String& name, float x, float y, TAppObj* parent) {
  auto node = CreateEmptyAppObj(name, 0, 0, parent);
  node->SetXY(x, y);
  return node;
}

// Records the order in which the update and draw sequences reach their hooks.
class THookNode : public TAppObj {
 public:
  // Must be set before the first update, since the hooks use it without a check, and the vector
  // has to outlive the node's updates.
  std::vector<String>* log = nullptr;
  // Starts at -1 so that a hook that never ran can be told from one that saw position 0.
  float seenX = -1;
  void OnCountSettings() override { log->push_back(Name + ":count"); }
  void UpdateObjectType() override {
    seenX = x;
    log->push_back(Name + ":type");
  }
  void OnUpdate() override { log->push_back(Name + ":update"); }
  void OnDraw() override { log->push_back(Name + ":draw"); }
  void OnDrawEnd() override { log->push_back(Name + ":drawEnd"); }
};

}  // namespace

TEST(SceneNode, ParentTurnsTheOffsetThenScalesItAlongScreenAxes) {
  TAppObj root;
  root.SetRot(90);
  root.SetS(2, 1);
  root.SetA(0.5f);
  root.SetRGB(255, 0, 0);
  auto child = Node("child", 10, 0, &root);
  child->SetA(0.5f);
  child->SetRot(15);
  child->SetS(3, 0.5f);
  root.Calculate();
  // The offset (10, 0) turned by 90 degrees becomes (0, 10), and the scale (2, 1) then leaves y at
  // 10. Scaling first would stretch the 10 to 20 before the turn.
  EXPECT_NEAR(child->x, 0, 1e-4);
  EXPECT_NEAR(child->y, 10, 1e-4);  // not 20: the scale comes after the turn
  // Alpha and scale multiply down the tree while rotation adds: 0.5 * 0.5 = 0.25, 90 + 15 = 105, 2
  // * 3 = 6 and 1 * 0.5 = 0.5.
  EXPECT_FLOAT_EQ(child->Alpha, 0.25f);
  EXPECT_FLOAT_EQ(child->Rotation, 105);
  EXPECT_FLOAT_EQ(child->ScaleX, 6);
  EXPECT_FLOAT_EQ(child->ScaleY, 0.5f);
  // Colour is not inherited.
  EXPECT_EQ(child->Red, 255);
  EXPECT_EQ(child->Green, 255);
  EXPECT_EQ(child->Blue, 255);
}

TEST(SceneNode, WithoutParentLocalValuesAreWorldValues) {
  TAppObj node;
  node.SetXY(12.5f, -3);
  node.SetS(2, 3);
  node.SetRot(30);
  node.SetA(0.75f);
  node.Calculate();
  EXPECT_FLOAT_EQ(node.x, 12.5f);
  EXPECT_FLOAT_EQ(node.y, -3);
  EXPECT_FLOAT_EQ(node.ScaleX, 2);
  EXPECT_FLOAT_EQ(node.ScaleY, 3);
  EXPECT_FLOAT_EQ(node.Rotation, 30);
  EXPECT_FLOAT_EQ(node.Alpha, 0.75f);
}

TEST(SceneNode, ZeroOffsetSitsOnTheParentWhateverTheRotation) {
  TAppObj root;
  root.SetXY(40, 50);
  root.SetRot(123);
  auto child = Node("c", 0, 0, &root);
  root.Calculate();
  EXPECT_FLOAT_EQ(child->x, 40);
  EXPECT_FLOAT_EQ(child->y, 50);
  // Both are static, so they hold the values worked out for the child's offset. A zero offset has
  // no direction, and the angle is expected to be 0.
  EXPECT_FLOAT_EQ(TAppObj::CPomDist, 0);
  EXPECT_FLOAT_EQ(TAppObj::CPomAngle, 0);
}

TEST(SceneNode, SettersWaitForTheNextUpdateAndGettersAreLocal) {
  TAppObj root;
  root.SetXY(100, 100);
  auto child = Node("c", 5, 6, &root);
  root.Calculate();
  child->SetXY(7, 8);
  // The world value is still 100 + 5 from the last Calculate, although the getter already gives
  // the new 7.
  EXPECT_FLOAT_EQ(child->x, 105);
  EXPECT_FLOAT_EQ(child->GetX(), 7);
  EXPECT_FLOAT_EQ(child->GetY(), 8);
  root.Update();
  EXPECT_FLOAT_EQ(child->x, 107);
  EXPECT_FLOAT_EQ(child->y, 108);
}

TEST(SceneNode, UpdateRunsTheHooksInOrderAndTheTypeStepSeesLastFramesPosition) {
  std::vector<String> log;
  THookNode root;
  root.Name = "root";
  root.log = &log;
  auto child = std::make_shared<THookNode>();
  child->Name = "child";
  child->log = &log;
  root.AddObject(child, true);
  child->SetXY(3, 0);
  root.Update();
  EXPECT_EQ(log, (std::vector<String>{"root:count", "root:type", "root:update", "child:count",
                                      "child:type", "child:update"}));
  // The type step runs before the node's new world position is worked out, so it sees 0 here and,
  // after the second update, 3 rather than the 9 just set.
  EXPECT_FLOAT_EQ(child->seenX, 0);
  child->SetXY(9, 0);
  root.Update();
  EXPECT_FLOAT_EQ(child->seenX, 3);
}

TEST(SceneNode, DisabledSubtreeIsSkippedButCalculateReachesIt) {
  std::vector<String> log;
  THookNode root;
  root.Name = "root";
  root.log = &log;
  auto child = std::make_shared<THookNode>();
  child->Name = "child";
  child->log = &log;
  root.AddObject(child, true);
  auto grandchild = Node("g", 4, 4, child.get());
  child->Disable();
  root.Update();
  EXPECT_EQ(log, (std::vector<String>{"root:count", "root:type", "root:update"}));
  // Update stops at the disabled child, so nothing below it gets a world position. Calculate pays
  // no heed to the flag and brings the offset of 4 through.
  EXPECT_FLOAT_EQ(grandchild->x, 0);
  root.Calculate();
  EXPECT_FLOAT_EQ(grandchild->x, 4);
  child->Enable();
  EXPECT_TRUE(child->isEnabled);
}

TEST(SceneNode, AddingFirstPutsTheChildUnderItsSiblings) {
  TAppObj root;
  auto a = Node("a", 0, 0, &root);
  auto b = std::make_shared<TAppObj>();
  b->Name = "b";
  root.AddObject(b, false);
  // False puts the child at the front, which moves the sibling to index 1. An index of 2, equal to
  // the count, or below 0 gives null.
  EXPECT_EQ(root.Objects.First(), b);
  EXPECT_EQ(root.FindObjectInd(1), a);
  EXPECT_EQ(b->Parent, &root);
  EXPECT_EQ(root.FindObjectInd(2), nullptr);
  EXPECT_EQ(root.FindObjectInd(-1), nullptr);
}

TEST(SceneNode, FindObjectPrefersDirectChildrenAndIsCaseSensitive) {
  TAppObj screen;
  auto panel = Node("Panel", 0, 0, &screen);
  auto deep = Node("Play", 0, 0, panel.get());
  auto direct = Node("Play", 0, 0, &screen);
  // The deeper "Play" sits under a panel that was added earlier, so a plain depth-first walk would
  // have met it first.
  EXPECT_EQ(screen.FindObject("Play"), direct);
  EXPECT_EQ(screen.FindObject("play"), nullptr);
  EXPECT_EQ(panel->FindObject("Play"), deep);
  EXPECT_EQ(screen.FindObject("Panel"), panel);
}

TEST(SceneNode, FindRootScreenIsTheNearestScreenAboveNeverTheNodeItself) {
  auto screen = std::make_shared<TScreen>();
  auto group = Node("g", 0, 0, screen.get());
  auto leaf = Node("l", 0, 0, group.get());
  EXPECT_EQ(leaf->FindRootScreen(), screen.get());
  EXPECT_EQ(group->FindRootScreen(), screen.get());
  EXPECT_EQ(screen->FindRootScreen(), nullptr);
}

TEST(SceneNode, RemovingAndFreeing) {
  TAppObj root;
  auto a = Node("a", 0, 0, &root);
  auto b = Node("b", 0, 0, &root);
  auto stranger = std::make_shared<TAppObj>();
  // Removing a node that is not a child must leave the list as it was.
  root.RemoveObject(*stranger);
  EXPECT_EQ(root.Objects.Count(), 2);
  a->RemoveFromParent();
  EXPECT_EQ(root.Objects.Count(), 1);
  EXPECT_EQ(a->Parent, nullptr);
  a->RemoveFromParent();  // without a parent: nothing
  // Free leaves the node in its parent's list, with its own link cut.
  auto leaf = Node("leaf", 0, 0, b.get());
  b->Free();
  EXPECT_EQ(root.Objects.Count(), 1);
  EXPECT_EQ(b->Parent, nullptr);
  EXPECT_TRUE(b->Objects.IsEmpty());
  EXPECT_EQ(leaf->Parent, nullptr);
}

TEST(SceneNode, ChildrenOutlivingTheirParentLoseTheBackLink) {
  std::shared_ptr<TAppObj> kept;
  {
    // The root dies at the closing brace while the shared pointer keeps the child. Were the back
    // link not cut, the Calculate below would read a destroyed parent.
    TAppObj root;
    kept = Node("kept", 0, 0, &root);
  }
  EXPECT_EQ(kept->Parent, nullptr);
  kept->Calculate();
  EXPECT_FLOAT_EQ(kept->x, 0);
}

TEST(SceneNode, DumpListsTheTreeWithLocalPositions) {
  TAppObj logo;
  logo.Name = "Logo";
  logo.SetXY(100, 20);
  // The returned pointer is dropped; the parent's list alone keeps the node alive.
  Node("Shine", 0, 0, &logo);
  // Each coordinate is written with nine digits in all, and a child's line is indented by one tab.
  EXPECT_EQ(logo.ToString2(""), String("OBJECT 'Logo' - 100.000000, 20.0000000\n"
                                       "\tOBJECT 'Shine' - 0.00000000, 0.00000000\n"));
}

TEST(SceneNode, StateDataSetsEveryLocalValueButTheSixth) {
  TAppObj node;
  // The 99 is the sixth value, and no field checked below takes it.
  node.SetStateData(1, 2, 3, 4, 5, 99, 10, 20, 30, 0.5f);
  EXPECT_FLOAT_EQ(node.GetX(), 1);
  EXPECT_FLOAT_EQ(node.GetY(), 2);
  EXPECT_FLOAT_EQ(node.TFR->sx, 3);
  EXPECT_FLOAT_EQ(node.TFR->sy, 4);
  EXPECT_FLOAT_EQ(node.TFR->Rotation, 5);
  EXPECT_EQ(node.Rgb->r, 10);
  EXPECT_EQ(node.Rgb->g, 20);
  EXPECT_EQ(node.Rgb->b, 30);
  EXPECT_FLOAT_EQ(node.GetA(), 0.5f);
}

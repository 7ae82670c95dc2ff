/*
 * Pins down how TList behaves through its public calls: order, removal by value and by link, walks
 * that change the list under themselves, sorting, and the freeing of long lists. Elements are
 * shared pointers to Item, which can count its living instances in a counter owned by the test, so
 * a test sees when elements are really freed. Fill builds a list from plain numbers and Values
 * turns one back into text, so that most expectations compare a whole list as one string.
 */
#include "platform/core/list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Item {
  explicit Item(int v, int* alive = nullptr) : value(v), alive(alive) {
    // The counter is optional; where it is given, it must outlive the items, so the tests declare
    // it outside the block that holds the list.
    if (alive) ++*alive;
  }
  ~Item() {
    if (alive) --*alive;
  }
  int value;
  int* alive;
};

// Each value is followed by a space, the last one too, hence the trailing blank in the expected
// strings. An empty list gives an empty string.
std::string Values(const TList<Item>& list) {
  std::string out;
  for (const auto& item : list) out += std::to_string(item->value) + " ";
  return out;
}

TList<Item>& Fill(TList<Item>& list, std::initializer_list<int> values) {
  for (int v : values) list.AddLast(std::make_shared<Item>(v));
  return list;
}

}  // namespace

TEST(List, AddsRemovesAndFindsInOrder) {
  TList<Item> list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.RemoveFirst(), nullptr);
  Fill(list, {2, 3});
  list.AddFirst(std::make_shared<Item>(1));
  const auto four = std::make_shared<Item>(4);
  const auto link = list.AddLast(four);
  // 35 goes in front of 4 and so gets index 3, counted from zero. With five elements, index 5 is
  // one past the end and yields null.
  list.InsertBefore(link, std::make_shared<Item>(35));
  EXPECT_EQ(Values(list), "1 2 3 35 4 ");
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.ValueAtIndex(3)->value, 35);
  EXPECT_EQ(list.ValueAtIndex(5), nullptr);
  EXPECT_TRUE(list.Contains(four));
  // Removal by value reports whether it found the element, and it also detaches the link that
  // AddLast returned.
  EXPECT_TRUE(list.Remove(four));
  EXPECT_FALSE(list.Remove(four));
  EXPECT_FALSE(link.IsInList());
  list.RemoveLink(link);  // a second removal does nothing
  EXPECT_EQ(list.RemoveLast()->value, 35);
  EXPECT_EQ(list.RemoveFirst()->value, 1);
  EXPECT_EQ(Values(list), "2 3 ");
  EXPECT_EQ(list.Count(), 2);
  list.Reverse();
  EXPECT_EQ(Values(list), "3 2 ");
  EXPECT_EQ(list.Last()->value, 2);
  const auto copy = list.Copy();
  list.Clear();
  EXPECT_EQ(Values(*copy), "3 2 ");
  EXPECT_TRUE(list.IsEmpty());
}

TEST(List, TheCurrentElementMayLeaveDuringTheWalkAndStaysAlive) {
  int alive = 0;
  std::string seen;
  {
    TList<Item> list;
    for (int v : {1, 2, 3, 4}) list.AddLast(std::make_shared<Item>(v, &alive));
    // Trace: 1 removes itself; 2 removes itself and then the new first element, 3; the walk still
    // gets from the unlinked 2 to 4.
    for (const auto& item : list) {
      // Each element removes itself, and 2 also removes its successor 3.
      list.Remove(item);
      if (item->value == 2) list.Remove(list.First());
      EXPECT_EQ(item->value > 0, true);  // still alive although no longer listed
      seen += std::to_string(item->value);
    }
    EXPECT_TRUE(list.IsEmpty());
  }
  EXPECT_EQ(seen, "124");
  EXPECT_EQ(alive, 0);
}

TEST(List, AWalkReachesWhatIsAddedBehindItButNotBeforeIt) {
  TList<Item> list;
  Fill(list, {1, 2});
  std::string seen;
  for (auto it = list.begin(); it != list.end(); ++it) {
    const int v = (*it)->value;
    seen += std::to_string(v);
    if (v == 1) {
      list.AddFirst(std::make_shared<Item>(0));
      list.InsertAfter(it.Link(), std::make_shared<Item>(15));
    }
    // At 1 the list becomes 0 1 15 2 3, and at 2 a 4 is appended. 15, 3 and 4 append nothing, so
    // the walk ends. The digits of 1, 15, 2, 3 and 4 run together in seen.
    if (v < 3) list.AddLast(std::make_shared<Item>(v + 2));
  }
  EXPECT_EQ(seen, "115234");
  EXPECT_EQ(Values(list), "0 1 15 2 3 4 ");
}

TEST(List, ClearDuringAWalkEndsItAfterTheCurrentElement) {
  TList<Item> list;
  Fill(list, {1, 2, 3});
  int steps = 0;
  for (const auto& item : list) {
    ++steps;
    list.Clear();
    EXPECT_EQ(item->value, 1);
  }
  EXPECT_EQ(steps, 1);
}

TEST(List, SortIsStableAndToleratesRoundedComparisons) {
  TList<Item> list;
  // Tens are the key, units the original order.
  Fill(list, {31, 10, 22, 11, 32, 20, 12, 33});
  list.Sort([](const Item& a, const Item& b) { return a.value / 10 - b.value / 10; });
  EXPECT_EQ(Values(list), "10 11 12 22 20 31 32 33 ");
  // Descending order turns the groups round but not the ties: 22 stays ahead of 20, as in the
  // ascending result.
  list.Sort([](const Item& a, const Item& b) { return a.value / 10 - b.value / 10; }, false);
  EXPECT_EQ(Values(list), "31 32 33 22 20 10 11 12 ");

  // Positions a thousandth apart count as equal: such a comparison is not transitive,
  // and the sort must still keep every element and order clearly distinct ones.
  TList<float> positions;
  for (float p : {0.5f, 0.5005f, 0.2f, 0.501f, 0.0f, 0.5009f}) {
    positions.AddLast(std::make_shared<float>(p));
  }
  // The cast drops the fraction, so 0.5 against 0.5005 gives 0, which means equal.
  positions.Sort([](const float& a, const float& b) { return static_cast<int>((a - b) * 1000); });
  ASSERT_EQ(positions.Count(), 6);
  EXPECT_EQ(*positions.First(), 0.0f);
  EXPECT_EQ(*positions.ValueAtIndex(1), 0.2f);
  // 0.5 was added before its near-equals, so a stable sort keeps it ahead of them.
  EXPECT_EQ(*positions.ValueAtIndex(2), 0.5f);
}

TEST(List, ALongListIsFreedWithoutDeepRecursion) {
  int alive = 0;
  {
    TList<Item> list;
    for (int i = 0; i < 200000; ++i) list.AddLast(std::make_shared<Item>(i, &alive));
    auto it = list.begin();
    for (int i = 0; i < 10; ++i) ++it;
    list.Clear();
    // The walker holds the removed tail of links; dropping it must not recurse per link.
  }
  EXPECT_EQ(alive, 0);
}

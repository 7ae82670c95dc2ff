/*
 * Stores, edits and evaluates keyed animations. Each animation keeps two parallel arrays: the
 * keys, and the pose index of each key. An evaluation enters through CountStepState: GetCorners
 * finds the keys around the progress, CountStepPer turns the progress into a fraction between
 * them, and the blend goes into the target pose. The key pair and the scratch poses are static, so
 * all animations share them and two evaluations must not overlap.
 */
#include "framework/vector/vector_anim.h"

#include <algorithm>
#include <cmath>

#include "framework/vector/vector.h"
#include "platform/core/math.h"

TAppVectorStatePtr TAppVectorAnim::State1;
TAppVectorStatePtr TAppVectorAnim::State2;
TAVectorAnimStepPtr TAppVectorAnim::AnimState1;
TAVectorAnimStepPtr TAppVectorAnim::AnimState2;

String TAppVectorAnim::ToString() const {
  return name.Upper();
}

// The count takes value 0 of "StatesInd", so the indices start at value 1, while the progress
// values start at 0. Keys showing poses 0 and 2 at progress 0 and 1 give "StatesInd" 2, 0, 2 and
// "StatesPer" 0, 1.
void TAppVectorAnim::Save(const TBlockFilePtr& block) const {
  AddStringToBlock(block, "name", name, 0, 0);
  AddIntToBlock(block, "StatesInd", static_cast<int>(StatesInd.size()), 0, 0);
  for (std::size_t k = 0; k < StatesInd.size(); ++k) {
    AddIntToBlock(block, "StatesInd", StatesInd[k], static_cast<int>(k) + 1, 0);
  }
  for (std::size_t k = 0; k < States.size(); ++k) States[k]->Save(block, static_cast<int>(k));
}

void TAppVectorAnim::Load(const TBlockFilePtr& block, TAppVector& root) {
  // A key stands in the file as its pose index or its progress; a damaged file's count
  // beyond both could ask for billions of keys in a few bytes.
  const auto sizeOf = [&block](const char* entry) {
    const auto node = GetBlockEntryNO_NEW(block, entry);
    return node ? node->GetSize() : 0;
  };
  // One is taken off "StatesInd" for its leading count. A stated count of 1000 with three
  // "StatesInd" values and two "StatesPer" values is cut to 2.
  const int stored = std::max(sizeOf("StatesInd") - 1, sizeOf("StatesPer"));
  const int count = std::clamp(Int(GetBFNumber(block, "StatesInd", 0)), 0, std::max(0, stored));
  name = GetBFString(block, "Name", 0);
  std::vector<int> indices;
  std::vector<TAVectorAnimStepPtr> keys;
  for (i = 0; i < count; ++i) {
    const int index = Int(GetBFNumber(block, "StatesInd", i + 1));
    indices.push_back(index);
    keys.push_back(
        CreateVectorAnimStep(root.GetState(index), index, GetBFNumber(block, "StatesPer", i)));
  }
  StatesInd = std::move(indices);
  States = std::move(keys);
}

// The comparison is exact, which works because AddStep assigns exactly 0 and 1; a key at 0.001 is
// no beginning.
int TAppVectorAnim::isBegin() const {
  for (const auto& key : States) {
    if (key->per == 0) return 1;
  }
  return 0;
}

int TAppVectorAnim::isEnd() const {
  for (const auto& key : States) {
    if (key->per == 1) return 1;
  }
  return 0;
}

// Progress 0.25 against 0.5 gives 25000 - 50000 = -25000, negative because the first key lies
// earlier.
int TAppVectorAnim::AvasFunc(const TAVectorAnimStep& a, const TAVectorAnimStep& b) {
  const float difference = a.per * 100000 - b.per * 100000;
  return Int(difference);
}

// Changes the caller's key in place. Adding keys at 0.3, 0.4 and 0.5 moves the first to 0 and the
// second to 1 and leaves the third, so the sorted order is 0, 0.5, 1.
void TAppVectorAnim::AddStep(const TAVectorAnimStepPtr& key) {
  if (isBegin() == 0) {
    key->per = 0;
  } else if (key->per != 0 && isEnd() == 0) {
    key->per = 1;
  }
  const auto list = GetStatesList();
  list->AddLast(key);
  list->Sort(AvasFunc);
  std::vector<TAVectorAnimStepPtr> keys;
  std::vector<int> indices;
  for (const auto& each : *list) {
    keys.push_back(each);
    // The indices are rebuilt from the sorted keys, so entry k of both arrays still describes the
    // same key.
    indices.push_back(each->n);
  }
  States = std::move(keys);
  StatesInd = std::move(indices);
}

std::unique_ptr<TList<TAVectorAnimStep>> TAppVectorAnim::GetStatesList() const {
  auto list = std::make_unique<TList<TAVectorAnimStep>>();
  for (const auto& key : States) list->AddLast(key);
  return list;
}

bool TAppVectorAnim::GetCorners(TAppVectorState& p1, TAppVectorState& p2, float per) {
  if (States.empty()) return false;
  TAVectorAnimStepPtr first;
  TAVectorAnimStepPtr second;
  const int last = static_cast<int>(States.size()) - 1;
  if (per <= 0 || States.size() == 1) {
    first = second = States.front();
  } else if (per >= 1) {
    first = second = States.back();
  } else {
    // With keys at 0, 0.5 and 1, progress 0.75 picks the last two. Progress 0.5 fits both pairs,
    // and the earlier one wins.
    for (i = 0; i < last; ++i) {
      if (States[i]->per <= per && per <= States[i + 1]->per) {
        first = States[i];
        second = States[i + 1];
        break;
      }
    }
    if (!first) {
      // Keys read in another order, or not spanning 0 to 1, may enclose nothing: the key
      // nearest in progress holds.
      first = States.front();
      for (const auto& key : States) {
        if (std::fabs(key->per - per) < std::fabs(first->per - per)) first = key;
      }
      second = first;
    }
  }
  AnimState1 = first;
  AnimState2 = second;
  if (!first->state || !second->state) return false;
  p1.CopyFrom(*first->state);
  p2.CopyFrom(*second->state);
  return true;
}

// Reads the pair that GetCorners left behind, so it must run after it with the same progress. For
// keys at 0.5 and 1, progress 0.75 gives 0.25 / 0.5 = 0.5. A pair with no distance, such as one
// key used twice, gives 1 instead of a division by zero.
float TAppVectorAnim::CountStepPer(float per) {
  PartPer = AnimState2->per - AnimState1->per;
  CurrPer = per - AnimState1->per;
  if (PartPer == 0) return 1;
  return CurrPer / PartPer;
}

void TAppVectorAnim::CountStepState(TAppVectorState& target, float per) {
  if (!State1) State1 = std::make_shared<TAppVectorState>();
  if (!State2) State2 = std::make_shared<TAppVectorState>();
  // A key without a pose (an index the node lacks) leaves the target as it was.
  if (!GetCorners(*State1, *State2, per)) return;
  const float t = CountStepPer(per);
  LerpVectorState(target, *State1, *State2, t);
}

// Builds new key objects, so changing a key's progress in the copy leaves this animation alone.
TAppVectorAnimPtr TAppVectorAnim::RecountForSubVector(TAppVector& node) const {
  auto copy = CreateVectorAnim(name);
  for (std::size_t k = 0; k < States.size() && k < StatesInd.size(); ++k) {
    copy->States.push_back(
        CreateVectorAnimStep(node.GetState(StatesInd[k]), StatesInd[k], States[k]->per));
  }
  copy->StatesInd = StatesInd;
  return copy;
}

TAppVectorAnimPtr CreateVectorAnim(const String& name) {
  auto anim = std::make_shared<TAppVectorAnim>();
  anim->name = name;
  return anim;
}

#pragma once

#include <memory>
#include <vector>

#include "framework/vector/vector_anim_step.h"
#include "platform/core/list.h"

class TAppVector;

/// A named animation of a vector node: keys that each show one of the node's poses at a
/// progress from 0 to 1, blended linearly into the node's working pose. It keeps no clock:
/// its user holds the progress. Keys added one by one stay sorted and always span 0 to 1;
/// keys read from a file keep the file's order.
class TAppVectorAnim : public TObject {
 public:
  String name;
  std::vector<TAVectorAnimStepPtr> States;
  std::vector<int> StatesInd;
  int i = 0;
  float PartPer = 0;
  float CurrPer = 0;

  /// Two scratch poses that every evaluation copies its key pair into, made at start-up.
  static TAppVectorStatePtr State1;
  static TAppVectorStatePtr State2;
  /// The key pair of the last search that found one.
  static TAVectorAnimStepPtr AnimState1;
  static TAVectorAnimStepPtr AnimState2;

  /// The name upper-cased.
  String ToString() const override;
  void Save(const TBlockFilePtr& block) const;
  /// The keys show the root's poses; a pose index that the root lacks gives a key that
  /// leaves its target unchanged, and a negative count reads no keys.
  void Load(const TBlockFilePtr& block, TAppVector& root);
  void Clear() {}
  int isBegin() const;
  int isEnd() const;
  /// The first key lands at 0 and the next one at 1; later keys keep their progress.
  void AddStep(const TAVectorAnimStepPtr& key);
  /// The keys' progress difference at a resolution of 1/100000.
  static int AvasFunc(const TAVectorAnimStep& a, const TAVectorAnimStep& b);
  std::unique_ptr<TList<TAVectorAnimStep>> GetStatesList() const;
  /// Copies the poses of the keys around the progress into the two poses; false (with
  /// nothing copied) when the animation has no keys.
  bool GetCorners(TAppVectorState& p1, TAppVectorState& p2, float per);
  /// Writes the pose at the progress into the target; without keys it stays as it was.
  void CountStepState(TAppVectorState& target, float per);
  float CountStepPer(float per);
  /// A copy of this animation whose keys show the node's own poses.
  std::shared_ptr<TAppVectorAnim> RecountForSubVector(TAppVector& node) const;
};

using TAppVectorAnimPtr = std::shared_ptr<TAppVectorAnim>;

TAppVectorAnimPtr CreateVectorAnim(const String& name);

#pragma once

#include <memory>

#include "framework/vector/vector_state.h"

/// One key of a vector animation: a pose of the node (shared, not copied), its index in the
/// node's pose list, and the progress at which it lies. The blend is linear whatever easing
/// kind the key names.
class TAVectorAnimStep : public TObject {
 public:
  TAppVectorStatePtr state;
  int n = 0;
  float per = 0;
  int SmoothFunc = 0;

  String ToString() const override;
  /// Writes the progress as value `index` of "StatesPer".
  void Save(const TBlockFilePtr& block, int index) const;
};

using TAVectorAnimStepPtr = std::shared_ptr<TAVectorAnimStep>;

TAVectorAnimStepPtr CreateVectorAnimStep(const TAppVectorStatePtr& state, int n, float per);

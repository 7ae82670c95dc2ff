#pragma once

#include <memory>
#include <utility>

#include "frontend/profile/profile_map.h"

/// A player's own city map in every respect but one: each power-up button counts as unlocked,
/// so that a test can charge and use all six tools before their buildings stand.
class TUnlockedMap : public TProfileMap {
 public:
  explicit TUnlockedMap(std::shared_ptr<TProfileMap> map) : map_(std::move(map)) {}
  void Save(const TBlockFilePtr& block) override { map_->Save(block); }
  void Load(const TBlockFilePtr& block) override { map_->Load(block); }
  void Prepare() override { map_->Prepare(); }
  void Draw() override { map_->Draw(); }
  void SetMaskAtTarget() override { map_->SetMaskAtTarget(); }
  bool isObject_ForPowerUp(int) override { return true; }

 private:
  std::shared_ptr<TProfileMap> map_;
};

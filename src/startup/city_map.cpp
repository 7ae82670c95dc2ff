/*
 * Joins the profiles to the city map through adapters and hooks. One adapter wraps a map so that a
 * profile can hold it, the other presents the current profile to the map as its player.
 * MakeCityMap installs the functions through which both sides make maps, find the player, save and
 * show messages. The hooks read the current profile, the start map and the profile list when they
 * are called, so these may change or appear after the set-up.
 */
#include "frontend/profile/profile.h"
#include "frontend/windows/profiles.h"
#include "frontend/windows/yes_or_no.h"
#include "map/links/map_links.h"
#include "map/model/map.h"
#include "startup/startup.h"

namespace {

/// A city map as a profile holds it.
class TProfileCityMap : public TProfileMap {
 public:
  explicit TProfileCityMap(std::shared_ptr<TMap> cityMap) : map(std::move(cityMap)) {}
  void Save(const TBlockFilePtr& block) override { map->Save(block); }
  void Load(const TBlockFilePtr& block) override { map->Load(block); }
  void Prepare() override { map->Prepare(); }
  void Draw() override { map->Draw(); }
  // The mask value is static, so setting it here affects every map, not just this one.
  void SetMaskAtTarget() override { TMap::MaskAlpha = TMap::dMaskAlpha; }
  bool isObject_ForPowerUp(int id) override { return map->isObject_ForPowerUp(id) != 0; }
  std::shared_ptr<TMap> map;
};

// Gives null both for an empty pointer and for a held map of another kind, so callers must check
// the result.
std::shared_ptr<TMap> CityMapOf(const std::shared_ptr<TProfileMap>& held) {
  auto* city = dynamic_cast<TProfileCityMap*>(held.get());
  return city ? city->map : nullptr;
}

/// The current profile as the city map sees it.
class TCurrentPlayer : public TMapPlayer {
 public:
  int GetCash() override { return CurrProfile->Cash; }
  void SetCash(int cash) override { CurrProfile->Cash = cash; }
  int BoughtCount() override { return CurrProfile->BoughtUpgrades.Count(); }
  void AddBought(int id) override {
    CurrProfile->BoughtUpgrades.AddLast(std::make_shared<TProfBuildData>(id));
  }
  void SetCurrBG(int index) override { CurrProfile->CurrBG = index; }
  std::shared_ptr<TMap> GetMap() override { return CityMapOf(CurrProfile->Map); }
  void SetCurrScreen(const std::shared_ptr<TScreen>& screen) override {
    CurrProfile->CurrScreen = screen;
  }
  bool isAtEnd() override { return CurrProfile->isAtEnd(); }
  bool AllUpgradesDone() override { return CurrProfile->AllUpgradesDone(); }
  void FLOW_PlayFromMap() override { CurrProfile->FLOW_PlayFromMap(); }
};

// It keeps no state of its own and looks up CurrProfile on each call, so one object serves
// whichever profile is current.
TCurrentPlayer currentPlayer;

}  // namespace

void MakeCityMap() {
  MakeMapScreen();
  ProfileMaps::CreateStartMap = [] { return std::make_shared<TProfileCityMap>(CreateStartMap()); };
  ProfileMaps::CreateEmptyMap = [] {
    auto map = std::make_shared<TMap>();
    // Drops whatever objects a newly constructed map has, so that the result really is empty.
    map->Objects.Clear();
    return std::make_shared<TProfileCityMap>(map);
  };
  // The player's methods use CurrProfile unchecked, so without a profile the map gets null
  // instead.
  MapLinks::CurrentPlayer = []() -> TMapPlayer* { return CurrProfile ? &currentPlayer : nullptr; };
  MapLinks::SpareMap = [] { return CityMapOf(StartMap); };
  MapLinks::SaveProfiles = [] {
    if (Profiles) Profiles->Save();
  };
  MapLinks::ShowMessage = [](const String& text) { ShowYesOrNo(text, nullptr, nullptr); };
}

// Covers every profile in the list, not just the current one, and skips those without a city map
// or a purchase. AddBought appends, so the last entry is the latest purchase.
void FinishProfilesLastPurchases() {
  if (!Profiles) return;
  // A quit in the middle of a purchase leaves its end undone in the saved map.
  for (const auto& profile : Profiles->ProfilesList) {
    const auto map = CityMapOf(profile->Map);
    const auto last = profile->BoughtUpgrades.Last();
    if (map && last) map->FinishLastPurchase(last->id);
  }
}

#pragma once

#include "map/objects/car.h"
#include "map/objects/map_object.h"

/// A road: while a map that holds it is drawn, it sends cars along its line across the whole
/// map, all one way, more often the more of the map is bought; two special kinds come only
/// once certain objects stand on the current map. A road whose side is neither -1 nor 1
/// sends no cars.
class TCarObject : public TMapObject {
 public:
  TList<TCar> Cars;
  int NextCarTime = 0;
  int Side = 0;
  int y = 0;

  String GetType() override { return "CarObject"; }
  void OnDraw() override;
  void OnLoad(const TBlockFilePtr& block) override;
  void OnSave(const TBlockFilePtr& block) override;
  void OnPrepare() override;
  virtual void AddCar();
  virtual void Update();
};

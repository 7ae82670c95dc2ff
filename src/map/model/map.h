#pragma once

#include <memory>
#include <vector>

#include "effects/particles/particle_package.h"
#include "framework/core/object.h"
#include "framework/formats/block_file.h"
#include "framework/values/dim.h"
#include "platform/core/list.h"
#include "platform/core/string.h"

class TMapObject;

/// One player's city map: the map objects present (shared with every other map), the map
/// chapter, the horizontal scroll with its centering and its automatic glide behind the main
/// menu, and the clouds, factory smoke and sparks over the city. Everything that moves on it
/// advances inside Draw, once per drawn frame, so it keeps moving under any window. Map x X
/// is drawn at canvas x X + `Mx`, with `Mx` between -853 and -171.
class TMap : public TObject {
 public:
  TMap();
  ~TMap() override;
  TMap(const TMap&) = delete;
  TMap& operator=(const TMap&) = delete;

  float Mx = kLeftEnd;
  /// The target of a running centering; `kNoTarget` means none.
  float dmX = kNoTarget;
  float per = 1;
  float StartMX = 0;
  int isLocked = 0;
  TList<TMapObject> Objects;
  /// The map chapter, 0 to 7.
  int Etap = 0;
  int isMovingNow = 0;
  int AutoState = 0;
  int AutoTime = 0;
  int MainCloudsTime = 0;

  static constexpr float kLeftEnd = -171;
  static constexpr float kRightEnd = -853;
  static constexpr float kNoTarget = 8000;
  static constexpr int kLastChapter = 7;

  // Shared by every map (only one is drawn at a time); made at start-up.
  static inline TParticlePackagePtr Package;
  static inline TParticlePackagePtr SparksPackage;
  static inline TParticlePackagePtr SmokePackage;
  /// Nothing emits into it, draws it or reads it.
  static inline TParticlePackagePtr WaterPackage2;
  static inline std::shared_ptr<std::vector<int>> AllObjects;
  /// The very array of `AllObjects`: the ids that a new map starts with.
  static inline std::shared_ptr<std::vector<int>> StartMapObjects;
  /// Nothing adds to it or reads it.
  static inline std::shared_ptr<TList<TObject>> SparksPoints;
  static inline float AutoScrollSpeed = 0.35f;
  static inline int AutoScrollAtMapScreen = 0;
  static inline std::vector<TDimPtr> SparksDim;
  static inline float MaskAlpha = 1;
  static inline float dMaskAlpha = 1;
  static inline int OrvelTime = 0;
  static inline int SparkTime = 0;

  /// Loads the fire picture, then every map object.
  static void Setup();
  static int SortFunc(const TMapObject& a, const TMapObject& b);

  virtual void SortObjects();
  virtual void MakeMeStartMap();
  virtual void DrawObjects();
  virtual void DrawDarkLayer();
  virtual void Draw();
  virtual void UpdateAutoMove();
  virtual void UpdateCentering();
  virtual void GenerateFactorySmoke(int x, int y);
  virtual void UpdateOrvelClouds();
  virtual void UpdateMainClouds();
  virtual void UpdateSparks();
  virtual void Update();
  virtual void CenterAt(float x);
  virtual void Reset();
  virtual void Prepare();
  virtual int isObject(const TMapObject& object);
  virtual int isObjectReversed(int id);
  virtual int isObject_ForPowerUp(int id);
  virtual int isObjectById(int id);
  virtual void ClearAllEffects() {}
  virtual void CountDarkMaskAlpha();
  virtual float CountProgress();
  virtual String GetObjectsString();
  virtual void Scroll(float d);
  virtual void OnLeave();
  virtual void Save(const TBlockFilePtr& block);
  /// Reads the map from a profile's map block. `lastBoughtId`, the profile's last purchase,
  /// is finished on the way: a quit during its raid scene or its fade must neither leave its
  /// replaced objects standing nor offer a bought reversed object again.
  virtual void Load(const TBlockFilePtr& block, int lastBoughtId = 0);
  virtual void FinishBuilding();
  /// Finishes the purchase of the object with this id as its end would have: takes off the
  /// object when it is reversed, and what its hide list removes.
  virtual void FinishLastPurchase(int id);
  virtual void Lock() { isLocked = 1; }
  virtual void UnLock() { isLocked = 0; }

 private:
  void EmitCloud(int back);
};

using TMapPtr = std::shared_ptr<TMap>;

TMapPtr CreateStartMap();
TMapPtr NewMapWithAllObjects();
/// The current profile's map, or the spare start map (the main menu's backdrop, which the
/// next new profile takes) while no profile is current.
TMapPtr CurrentMap();

/// Sets the map's class-level values, in their fixed order; start-up runs it once.
void InitMapClassValues();

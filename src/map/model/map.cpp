/*
 * Runs the scrolling city map: each Draw first advances the scroll and the effects, then draws the
 * objects by layer and the shared particles over them. The objects come from MapObjectsList and a
 * map holds pointers to some of them, so a fade begun through one map shows in every map that
 * holds the object. Particle packages, mask alpha and the smoke and spark timers are static, while
 * scroll state and the cloud timer belong to each map. InitMapClassValues has to run before a map
 * is built, because the constructor looks up the start ids.
 */
#include "map/model/map.h"

#include <algorithm>

#include "app/scene/control.h"
#include "app/system/app_clock.h"
#include "effects/particles/emitters.h"
#include "effects/particles/particle.h"
#include "effects/recipes/scenery_recipes.h"
#include "framework/core/data_folder.h"
#include "framework/core/frame_delta.h"
#include "framework/text/string_helpers.h"
#include "framework/values/timing.h"
#include "map/decorations/map_fire.h"
#include "map/draw/loaded_image.h"
#include "map/links/map_links.h"
#include "map/objects/map_object.h"
#include "map/objects/map_object_file.h"
#include "map/objects/object_kinds.h"
#include "map/screen/map_screen.h"
#include "platform/core/console.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/graphics/draw.h"

namespace {
constexpr int kFactoryId = 1007;
// Each of these objects on the map adds 0.15 to the mask's target alpha.
constexpr std::array<int, 4> kDarkObjects = {111, 112, 113, 114};
// Map coordinates, not canvas ones; the smoke is shifted by the scroll when its package is drawn.
constexpr std::array<std::array<int, 2>, 5> kChimneys = {
    {{1831, 197}, {1887, 225}, {1929, 222}, {1967, 240}, {2019, 302}}};

// The right end is the smaller number (-853), so it is the lower bound here.
float Clamp(float value) {
  return std::clamp(value, TMap::kRightEnd, TMap::kLeftEnd);
}

bool MapScreenIsCurrent() {
  return MapScreen && Control::CurrScreen.get() == MapScreen.get();
}
}  // namespace

// The order matters where one value uses another: StartMapObjects shares the AllObjects array made
// just before it. MapObjectsList is replaced by an empty list, so objects put there earlier are no
// longer found by id.
void InitMapClassValues() {
  TMap::Package = CreateParticlePackage(3000);
  TMap::SparksPackage = CreateParticlePackage(1000);
  TMap::SmokePackage = CreateParticlePackage(120);
  TMap::WaterPackage2 = CreateParticlePackage(500);
  TMap::AllObjects = std::make_shared<std::vector<int>>(
      std::vector<int>{514,  515,  1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009,
                       1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                       31,   4,    11,   24,   14,   9,    1021, 81,   82,   83,   84});
  TMap::StartMapObjects = TMap::AllObjects;
  TMap::SparksPoints = std::make_shared<TList<TObject>>();
  // The shared timers and the mask start afresh with every run of the program.
  TMap::SparksDim.clear();
  TMap::MaskAlpha = 1;
  TMap::dMaskAlpha = 1;
  TMap::OrvelTime = 0;
  TMap::SparkTime = 0;
  // The decorations' values.
  TLoadedImage::AllLoaded = std::make_shared<TList<TLoadedImage>>();
  MapObjectsList = std::make_shared<TList<TMapObject>>();
  CurrWarObject = nullptr;
  TMapObject::TheMap = nullptr;
  TMapDrawObj::TempMap = nullptr;
}

// The call runs TMap's own version even for a derived class, as virtual calls in a constructor do.
TMap::TMap() {
  MakeMeStartMap();
}

// The two static pointers do not own the map. They are cleared only if they point at this one, so
// destroying a spare map leaves the drawn map's pointers alone.
TMap::~TMap() {
  if (TMapObject::TheMap == this) TMapObject::TheMap = nullptr;
  if (TMapDrawObj::TempMap == this) TMapDrawObj::TempMap = nullptr;
}

void TMap::Setup() {
  TMapFire::FireImage[0] = LoadImage(bDir + "Gfx/Map/Effect_Fire.png");
  if (TMapFire::FireImage[0]) SetImageHandle(TMapFire::FireImage[0], 31, 49);
  LoadMapObjects();
}

int TMap::SortFunc(const TMapObject& a, const TMapObject& b) {
  return a.Layer - b.Layer;
}

void TMap::SortObjects() {
  Objects.Sort(SortFunc);
}

// Ids with no object are skipped, so a map built before the objects are loaded stays empty and
// needs another call. Clearing first makes repeated calls harmless.
void TMap::MakeMeStartMap() {
  Objects.Clear();
  if (StartMapObjects) {
    for (int id : *StartMapObjects) {
      auto object = FindMapObjectById(id);
      if (!object) continue;
      Objects.AddLast(object);
      object->ShowNow();
    }
  }
  Reset();
}

// TheMap is set first because an object that ends its fade during the draw may remove itself
// through it. Updating before drawing lets objects and particles use the same Mx within a frame.
void TMap::Draw() {
  TMapObject::TheMap = this;
  Update();
  DrawObjects();
  // The objects' draws leave their own colour, scale and blend behind, so the state is reset
  // before the particles.
  SetColor(255, 255, 255);
  SetScale(1, 1);
  SetRotation(0);
  SetBlend(Blend::Alpha);
  SetAlpha(1);
  for (auto* package : {Package.get(), SparksPackage.get(), SmokePackage.get()}) {
    if (!package) continue;
    package->Ax = Mx;
    DrawParticles(package);
  }
  DrawDarkLayer();
}

void TMap::DrawObjects() {
  // Sorting on every draw puts objects that a purchase appended at the end into their layer.
  SortObjects();
  // An object's draw may take it off the list; the walk goes on with the next one.
  for (const auto& object : Objects) object->Draw(*this);
}

void TMap::CountDarkMaskAlpha() {
  // The target runs from 0.4 with none of the dark objects to 1.0 with all four; two of them give
  // 0.7. MaskAlpha then approaches it in small steps instead of jumping.
  dMaskAlpha = 0.4f;
  for (const auto& object : Objects) {
    if (std::find(kDarkObjects.begin(), kDarkObjects.end(), object->id) != kDarkObjects.end()) {
      dMaskAlpha += 0.15f;
    }
  }
  MaskAlpha = MoveTowards(MaskAlpha, dMaskAlpha, 0.0025f, -1);
}

void TMap::DrawDarkLayer() {
  CountDarkMaskAlpha();
  // The mask draws no picture: every drawer after it sets its own state.
  SetColor(255, 255, 255);
  SetRotation(0);
  SetAlpha(MaskAlpha);
  SetBlend(Blend::Alpha);
  SetScale(1, 1);
}

void TMap::Update() {
  // Centering comes before the automatic glide: it sets isMovingNow, which makes the glide give
  // way in the same frame.
  UpdateCentering();
  UpdateAutoMove();
  UpdateOrvelClouds();
  UpdateMainClouds();
  UpdateSparks();
}

// Aims to bring map x to canvas x 512, as far as the scroll range allows: x 1000 gives -488, while
// x 100 gives 412, which is clamped to -171.
void TMap::CenterAt(float x) {
  StartMX = Mx;
  dmX = Clamp(512 - x);
  per = 0;
}

// Eases out along a quarter sine: per grows by 0.01 per unit of delta, and at per 0.5 the map has
// already covered about 71% of the way. From -171 to -488 that is about -395. The exact comparison
// with 1 works because min returns exactly 1 at the end.
void TMap::UpdateCentering() {
  if (dmX == kNoTarget || per == 1) return;
  isMovingNow = 1;
  per = std::min(per + 0.01f * delta, 1.0f);
  Mx = StartMX + (dmX - StartMX) * Sin(90.0f * per);
  if (per == 1) dmX = kNoTarget;
}

void TMap::Scroll(float d) {
  isMovingNow = 1;
  // On the map screen a manual scroll holds the automatic glide back for three seconds.
  if (MapScreenIsCurrent()) AutoTime = AppMilliSecs() + 3000;
  Mx = Clamp(Mx + d * delta);
  dmX = Mx;
}

// Glides between the two ends and rests three seconds at each. States 0 and 2 move, states 1 and 3
// pass on to the next movement once the rest is over. On the map screen it runs only if
// AutoScrollAtMapScreen is set.
void TMap::UpdateAutoMove() {
  if (MapScreenIsCurrent() && AutoScrollAtMapScreen == 0) return;
  if (AppMilliSecs() < AutoTime) return;
  if (isLocked) return;
  // A scroll or centering since the last check costs the glide this frame; clearing the flag lets
  // it resume on the next one if nothing else moves the map.
  if (isMovingNow) {
    isMovingNow = 0;
    return;
  }
  switch (AutoState) {
    case 0:
      Mx -= AutoScrollSpeed * delta;
      if (Mx < kRightEnd) {
        Mx = kRightEnd;
        AutoTime = AppMilliSecs() + 3000;
        AutoState = 1;
      }
      break;
    case 1:
      AutoState = 2;
      break;
    case 2:
      Mx += AutoScrollSpeed * delta;
      if (Mx > kLeftEnd) {
        Mx = kLeftEnd;
        AutoTime = AppMilliSecs() + 3000;
        AutoState = 3;
      }
      break;
    // State 3 lands here, and so would an unexpected value, which restarts the cycle.
    default:
      AutoState = 0;
      break;
  }
}

// Sends one puff from near (x, y) to the right and slightly upwards. The route's third point is
// the middle of the other two, which keeps the path straight: x from 1831 to 1987 gives 1909.
void TMap::GenerateFactorySmoke(int x, int y) {
  const int image = Rand(0, 1) == 1 ? 11 : 8;
  const int x0 = x + Rand(-8, 8);
  const int y0 = y + Rand(-8, 8);
  const int x1 = x0 + Rand(128, 256);
  const int y1 = y0 - Rand(16, 32);
  const int grey = Rand(80, 125);
  const float s1 = Rnd(0.4f, 0.65f);
  const float s2 = Rnd(0.5f, 0.8f);
  const float r1 = static_cast<float>(Rand(0, 360));
  const float r2 = static_cast<float>(Rand(0, 360));
  auto* particle = EmitRouteParticle(
      {.image = image,
       .route = QuadraticRoute({x0, y0}, {x1, y1}, {Int((x0 + x1) / 2.0f), Int((y0 + y1) / 2.0f)}),
       .colour = TColour{grey, grey, grey},
       .alpha = {0, 1},
       .scale = TSpan{s1, s2},
       .rotation = {r1, r2},
       .blend = kParticleAlpha,
       .delay = Rand(0, 500),
       .life = Rand(4000, 6000),
       .package = Package.get()});
  if (particle) particle->isAlphaBack = 1;
}

void TMap::UpdateOrvelClouds() {
  // Without the factory the timer is left alone, so smoke starts on the first update after the
  // factory appears, unless an earlier wait is still running.
  if (!isObjectById(kFactoryId) || AppMilliSecs() <= OrvelTime) return;
  OrvelTime = AppMilliSecs() + Rand(100, 400);
  for (const auto& point : kChimneys) {
    GenerateFactorySmoke(point[0], point[1]);
    GenerateFactorySmoke(point[0], point[1]);
  }
}

// Sends one cloud across the map from left to right. A positive back, in milliseconds, makes it
// start that much earlier.
void TMap::EmitCloud(int back) {
  const int y = Rand(0, 768);
  const int grey = Rand(200, 225);
  const float s = Rnd(2.0f, 2.5f);
  auto* particle = EmitRouteParticle({.image = 8,
                                      .route = QuadraticRoute({-256, y}, {2100, y}, {922, y}),
                                      .colour = TColour{grey, grey, grey},
                                      .alpha = {0.5f, 0.5f},
                                      .scale = TSpan{s, s},
                                      .rotation = {0, 0},
                                      .blend = kParticleAlpha,
                                      .delay = Rand(0, 500),
                                      .life = Rand(64000, 70000),
                                      .package = Package.get()});
  if (particle && back != 0) {
    // Both times shift equally, so the life keeps its length and the cloud is already under way:
    // 24000 of a 64000 ms life is 37.5% of it.
    particle->startTime -= back;
    particle->endTime -= back;
  }
}

void TMap::UpdateMainClouds() {
  // The timer starts at 0, so a new map sends its first clouds almost at once.
  if (AppMilliSecs() <= MainCloudsTime) return;
  MainCloudsTime = AppMilliSecs() + Rand(8000, 16000);
  for (int k = 0; k < 3; ++k) EmitCloud(0);
}

void TMap::UpdateSparks() {
  if (AppMilliSecs() <= SparkTime) return;
  SparkTime = AppMilliSecs() + 25;
  // An empty list has no valid index to pick, so this check must stay ahead of the loop.
  if (SparksDim.empty()) return;
  for (int k = 0; k < 3; ++k) {
    const auto& point =
        SparksDim[static_cast<std::size_t>(Rand(0, static_cast<int>(SparksDim.size()) - 1))];
    EmitWaterSparkle(Int(point->x + static_cast<float>(Rand(-5, 5))),
                     Int(point->y + static_cast<float>(Rand(-5, 5))), Rand(0, 25), Rand(300, 500),
                     SparksPackage.get());
  }
}

void TMap::Reset() {
  Mx = kLeftEnd;
  dmX = kLeftEnd;
}

// Shows the objects fully, without a fade, and restarts the clouds. Package is shared, so this
// also drops particles that another map emitted.
void TMap::Prepare() {
  if (Package) Package->Clear();
  ClearAllEffects();
  for (const auto& object : Objects) {
    object->ShowNow();
    object->Prepare();
  }
  // Clouds 24 to 48 seconds old fill the sky from the first frame; they live at least 64 seconds,
  // so none has expired yet.
  for (int k = 0; k < 3; ++k) EmitCloud(Rand(24, 48) * 1000);
}

// Compares the object itself, not its id. A reversed object answers 0 even while it stands on the
// map.
int TMap::isObject(const TMapObject& object) {
  for (const auto& present : Objects) {
    if (present.get() == &object) return object.isExistReversed == 0 ? 1 : 0;
  }
  return 0;
}

// Tells the kind of the object, whether or not it is on this map; an unknown id answers 0.
int TMap::isObjectReversed(int id) {
  auto object = FindMapObjectById(id);
  if (!object) return 0;
  Print(String("obj.isExistReversed = ") + String::FromInt(object->isExistReversed));
  return object->isExistReversed;
}

// For a reversed object the answer is turned round: buying it takes it off the map, so its absence
// counts as having it.
int TMap::isObject_ForPowerUp(int id) {
  auto object = FindMapObjectById(id);
  if (!object) return 0;
  const bool present = Objects.Contains(object);
  if (object->isExistReversed) return present ? 0 : 1;
  return present ? 1 : 0;
}

// Plain presence by id, with no regard to isExistReversed.
int TMap::isObjectById(int id) {
  for (const auto& object : Objects) {
    if (object->id == id) return 1;
  }
  return 0;
}

float TMap::CountProgress() {
  auto* player = MapLinks::Player();
  if (!player) return 0;
  // The result is not capped; 8 purchases give 0.25, the first limit in the roads' car waits.
  return static_cast<float>(player->BoughtCount()) / 32.0f;
}

// Ids separated by single spaces, the form that Load splits again; an empty map gives an empty
// text.
String TMap::GetObjectsString() {
  String text;
  for (const auto& object : Objects) text += String::FromInt(object->id) + " ";
  return text.Trim();
}

void TMap::OnLeave() {
  for (const auto& object : Objects) object->OnLeave();
}

void TMap::Save(const TBlockFilePtr& block) {
  AddIntToBlock(block, "Etap", Etap, 0, 0);
  AddStringToBlock(block, "Objects", GetObjectsString(), 0, 0);
}

void TMap::Load(const TBlockFilePtr& block, int lastBoughtId) {
  Objects.Clear();
  // The chapter indexes the building queue: a value from the file is kept within it.
  Etap = std::clamp(GetBFInt(block, "Etap", 0), 0, kLastChapter);
  std::vector<int> ids;
  for (const auto& token : ExplodeText(GetBFString(block, "Objects", 0), " ", "", "")) {
    ids.push_back(token.ToInt());
  }
  // Walking the full list rather than the file's ids gives the objects in list order, and the
  // break adds each one once even if the file repeats its id.
  if (MapObjectsList) {
    for (const auto& object : *MapObjectsList) {
      for (int id : ids) {
        if (id == 0 || FindMapObjectById(id) != object) continue;
        Objects.AddLast(object);
        break;
      }
    }
  }
  // This comes before sorting and preparing, so that objects it takes off are not prepared.
  if (lastBoughtId != 0) FinishLastPurchase(lastBoughtId);
  SortObjects();
  Prepare();
}

void TMap::FinishLastPurchase(int id) {
  auto bought = FindMapObjectById(id);
  if (!bought) return;
  if (bought->isExistReversed) Objects.Remove(bought);
  for (const auto& replaced : bought->HideObjects) {
    // A war object with a raid scene is removed only by its own raid, never by a hide list.
    auto* war = dynamic_cast<TWarObject*>(replaced.get());
    // A war object that names itself in its own hide list is still removed.
    if (war && war->WarScene != 0 && replaced != bought) continue;
    Objects.Remove(replaced);
  }
}

// Ends running fades at once. An object whose hiding ends may leave the list during this walk, as
// it may in DrawObjects.
void TMap::FinishBuilding() {
  for (const auto& object : Objects) object->FinishBuilding();
}

TMapPtr CreateStartMap() {
  auto map = std::make_shared<TMap>();
  map->MakeMeStartMap();
  return map;
}

TMapPtr NewMapWithAllObjects() {
  auto map = std::make_shared<TMap>();
  if (MapObjectsList) {
    for (const auto& object : *MapObjectsList) map->Objects.AddLast(object);
  }
  return map;
}

// May return null, when the player has no map or no spare map is plugged in, so callers check it.
TMapPtr CurrentMap() {
  auto* player = MapLinks::Player();
  if (player) return player->GetMap();
  return MapLinks::SpareMap ? MapLinks::SpareMap() : nullptr;
}

/*
 * Reads the object list of a background from its folder, builds a typed object for each known
 * block and takes these objects through loading, drawing and freeing. Reading and loading are
 * separate: LoadData creates the objects and reads their keys, and Load then calls their load
 * steps and resets them. Draw also advances the objects, so the animation moves once per draw. The
 * alpha for the whole scene is a global that Draw sets before the first object runs.
 */
#include "backgrounds/core/background.h"

#include <functional>
#include <utility>

#include "app/system/delta_time.h"
#include "app/system/system_update.h"
#include "backgrounds/objects/background_bird_route.h"
#include "backgrounds/objects/background_boat.h"
#include "backgrounds/objects/background_car.h"
#include "backgrounds/objects/background_cloud_area.h"
#include "backgrounds/objects/background_fire_place.h"
#include "backgrounds/objects/background_fog.h"
#include "backgrounds/objects/background_fountain.h"
#include "backgrounds/objects/background_image.h"
#include "backgrounds/objects/background_lightning.h"
#include "backgrounds/objects/background_many_cars.h"
#include "backgrounds/objects/background_pulse_image.h"
#include "backgrounds/objects/background_rot_image.h"
#include "backgrounds/objects/background_route.h"
#include "backgrounds/objects/background_shine.h"
#include "backgrounds/objects/background_starfield.h"
#include "backgrounds/objects/background_water_field.h"
#include "backgrounds/objects/background_water_flow.h"
#include "backgrounds/objects/background_waterfall.h"
#include "effects/particles/particle_images.h"
#include "effects/particles/particle_package.h"
#include "framework/core/data_folder.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/graphics.h"
#include "platform/input/input.h"

// One value serves all backgrounds: each Draw overwrites it, so it fits only the objects drawn in
// that call.
float BackgroundAlpha = 1;

void DrawBackgroundPackage(TParticlePackage* package) {
  if (!package) return;
  package->PackageAlpha = BackgroundAlpha;
  package->draw();
}

namespace {

// Each instance is a plain function of the type TMaker, which lets the table below store it; the
// pointer to T becomes a base pointer on return.
template <typename T>
TBackgroundObjectPtr Make() {
  return std::make_shared<T>();
}

using TMaker = TBackgroundObjectPtr (*)();
// The words must be in capitals, because the lookup compares them with the keyword after
// upper-casing it.
const std::pair<const char*, TMaker> kKeywords[] = {
    {"IMAGE", Make<TBackgroundImage>},
    {"WATERFIELD", Make<TBackgroundWaterField>},
    {"BIRDROUTE", Make<TBackgroundBirdRoute>},
    {"BOAT", Make<TBackgroundBoat>},
    {"WATERFALL", Make<TBackgroundWaterfall>},
    {"ROUTE", Make<TBackgroundRoute>},
    {"CLOUDAREA", Make<TBackgroundCloudArea>},
    {"WATERFLOW", Make<TBackgroundWaterFlow>},
    {"FIREPLACE", Make<TBackgroundFirePlace>},
    {"STARFIELD", Make<TBackgroundStarfield>},
    {"PULSEIMAGE", Make<TBackgroundPulseImage>},
    {"ROTIMAGE", Make<TBackgroundRotImage>},
    {"SHINES", Make<TBackgroundShine>},
    {"FOG", Make<TBackgroundFog>},
    {"CAR", Make<TBackgroundCar>},
    {"FOUNTAIN", Make<TBackgroundFountain>},
    {"LIGHTNING", Make<TBackgroundLightning>},
    {"MANYCARS", Make<TBackgroundManyCars>},
};

}  // namespace

TBackgroundObjectPtr CreateBackgroundObject(const String& keyword) {
  const String upper = keyword.Upper();
  for (const auto& [word, make] : kKeywords) {
    if (upper == word) return make();
  }
  return nullptr;
}

TBackground::~TBackground() {
  // The shared list holds the sensitive cars and each of them points back to the list, a circle
  // that shared pointers alone would keep alive. Resetting the cars' pointers breaks it.
  for (const auto& object : Objects) {
    if (auto car = std::dynamic_pointer_cast<TBackgroundCar>(object)) car->Sensitives.reset();
  }
}

int TBackground::Free() {
  isLoaded = 0;
  // Both free steps run for every object while the list is still complete; only then is it
  // cleared.
  for (const auto& object : Objects) {
    object->Free();
    object->OnFree();
  }
  Objects.Clear();
  return 0;
}

int TBackground::Reset() {
  for (const auto& object : Objects) object->Reset();
  return 0;
}

int TBackground::Load() {
  isLoaded = 1;
  for (const auto& object : Objects) {
    object->Load();
    object->OnLoad();
  }
  // Waits until every object has run both load steps, so a reset can build on what loading set up.
  Reset();
  return 0;
}

int TBackground::_Load_Objects(const TBlockFilePtr& block) {
  const auto childList = GetBlockFilesOnly(block);
  for (const auto& child : *childList) {
    TBackgroundObjectPtr object = CreateBackgroundObject(child->name);
    if (!object) continue;
    // The standard keys come first, so a type's own LoadData finds the rectangle, colour and scale
    // already filled in and can adjust them.
    object->LoadStandard(Path, child);
    object->LoadData(child, Path);
    Objects.AddLast(object);
  }
  return 0;
}

int TBackground::LoadData() {
  const auto file = LoadBlockFile(Path + "/Background.txt");
  _Load_Objects(GetBlockFile(file, "Objects"));
  // All sensitive cars of one background share one list that holds exactly them.
  auto sensitives = std::make_shared<TList<TBackgroundCar>>();
  // Needs all objects to exist already. The cars hold the same list and not copies, so the first
  // car also sees those added after it; a car that is not sensitive gets no list here.
  for (const auto& object : Objects) {
    auto car = std::dynamic_pointer_cast<TBackgroundCar>(object);
    if (car && car->isSensitive != 0) {
      car->Sensitives = sensitives;
      sensitives->AddLast(car);
    }
  }
  return 0;
}

int TBackground::Reload() {
  // Reading appends to the object list, so without this step the scene would hold its old objects
  // beside the new ones. Load comes last because it works on the objects that LoadData has just
  // created.
  Free();
  PollSystem();
  LoadData();
  Load();
  return 0;
}

int TBackground::Draw() {
  BackgroundAlpha = GetAlpha();
  for (const auto& object : Objects) {
    // Each object is advanced and drawn before the next one is advanced, so an object that looks
    // at a later one sees its state from the previous draw.
    object->Update();
    object->OnUpdate();
    object->Draw();
    object->OnDraw();
  }
  return 0;
}

TBackgroundPtr CreateBackground(const String& path) {
  auto background = std::make_shared<TBackground>();
  // The path has to be set before LoadData, which builds the file name from it.
  background->Path = path;
  background->LoadData();
  return background;
}

int TestBackgroundLoop(const TBackgroundPtr& background) {
  if (!background) return 0;
  LoadParticleImages(bDir + "gfx/Effects/Particles/ParticlesList.txt");
  background->Load();
  PrepareDelta();
  while (true) {
    Cls();
    background->Draw();
    UpdateDelta();
    Flip();
    // The reload happens between two frames, when no loop is running over the objects it replaces.
    if (KeyHit(Key::L)) background->Reload();
    // The quit request is taken when it is read: leaving only the viewer would drop it and
    // keep the window open, so it ends the program as the main loop does.
    if (AppTerminate()) QuitProgram();
    if (KeyHit(Key::Escape)) break;
  }
  return 0;
}

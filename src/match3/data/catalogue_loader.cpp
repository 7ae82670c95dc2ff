/*
 * Fills the game's lists of tile, chip, obstacle and character types from RCM files, and loads the
 * images of the types a level uses. A list loader reads a bounded count, walks the entries
 * numbered from 1 and appends each record it gets; tiles and obstacles then need one more pass
 * over the finished list. The queued and lazy flags are handed down towards the image loader
 * without being interpreted here. LoadNeeded() is the later step, which works from the current
 * level instead of from a file.
 */
#include "match3/data/catalogue_loader.h"

#include "framework/formats/rcm_file.h"
#include "framework/text/string_helpers.h"
#include "match3/data/character_data.h"
#include "match3/data/chip_data.h"
#include "match3/data/obstacle.h"
#include "match3/data/tile_data.h"
#include "match3/game/game.h"
#include "match3/level/level.h"
#include "match3/support/m3_env.h"
#include "match3/support/m3_numbers.h"

namespace {

// Upper bounds for counts read from the data files: far above any real catalogue, low enough
// that a damaged file cannot ask for an absurd amount of memory or time.
constexpr int kMaxEntries = 10000;
// Bounds three different counts: animations of a chip, steps of an animation, and pictures in its
// frame lists.
constexpr int kMaxFrames = 1000;

// The number is the entry's place in the file, so 3 gives "chips::chip3"; it is separate from the
// id stored inside the entry.
String ChipKey(int i) {
  return "chips::chip" + String::FromInt(i);
}

/// A chip kind of this id, colour and collected resource, bound to the board, still without
/// pictures.
std::shared_ptr<TM3ChipData> NewChipKind(int id, int r, int g, int b, int res, int resQuantity,
                                         TM3Game* game) {
  auto kind = std::make_shared<TM3ChipData>();
  kind->id = id;
  kind->r = r;
  kind->g = g;
  kind->b = b;
  kind->resIndex = res;
  kind->resValue = resQuantity;
  kind->myM3Game = game;
  return kind;
}

}  // namespace

// ---- settings -------------------------------------------------------------------------------

void TM3Game::LoadM3Settings(const String& path) {
  // The reading itself is in LoadM3SettingsFrom(), so settings that are already parsed can be
  // applied without a path.
  LoadM3SettingsFrom(*loadRCMFile(path));
}

void TM3Game::LoadM3SettingsFrom(const TRCMFile& file) {
  // One key can hold several values, picked by the second argument: here 0 and 1 fetch the two
  // tile sizes, as they do for MinMove below.
  SetTileSizes(M3Int(file.getFloat("settings::size", 0, 0)),
               M3Int(file.getFloat("settings::size", 1, 0)));
  SetChipShadow(file.getFloat("settings::ChipShadowAlpha", 0, 0),
                file.getFloat("settings::ChipShadowAdx", 0, 0),
                file.getFloat("settings::ChipShadowAdy", 0, 0));
  // Switches are stored as numbers, and whatever M3Int turns into a non-zero value means on.
  SetSideFallAvailable(M3Int(file.getFloat("settings::isSideFallAvailable", 0, 0)) != 0);
  SetSlowFallAvailable(M3Int(file.getFloat("settings::isSlowFallAvailable", 0, 0)) != 0);
  SetSpeedChip(file.getFloat("settings::speedChip", 0, 0));
  SetSpeedFallChip(file.getFloat("settings::speedFallChip", 0, 0));
  SetSpeedFallAcc(file.getFloat("settings::speedFallAcc", 0, 0));
  SetSpeedLandAcc(file.getFloat("settings::speedLandAcc", 0, 0));
  SetMatchType(M3Int(file.getFloat("Settings::matchType", 0, 0)));
  SetMinMoves(file.getFloat("settings::MinMove", 0, 0), file.getFloat("settings::MinMove", 1, 0));
}

// ---- tiles ----------------------------------------------------------------------------------

void TM3Game::LoadM3Tiles(const String& path, bool queued, bool lazy) {
  LoadM3TilesFrom(*loadRCMFile(path), queued, lazy);
}

void TM3Game::LoadM3TilesFrom(const TRCMFile& file, bool queued, bool lazy) {
  const int count = M3Count(file.getFloat("tiles::i", 0, 0), kMaxEntries);
  for (int i = 1; i <= count; ++i) {
    // Types are appended in file order and the list is not cleared here, so reading a second file
    // adds to the first.
    if (auto type = LoadM3TileData(file, i, this, queued, lazy)) tilesList.AddLast(type);
  }
  // Has to wait until the loop is done: a tile stores the ids of its younger and older tile, and
  // either may belong to an entry further down the file.
  Init_TilesYoungerAndOlder();
}

std::shared_ptr<TM3TileData> LoadM3TileData(const TRCMFile& file, int i, TM3Game* game, bool queued,
                                            bool lazy) {
  const String key = "tiles::tile" + String::FromInt(i);
  const int id = M3Int(file.getFloat(key + "::id", 0, 0));
  const String spec = ReplaceURLStuff(file.getString(key + "::gfx", 0));
  const int younger = M3Int(file.getFloat(key + "::YoungerTile", 0, 0));
  const int older = M3Int(file.getFloat(key + "::OlderTile", 0, 0));
  const int hx = M3Int(file.getFloat(key + "::handle", 0, 0));
  const int hy = M3Int(file.getFloat(key + "::handle", 1, 0));
  return CreateM3TileData(spec, id, hx, hy, older, younger, game, queued, lazy);
}

// Returns a record even when no image came back, so the type still enters the list and its id can
// be found; code that draws it has to allow for an empty gfx.
std::shared_ptr<TM3TileData> CreateM3TileData(const String& spec, int id, int hx, int hy,
                                              int olderId, int youngerId, TM3Game* game,
                                              bool queued, bool lazy) {
  auto type = std::make_shared<TM3TileData>();
  type->gfx = M3LoadImg2(spec, -1, queued, lazy);
  if (type->gfx) {
    // The horizontal handle alone decides. A handle of 5, 0 is set as given, but 0, 12 counts as
    // no handle: the image is centred and the 12 is ignored.
    if (hx != 0) {
      M3SetImgHandle(*type->gfx, static_cast<float>(hx), static_cast<float>(hy));
    } else {
      M3MidHandleImg(*type->gfx);
    }
  }
  type->id = id;
  type->olderId = olderId;
  type->youngerId = youngerId;
  type->myM3Game = game;
  return type;
}

// ---- chips ----------------------------------------------------------------------------------

void TM3Game::LoadM3Chips(const String& path, bool queued, bool lazy) {
  LoadM3ChipsFrom(*loadRCMFile(path), queued, lazy);
}

void TM3Game::LoadM3ChipsFrom(const TRCMFile& file, bool queued, bool lazy) {
  const int count = M3Count(file.getFloat("chips::i", 0, 0), kMaxEntries);
  for (int i = 1; i <= count; ++i) {
    if (auto kind = LoadM3ChipData(file, i, this, queued, lazy)) {
      kind->myM3Game = this;
      chipsList.AddLast(kind);
    }
  }
}

// An entry takes one of three forms, tested in this order: a single picture with an optional
// shadow, a set of animations, or a kind without pictures. A non-empty gfx text wins, so
// animations in the same entry are then not read.
std::shared_ptr<TM3ChipData> LoadM3ChipData(const TRCMFile& file, int i, TM3Game* game, bool queued,
                                            bool lazy) {
  const String key = ChipKey(i);
  const int id = M3Int(file.getFloat(key + "::id", 0, 0));
  const int r = M3Int(file.getFloat(key + "::rgb", 0, 0));
  const int g = M3Int(file.getFloat(key + "::rgb", 1, 0));
  const int b = M3Int(file.getFloat(key + "::rgb", 2, 0));
  const int res = M3Int(file.getFloat(key + "::res", 0, 0));
  const int resQuantity = M3Int(file.getFloat(key + "::resQuantity", 0, 0));
  const String spec = file.getString(key + "::gfx", 0);
  if (!spec.IsEmpty()) {
    const String shadow = file.getString(key + "::gfxShadow", 0);
    return CreateM3ChipData(id, ReplaceURLStuff(spec), ReplaceURLStuff(shadow), r, g, b, res,
                            resQuantity, game, queued, lazy);
  }
  if (M3Int(file.getFloat(key + "::Anims::i", 0, 0)) == 0) {
    return NewChipKind(id, r, g, b, res, resQuantity, game);
  }
  // The three readers go through the same entry separately and their results fit together by
  // index: an animation step names a slot in frames, and a shadow sits in the slot of the frame it
  // belongs to.
  auto anims = LoadM3ChipAnims(file, i, queued);
  auto frames = LoadM3ChipFrames(file, i, queued, lazy);
  auto shadows = LoadM3ChipShadowFrames(file, i, queued, lazy);
  // Stored as the file gives it, unlike the walkers' standard animation, which
  // LoadM3CharacterHeader() shifts by one and turns into a pointer.
  const int standard = M3Int(file.getFloat(key + "::anims::standardAnim", 0, 0));
  return CreateM3AnimChipData(id, std::move(frames), std::move(shadows), std::move(anims), r, g, b,
                              res, resQuantity, standard, game);
}

// Leaves at most one image in gfx and one in gfxShadow. The two are loaded independently, and an
// image that does not come back adds no slot, so either list can be empty while the other is not.
std::shared_ptr<TM3ChipData> CreateM3ChipData(int id, const String& spec, const String& shadowSpec,
                                              int r, int g, int b, int res, int resQuantity,
                                              TM3Game* game, bool queued, bool lazy) {
  auto kind = NewChipKind(id, r, g, b, res, resQuantity, game);
  if (auto img = M3LoadImg2(spec, 6, queued, lazy)) {
    M3MidHandleImg(*img);
    kind->gfx.push_back(img);
  }
  if (!shadowSpec.IsEmpty()) {
    if (auto img = M3LoadImg2(shadowSpec, 6, queued, lazy)) {
      M3MidHandleImg(*img);
      kind->gfxShadow.push_back(img);
    }
  }
  return kind;
}

// The three lists are taken by value and moved into the record, so a caller that moves them in
// copies no elements. From LoadM3ChipData(), shadows is either empty or exactly as long as frames,
// and both may hold empty slots.
std::shared_ptr<TM3ChipData> CreateM3AnimChipData(int id,
                                                  std::vector<std::shared_ptr<TM3Img>> frames,
                                                  std::vector<std::shared_ptr<TM3Img>> shadows,
                                                  std::vector<std::shared_ptr<TM3AnimData>> anims,
                                                  int r, int g, int b, int res, int resQuantity,
                                                  int standardAnim, TM3Game* game) {
  auto kind = NewChipKind(id, r, g, b, res, resQuantity, game);
  kind->gfx = std::move(frames);
  kind->gfxShadow = std::move(shadows);
  kind->anims = std::move(anims);
  kind->standardAnim = standardAnim;
  return kind;
}

// The last parameter has no name because no image is loaded here; it just keeps the call in line
// with the other readers.
std::vector<std::shared_ptr<TM3AnimData>> LoadM3ChipAnims(const TRCMFile& file, int i, bool) {
  const String key = ChipKey(i) + "::anims::";
  std::vector<std::shared_ptr<TM3AnimData>> anims;
  const int count = M3Count(file.getFloat(key + "i", 0, 0), kMaxFrames);
  for (int j = 1; j <= count; ++j) {
    const String anim = key + "anim" + String::FromInt(j);
    const int steps = M3Count(file.getFloat(anim + "::frames", 0, 0), kMaxFrames);
    auto record = std::make_shared<TM3AnimData>();
    record->id = M3Int(file.getFloat(anim + "::id", 0, 0));
    // Both arrays get the same length, so step k is always the pair frame[k] and frameTime[k]. An
    // animation of zero steps is still added, which keeps the later ones at their positions.
    record->frame.resize(static_cast<std::size_t>(steps));
    record->frameTime.resize(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) {
      // The file numbers frames from 1 while the frame list starts at 0, so 1 becomes 0, the slot
      // of "Frame1". A 0 in the file is stored as -1.
      record->frame[static_cast<std::size_t>(k)] = M3Int(file.getFloat(anim + "::frame", k, 0) - 1);
      record->frameTime[static_cast<std::size_t>(k)] =
          M3Int(file.getFloat(anim + "::framesTime", k, 0));
    }
    anims.push_back(record);
  }
  return anims;
}

std::vector<std::shared_ptr<TM3Img>> LoadM3ChipFrames(const TRCMFile& file, int i, bool queued,
                                                      bool lazy) {
  const String key = ChipKey(i) + "::anims::allFrames::";
  const int count = M3Count(file.getFloat(key + "i", 0, 0), kMaxFrames);
  std::vector<std::shared_ptr<TM3Img>> frames;
  for (int k = 1; k <= count; ++k) {
    auto img = M3LoadImg2(ReplaceURLStuff(file.getString(key + "Frame" + String::FromInt(k), 0)), 6,
                          queued, lazy);
    if (img) M3MidHandleImg(*img);
    // An image that did not load still takes its slot. If the second of three is missing, the list
    // is image, empty, image, and an animation step written as 3 still finds the third picture;
    // skipping the gap would shift every later frame.
    frames.push_back(img);
  }
  // Prints the number of slots, including those without an image.
  M3Env().Print("Len: " + String::FromInt(count));
  return frames;
}

// An empty result means the chip has no shadows at all. Otherwise there is one slot for each
// animation frame, left empty where no shadow exists: 4 frames with 2 shadows give two images and
// two empty slots, and with 6 shadows just the first 4 are read.
std::vector<std::shared_ptr<TM3Img>> LoadM3ChipShadowFrames(const TRCMFile& file, int i,
                                                            bool queued, bool lazy) {
  const String key = ChipKey(i) + "::anims::";
  std::vector<std::shared_ptr<TM3Img>> shadows;
  if (M3Int(file.getFloat(key + "allFrames::haveGFXShadows", 0, 0)) == 0) return shadows;
  // The size comes from the count of ordinary frames, the same key that LoadM3ChipFrames() uses,
  // which keeps the two lists equally long.
  const int slots = M3Count(file.getFloat(key + "allFrames::i", 0, 0), kMaxFrames);
  shadows.resize(static_cast<std::size_t>(slots));
  const int count = M3Count(file.getFloat(key + "allShadowFrames::i", 0, 0), kMaxFrames);
  // Shadow frames beyond the frame slots are ignored.
  for (int k = 1; k <= count && k <= slots; ++k) {
    auto img = M3LoadImg2(
        ReplaceURLStuff(file.getString(key + "allShadowFrames::Frame" + String::FromInt(k), 0)), 6,
        queued, lazy);
    if (img) M3MidHandleImg(*img);
    shadows[static_cast<std::size_t>(k - 1)] = img;
  }
  return shadows;
}

// ---- obstacles and walkers ------------------------------------------------------------------

void TM3Game::LoadM3Obstacles(const String& path, bool queued, bool lazy) {
  LoadM3ObstaclesFrom(*loadRCMFile(path), queued, lazy);
}

void TM3Game::LoadM3ObstaclesFrom(const TRCMFile& file, bool queued, bool lazy) {
  const int count = M3Count(file.getFloat("obstacles::i", 0, 0), kMaxEntries);
  for (int i = 1; i <= count; ++i) {
    if (auto obstacle = LoadM3ObstacleEntry(file, i, this, queued, lazy)) {
      obstaclesList.AddLast(obstacle);
    }
  }
  // Runs on the finished list, like the matching pass for tiles.
  Init_ObstaclesHigherAndLower();
}

void TM3Game::LoadM3Characters(const String& path, bool queued, bool lazy) {
  // This file is just an index: each entry holds the path of a walker's own file, which
  // LoadM3CharacterData() then opens. It stays in a local because the loop reads from it on every
  // pass.
  const auto file = loadRCMFile(path);
  const int count = M3Count(file->getFloat("characters::i", 0, 0), kMaxEntries);
  for (int i = 1; i <= count; ++i) {
    const String charPath =
        ReplaceURLStuff(file->getString("characters::char" + String::FromInt(i), 0));
    if (auto type = LoadM3CharacterData(charPath, this, queued, lazy)) charsList.AddLast(type);
  }
}

// ---- images of the level's types ------------------------------------------------------------

void TM3Game::_LoadNeededTiles() {
  // The local holds the returned list for the whole loop; the methods for walkers and obstacles
  // below do the same.
  const auto used = GetAllUsedTilesFromLevel();
  for (const auto& type : *used) type->LoadGFX();
}

void TM3Game::_LoadNeededChips() {
  // Chips come straight from the level's availableChips, so without a level there is nothing to
  // load.
  if (!level) return;
  for (const auto& kind : level->availableChips) kind->LoadGFX();
}

void TM3Game::_LoadNeededCharacters() {
  const auto used = GetAllUsedCharactersFromLevel();
  for (const auto& type : *used) type->LoadGFX();
}

void TM3Game::_LoadNeededObstacles() {
  const auto used = GetAllUsedObstaclesFromLevel();
  for (const auto& type : *used) type->LoadGFX();
}

// FreeAll() stays ahead of the four loaders, so whatever it releases cannot be an image they have
// just loaded for the level.
void TM3Game::LoadNeeded() {
  FreeAll();
  _LoadNeededTiles();
  _LoadNeededChips();
  _LoadNeededCharacters();
  _LoadNeededObstacles();
}

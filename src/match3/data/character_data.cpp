/*
 * Builds a walker type from its own RCM file in three passes: images, animation tables, header.
 * The images go into one flat list, and the tables hold indices into it, so both passes must count
 * animations, four directions and frames in the same order and with the same limits.
 */
#include "match3/data/character_data.h"

#include "framework/formats/rcm_file.h"
#include "framework/text/string_helpers.h"
#include "match3/game/game.h"
#include "match3/support/m3_canvas.h"
#include "match3/support/m3_numbers.h"

namespace {
// Together these bound one walker to 100 * 4 * 100 = 40000 image slots.
constexpr int kMaxAnims = 100;
constexpr int kMaxFrames = 100;
}  // namespace

std::shared_ptr<TM3CharacterData> LoadM3CharacterData(const String& path, TM3Game* game,
                                                      bool queueLoad, bool deferLoad) {
  return LoadM3CharacterDataFrom(*loadRCMFile(path), game, queueLoad, deferLoad);
}

std::shared_ptr<TM3CharacterData> LoadM3CharacterDataFrom(const TRCMFile& file, TM3Game* game,
                                                          bool queueLoad, bool deferLoad) {
  auto cd = std::make_shared<TM3CharacterData>();
  cd->myM3Game = game;
  LoadM3CharacterGfx(*cd, file, queueLoad, deferLoad);
  LoadM3CharacterAnims(*cd, file);
  // Must follow the animations, since it picks the standard one out of charAnims.
  LoadM3CharacterHeader(*cd, file);
  return cd;
}

void LoadM3CharacterGfx(TM3CharacterData& cd, const TRCMFile& file, bool queueLoad,
                        bool deferLoad) {
  const String start = ReplaceURLStuff(file.getString("character::charPath", 0));
  const String end = file.getString("character::charEnd", 0);
  const int anims = M3Count(file.getFloat("character::anims", 0, 0), kMaxAnims);
  for (int a = 1; a <= anims; ++a) {
    const String anim = "character::anim" + String::FromInt(a);
    const int frames = M3Count(file.getFloat(anim + "::frames", 0, 0), kMaxFrames);
    for (int d = 1; d <= 4; ++d) {
      const String dir = anim + "::dir" + String::FromInt(d);
      for (int k = 0; k < frames; ++k) {
        // The path is start, frame name and end joined: "a/", "walk1" and ".png" give
        // "a/walk1.png". Directions count from 1 in the file, frames from 0.
        auto img = M3LoadImg2(start + file.getString(dir + "::frame" + String::FromInt(k), 0) + end,
                              -1, queueLoad, deferLoad);
        const String handle = dir + "::handle" + String::FromInt(k);
        if (img) M3SetImgHandle(*img, file.getFloat(handle, 0, 0), file.getFloat(handle, 1, 0));
        // A missing image is added as an empty slot, or the indices of all later frames would be
        // off.
        cd.gfx.push_back(img);
      }
    }
  }
}

void LoadM3CharacterAnims(TM3CharacterData& cd, const TRCMFile& file) {
  const int anims = M3Count(file.getFloat("character::anims", 0, 0), kMaxAnims);
  // Runs on across animations. With 3 frames and then 2, the first takes 0 to 11 and the second 12
  // to 19, so the second's dir2 starts at 14.
  int index = 0;
  for (int a = 1; a <= anims; ++a) {
    const String key = "character::anim" + String::FromInt(a);
    auto anim = std::make_shared<TM3CharAnim>();
    anim->frames = M3Count(file.getFloat(key + "::frames", 0, 0), kMaxFrames);
    // Stored in upper case, so a name compared with it has to be upper case too.
    anim->name = file.getString(key + "::name", 0).Upper();
    anim->frame.assign(4, std::vector<int>(static_cast<std::size_t>(anim->frames)));
    for (auto& row : anim->frame) {
      for (int& cell : row) cell = index++;
    }
    cd.charAnims.push_back(anim);
  }
}

void LoadM3CharacterHeader(TM3CharacterData& cd, const TRCMFile& file) {
  cd.id = M3Int(file.getFloat("character::id", 0, 0));
  cd.moveTime = M3Int(file.getFloat("character::MoveTime", 0, 0));
  // The file counts from 1, so a 0 turns into -1 and falls through to the first animation.
  const int standard = M3Int(file.getFloat("character::standardAnim", 0, 0)) - 1;
  // A standard animation outside the list takes the first, or none when there is none.
  if (standard >= 0 && standard < static_cast<int>(cd.charAnims.size())) {
    // A plain pointer into an animation that charAnims owns; it is valid as long as that entry
    // stays in the list.
    cd.standardAnim = cd.charAnims[static_cast<std::size_t>(standard)].get();
  } else {
    cd.standardAnim = cd.charAnims.empty() ? nullptr : cd.charAnims.front().get();
  }
}

void TM3CharacterData::LoadGFX() {
  M3LoadImages(gfx);
}

TM3CharacterData* GetCharData(TM3Game* game, int id) {
  return game ? game->GetCharDataById(id) : nullptr;
}

#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

class TRCMFile;
class TM3Game;
struct TM3Img;

/// One animation of a walker type: for each of the four directions (0 up, 1 left, 2 down,
/// 3 right) and each frame, the index of its image in the type's `gfx`.
class TM3CharAnim {
 public:
  int id = 0;
  std::vector<std::vector<int>> frame;
  String name;
  int frames = 0;
};

/// A walker character type: its id, its step time, its animations with their frame images for
/// the four directions, and the animation it shows before its first step.
class TM3CharacterData : public std::enable_shared_from_this<TM3CharacterData> {
 public:
  virtual ~TM3CharacterData() = default;

  TM3Game* myM3Game = nullptr;
  int id = 0;
  int moveTime = 0;
  std::vector<std::shared_ptr<TM3Img>> gfx;
  std::vector<std::shared_ptr<TM3CharAnim>> charAnims;
  TM3CharAnim* standardAnim = nullptr;

  virtual void LoadGFX();
  virtual void FreeGFX() {}
};

std::shared_ptr<TM3CharacterData> LoadM3CharacterData(const String& path, TM3Game* game,
                                                      bool queueLoad, bool deferLoad);
std::shared_ptr<TM3CharacterData> LoadM3CharacterDataFrom(const TRCMFile& file, TM3Game* game,
                                                          bool queueLoad, bool deferLoad);
void LoadM3CharacterGfx(TM3CharacterData& cd, const TRCMFile& file, bool queueLoad, bool deferLoad);
void LoadM3CharacterAnims(TM3CharacterData& cd, const TRCMFile& file);
void LoadM3CharacterHeader(TM3CharacterData& cd, const TRCMFile& file);
TM3CharacterData* GetCharData(TM3Game* game, int id);

/*
 * Declares the functions that turn one numbered entry of a tiles or chips file into a type record.
 * The Load functions read values from a TRCMFile by entry number, and the Create functions build
 * the record from values already at hand. LoadM3ChipData() ties the chip functions together,
 * choosing the form of the entry and calling the list readers when it is animated.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/core/string.h"

// Forward declarations are enough because the signatures use these types just through pointers,
// references and shared pointers; code that touches their members needs the full headers.
class TM3ChipData;
class TRCMFile;
class TM3Game;
class TM3TileData;
struct TM3AnimData;
struct TM3Img;

/// Readers of single entries of the engine's tiles and chips files.
std::shared_ptr<TM3TileData> LoadM3TileData(const TRCMFile& file, int i, TM3Game* game, bool queued,
                                            bool lazy);
// The older id comes before the younger one. Both are plain ints, so the compiler does not notice
// a swap.
std::shared_ptr<TM3TileData> CreateM3TileData(const String& spec, int id, int hx, int hy,
                                              int olderId, int youngerId, TM3Game* game,
                                              bool queued, bool lazy);
std::shared_ptr<TM3ChipData> LoadM3ChipData(const TRCMFile& file, int i, TM3Game* game, bool queued,
                                            bool lazy);
std::shared_ptr<TM3ChipData> CreateM3ChipData(int id, const String& spec, const String& shadowSpec,
                                              int r, int g, int b, int res, int resQuantity,
                                              TM3Game* game, bool queued, bool lazy);
std::shared_ptr<TM3ChipData> CreateM3AnimChipData(int id,
                                                  std::vector<std::shared_ptr<TM3Img>> frames,
                                                  std::vector<std::shared_ptr<TM3Img>> shadows,
                                                  std::vector<std::shared_ptr<TM3AnimData>> anims,
                                                  int r, int g, int b, int res, int resQuantity,
                                                  int standardAnim, TM3Game* game);
std::vector<std::shared_ptr<TM3AnimData>> LoadM3ChipAnims(const TRCMFile& file, int i, bool queued);
std::vector<std::shared_ptr<TM3Img>> LoadM3ChipFrames(const TRCMFile& file, int i, bool queued,
                                                      bool lazy);
std::vector<std::shared_ptr<TM3Img>> LoadM3ChipShadowFrames(const TRCMFile& file, int i,
                                                            bool queued, bool lazy);

#pragma once

#include <functional>
#include <memory>

#include "framework/formats/block_file.h"

/// What a profile needs of its player's city map: the map writes its chapter and objects
/// into the profile file's map block and reads them back, is prepared for showing, and
/// tells whether an object counts as built. The map screens own the real map and plug in
/// the two makers below; while nothing is plugged in a profile has no map, and its file
/// then has no map block.
class TProfileMap {
 public:
  virtual ~TProfileMap() = default;
  /// Adds "Etap" and "Objects" to the block.
  virtual void Save(const TBlockFilePtr& block) = 0;
  /// Rebuilds the objects and the chapter from the block; a missing block reads as empty.
  virtual void Load(const TBlockFilePtr& block) = 0;
  virtual void Prepare() = 0;
  /// Advances and draws the map with its dark overlay.
  virtual void Draw() = 0;
  /// Puts the dark overlay at its target strength at once (MaskAlpha = dMaskAlpha).
  virtual void SetMaskAtTarget() = 0;
  /// Whether the catalogue object with that id counts as built on this map.
  virtual bool isObject_ForPowerUp(int id) = 0;
};

namespace ProfileMaps {

/// A map holding the objects of a new game.
inline std::function<std::shared_ptr<TProfileMap>()> CreateStartMap;
/// A map without objects, for a profile read from its file before any start map existed.
inline std::function<std::shared_ptr<TProfileMap>()> CreateEmptyMap;

}  // namespace ProfileMaps

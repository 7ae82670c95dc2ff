#pragma once

#include <memory>

#include "app/loading/loader.h"

/// The loading step that builds the thirteen characters in id order and then reads their
/// positions.
class TCharactersLoader : public TLoader {
 public:
  void OnSetup() override;
};

inline std::shared_ptr<TCharactersLoader> CharactersLoader;

/// A new loader named "CharactersLoader", queued on the loading list.
std::shared_ptr<TCharactersLoader> CreateCharactersLoader();

#pragma once

#include <memory>

#include "app/loading/loader.h"

/// The loading step that fills the caption images.
class TCaptionsLoader : public TLoader {
 public:
  void OnSetup() override;
};

inline std::shared_ptr<TCaptionsLoader> CaptionsLoader;

/// Makes the loader as item −2 "CaptionsLoader" of the loading list.
std::shared_ptr<TCaptionsLoader> CreateCaptionsLoader();

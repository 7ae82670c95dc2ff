/*
 * Makes a loader whose setup step fills the shared caption images for the current language.
 */
#include "level/captions/captions_loader.h"

#include "level/captions/caption.h"

void TCaptionsLoader::OnSetup() {
  LoadCaptionImages();
}

std::shared_ptr<TCaptionsLoader> CreateCaptionsLoader() {
  auto loader = std::make_shared<TCaptionsLoader>();
  loader->Init(-2, "CaptionsLoader", true);
  return loader;
}

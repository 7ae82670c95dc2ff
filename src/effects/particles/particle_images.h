#pragma once

#include <vector>

#include "framework/images/img.h"
#include "platform/core/string.h"

/// Reads the particle image list: one image spec a line, relative to the data folder. Every
/// line takes the next index, an empty one or one naming a missing file too (its image draws
/// nothing); only an atlas region that its atlas lacks is skipped, moving the later images up.
std::vector<TImgPtr> LoadParticleImageList(const String& path);
/// Loads the list and makes it the standard particle images, each handled at its centre.
void LoadParticleImages(const String& path);

/*
 * Turns a text list of image specs into loaded images and installs them as the shared pictures
 * that particles pick by index. The text is split at newlines and the lines are loaded in turn, so
 * their order decides the indexes.
 */
#include "effects/particles/particle_images.h"

#include "effects/particles/particle.h"
#include "framework/core/data_folder.h"
#include "platform/system/files.h"

namespace {

// Blanks and control characters, the way a line's ends are trimmed.
bool IsBlank(char16_t unit) {
  return unit <= 32;
}

String TrimBlanks(const String& line) {
  int start = 0, end = line.Length();
  while (start < end && IsBlank(line[start])) ++start;
  while (end > start && IsBlank(line[end - 1])) --end;
  return line.Mid(start, end - start);
}

void AddImage(std::vector<TImgPtr>& images, const String& line) {
  TImgPtr image = LoadImg2(bDir + line, -1, 0, 0);
  if (image) images.push_back(std::move(image));
}

}  // namespace

std::vector<TImgPtr> LoadParticleImageList(const String& path) {
  const String text = LoadText(path);
  std::vector<TImgPtr> images;
  String line;
  for (int k = 0; k < text.Length(); ++k) {
    const char16_t unit = text[k];
    if (unit == u'\n') {
      AddImage(images, TrimBlanks(line));
      line = String();
    } else {
      line += unit;
    }
  }
  // A last line without a newline still counts, while a text that ends in a newline gets no extra
  // image.
  if (!line.IsEmpty()) AddImage(images, line);
  return images;
}

void LoadParticleImages(const String& path) {
  std::vector<TImgPtr> images = LoadParticleImageList(path);
  for (const auto& image : images) MidHandleImg(image);
  TParticle::standardImg = std::move(images);
}

/*
 * Builds the image records of the catalogues and keeps their handle settings. A single picture
 * gets its picture object at once unless its spec is empty, while a sheet records only its path
 * and frame layout and leaves `picture` unset. M3LoadImages forces the loading early through the
 * canvas.
 */
#include "match3/support/m3_canvas.h"

#include "match3/support/m3_env.h"

namespace {

std::shared_ptr<TM3Img> Record(const String& spec, int flags, bool queued, bool lazy) {
  auto img = std::make_shared<TM3Img>();
  img->spec = spec;
  img->flags = flags;
  img->queued = queued;
  img->lazy = lazy;
  return img;
}

}  // namespace

std::shared_ptr<TM3Img> M3LoadImg2(const String& spec, int flags, bool queued, bool lazy) {
  auto img = Record(spec, flags, queued, lazy);
  // Every picture of the board waits for its first draw, so a catalogue reads no file.
  if (!spec.IsEmpty()) img->picture = LoadImg2(spec, flags, 0, 1);
  return img;
}

std::shared_ptr<TM3Img> M3LoadAnimImg(const String& path, int cellW, int cellH, int cells) {
  auto img = Record(path, -1, false, true);
  img->cellW = cellW;
  img->cellH = cellH;
  img->cells = cells;
  return img;
}

void M3MidHandleImg(TM3Img& img) {
  img.centred = true;
  MidHandleImg(img.picture);
}

void M3SetImgHandle(TM3Img& img, float x, float y) {
  img.hx = x;
  img.hy = y;
  // An explicit handle and a centred one exclude each other, so the later call decides.
  img.centred = false;
  SetImgHandle(img.picture, x, y);
}

void M3LoadImages(const std::vector<std::shared_ptr<TM3Img>>& images) {
  for (const auto& img : images) {
    if (img) M3Env().Canvas().LoadImage(*img);
  }
}

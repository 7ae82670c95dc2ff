#include "match3/support/m3_canvas.h"

#include "match3/support/m3_env.h"

std::shared_ptr<TM3Img> M3LoadImg2(const String& spec, int flags, bool queued, bool lazy) {
  auto img = std::make_shared<TM3Img>();
  img->spec = spec;
  img->flags = flags;
  img->queued = queued;
  img->lazy = lazy;
  return img;
}

std::shared_ptr<TM3Img> M3LoadAnimImg(const String& path, int cellW, int cellH, int cells) {
  auto img = M3LoadImg2(path, -1, false, true);
  img->cellW = cellW;
  img->cellH = cellH;
  img->cells = cells;
  return img;
}

void M3MidHandleImg(TM3Img& img) {
  img.centred = true;
}

void M3SetImgHandle(TM3Img& img, float x, float y) {
  img.hx = x;
  img.hy = y;
  img.centred = false;
}

void M3LoadImages(const std::vector<std::shared_ptr<TM3Img>>& images) {
  for (const auto& img : images) {
    if (img) M3Env().Canvas().LoadImage(*img);
  }
}

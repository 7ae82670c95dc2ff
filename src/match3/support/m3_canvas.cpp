#include "match3/support/m3_canvas.h"

std::shared_ptr<TM3Img> M3LoadImg2(const String& spec, int flags, bool queued, bool lazy) {
  auto img = std::make_shared<TM3Img>();
  img->spec = spec;
  img->flags = flags;
  img->queued = queued;
  img->lazy = lazy;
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

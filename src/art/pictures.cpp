#include "art/pictures.h"

namespace velmora {

namespace {

#define VELMORA_PICTURE_INFO(name, w, h, ox, oy, frames) PictureInfo{name, w, h, ox, oy, frames},
const PictureInfo kPictures[] = {VELMORA_PICTURES(VELMORA_PICTURE_INFO)};
#undef VELMORA_PICTURE_INFO

}  // namespace

const PictureInfo& Pic(PictureId id) {
  return kPictures[id];
}

}  // namespace velmora

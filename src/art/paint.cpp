#include "art/paint.h"

#include "art/pictures.h"

namespace velmora {

// Until the pictures are painted, every picture shows as its box.
void PaintPicture(Painter& painter, int picture, int frame, double x, double y) {
  (void)frame;
  const PictureInfo& info = Pic(static_cast<PictureId>(picture));
  painter.StrokeRoundRect(x, y, info.width, info.height, 4, 2, kWhite);
}

}  // namespace velmora

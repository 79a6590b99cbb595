// Painting the game's pictures from the Painter's primitives.
#pragma once

#include "platform/painter.h"

namespace velmora {

// Paints frame `frame` of picture `picture` (a PictureId) with its top-left corner at (x, y).
void PaintPicture(Painter& painter, int picture, int frame, double x, double y);

}  // namespace velmora

// Painting the game's pictures from the Painter's primitives.
#pragma once

#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

// Paints frame `frame` of picture `picture` (a PictureId) with its top-left corner at (x, y).
void PaintPicture(Painter& painter, int picture, int frame, double x, double y);

// What a view shows around the 960 x 640 screen (`area` in screen pixels): the table's cloth
// and cabinet, or the menu's night sky, carried on past the screen's edges.
void PaintTableSurround(Painter& painter, const Box& area);
void PaintMenuSurround(Painter& painter, const Box& area);
// The felt of the record and the rules, over the whole view.
void PaintPageSurround(Painter& painter, const Box& area);

}  // namespace velmora

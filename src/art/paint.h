// Painting the game's pictures from the Painter's primitives.
#pragma once

#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

// Paints frame `frame` of picture `picture` (a PictureId) with its top-left corner at (x, y).
void PaintPicture(Painter& painter, int picture, int frame, double x, double y);

// What a view shows around the 960 x 640 screen (`area` in screen pixels): the table's cloth
// and cabinet, or the menu's night sky, carried on past the screen's edges; under the screen
// the screen's own deck, where its controls stand on it, or else the cabinet's.
void PaintTableSurround(Painter& painter, const Box& area, bool deckRunsOn);
// The right side panel reaching over the screen's margin beyond the cards (`panel`, from the
// top of the view down to the read-out band), where the controls of a small phone stand.
void PaintPanelOverScreen(Painter& painter, const Box& area, const Box& panel);
// The table cut into pieces on a phone held upright: the beds, tags and read-out windows,
// drawn through the pieces; and behind them the cloth, the read-out band and the button deck.
void PaintTableFeltPieces(Painter& painter);
void PaintUprightSurround(Painter& painter, const Box& area, const Box& band, const Box& deck);
void PaintMenuSurround(Painter& painter, const Box& area);
// The menu held upright: over its column the screen's fan of cards, its tallest card's top at
// `fanTop`, in the light behind it, and the plate the title is written on, all centred on
// `middle` (column pixels, as `area`).
void PaintMenuColumnTop(Painter& painter, const Box& area, double middle, double fanTop,
                        double plateTop, double plateWidth);
// The felt of the record and the rules, over the whole view.
void PaintPageSurround(Painter& painter, const Box& area);

}  // namespace velmora

// The places on the table that the rules fix, whatever the view's shape: the top of each line's
// row of cards and where each line's multiplier badge is made.
#pragma once

namespace velmora {

struct Spot {
  double x;
  double y;
};

// The top edge of line 1..3's row of cards, and the left edge of column 0..4's cards.
double LineTop(int line);
double CardLeft(int column);
// Where line 1..3's multiplier badge is made.
Spot BadgeSpot(int line);

}  // namespace velmora

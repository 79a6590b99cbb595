#include "play/table_places.h"

namespace velmora {

namespace {

// Line 3 on top, line 1 at the bottom, 165 apart like the badge places. Line 1 stands high
// enough that its hold markers end above the hold prompt.
constexpr double kLineTop[4] = {0, 335, 170, 5};

// Cards: five columns 136 pixels apart, far enough for a finger between two cards on a
// phone.
constexpr double kCardLeft = 211;
constexpr double kCardPitch = 136;

constexpr Spot kBadgeSpots[4] = {{0, 0}, {123, 353}, {123, 188}, {123, 23}};

}  // namespace

double LineTop(int line) {
  return kLineTop[line];
}

double CardLeft(int column) {
  return kCardLeft + kCardPitch * column;
}

Spot BadgeSpot(int line) {
  return kBadgeSpots[line];
}

}  // namespace velmora

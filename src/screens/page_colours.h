// The colours the pages and boards share: the gold of their headings and rims, the grey of
// their captions and hand names, and the night blue of the pay table's boards. One place, so
// that a page, the pay table and the record keep reading as one game.
#pragma once

#include "art/paint_kit.h"

namespace velmora {

inline constexpr Colour kPageGold = Rgb(255, 214, 80);
inline constexpr Colour kCaptionGrey = Rgb(190, 210, 200);
inline constexpr Colour kPayBoardBlue = Rgb(10, 22, 60);

}  // namespace velmora

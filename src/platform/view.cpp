#include "platform/view.h"

#include <algorithm>

namespace velmora {

View FitView(double width, double height) {
  View v;
  // A minimised window or a viewport not laid out yet reports nothing: keep a sane view.
  v.width = std::max(1.0, width);
  v.height = std::max(1.0, height);
  v.scale = std::min(v.width / kScreenWidth, v.height / kScreenHeight);
  const double across = v.width / v.scale, down = v.height / v.scale;
  // The side that sets the scale fits exactly: no rounding leaves the screen a hair too big.
  const double sides = std::max(0.0, (across - kScreenWidth) / 2);
  // Upright, most of the room goes below the screen, where a thumb reaches the controls, and
  // a quarter above it, so that the table does not hang from the top edge; a little extra
  // height on a landscape screen is shared above and below.
  const bool upright = down > across;
  const double spare = std::max(0.0, down - kScreenHeight);
  const double above = upright ? spare / 4 : spare / 2;
  v.area = {-sides, -above, kScreenWidth + sides, down - above};
  v.left = sides * v.scale;
  v.top = above * v.scale;
  return v;
}

}  // namespace velmora

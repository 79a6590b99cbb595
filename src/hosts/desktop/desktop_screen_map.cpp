#include "hosts/desktop/desktop_screen_map.h"

#include <algorithm>
#include <cmath>

namespace velmora {

ScreenMap FitScreen(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
  ScreenMap map;
  // A minimised window reports nothing; keep a sane map for the frames it still runs.
  map.windowWidth = std::max(1, windowWidth);
  map.windowHeight = std::max(1, windowHeight);
  map.outputWidth = std::max(1, outputWidth);
  map.outputHeight = std::max(1, outputHeight);
  return ShowingView(map, FitView(map.windowWidth, map.windowHeight));
}

ScreenMap ShowingView(const ScreenMap& window, const View& view) {
  ScreenMap map = window;
  map.view = view;
  // Output pixels per window unit: more than one on a high-density display.
  const double density =
      std::min(map.outputWidth / map.windowWidth, map.outputHeight / map.windowHeight);
  map.scale = map.view.scale * density;
  // On whole pixels, so that the painter's copies land crisp.
  map.left = std::round(map.view.left * density);
  map.top = std::round(map.view.top * density);
  return map;
}

Point ScreenMap::ToGame(double windowX, double windowY) const {
  const double outX = windowX * outputWidth / windowWidth;
  const double outY = windowY * outputHeight / windowHeight;
  return {(outX - left) / scale, (outY - top) / scale};
}

Point ScreenMap::ToWindow(double gameX, double gameY) const {
  const double outX = gameX * scale + left;
  const double outY = gameY * scale + top;
  return {outX * windowWidth / outputWidth, outY * windowHeight / outputHeight};
}

bool InView(const ScreenMap& map, Point p) {
  return map.view.area.Contains(p.x, p.y);
}

}  // namespace velmora

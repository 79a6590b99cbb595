#include "platform/sdl/screen_map.h"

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
  map.scale = std::min(map.outputWidth / kGameWidth, map.outputHeight / kGameHeight);
  // On whole pixels, so that the painter's copies land crisp.
  map.left = std::round((map.outputWidth - kGameWidth * map.scale) / 2);
  map.top = std::round((map.outputHeight - kGameHeight * map.scale) / 2);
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

bool OnGameScreen(Point p) {
  return p.x >= 0 && p.x < kGameWidth && p.y >= 0 && p.y < kGameHeight;
}

}  // namespace velmora

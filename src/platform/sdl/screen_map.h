// ScreenMap: where the 960 x 640 game screen stands in the window: as large as fits,
// centred, with bars where the shapes differ. Window points (mouse, fingers) turn into
// game-screen points with it, and the painter draws the screen at its scale.
#pragma once

#include "platform/painter.h"

namespace velmora {

inline constexpr double kGameWidth = 960;
inline constexpr double kGameHeight = 640;

struct ScreenMap {
  // The window in window units (what mouse events use) and in output pixels (what the
  // renderer draws); they differ on high-density displays.
  double windowWidth = kGameWidth;
  double windowHeight = kGameHeight;
  double outputWidth = kGameWidth;
  double outputHeight = kGameHeight;
  // Output pixels per game pixel, and the output point of the screen's top-left corner.
  double scale = 1;
  double left = 0;
  double top = 0;

  Point ToGame(double windowX, double windowY) const;
  Point ToWindow(double gameX, double gameY) const;
};

ScreenMap FitScreen(int windowWidth, int windowHeight, int outputWidth, int outputHeight);

bool OnGameScreen(Point p);

}  // namespace velmora

// ScreenMap: where the 960 x 640 game screen stands in the window, by the same rules as in a
// browser's viewport: as large as fits, the room around it the game's own to paint and lay
// controls in. Window points (mouse, fingers) turn into game-screen points with it, and the
// painter draws the screen at its scale.
#pragma once

#include "platform/painter.h"
#include "platform/view.h"

namespace velmora {

struct ScreenMap {
  // The window in window units (what mouse events use) and in output pixels (what the
  // renderer draws); they differ on high-density displays.
  double windowWidth = kScreenWidth;
  double windowHeight = kScreenHeight;
  double outputWidth = kScreenWidth;
  double outputHeight = kScreenHeight;
  // Output pixels per game pixel, and the output point of the screen's top-left corner.
  double scale = 1;
  double left = 0;
  double top = 0;
  // The game's view of the window, in window units.
  View view;

  Point ToGame(double windowX, double windowY) const;
  Point ToWindow(double gameX, double gameY) const;
};

ScreenMap FitScreen(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
// The same window showing another view of it: the one the game's screen chose.
ScreenMap ShowingView(const ScreenMap& window, const View& view);

// Whether a game-screen point lies in the window, where the game has something to tap.
bool InView(const ScreenMap& map, Point p);

}  // namespace velmora

// View: how the 960 x 640 game screen stands in a viewport of any shape. The screen keeps
// every position of the game; the viewport's extra room, at the sides or above and below,
// extends it with the table's own background and holds the controls that may move there.
// Sizes of the viewport are CSS pixels (window units on the desktop).
#pragma once

#include "platform/painter.h"

namespace velmora {

inline constexpr double kScreenWidth = 960;
inline constexpr double kScreenHeight = 640;

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool Contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool Empty() const { return right <= left || bottom <= top; }
};

struct View {
  double width = kScreenWidth;  // the viewport, in CSS pixels
  double height = kScreenHeight;
  double scale = 1;  // CSS pixels per game-screen pixel
  double left = 0;   // where the screen's top-left corner stands in the viewport
  double top = 0;
  // The whole viewport in game-screen pixels: the screen itself is {0, 0, 960, 640}.
  Box area{0, 0, kScreenWidth, kScreenHeight};

  Point ToScreen(double cssX, double cssY) const {
    return {(cssX - left) / scale, (cssY - top) / scale};
  }
  Point ToViewport(double x, double y) const { return {x * scale + left, y * scale + top}; }
  Box ToViewport(const Box& b) const {
    const Point a = ToViewport(b.left, b.top), z = ToViewport(b.right, b.bottom);
    return {a.x, a.y, z.x, z.y};
  }
  bool Extended() const {
    return area.left < 0 || area.top < 0 || area.right > kScreenWidth ||
           area.bottom > kScreenHeight;
  }
};

// The screen as large as the viewport holds it. A viewport wider than the screen's shape
// centres it between two side strips; one taller than it (a tablet held upright) puts it
// near the top, with most of the room, for the controls, below it.
View FitView(double width, double height);

}  // namespace velmora

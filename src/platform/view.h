// View: how the 960 x 640 game screen stands in a viewport of any shape. The screen keeps
// every position of the game; the viewport's extra room, at the sides or above and below,
// extends it with the table's own background and holds the controls that may move there.
// A phone held upright cuts the table into pieces and stacks them (see Piece): the game still
// plays on the one screen, only what is drawn where, and where a tap lands, differ.
// Sizes of the viewport are CSS pixels (window units on the desktop).
#pragma once

#include <vector>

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
  bool operator==(const Box&) const = default;
};

// The device's safe-area insets in CSS pixels: the notch, the home indicator, rounded corners.
struct Insets {
  double top = 0, right = 0, bottom = 0, left = 0;
  bool None() const { return top == 0 && right == 0 && bottom == 0 && left == 0; }
  bool operator==(const Insets&) const = default;
};

// A piece of the screen drawn somewhere else: everything drawn from a point of `from` is moved
// by (dx, dy), except that down the piece its places are `squeeze` times as far apart (a badge's
// fall shown shorter than it is). Pictures keep their size.
struct Piece {
  Box from;
  double dx = 0, dy = 0;
  double squeeze = 1;
  Point Shown(double x, double y) const {
    return {x + dx, from.top + dy + (y - from.top) * squeeze};
  }
  bool operator==(const Piece&) const = default;
};

struct View {
  double width = kScreenWidth;  // the viewport, in CSS pixels
  double height = kScreenHeight;
  Insets insets;
  double scale = 1;  // CSS pixels per game-screen pixel
  double left = 0;   // where the screen's top-left corner stands in the viewport
  double top = 0;
  // The whole viewport in game-screen pixels: the screen itself is {0, 0, 960, 640}.
  Box area{0, 0, kScreenWidth, kScreenHeight};
  // The part of it clear of the insets, in game-screen pixels.
  Box safe{0, 0, kScreenWidth, kScreenHeight};
  // How much larger than the scale makes them texts are drawn: a table cut to stand in the
  // width of a phone held upright keeps its lettering legible.
  double textScale = 1;
  // Empty: the screen is drawn whole. Else only its pieces are, each where it says; the
  // places off the screen (the controls' room) are drawn where they are.
  std::vector<Piece> pieces;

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
  bool Cut() const { return !pieces.empty(); }

  // Where something drawn at a point of the game screen shows, and where a box shows (moved
  // as its top-left corner is).
  Point Shown(double x, double y) const;
  Box Shown(const Box& b) const;
  // The point of the game screen a point of the view shows; off every piece but on the
  // screen, a point no object stands at.
  Point Meant(double x, double y) const;
  // The same mapping, the viewport and the pieces compared.
  bool operator==(const View&) const = default;
};

// The screen as large as the viewport holds it inside its safe area, `margin` CSS pixels
// clear of it. A viewport wider than the screen's shape centres it between two side strips;
// one taller than it (a tablet held upright) puts it near the top, with most of the room, for
// the controls, below it.
View FitView(double width, double height, const Insets& insets = {}, double margin = 0);

// A view of a viewport for a screen cut into pieces: `width` x `height` of its own pixels as
// large as the safe area holds them, `margin` CSS pixels clear of it, in the middle of its
// width and at the top of its height; the pieces are the caller's to add. `lead` more rows of
// its pixels stand above its top, over its origin, for something drawn there.
View CutView(const View& viewport, double width, double height, double margin, double lead = 0);

// A phone held upright: the narrow side under 600 CSS pixels, taller than wide.
bool HeldUpright(double width, double height);

}  // namespace velmora

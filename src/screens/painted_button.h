// A button the page paints for itself, for the pages' own choices: a box that takes taps while
// it is shown, its label on a machine button, and what a tap does.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine.h"

namespace velmora {

struct PaintedButtonStyle {
  double width = 200;
  double height = 80;
  Colour face = 0;
  int font = 0;
};

struct PaintedButtonParts {
  std::string_view name;
  PaintedButtonStyle style;
  // What it says, and whether it stands now; asked every frame.
  std::function<std::string(Engine&)> label;
  std::function<bool(Engine&)> shown;
  std::function<void(Engine&)> tap;
};

// Created with its top-left corner at (x, y).
Object& CreatePaintedButton(Engine& e, double x, double y, PaintedButtonParts parts);
// Moves a button made by CreatePaintedButton to (x, y) at a new size: a page laid out again
// for its view.
void PlacePaintedButton(Object& button, double x, double y, double width, double height);

}  // namespace velmora

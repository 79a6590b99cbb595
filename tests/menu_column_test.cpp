// The main menu held upright, on a phone or a tablet: one column down the whole height, the
// screen's fan of cards over the title, and no wide band of the screen left with nothing in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "art/pictures.h"
#include "drive_fixture.h"
#include "screen_texts.h"

namespace velmora {
namespace {

struct Shape {
  int width, height;
  Insets insets;
};
// The phones held upright with their notches, home indicators and status bars and without,
// and the tablets held upright.
constexpr Shape kShapes[] = {
    {360, 800, {}},  {360, 800, {24, 0, 0, 0}},   {375, 667, {}},  {375, 667, {20, 0, 0, 0}},
    {390, 844, {}},  {390, 844, {47, 0, 34, 0}},  {430, 932, {}},  {430, 932, {59, 0, 34, 0}},
    {820, 1180, {}}, {820, 1180, {24, 0, 20, 0}}, {768, 1024, {}}, {1024, 1366, {}},
};

std::string ViewLine(const Shape& s) {
  std::ostringstream out;
  out << "view " << s.width << " " << s.height << " " << s.insets.top << " " << s.insets.right
      << " " << s.insets.bottom << " " << s.insets.left << "\n";
  return out.str();
}

// A stretch down the viewport, in CSS pixels, where something is drawn.
using Span = std::pair<double, double>;

// The tallest stretch of the safe area's height that nothing drawn reaches into.
double WidestBareBand(std::vector<Span> drawn, double top, double bottom) {
  std::sort(drawn.begin(), drawn.end());
  double reached = top, widest = 0;
  for (const Span& s : drawn) {
    widest = std::max(widest, s.first - reached);
    reached = std::max(reached, s.second);
  }
  return std::max(widest, bottom - reached);
}

TEST(MenuColumn, HeldUprightTheMenuShowsItsFanOverTheTitleAndUsesTheHeight) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(ViewLine(shape));
    DriveSteps s;
    std::vector<PaintedFrame> painted;
    s.Run(ViewLine(shape) + "start\n");
    // The painter the game draws with stands from the start on.
    s.session().devices()->painter.log = &painted;
    s.Run("frames 2\n");
    ASSERT_TRUE(s.ok()) << s.errors();
    ASSERT_FALSE(painted.empty());
    const View& v = testing_screens::TheEngine(s).view();
    ASSERT_TRUE(v.Cut()) << "a column, not the whole screen fitted to the width";
    const Insets& in = shape.insets;
    std::vector<Span> drawn;

    // The fan: the five cards of the royal flush, whole inside the safe area.
    int cards = 0;
    double fanBottom = 0;
    std::istringstream primitives(painted.back().primitives);
    for (std::string line; std::getline(primitives, line);) {
      std::istringstream words(line);
      std::string kind;
      double picture = 0, frame = 0, x = 0, y = 0;
      if (!(words >> kind >> picture >> frame >> x >> y) || kind != "picture") continue;
      if (picture != static_cast<double>(sCard)) continue;
      ++cards;
      const Box card = v.ToViewport(Box{x, y, x + 120, y + 150});
      EXPECT_GE(card.left, in.left);
      EXPECT_LE(card.right, shape.width - in.right);
      EXPECT_GE(card.top, in.top);
      fanBottom = std::max(fanBottom, card.bottom);
      drawn.push_back({card.top, card.bottom});
    }
    EXPECT_EQ(cards, 5);

    bool title = false;
    for (const testing_screens::Shown& t : testing_screens::Texts(s)) {
      const Box capitals = testing_screens::TextBox(t.font, t.x, t.y, t.text);
      const double bottom = capitals.top + (capitals.bottom - capitals.top) * v.textScale;
      const double top = v.ToViewport(t.x, capitals.top).y;
      drawn.push_back({top, v.ToViewport(t.x, bottom).y});
      if (t.text == "VELMORA VIDEO POKER") {
        title = true;
        EXPECT_GE(top, fanBottom) << "the title stands under the fan, clear of it";
      }
    }
    EXPECT_TRUE(title);

    std::istringstream boxes(s.Run("boxes\n"));
    std::string name;
    for (Box b; boxes >> name >> b.left >> b.top >> b.right >> b.bottom;)
      drawn.push_back({b.top, b.bottom});
    EXPECT_LE(WidestBareBand(drawn, in.top, shape.height - in.bottom), shape.height / 10.0);
  }
}

// Sideways, and in a window barely taller than wide, the whole screen shows the menu larger
// than the column would: it stays as it is, the fan in its background.
TEST(MenuColumn, SidewaysAndInAWindowBarelyTallerTheMenuIsTheWholeScreen) {
  constexpr Shape kWhole[] = {{960, 640, {}},  {844, 390, {0, 47, 21, 47}},
                              {667, 375, {}},  {1180, 820, {}},
                              {1024, 768, {}}, {960, 700, {}}};
  for (const Shape& shape : kWhole) {
    SCOPED_TRACE(ViewLine(shape));
    DriveSteps s;
    s.Run(ViewLine(shape) + "start\nframes 2\n");
    ASSERT_TRUE(s.ok()) << s.errors();
    EXPECT_FALSE(testing_screens::TheEngine(s).view().Cut());
  }
}

}  // namespace
}  // namespace velmora

// MY RECORD, HOW TO PLAY and the advice page on a phone held upright: a column as wide as the
// upright table, every page's lettering legible and inside the safe area, clear of the
// buttons at its foot, and every button finger-sized and a finger's breadth from the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "art/fonts.h"
#include "drive_fixture.h"
#include "screen_texts.h"
#include "screens/pages.h"

namespace velmora {
namespace {

struct Shape {
  const char* view;
  Insets insets;
};
// The phones held upright, with their notches, home indicators and status bars and without:
// the commonest, the smallest still common, a narrow one and a large one; and the tablets
// held upright, whose column is height-bound.
constexpr Shape kShapes[] = {
    {"view 390 844 47 0 34 0\n", {47, 0, 34, 0}},
    {"view 390 844\n", {}},
    {"view 375 667 20 0 0 0\n", {20, 0, 0, 0}},
    {"view 375 667\n", {}},
    {"view 360 800 24 0 0 0\n", {24, 0, 0, 0}},
    {"view 360 800\n", {}},
    {"view 430 932 59 0 34 0\n", {59, 0, 34, 0}},
    {"view 820 1180 24 0 20 0\n", {24, 0, 20, 0}},
    {"view 820 1180\n", {}},
    {"view 768 1024\n", {}},
    {"view 1024 1366\n", {}},
};
constexpr double kEdge = 4;  // CSS pixels inside the safe area
// CSS pixels: every button of the books, and on the advice page every card and setting.
constexpr double kLeastTarget = 44;
constexpr double kLeastGap = 8;

struct Tappable {
  std::string name;
  Box box;  // CSS pixels
};

std::vector<Tappable> Boxes(DriveSteps& s) {
  std::vector<Tappable> out;
  std::istringstream in(s.Run("boxes\n"));
  for (Tappable t; in >> t.name >> t.box.left >> t.box.top >> t.box.right >> t.box.bottom;)
    out.push_back(t);
  return out;
}

// The tallest bare band a page of the record or the rules may leave over its buttons, in CSS
// pixels: a short page is spread down the column rather than left at its top, where a tall
// phone left up to 400 bare. A tablet's column, larger, may leave an eighth of its height: the
// shortest page, spread as far as it goes, leaves a ninth there.
constexpr double kWidestBareBand = 150;

// Checks the page the session shows now, in one shape.
void ExpectLegibleInColumn(DriveSteps& s, const Shape& shape, const std::string& page,
                           bool spread = true) {
  SCOPED_TRACE(page);
  const View& v = testing_screens::TheEngine(s).view();
  ASSERT_FALSE(v.Cut());
  ASSERT_TRUE(PagesInColumn(v));
  // A phone's column is narrower than the screen; a tablet's, bound by its height, may be a
  // little wider in its own pixels.
  if (HeldUpright(v.width, v.height)) {
    ASSERT_LT(v.area.right - v.area.left, kScreenWidth) << "a column, not the screen shrunk";
  }
  double css[kFontCount] = {};
  std::istringstream fonts(s.Run("fonts\n"));
  for (int font; fonts >> font;) fonts >> css[font];
  const std::vector<Tappable> boxes = Boxes(s);
  double buttonsTop = v.height, buttonsBottom = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i].box;
    const Tappable& t = boxes[i];
    EXPECT_GE(std::min(b.right - b.left, b.bottom - b.top), kLeastTarget) << t.name;
    // Apart across or apart down: a finger on one does not touch the next.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& o = boxes[j].box;
      const double apart =
          std::max({o.left - b.right, b.left - o.right, o.top - b.bottom, b.top - o.bottom});
      EXPECT_GE(apart, kLeastGap) << t.name << " and " << boxes[j].name;
    }
    EXPECT_GE(b.left, shape.insets.left + kEdge - 0.01) << t.name;
    EXPECT_LE(b.right, v.width - shape.insets.right - kEdge + 0.01) << t.name;
    EXPECT_GE(b.top, shape.insets.top + kEdge - 0.01) << t.name;
    EXPECT_LE(b.bottom, v.height - shape.insets.bottom - kEdge + 0.01) << t.name;
    // The buttons at the foot; the advice page's cards and settings stand among the texts.
    if (t.name.rfind("Page", 0) == 0 || t.name == "AdviceBack" || t.name == "AdviceRank") {
      buttonsTop = std::min(buttonsTop, b.top);
      buttonsBottom = std::max(buttonsBottom, b.bottom);
    }
  }
  // The buttons stand at the foot, under the thumb, not under the page's top with the height
  // bare below them.
  EXPECT_LE(v.height - shape.insets.bottom - buttonsBottom, v.height / 10) << "bare under them";
  int texts = 0;
  double lowest = 0;
  for (const testing_screens::Shown& t : testing_screens::Texts(s)) {
    // The buttons' own labels stand on them.
    const Point at = v.ToViewport(t.x, t.y);
    if (at.y >= buttonsTop) continue;
    ++texts;
    EXPECT_GE(css[t.font], 11) << t;
    // As wide as the game reckons its lettering when it breaks lines.
    const Box capitals = testing_screens::TextBox(t.font, t.x, t.y, t.text);
    const double half = EstimatedWidth(t.font, t.text) / 2 * v.textScale;
    const Point left = v.ToViewport(t.x - half, t.y), right = v.ToViewport(t.x + half, t.y);
    EXPECT_GE(left.x, shape.insets.left) << t;
    EXPECT_LE(right.x, v.width - shape.insets.right) << t;
    const double bottom = capitals.top + (capitals.bottom - capitals.top) * v.textScale;
    EXPECT_LT(v.ToViewport(t.x, bottom).y, buttonsTop) << t;
    lowest = std::max(lowest, v.ToViewport(t.x, bottom).y);
  }
  EXPECT_GT(texts, 3);
  // An empty log of mistakes has one short message to give, which stands in the middle.
  if (spread && !testing_screens::Drawn(s, "NO MISTAKE LOGGED YET")) {
    const double widest = HeldUpright(v.width, v.height) ? kWidestBareBand : v.height / 8;
    EXPECT_LE(buttonsTop - lowest, widest) << "bare over the buttons";
  }
}

TEST(PageColumn, EveryPageReadsInsideTheSafeAreaWithFingerSizedButtons) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.view);
    DriveSteps s;
    s.Run(std::string(shape.view) + "start\nframes 1\ntap MenuHelp\nframes 2\n");
    for (int page = 1; page <= 7; ++page) {
      if (page > 1) s.Run("tap PageNext\nframes 1\n");
      ExpectLegibleInColumn(s, shape, "HOW TO PLAY " + std::to_string(page));
    }
    s.Run("tap PageBack\nframes 2\ntap MenuRecord\nframes 2\n");
    for (int page = 1; page <= 4; ++page) {
      if (page > 1) s.Run("tap PageNext\nframes 1\n");
      ExpectLegibleInColumn(s, shape, "MY RECORD " + std::to_string(page));
    }
    s.Run("tap PagePrevious\nframes 1\ntap PagePrevious\nframes 1\ntap AdviceOpen\nframes 2\n");
    ExpectLegibleInColumn(s, shape, "ADVICE", false);
    // The first place holds a spade, so the picker shows the ace of spades however it stands.
    s.Run("tap AdviceSlot1\nframes 1\ntap AdvicePick52\nframes 200\ntap AdviceRank\nframes 1\n");
    ExpectLegibleInColumn(s, shape, "ADVICE RANKED", false);
    EXPECT_TRUE(testing_screens::Drawn(s, "EVERY HOLD, BEST FIRST"));
    EXPECT_TRUE(s.ok()) << s.errors();
  }
}

// Turning the phone on a page keeps the page open and lays it out again; a tap lands on the
// button where it shows.
TEST(PageColumn, TurningThePhoneKeepsThePageAndTapsLandWhereTheButtonsShow) {
  DriveSteps s;
  s.Run("view 390 844\nstart\nframes 1\ntap MenuRecord\nframes 2\ntap PageNext\nframes 1\n");
  EXPECT_EQ(OpenPage(testing_screens::TheEngine(s)), 1);
  s.Run("view 844 390\nframes 1\n");
  EXPECT_EQ(OpenPage(testing_screens::TheEngine(s)), 1);
  EXPECT_FALSE(PagesInColumn(testing_screens::TheEngine(s).view()));
  s.Run("view 390 844\nframes 1\n");
  EXPECT_TRUE(PagesInColumn(testing_screens::TheEngine(s).view()));
  s.Run("tap PageNext\nframes 1\n");
  EXPECT_EQ(OpenPage(testing_screens::TheEngine(s)), 2);
  EXPECT_TRUE(s.ok()) << s.errors();
}

}  // namespace
}  // namespace velmora

// The game laid out for viewports of every shape it is played in: every control a finger can
// hit without touching its neighbour, every box inside the viewport, the screen as large as
// the viewport holds, and nothing black but what cannot be helped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drive_fixture.h"
#include "platform/view.h"

namespace velmora {
namespace {

struct Viewport {
  int width, height;
  double leastSide;  // CSS pixels each tap-taking box is at least, both ways
};

// Phones held sideways (one with its browser's bars showing, and the smallest still common,
// whose controls stand in columns), a tablet either way up, and the desktop window's own
// shapes from 4:3 to 22:9.
constexpr Viewport kPhones[] = {
    {844, 390, 44}, {740, 360, 44}, {844, 340, 40}, {667, 375, 44}, {640, 360, 42}};
constexpr Viewport kEvery[] = {{844, 390, 44},  {740, 360, 44},  {844, 340, 40},  {667, 375, 44},
                               {640, 360, 42},  {1180, 820, 44}, {820, 1180, 44}, {960, 640, 44},
                               {1024, 768, 44}, {1320, 540, 44}};
constexpr double kLeastGap = 8;

struct Tappable {
  std::string name;
  Box box;
};

std::vector<Tappable> ReadBoxes(const std::string& out) {
  std::vector<Tappable> boxes;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    Tappable t;
    words >> t.name >> t.box.left >> t.box.top >> t.box.right >> t.box.bottom;
    boxes.push_back(t);
  }
  return boxes;
}

// The distance between two boxes along the axis that separates them most; 0 when they meet.
double Gap(const Box& a, const Box& b) {
  const double across = std::max(a.left - b.right, b.left - a.right);
  const double down = std::max(a.top - b.bottom, b.top - a.bottom);
  return std::max({across, down, 0.0});
}

std::string Text(const Tappable& t) {
  std::ostringstream out;
  out << t.name << " {" << t.box.left << ", " << t.box.top << ", " << t.box.right << ", "
      << t.box.bottom << "}";
  return out.str();
}

// Every scene with tap-taking objects of its own: the menu, the table between hands and while
// the cards wait for holds, the pay-table overlay, the advert interlude and the player's own
// pages.
struct Scene {
  const char* name;
  const char* script;
  // The interlude's veil lies over the whole screen: what takes taps under it is hidden, and
  // only what stands above it or beside the screen counts as on show.
  bool veiled = false;
};
constexpr const char* kTenLosingHands =
    "ad-ready yes\nstart\ntap PokerJOB\nframes 1\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil gameover = 1\n"
    "frames 61\n"
    "cards 1 15 29 43 6\ntap DealSpin\nuntil stopped = 6\ntap DealSpin\nuntil stopped = 12\n"
    "frames 40\n";
const Scene kScenes[] = {
    {"menu", "start\nframes 1\n"},
    {"table", "start\ntap PokerJOB\nframes 2\n"},
    {"holding", "start\ntap PokerJOB\nframes 2\ntap DealSpin\nuntil stopped = 6\nframes 1\n"},
    {"pay table", "start\ntap PokerJOB\nframes 2\ntap Paytable\nframes 12\n"},
    {"interlude", kTenLosingHands, true},
    {"how to play", "start\ntap MenuHelp\nframes 2\n"},
    {"the player's record", "start\ntap MenuRecord\nframes 2\n"},
    {"record", "start\ntap MenuRecord\nframes 2\n"},
    {"record's chart",
     "start\ntap MenuRecord\nframes 2\ntap PageNext\nframes 1\ntap PageNext\nframes 2\n"},
    {"how to play", "start\ntap MenuHelp\nframes 2\n"},
};

std::vector<Tappable> BoxesOf(const Scene& scene, const Viewport& v) {
  const DriveResult r = Drive("view " + std::to_string(v.width) + " " + std::to_string(v.height) +
                              "\n" + scene.script + "boxes\n");
  EXPECT_EQ(r.code, 0) << r.err;
  std::vector<Tappable> boxes = ReadBoxes(r.out);
  if (scene.veiled) {
    const Box veil = FitView(v.width, v.height).ToViewport({0, 0, kScreenWidth, kScreenHeight});
    std::erase_if(boxes, [&](const Tappable& t) {
      return t.name != "AdContinue" && t.box.left >= veil.left && t.box.right <= veil.right &&
             t.box.top >= veil.top && t.box.bottom <= veil.bottom;
    });
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                            [](const Tappable& t) { return t.name == "AdContinue"; }));
  }
  return boxes;
}

TEST(ViewLayout, EveryControlIsFingerSizedAndClearOfTheNextAtEveryShape) {
  for (const Viewport& v : kEvery) {
    for (const Scene& scene : kScenes) {
      SCOPED_TRACE(std::to_string(v.width) + "x" + std::to_string(v.height) + " " + scene.name);
      const std::vector<Tappable> boxes = BoxesOf(scene, v);
      ASSERT_FALSE(boxes.empty());
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i].box;
        EXPECT_GE(b.right - b.left, v.leastSide) << Text(boxes[i]);
        EXPECT_GE(b.bottom - b.top, v.leastSide) << Text(boxes[i]);
        constexpr double kRounding = 1e-6;
        EXPECT_TRUE(b.left >= -kRounding && b.top >= -kRounding && b.right <= v.width + kRounding &&
                    b.bottom <= v.height + kRounding)
            << Text(boxes[i]) << " leaves the viewport";
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_GE(Gap(b, boxes[j].box), kLeastGap) << Text(boxes[i]) << " and " << Text(boxes[j]);
      }
    }
  }
}

TEST(ViewLayout, TheTableShowsEveryControlOnAPhoneAsOnTheDesktop) {
  const std::vector<Tappable> desktop = BoxesOf(kScenes[1], {960, 640, 0});
  for (const Viewport& v : kPhones) {
    SCOPED_TRACE(std::to_string(v.width) + "x" + std::to_string(v.height));
    std::vector<std::string> names, expected;
    for (const Tappable& t : BoxesOf(kScenes[1], v)) names.push_back(t.name);
    for (const Tappable& t : desktop) expected.push_back(t.name);
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
  }
}

TEST(ViewLayout, TheScreenFillsTheViewportAndKeepsItsShape) {
  const struct {
    double width, height;
    double scale, left, top;
  } kCases[] = {
      {960, 640, 1, 0, 0},                                           // the screen's own shape
      {844, 390, 390.0 / 640, 129.5, 0},                             // wide: strips at the sides
      {1180, 820, 1180.0 / 960, 0, (820 - 640 * 1180.0 / 960) / 2},  // a little taller
      {820, 1180, 820.0 / 960, 0, (1180 - 640 * 820.0 / 960) / 4},   // upright: room below
      {0, 0, 1.0 / 960, 0, 1.0 / 6},  // nothing laid out yet: still a view
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const View v = FitView(c.width, c.height);
    EXPECT_DOUBLE_EQ(v.scale, c.scale);
    EXPECT_NEAR(v.left, c.left, 1e-9);
    EXPECT_NEAR(v.top, c.top, 1e-9);
    // The area is exactly the viewport: the game paints all of it, so nothing stays black.
    const Box css = v.ToViewport(v.area);
    EXPECT_NEAR(css.left, 0, 1e-9);
    EXPECT_NEAR(css.top, 0, 1e-9);
    EXPECT_NEAR(css.right, v.width, 1e-9);
    EXPECT_NEAR(css.bottom, v.height, 1e-9);
    // The whole screen stands inside it.
    EXPECT_LE(v.area.left, 0);
    EXPECT_LE(v.area.top, 0);
    EXPECT_GE(v.area.right, kScreenWidth);
    EXPECT_GE(v.area.bottom, kScreenHeight);
    const Point back = v.ToScreen(v.ToViewport(123, 456).x, v.ToViewport(123, 456).y);
    EXPECT_NEAR(back.x, 123, 1e-9);
    EXPECT_NEAR(back.y, 456, 1e-9);
  }
}

TEST(ViewLayout, TheScreenStandsInsideTheSafeAreaAndTheViewStillFillsTheViewport) {
  const struct {
    double width, height;
    Insets insets;
  } kCases[] = {
      {844, 390, {0, 47, 21, 47}},  // a notch at either side, the home indicator below
      {390, 844, {47, 0, 34, 0}},   // the same phone upright
      {1180, 820, {24, 0, 20, 0}},  // a tablet's status bar and indicator
      {667, 375, {0, 0, 0, 0}},     // no insets: the screen as large as fits
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const View v = FitView(c.width, c.height, c.insets);
    const Box screen = v.ToViewport({0, 0, kScreenWidth, kScreenHeight});
    constexpr double kRounding = 1e-9;
    EXPECT_GE(screen.left, c.insets.left - kRounding);
    EXPECT_GE(screen.top, c.insets.top - kRounding);
    EXPECT_LE(screen.right, c.width - c.insets.right + kRounding);
    EXPECT_LE(screen.bottom, c.height - c.insets.bottom + kRounding);
    // It touches the safe area on the side that sets its scale.
    EXPECT_TRUE(
        std::abs(screen.right - screen.left - (c.width - c.insets.left - c.insets.right)) < 1e-6 ||
        std::abs(screen.bottom - screen.top - (c.height - c.insets.top - c.insets.bottom)) < 1e-6);
    const Box all = v.ToViewport(v.area), safe = v.ToViewport(v.safe);
    EXPECT_NEAR(all.left, 0, 1e-9);
    EXPECT_NEAR(all.bottom, c.height, 1e-9);
    EXPECT_NEAR(safe.top, c.insets.top, 1e-9);
    EXPECT_NEAR(safe.right, c.width - c.insets.right, 1e-9);
  }
}

TEST(ViewLayout, FontsReadAtLeastElevenCssPixelsOnAPhoneHeldSideways) {
  // The smallest phones show the screen a little smaller to make room for their columns.
  for (const char* view : {"view 844 390\n", "view 667 375\n", "view 640 360\n"}) {
    SCOPED_TRACE(view);
    const DriveResult r = Drive(std::string(view) + "start\ntap PokerJOB\nframes 2\nfonts\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> lines = r.Lines();
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
      std::istringstream words(line);
      int font = -1;
      double height = 0;
      words >> font >> height;
      EXPECT_GE(height, 11) << "font " << font;
    }
  }
}

// Phones held upright and sideways with their notches, home indicators and rounded corners,
// and the same shapes without: every control of the table and the menu stays 4 CSS pixels
// inside the safe area, finger-sized and clear of the next; held upright the cards are as
// wide as the width allows.
struct SafeShape {
  int width, height;
  Insets insets;
  double leastSide;
  double leastCard;  // CSS pixels a card of line 1 is at least wide; 0 where not measured
};
constexpr SafeShape kSafeShapes[] = {
    {390, 844, {47, 0, 34, 0}, 44, 64},
    {390, 844, {}, 44, 64},
    {375, 667, {20, 0, 0, 0}, 44, 60},
    {375, 667, {}, 44, 60},
    {360, 800, {24, 0, 0, 0}, 44, 60},
    {430, 932, {59, 0, 34, 0}, 44, 70},
    {844, 390, {0, 47, 21, 47}, 44, 0},
    {740, 360, {}, 44, 0},
    // The smallest phone sideways: its columns take the screen a little smaller, more so for a
    // notch at a side.
    {667, 375, {}, 44, 66},
    {667, 375, {0, 20, 0, 20}, 41, 62},
    {640, 360, {0, 0, 21, 0}, 39, 0},
    {1024, 768, {}, 44, 0},
    {1180, 820, {}, 44, 0},
    // Tablets held upright stack the lines too, their cards as large as the height allows.
    {820, 1180, {24, 0, 20, 0}, 44, 130},
    {820, 1180, {}, 44, 130},
    {768, 1024, {}, 44, 120},
    {1024, 1366, {}, 44, 133},
};
constexpr double kSafeMargin = 4;

TEST(ViewLayout, ControlsStayInsideTheSafeAreaAndCardsAreLargeHeldUpright) {
  const Scene* scenes[] = {&kScenes[0], &kScenes[1], &kScenes[2], &kScenes[3]};
  for (const SafeShape& shape : kSafeShapes) {
    const Insets& in = shape.insets;
    const std::string view = "view " + std::to_string(shape.width) + " " +
                             std::to_string(shape.height) + " " +
                             std::to_string(static_cast<int>(in.top)) + " " +
                             std::to_string(static_cast<int>(in.right)) + " " +
                             std::to_string(static_cast<int>(in.bottom)) + " " +
                             std::to_string(static_cast<int>(in.left));
    for (const Scene* scene : scenes) {
      SCOPED_TRACE(view + " " + scene->name);
      const DriveResult r = Drive(view + "\n" + scene->script + "boxes\n");
      ASSERT_EQ(r.code, 0) << r.err;
      const std::vector<Tappable> boxes = ReadBoxes(r.out);
      ASSERT_FALSE(boxes.empty());
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i].box;
        EXPECT_GE(b.right - b.left, shape.leastSide) << Text(boxes[i]);
        EXPECT_GE(b.bottom - b.top, shape.leastSide) << Text(boxes[i]);
        // The pay table takes a tap anywhere on it, to the screen's edges.
        if (boxes[i].name.find("Payouts") == std::string::npos) {
          EXPECT_GE(b.left, in.left + kSafeMargin - 1e-6) << Text(boxes[i]);
          EXPECT_GE(b.top, in.top + kSafeMargin - 1e-6) << Text(boxes[i]);
          EXPECT_LE(b.right, shape.width - in.right - kSafeMargin + 1e-6) << Text(boxes[i]);
          EXPECT_LE(b.bottom, shape.height - in.bottom - kSafeMargin + 1e-6) << Text(boxes[i]);
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_GE(Gap(b, boxes[j].box), kLeastGap) << Text(boxes[i]) << " and " << Text(boxes[j]);
        if (shape.leastCard > 0 && boxes[i].name.rfind("AllCards", 0) == 0) {
          EXPECT_GE(b.right - b.left, shape.leastCard) << Text(boxes[i]);
        }
        // Held upright, DEAL/DRAW stands where the thumb is: in the lower third, at the right.
        if (shape.height > shape.width && boxes[i].name == "DealSpin") {
          EXPECT_GT(b.top, shape.height * 2.0 / 3) << Text(boxes[i]);
          EXPECT_GT(b.left, shape.width / 2.0) << Text(boxes[i]);
        }
      }
    }
    SCOPED_TRACE(view + " fonts");
    const DriveResult fonts = Drive(view + "\n" + kScenes[2].script + "fonts\n");
    ASSERT_EQ(fonts.code, 0) << fonts.err;
    for (const std::string& line : fonts.Lines()) {
      std::istringstream words(line);
      int font = -1;
      double height = 0;
      words >> font >> height;
      EXPECT_GE(height, 11) << "font " << font;
    }
  }
}

// Tablets either way up leave no wide band bare: down the viewport, no stretch without a
// tap-taking object is taller than a tenth of the height (upright, from the line whose cards
// take taps down: the lines stacked over it show cards that take none). Sideways, the
// screen's own row of controls stands in the middle of its deck, which runs on under the
// screen, not on the deck's top edge over a strip of nothing.
TEST(ViewLayout, TabletsLeaveNoWideBandBareAndTheirRowStandsInItsDeck) {
  const struct {
    int width, height;
    bool sideways;
  } kTablets[] = {{1180, 820, true},
                  {1024, 768, true},
                  {820, 1180, false},
                  {768, 1024, false},
                  {1024, 1366, false}};
  for (const auto& t : kTablets) {
    SCOPED_TRACE(std::to_string(t.width) + "x" + std::to_string(t.height));
    std::vector<Tappable> boxes = BoxesOf(kScenes[2], {t.width, t.height, 0});
    ASSERT_FALSE(boxes.empty());
    std::sort(boxes.begin(), boxes.end(),
              [](const Tappable& a, const Tappable& b) { return a.box.top < b.box.top; });
    double reached = t.sideways ? 0 : boxes.front().box.top, widest = 0;
    for (const Tappable& b : boxes) {
      widest = std::max(widest, b.box.top - reached);
      reached = std::max(reached, b.box.bottom);
    }
    widest = std::max(widest, t.height - reached);
    EXPECT_LE(widest, t.height / 10.0);
    if (!t.sideways) continue;
    const auto deal = std::find_if(boxes.begin(), boxes.end(),
                                   [](const Tappable& b) { return b.name == "DealSpin"; });
    ASSERT_NE(deal, boxes.end());
    const View v = FitView(t.width, t.height, {}, kSafeMargin);
    const double deckTop = v.ToViewport(0, 580).y;
    const double above = deal->box.top - deckTop, below = t.height - deal->box.bottom;
    EXPECT_NEAR(above, below, 8 * v.scale) << Text(*deal);
  }
}

// Held upright the table is drawn in pieces; what a piece shows is found again where a finger
// touches it: every tap-taking object, tapped at the middle of where it shows, is hit.
TEST(ViewLayout, HeldUprightEveryControlIsFoundWhereItShows) {
  const DriveResult r =
      Drive(std::string("view 390 844 47 0 34 0\n") + kScenes[2].script + "boxes\n");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<Tappable> boxes = ReadBoxes(r.out);
  const std::vector<Tappable> desktop = BoxesOf(kScenes[2], {960, 640, 0});
  EXPECT_EQ(boxes.size(), desktop.size());
  // The stacked lines: line 3 on top, each line's cards in one row, the rows one under another.
  const auto find = [&](const std::string& name) {
    const auto it =
        std::find_if(boxes.begin(), boxes.end(), [&](const Tappable& t) { return t.name == name; });
    return it == boxes.end() ? Box{} : it->box;
  };
  const Box first = find("AllCards6"), last = find("AllCards10"), deal = find("DealSpin");
  EXPECT_LT(first.right, last.left);
  EXPECT_EQ(first.top, last.top);
  // DEAL/DRAW at the thumb: in the lower third, at the right.
  EXPECT_GT(deal.top, 844 * 2.0 / 3);
  EXPECT_GT(deal.left, 390 / 2.0);

  // The advert's interlude stands among the lines, its button finger-sized, and goes on to
  // the advert when tapped where it shows.
  const DriveResult interlude = Drive(std::string("view 390 844 47 0 34 0\n") + kTenLosingHands +
                                      "boxes\ntap AdContinue\nframes 1\nobjects\n");
  ASSERT_EQ(interlude.code, 0) << interlude.err;
  const std::vector<Tappable> shown = ReadBoxes(interlude.out);
  const auto button = std::find_if(shown.begin(), shown.end(),
                                   [](const Tappable& t) { return t.name == "AdContinue"; });
  ASSERT_NE(button, shown.end());
  EXPECT_GE(button->box.right - button->box.left, 44);
  EXPECT_GE(button->box.bottom - button->box.top, 44);
  EXPECT_GT(button->box.top, 47);
  EXPECT_LT(button->box.bottom, 844 - 34);
  EXPECT_NE(interlude.out.find("AdSpinner "), std::string::npos);
}

// The smallest phone held sideways: the chips in a column at the left, everything else at the
// right of the cards, DEAL/DRAW in the lower half under the right thumb; none in the screen's
// own crowded bottom row under the cards.
TEST(ViewLayout, OnTheSmallestPhoneSidewaysTheControlsStandInColumnsBesideTheCards) {
  for (const char* view : {"view 667 375\n", "view 640 360\n", "view 667 375 0 20 0 20\n"}) {
    SCOPED_TRACE(view);
    const DriveResult r = Drive(std::string(view) + kScenes[2].script + "boxes\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<Tappable> boxes = ReadBoxes(r.out);
    double cardsLeft = 1e9, cardsRight = -1e9;
    for (const Tappable& t : boxes)
      if (t.name.rfind("AllCards", 0) == 0) {
        cardsLeft = std::min(cardsLeft, t.box.left);
        cardsRight = std::max(cardsRight, t.box.right);
      }
    ASSERT_LT(cardsLeft, cardsRight);
    const double width = std::stod(std::string(view).substr(5, 3));
    int chips = 0;
    for (const Tappable& t : boxes) {
      if (t.name.rfind("AllCards", 0) == 0 || t.name == "BlankCredit") continue;
      if (t.name.rfind("Denomination", 0) == 0) {
        ++chips;
        EXPECT_LT(t.box.right, cardsLeft) << Text(t);
      } else {
        EXPECT_GT(t.box.left, cardsRight) << Text(t);
      }
      if (t.name == "DealSpin") {
        EXPECT_GT(t.box.bottom, 375 / 2.0) << Text(t);
        EXPECT_GT(t.box.left, width * 0.75) << Text(t);
      }
    }
    EXPECT_EQ(chips, 7);
  }
}

// Turned mid-hand, the table is laid out as if it had started in the new view: every control
// and panel in its new place and at its new picture's size, both ways between the phones whose
// controls take their larger pictures and those whose controls stand in columns or strips.
TEST(ViewLayout, TurnedMidHandEveryControlTakesThePlaceAndSizeOfItsNewView) {
  const struct {
    const char* from;
    const char* to;
  } kTurns[] = {
      {"view 360 800 24 0 0 0", "view 844 390"},
      {"view 844 390", "view 375 667"},
      {"view 375 667", "view 667 375"},
      {"view 667 375", "view 390 844 47 0 34 0"},
  };
  for (const auto& turn : kTurns) {
    SCOPED_TRACE(std::string(turn.from) + " -> " + turn.to);
    const DriveResult turned =
        Drive(std::string(turn.from) + "\n" + kScenes[2].script + turn.to + "\nframes 1\nboxes\n");
    const DriveResult fresh =
        Drive(std::string(turn.to) + "\n" + kScenes[2].script + "frames 1\nboxes\n");
    ASSERT_EQ(turned.code, 0) << turned.err;
    ASSERT_EQ(fresh.code, 0) << fresh.err;
    const std::vector<Tappable> a = ReadBoxes(turned.out), b = ReadBoxes(fresh.out);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].name, b[i].name);
      EXPECT_NEAR(a[i].box.left, b[i].box.left, 1e-6) << Text(a[i]);
      EXPECT_NEAR(a[i].box.top, b[i].box.top, 1e-6) << Text(a[i]);
      EXPECT_NEAR(a[i].box.right, b[i].box.right, 1e-6) << Text(a[i]);
      EXPECT_NEAR(a[i].box.bottom, b[i].box.bottom, 1e-6) << Text(a[i]);
    }
  }
}

}  // namespace
}  // namespace velmora

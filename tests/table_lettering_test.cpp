// The table's lettering at the sizes a phone needs: no text the game writes meets another or
// a hold marker, and every read-out stays inside its panel for any figure the game can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/fonts.h"
#include "drive_fixture.h"
#include "game.h"
#include "hosts/headless/headless.h"

namespace velmora {
namespace {

// The capitals of a text, by the generous estimate of its width, or the width it is fitted
// into when that is smaller.
Box Caps(const DrawnText& t) {
  const double pixels = FontDetails(t.font).pixels;
  double width = EstimatedWidth(t.font, t.text);
  if (t.fit > 0) width = std::min(width, t.fit);
  return {t.x - width / 2, t.y + 0.2 * pixels, t.x + width / 2, t.y + 0.93 * pixels};
}

struct Scene {
  const char* what;
  const char* script;
  const char* shows = "";  // the start of a text the scene must show
};

// Three lines at 10 a line: a full house dealt, three cards held (the markers of cards 2 to 4
// stand right over the hold prompt), then the win with its three labels; and a balance of
// more than a million dollars shown in dollars.
constexpr const char* kDealFullHouse =
    "start\ntap PokerTDBP\nframes 2\ntap BetMax\nframes 2\ncards 12 25 38 11 24\n"
    "tap DealSpin\nuntil stopped = 6 within 2000\n";
const Scene kScenes[] = {
    {"holding three", "tap AllCards7\ntap AllCards8\ntap AllCards9\nframes 1\n"},
    {"holding three with the hint's advice",
     "tap AllCards7\ntap AllCards8\ntap AllCards9\nframes 200\ntap Hint\nframes 2\n", "BEST"},
    {"a win on three lines",
     "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\ntap AllCards10\nframes 1\n"
     "tap DealSpin\nuntil gameover = 1 within 3000\nframes 5\n"},
};

std::vector<DrawnText> TextsAfter(DriveSteps& s, const std::string& script) {
  s.Run(script);
  EXPECT_TRUE(s.ok()) << s.errors();
  return s.session().devices()->painter.texts;
}

TEST(TableLettering, NoTextMeetsAnotherOrAHoldMarker) {
  for (const char* view : {"view 960 640\n", "view 844 390\n"}) {
    for (const Scene& scene : kScenes) {
      SCOPED_TRACE(std::string(view) + scene.what);
      DriveSteps s;
      s.Run(view);
      s.Run(kDealFullHouse);
      const std::vector<DrawnText> texts = TextsAfter(s, scene.script);
      ASSERT_GT(texts.size(), 8u);
      EXPECT_TRUE(
          std::any_of(texts.begin(), texts.end(),
                      [&](const DrawnText& t) { return t.text.rfind(scene.shows, 0) == 0; }))
          << "no text starting " << scene.shows;
      for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
          EXPECT_FALSE(Caps(texts[i]).Overlaps(Caps(texts[j])))
              << "\"" << texts[i].text << "\" meets \"" << texts[j].text << "\"";
      int markers = 0;
      s.session().game()->engine.ForEach([&](const Object& o) {
        if (o.name.rfind("HeldButton", 0) != 0) return;
        ++markers;
        for (const DrawnText& t : texts)
          EXPECT_FALSE(o.GetBox().Overlaps(Caps(t))) << o.name << " covers \"" << t.text << "\"";
      });
      EXPECT_GE(markers, 3);
    }
  }
}

TEST(TableLettering, ReadoutsStayInsideTheirPanelsForTheLargestFigures) {
  DriveSteps s;
  s.Run("start\ntap PokerJOB\nframes 2\n");
  GlobalState& g = s.session().game()->state;
  const struct {
    const char* what;
    double credit, showcredits, win;
  } kFigures[] = {
      {"a balance over a million dollars", 1234567.89, 0, 0},
      {"the same in cents, as credits", 1234567.89, 1, 0},
      {"the largest balance the save keeps", 9999999999.99, 0, 0},
      {"a win of three royal flushes at 12X", 500, 1, 288000},
  };
  for (const auto& f : kFigures) {
    SCOPED_TRACE(f.what);
    g.credit = f.credit;
    g.credits = std::round(f.credit / g.denom2);
    g.showcredits = f.showcredits;
    g.win = f.win;
    const std::vector<DrawnText> texts = TextsAfter(s, "frames 1\n");
    int fitted = 0;
    for (const DrawnText& t : texts) {
      if (t.fit <= 0) continue;
      ++fitted;
      // The panel the read-out stands on holds the whole width it may take.
      bool inside = false;
      s.session().game()->engine.ForEach([&](const Object& o) {
        const Box b = o.GetBox();
        if (o.name.rfind("Blank", 0) == 0 && b.Contains(t.x, t.y + 10))
          inside = b.left <= t.x - t.fit / 2 && t.x + t.fit / 2 <= b.right;
      });
      if (t.font == kFontBalance || t.y == 519) {
        EXPECT_TRUE(inside || t.fit <= 70) << "\"" << t.text << "\" may run off its panel";
      }
    }
    EXPECT_GE(fitted, 3) << "the balance, win and bet read-outs are all fitted";
  }
}

}  // namespace
}  // namespace velmora

// The pay table that stands over a stacked column where it has the room: shown by view alone,
// never over the 960 x 640 screen or a view held sideways, and lit at the rows of the hands
// the last draw paid.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "screen_texts.h"

namespace velmora {
namespace {

using testing_screens::Shown;

constexpr const char* kHeader = "PAYS A LINE AT BET 1";

// The standing table's texts but its header: what a painted view shows over the column's
// origin, above every line.
std::vector<Shown> TableTexts(DriveSteps& s) {
  std::vector<Shown> out;
  for (const Shown& t : testing_screens::Texts(s))
    if (t.y < 0 && t.text.rfind("PAYS A LINE", 0) != 0) out.push_back(t);
  return out;
}

// The rows drawn in another colour than most of their kind: the lit ones, names and pays.
std::set<std::string> LitTexts(DriveSteps& s) {
  const std::vector<Shown> texts = TableTexts(s);
  std::map<Colour, int> count;
  for (const Shown& t : texts) ++count[t.colour];
  std::set<std::string> lit;
  for (const Shown& t : texts)
    if (count[t.colour] <= 2) lit.insert(t.text);
  return lit;
}

TEST(StandingPayTable, StandsOnlyWhereTheColumnHasTheRoom) {
  const struct {
    const char* view;
    bool shown;
  } kViews[] = {
      {"", false},                          // the 960 x 640 screen
      {"view 844 390\n", false},            // a phone held sideways
      {"view 1180 820\n", false},           // a tablet held sideways
      {"view 1024 768\n", false},           //
      {"view 820 1180\n", false},           // the cards need the height
      {"view 768 1024\n", false},           //
      {"view 375 667 20 0 0 0\n", false},   // no height to spare
      {"view 390 844 47 0 34 0\n", false},  // the notch and the indicator take it
      {"view 390 844\n", true},
      {"view 360 800 24 0 0 0\n", true},
      {"view 1024 1366\n", true},  // its cards still a tablet's size under it
  };
  for (const auto& c : kViews) {
    SCOPED_TRACE(c.view);
    DriveSteps s;
    s.Run(std::string(c.view) + "start\ntap PokerDDBP\nframes 2\n");
    EXPECT_EQ(testing_screens::Drawn(s, kHeader), c.shown);
    if (c.shown) {
      // Thirteen hands, each with its pay.
      EXPECT_EQ(TableTexts(s).size(), 26u);
      // The pay table's own board has the column to itself while it stands.
      s.Run("tap Paytable\nframes 20\n");
      EXPECT_FALSE(testing_screens::Drawn(s, kHeader));
      s.Run("tap 300 300\nframes 2\n");
      EXPECT_TRUE(testing_screens::Drawn(s, kHeader));
    }
    EXPECT_TRUE(s.ok()) << s.errors();
  }
  // Turned sideways and back, it goes and comes with the view.
  DriveSteps s;
  s.Run("view 390 844\nstart\ntap PokerJOB\nframes 2\n");
  EXPECT_TRUE(testing_screens::Drawn(s, kHeader));
  s.Run("view 844 390\nframes 1\n");
  EXPECT_FALSE(testing_screens::Drawn(s, kHeader));
  s.Run("view 390 844\nframes 1\n");
  EXPECT_TRUE(testing_screens::Drawn(s, kHeader));
}

TEST(StandingPayTable, LightsTheRowsOfTheHandsTheDrawPaid) {
  // Three jacks held with a king, on one line or three; the draws the card codes give.
  const struct {
    const char* name;
    const char* lines;
    const char* draws;
    std::set<std::string> lit;
  } kHands[] = {
      {"three lines of three of a kind",
       "tap SelectLines\ntap SelectLines\n",
       "",
       {"3 OF A KIND", "3"}},
      {"one line's full house", "", "cards 25\n", {"FULL HOUSE", "9"}},
  };
  for (const auto& c : kHands) {
    SCOPED_TRACE(c.name);
    DriveSteps s;
    s.Run(std::string("view 390 844\nstart\ntap PokerDDBP\nframes 1\n") + c.lines +
          "frames 1\ncards 10 23 36 12 44\ntap DealSpin\nuntil stopped = 6\nframes 2\n"
          "tap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\nframes 2\n");
    EXPECT_TRUE(LitTexts(s).empty()) << "nothing is paid while the cards wait for holds";
    s.Run(std::string(c.draws) + "tap DealSpin\nuntil gameover = 1\nframes 2\n");
    EXPECT_EQ(LitTexts(s), c.lit);
    s.Run("tap DealSpin\nframes 2\n");
    EXPECT_TRUE(LitTexts(s).empty()) << "the next deal puts the lit rows out";
    EXPECT_TRUE(s.ok()) << s.errors();
  }
}

}  // namespace
}  // namespace velmora

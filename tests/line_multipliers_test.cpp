// Each played line's multiplier in force, written beside the line's number from the deal until
// the hand is over, so the player knows it before its badge has come to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "art/fonts.h"
#include "art/paint.h"
#include "art/pictures.h"
#include "hosts/headless/headless.h"
#include "null_devices.h"
#include "screens/game_layout.h"
#include "table_fixture.h"

namespace velmora {
namespace {

using testing_table::C;
using testing_table::Hand;
using testing_table::PlayHand;
using testing_table::SetWith;
using testing_table::Table;

constexpr double kReadoutX = 95;

// The text top at which a read-out's capitals stand level with the middle of its line's tag,
// 76 pixels below the top of the line's cards.
double ReadoutTop(int line) {
  return std::round(TextTopFor(kFontReadout, LineTop(line) + 76));
}
constexpr Colour kDimmed = 0xb8a088;

// Three lines at 10: line 1 earns 4, line 2 earns 2, line 3 earns 12.
const Hand kThreeEarners{
    {C(14, 0), C(14, 1), C(6, 0), C(6, 2), C(9, 3)},
    {1, 2},
    {C(14, 2), C(13, 0), C(8, 1), C(3, 0), C(4, 1), C(8, 2), C(2, 0), C(2, 1), C(2, 2)}};
// Three lines at 10 where only line 3 pays, a pair of aces: it alone earns 2.
const Hand kOnlyLineThree{{C(2, 0), C(4, 1), C(8, 2), C(11, 3), C(12, 0)},
                          {},
                          {C(3, 0), C(5, 1), C(9, 2), C(13, 3), C(7, 0), C(3, 1), C(5, 2), C(9, 3),
                           C(13, 0), C(7, 1), C(14, 0), C(14, 1), C(3, 2), C(5, 3), C(9, 0)}};
// The hand looked at: a full house dealt and held, so it pays on every line played.
const Hand kHeldFullHouse{{C(14, 0), C(14, 1), C(14, 2), C(13, 0), C(13, 1)}, {1, 2, 3, 4, 5}, {}};

struct ReadoutCase {
  const char* name;
  const Hand* before;  // played at three lines of 10, to earn the multipliers
  int lines;           // then the bet of the hand looked at
  int bpl;
  std::array<const char*, 4> shown;  // by line; "" for none
  Colour colour;
};

class LineMultiplierTest : public ::testing::TestWithParam<ReadoutCase> {};

// The read-outs drawn this frame, by line; "" where a line has none.
std::array<std::string, 4> Readouts(Table& t, Colour colour) {
  std::array<std::string, 4> out;
  for (const DrawnText& text : t.devices().painter.texts) {
    if (text.x != kReadoutX) continue;
    for (int line = 1; line <= 3; ++line) {
      if (text.y != ReadoutTop(line)) continue;
      EXPECT_TRUE(out[line].empty()) << "two read-outs on line " << line;
      EXPECT_EQ(text.font, 2);
      EXPECT_EQ(text.colour, colour) << text.text;
      out[line] = text.text;
    }
  }
  return out;
}

TEST_P(LineMultiplierTest, StandsBesideEachPlayedLineFromTheDealUntilTheHandIsOver) {
  const ReadoutCase& c = GetParam();
  Table t;
  t.Press("BetMax");
  PlayHand(t, *c.before);
  ASSERT_TRUE(SetWith(t, "SelectLines", &GlobalState::lines, c.lines));
  ASSERT_TRUE(SetWith(t, "BetPerLine", &GlobalState::bpl, c.bpl));
  const std::array<std::string, 4> none{};
  const std::array<std::string, 4> shown{"", c.shown[1], c.shown[2], c.shown[3]};
  EXPECT_EQ(Readouts(t, c.colour), none) << "before the deal";

  t.Cards(kHeldFullHouse.dealt);
  t.Press("DealSpin");
  int frames = 0;
  bool drawn = false;
  while (t.g().ispicking == 1) {
    ASSERT_EQ(Readouts(t, c.colour), shown) << "frame " << frames << ", stopped " << t.g().stopped;
    if (t.g().stopped == 6 && !drawn) {
      for (int position = 1; position <= 5; ++position)
        t.Press("AllCards" + std::to_string(5 + position));
      t.Tap("DealSpin");
      drawn = true;
    }
    t.Run(1);
    ++frames;
  }
  ASSERT_TRUE(drawn);
  EXPECT_EQ(t.g().gameover, 1);
  EXPECT_EQ(Readouts(t, c.colour), none) << "after the hand";
}

// The felt's tags of the lines: the middles of the discs their numbers stand in, by line.
class TagFinder : public NullPainter {
 public:
  void FillCircle(double cx, double cy, double r, Colour, double) override {
    if (cx == 50 && r > 12 && r < 20) middles.push_back(cy);
  }
  std::vector<double> middles;
};

TEST(LineMultiplierPlaceTest, StandsLevelWithItsLinesNumber) {
  TagFinder felt;
  PaintPicture(felt, sTableFelt, 0, 0, 0);
  ASSERT_FALSE(felt.middles.empty());
  for (int line = 1; line <= 3; ++line) {
    const double middle = ReadoutTop(line) + (0.93 - 0.73 / 2) * FontDetails(kFontReadout).pixels;
    const bool level = std::any_of(felt.middles.begin(), felt.middles.end(),
                                   [&](double cy) { return std::abs(cy - middle) <= 1; });
    EXPECT_TRUE(level) << "line " << line << " at " << middle;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bets, LineMultiplierTest,
    ::testing::Values(
        ReadoutCase{"ThreeLinesAtTen", &kThreeEarners, 3, 10, {"", "4X", "2X", "12X"}, kYellow},
        // Lines not played carry their multiplier into the hand but do not use it.
        ReadoutCase{"OneLineAtTen", &kThreeEarners, 1, 10, {"", "4X", "", ""}, kYellow},
        ReadoutCase{"TwoLinesAtTen", &kThreeEarners, 2, 10, {"", "4X", "2X", ""}, kYellow},
        ReadoutCase{"OnlyTheLineThatEarned", &kOnlyLineThree, 3, 10, {"", "", "", "2X"}, kYellow},
        // Below 10 a line the multiplier pays only a royal flush at 5: shown, but dimmed.
        ReadoutCase{"ThreeLinesAtFive", &kThreeEarners, 3, 5, {"", "4X", "2X", "12X"}, kDimmed},
        ReadoutCase{"ThreeLinesAtOne", &kThreeEarners, 3, 1, {"", "4X", "2X", "12X"}, kDimmed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora

// A short page spread down a tall column: places move apart, never together; a shape keeps
// what stood inside it; what is drawn on a picture stays on it; a page that fills its room,
// or one above the page's own top, does not move.
#include "screens/page_spread.h"

#include <gtest/gtest.h>

#include <vector>

#include "art/fonts.h"
#include "art/pictures.h"

namespace velmora {
namespace {

// Where each primitive landed, top and bottom, in the order drawn.
class Landing : public Painter {
 public:
  std::vector<std::pair<double, double>> at;
  void FillRoundRect(double, double y, double, double h, double, Colour, double) override {
    at.push_back({y, y + h});
  }
  void StrokeRoundRect(double, double y, double, double h, double, double, Colour,
                       double) override {
    at.push_back({y, y + h});
  }
  void FillCircle(double, double cy, double r, Colour, double) override {
    at.push_back({cy - r, cy + r});
  }
  void FillPolygon(const Point* p, int, Colour, double) override { at.push_back({p[0].y, p[0].y}); }
  void VerticalGradient(double, double y, double, double h, Colour, Colour) override {
    at.push_back({y, y + h});
  }
  void Text(int, Colour, double, double y, std::string_view) override { at.push_back({y, y}); }
  void Picture(int picture, int, double, double y) override {
    at.push_back({y, y + Pic(static_cast<PictureId>(picture)).height});
  }
};

constexpr double kTop = 70;

// A title over the top, a heading, a box with a text in it, a card with its HELD marker on
// its foot, a line under the card.
void Page(Painter& p) {
  p.Text(kFontTitle, kWhite, 300, 40, "TITLE");
  p.Text(kFontButton, kWhite, 300, 100, "HEADING");
  p.FillRoundRect(10, 140, 600, 100, 8, kBlack);
  p.Text(kFontButton, kWhite, 300, 200, "IN THE BOX");
  p.Picture(sCard, 0, 50, 280);
  p.Picture(sHeldButton, 0, 60, 404);
  p.Text(kFontButton, kWhite, 300, 460, "UNDER THE CARD");
}

std::vector<std::pair<double, double>> Spread(double bottom) {
  SpreadPainter spread(kTop, 1);
  Page(spread);
  Landing landing;
  spread.SpreadInto(landing, bottom);
  Page(spread);
  return landing.at;
}

TEST(PageSpread, SpreadsAShortPageKeepingWhatStandsInAShapeOrOnAPicture) {
  Landing plain;
  Page(plain);
  for (double bottom : {500.0, 900.0, 1400.0}) {
    SCOPED_TRACE(bottom);
    const auto at = Spread(bottom);
    ASSERT_EQ(at.size(), plain.at.size());
    EXPECT_EQ(at[0], plain.at[0]) << "the title stands over the page's top";
    for (std::size_t i = 1; i + 1 < at.size(); ++i)
      EXPECT_GE(at[i + 1].first - at[i].first, plain.at[i + 1].first - plain.at[i].first) << i;
    EXPECT_GT(at[3].first, at[2].first) << "the text still in its box";
    EXPECT_LT(at[3].second, at[2].second);
    EXPECT_EQ(at[5].first - at[4].first, plain.at[5].first - plain.at[4].first)
        << "the marker still on its card's foot";
    EXPECT_LE(at.back().second, bottom + 1e-9) << "nothing runs past the room";
  }
  // A page that already fills its room, or more, stands as it is.
  EXPECT_EQ(Spread(470), plain.at);
}

}  // namespace
}  // namespace velmora

// The multiplier badges through whole hands at every dealing speed: a line's multiplier stays
// on screen from the first card of the hand it applies to until that hand is settled, the
// badges never overlap one another, and a badge at rest covers nothing else on the table.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/headless/headless.h"
#include "rules/multipliers.h"
#include "screen_texts.h"
#include "table_fixture.h"

namespace velmora {
namespace {

using testing_screens::TextBox;
using testing_table::C;
using testing_table::Hand;
using testing_table::PlayHand;
using testing_table::SetWith;
using testing_table::Table;

// Where each line's badge is made, and how far it falls to rest on its Stopper.
constexpr double kBadgeX = 123;
constexpr double kPlaceY[4] = {0, 353, 188, 23};
constexpr double kRestingFall = 124;

// Three lines at 10 a line, holding two aces: line 1 draws a third ace (next 4), line 2 keeps
// the pair (next 2), line 3 fills a full house (next 12).
const Hand kThreeEarners{
    {C(14, 0), C(14, 1), C(6, 0), C(6, 2), C(9, 3)},
    {1, 2},
    {C(14, 2), C(13, 0), C(8, 1), C(3, 0), C(4, 1), C(8, 2), C(2, 0), C(2, 1), C(2, 2)}};
constexpr int kEarned[4] = {0, 4, 2, 12};

// A full house dealt and held on every line: each line earns 12 again.
const Hand kHeldFullHouse{{C(14, 0), C(14, 1), C(14, 2), C(13, 0), C(13, 1)}, {1, 2, 3, 4, 5}, {}};

bool IsBadge(const Object& o) {
  for (int m : kNextMultipliers)
    if (o.name == BadgeName(m)) return true;
  return false;
}

std::vector<Object*> Badges(Table& t) {
  std::vector<Object*> out;
  t.engine().ForEach([&](Object& o) {
    if (IsBadge(o)) out.push_back(&o);
  });
  return out;
}

bool Exists(Table& t, const Object* badge) {
  for (const Object* o : Badges(t))
    if (o == badge) return true;
  return false;
}

// The line whose badge column this badge stands in: its place or below it, above the next.
int LineOf(const Object& badge) {
  for (int line = 3; line >= 1; --line)
    if (badge.y >= kPlaceY[line] && badge.y <= kPlaceY[line] + kRestingFall) return line;
  return 0;
}

std::string Where(const Object& o) {
  const Box b = o.GetBox();
  return std::string(o.name) + " at " + std::to_string(b.left) + "," + std::to_string(b.top) +
         ".." + std::to_string(b.right) + "," + std::to_string(b.bottom);
}

// What a badge at rest must leave uncovered this frame: every other object of the table that
// is drawn (cards, controls, sign, panels, labels, markers; the felt is the background) and
// every text drawn.
void ExpectRestingBadgesCoverNothing(Table& t) {
  for (const Object* badge : Badges(t)) {
    if (badge->speed != 0 || badge->y == kPlaceY[LineOf(*badge)]) continue;
    const Box box = badge->GetBox();
    t.engine().ForEach([&](const Object& o) {
      if (&o == badge || IsBadge(o) || o.name == "TableFelt" || o.GetBox().Empty()) return;
      EXPECT_FALSE(box.Overlaps(o.GetBox())) << Where(*badge) << " covers " << Where(o);
    });
    for (const DrawnText& text : t.devices().painter.texts)
      EXPECT_FALSE(box.Overlaps(TextBox(text.font, text.x, text.y, text.text)))
          << Where(*badge) << " covers the text \"" << text.text << "\"";
  }
}

void ExpectNoTwoBadgesOverlap(Table& t) {
  const std::vector<Object*> badges = Badges(t);
  for (std::size_t i = 0; i < badges.size(); ++i)
    for (std::size_t j = i + 1; j < badges.size(); ++j)
      EXPECT_FALSE(badges[i]->GetBox().Overlaps(badges[j]->GetBox()))
          << Where(*badges[i]) << " and " << Where(*badges[j]);
}

struct SpeedCase {
  int speed;
  int interval;  // frames between two placed cards
};

void PrintTo(const SpeedCase& c, std::ostream* out) {
  *out << "speed " << c.speed;
}

class BadgeSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(BadgeSpeedTest, ALinesMultiplierStaysOnScreenFromTheFirstCardToItsSettlement) {
  const SpeedCase& c = GetParam();
  Table t;
  t.Press("BetMax");
  PlayHand(t, kThreeEarners);
  ASSERT_TRUE(SetWith(t, "SpeedPick", &GlobalState::speedpick, c.speed));
  std::map<const Object*, int> earned;  // the badges of the hand to come, by line
  for (Object* badge : Badges(t)) earned[badge] = LineOf(*badge);
  ASSERT_EQ(earned.size(), 3u);

  t.Cards(kHeldFullHouse.dealt);
  const std::int64_t deal = t.Press("DealSpin");
  for (int line = 1; line <= 3; ++line) ASSERT_EQ(t.g().*Line(line).multi, kEarned[line]);
  std::int64_t firstCard = 0, settled = 0;
  std::map<const Object*, std::int64_t> restedAt;
  bool drawn = false;
  while (t.g().ispicking == 1) {
    if (firstCard == 0 && t.g().z[1] != 0) firstCard = t.now();
    if (firstCard != 0 && settled == 0) {
      for (const auto& [badge, line] : earned) {
        ASSERT_TRUE(Exists(t, badge)) << "line " << line << ", frame " << t.now() - deal;
        EXPECT_EQ(badge->name, BadgeName(kEarned[line]));
        EXPECT_EQ(badge->x, kBadgeX);
        EXPECT_EQ(LineOf(*badge), line) << Where(*badge);
      }
    }
    for (const auto& [badge, line] : earned)
      if (badge->speed == 0 && !restedAt.contains(badge)) restedAt[badge] = t.now();
    ExpectNoTwoBadgesOverlap(t);
    ExpectRestingBadgesCoverNothing(t);
    if (t.g().stopped == 6 && !drawn) {
      for (int position = 1; position <= 5; ++position)
        t.Press("AllCards" + std::to_string(5 + position));
      t.Tap("DealSpin");
      drawn = true;
    }
    if (settled == 0 && Badges(t).size() > earned.size()) settled = t.now();
    t.Run(1);
  }
  EXPECT_EQ(firstCard - deal, 1 + c.interval);
  ASSERT_NE(settled, 0) << "the held full houses earned no badge";
  // Each comes to rest in the same frame at every speed, never before the first card.
  for (const auto& [badge, line] : earned) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(restedAt.contains(badge));
    EXPECT_GE(restedAt[badge], firstCard);
    EXPECT_EQ(restedAt[badge] - deal, 31);
    EXPECT_EQ(badge->y, kPlaceY[line] + kRestingFall);
  }

  // After the hand: the old ones at rest and through their shine, the new ones at their places.
  t.Run(80);
  ExpectNoTwoBadgesOverlap(t);
  ExpectRestingBadgesCoverNothing(t);
  for (const auto& [badge, line] : earned) {
    EXPECT_EQ(badge->ShownFrame(), 3);
    EXPECT_EQ(badge->frameSpeed, 0);
  }
  std::vector<const Object*> fresh;
  for (const Object* badge : Badges(t)) {
    if (earned.contains(badge)) continue;
    fresh.push_back(badge);
    EXPECT_EQ(badge->name, "Times12");
    EXPECT_EQ(badge->y, kPlaceY[LineOf(*badge)]) << Where(*badge);
  }
  EXPECT_EQ(fresh.size(), 3u);

  // The deal after that takes the old ones away at once and sets the new ones falling.
  t.Press("DealSpin");
  for (const auto& [badge, line] : earned) EXPECT_FALSE(Exists(t, badge)) << line;
  for (const Object* badge : fresh) {
    ASSERT_TRUE(Exists(t, badge));
    EXPECT_EQ(badge->speed, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySpeed, BadgeSpeedTest,
                         ::testing::Values(SpeedCase{1, 30}, SpeedCase{2, 15}, SpeedCase{3, 9},
                                           SpeedCase{4, 3}),
                         [](const auto& info) {
                           return "Speed" + std::to_string(info.param.speed);
                         });

// At the fastest speed a hand held whole that pays nothing is over before the badges of its
// multipliers have reached their Stoppers; they must not stay on into the next hand, which
// carries no multiplier.
TEST(BadgeTest, ABadgeStillFallingWhenTheNextHandIsDealtGoesAtThatDeal) {
  Table t;
  t.Press("BetMax");
  PlayHand(t, kThreeEarners);
  ASSERT_TRUE(SetWith(t, "SpeedPick", &GlobalState::speedpick, 4));
  const Hand nothingHeld{{C(2, 0), C(5, 1), C(9, 2), C(11, 3), C(13, 0)}, {1, 2, 3, 4, 5}, {}};
  PlayHand(t, nothingHeld);
  ASSERT_EQ(t.g().tempwin, 0);
  ASSERT_EQ(Badges(t).size(), 3u);
  for (const Object* badge : Badges(t)) ASSERT_NE(badge->speed, 0) << Where(*badge);

  t.Press("DealSpin");
  EXPECT_TRUE(Badges(t).empty());
  for (int line = 1; line <= 3; ++line) EXPECT_EQ(t.g().*Line(line).multi, 1);
  t.Run(60);
  EXPECT_TRUE(Badges(t).empty());
}

}  // namespace
}  // namespace velmora

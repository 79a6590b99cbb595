// Settling a hand through play: the count-up of each size of win, a hand that pays nothing,
// the save-file writes of a hand, the badges and labels, and the money of a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "art/sounds.h"
#include "save_fakes.h"
#include "screen_texts.h"
#include "screens/save_notice.h"
#include "table_fixture.h"

namespace velmora {
namespace {

using testing_table::C;
using testing_table::Hand;
using testing_table::HandFrames;
using testing_table::LaterLaunch;
using testing_table::Noted;
using testing_table::Notes;
using testing_table::PlayHand;
using testing_table::PlayToSettlement;
using testing_table::SetBet;
using testing_table::Table;

// Positions count from 1 to 5. A hand held whole draws nothing, so its list of drawn cards stays
// empty and each line played keeps the dealt cards.
const std::vector<int> kAllHeld{1, 2, 3, 4, 5};

// One size of win and how it is counted up. The stake and the hand together make the win, so a
// change to either means working out win, steps and framesApart again.
struct CountUpCase {
  const char* name;
  int lines;
  int bpl;
  Hand hand;
  int win;
  // How many times the WIN figure changes on its way from 0 to the full win.
  int steps;
  // Frames from one change to the next; 0 for a win of one step, which has no second step to
  // measure.
  int framesApart;
  Sound sound;
};

class SettlementCountUpTest : public ::testing::TestWithParam<CountUpCase> {};

// Plays up to the settlement, then runs single frames and notes each one in which the win shown
// changes, counted from the settlement frame. The pace, the sounds and the end of the hand are all
// checked against those notes.
TEST_P(SettlementCountUpTest, CountsTheWinUpAtItsPaceAndEndsTheHandOnTheLastStep) {
  const CountUpCase& c = GetParam();
  Table t;
  SetBet(t, c.lines, c.bpl);
  t.Watch({"win"});
  const HandFrames f = PlayToSettlement(t, c.hand);
  // The sound this win must not play; a win has either the short count-up or the long song.
  const Sound other = c.sound == WinningCountUp ? WinningLongSong : WinningCountUp;

  std::vector<std::int64_t> steps;
  // PlayToSettlement stops just before the settlement frame, so the first pass runs that frame
  // itself, with the win still at 0. The first change then comes at frame 1. The loop ends when
  // the game clears ispicking, so a count-up that never finished would hang here.
  for (double shown = 0; t.g().ispicking == 1;) {
    t.Run(1);
    if (t.g().win == shown) continue;
    shown = t.g().win;
    steps.push_back(t.now() - f.settle);
    // A sound that ends before the count-up does is started again by the next step.
    if (t.g().ispicking == 1) {
      EXPECT_TRUE(t.devices().audio.IsPlaying(c.sound)) << "step " << steps.size();
    }
  }
  EXPECT_EQ(t.g().tempwin, c.win);
  EXPECT_EQ(t.g().win, c.win);
  // An assertion, not an expectation: front() and back() below need at least one step.
  ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.steps));
  EXPECT_EQ(steps.front(), 1);
  // A win of one step skips this loop.
  for (std::size_t i = 1; i < steps.size(); ++i)
    ASSERT_EQ(steps[i] - steps[i - 1], c.framesApart) << "step " << i + 1;

  const auto last = steps.back();
  const Notes sounds = t.Sounds(f.settle);
  EXPECT_EQ(sounds.front(), (Noted{1, "play " + std::string(SoundDetails(c.sound).name)}));
  // The last step stops both sounds, whichever was playing, before the end tone. Taking the last
  // three notes leaves out any restarts of the count-up sound before them.
  const Notes end(sounds.end() - 3, sounds.end());
  EXPECT_EQ(end, (Notes{{last, "stop WinningCountUp"},
                        {last, "stop WinningLongSong"},
                        {last, "play WinningEndTone"}}));
  for (const Noted& n : sounds) EXPECT_NE(n.what, "play " + std::string(SoundDetails(other).name));
  EXPECT_EQ(t.g().gameover, 1);
  EXPECT_EQ(t.g().spin, 0);
  EXPECT_EQ(t.now() - f.settle, last);  // the hand ended in the last step's frame
}

// Two aces held on two lines: line 1 fills aces full, line 2 two pair.
const Hand kElevenOnTwoLines{{C(14, 0), C(14, 1), C(6, 0), C(6, 2), C(9, 3)},
                             {1, 2},
                             {C(14, 2), C(2, 0), C(2, 1), C(2, 2), C(2, 3), C(3, 0)}};
// Ten to king held: line 1 draws the royal ace, line 2 a second king.
const Hand kRoyalAndKings{
    {C(10, 0), C(11, 0), C(12, 0), C(13, 0), C(2, 1)}, {1, 2, 3, 4}, {C(14, 0), C(13, 1)}};
// The smallest win in these tests: 1 credit at one a line.
const Hand kPairOfAces{{C(14, 0), C(14, 1), C(2, 0), C(3, 0), C(4, 0)}, kAllHeld, {}};
const Hand kTwoPair{{C(14, 0), C(14, 1), C(2, 0), C(2, 1), C(5, 2)}, kAllHeld, {}};
const Hand kStraightFlush{{C(2, 0), C(3, 0), C(4, 0), C(5, 0), C(6, 0)}, kAllHeld, {}};
const Hand kRoyalFlush{{C(10, 0), C(11, 0), C(12, 0), C(13, 0), C(14, 0)}, kAllHeld, {}};
// No pair, no straight and mixed suits, so holding all five cards pays nothing.
const Hand kNothing{{C(2, 0), C(4, 1), C(8, 2), C(11, 3), C(12, 0)}, kAllHeld, {}};

// Ten and eleven stand on either side of a change of pace, 8 frames a step against 5. Eleven is a
// full house for 9 and two pair for 2. The long song counts two credits a frame: 250 takes 125
// steps, and 251 takes 125 steps of two and a last one of 1, which makes 126.
INSTANTIATE_TEST_SUITE_P(
    SettlementWins, SettlementCountUpTest,
    ::testing::Values(
        CountUpCase{"One", 1, 1, kPairOfAces, 1, 1, 0, WinningCountUp},
        CountUpCase{"Ten", 1, 5, kTwoPair, 10, 10, 8, WinningCountUp},
        CountUpCase{"Eleven", 2, 1, kElevenOnTwoLines, 11, 11, 5, WinningCountUp},
        CountUpCase{"Fifty", 1, 1, kStraightFlush, 50, 50, 2, WinningCountUp},
        CountUpCase{"OneHundredFifty", 1, 3, kStraightFlush, 150, 150, 1, WinningCountUp},
        CountUpCase{"TwoHundredFifty", 1, 1, kRoyalFlush, 250, 125, 1, WinningLongSong},
        CountUpCase{"TwoHundredFiftyOne", 2, 1, kRoyalAndKings, 251, 126, 1, WinningLongSong}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest count-up here. The money must be in the balance and the save at its start, and taps
// made during it must change nothing.
TEST(SettlementTest, AWinOf48000KeepsTheTableLockedForItsWholeCountUp) {
  Table t;
  SetBet(t, 1, 10);
  t.g().next1 = 12;
  const HandFrames f = PlayToSettlement(t, kRoyalFlush);
  // The first of these frames is the settlement and the second credits the win: 500 less a stake
  // of 0.10 plus 480 dollars is 979.90.
  t.Run(2);
  // Credited and saved in full long before the count-up ends.
  EXPECT_EQ(t.g().credit, 979.9);
  EXPECT_EQ(t.Saved()["fakemoney"]["credit"], "979.9");

  t.Run(12000);
  // 12002 frames have run, the first of them the settlement, so there have been 12001 steps of two
  // credits.
  EXPECT_EQ(t.g().win, 24002);
  // Each tap would change one of the figures checked below if the table were not locked: the bet,
  // the lines, the credit display or the number of spins.
  t.Tap("BetPerLine");
  t.Tap("SelectLines");
  t.Tap("BlankCredit");
  t.Tap("DealSpin");
  t.Run(1);
  EXPECT_EQ(t.g().bpl, 10);
  EXPECT_EQ(t.g().lines, 1);
  EXPECT_EQ(t.g().showcredits, 1);
  EXPECT_EQ(t.g().spins, 1);

  // The frame run after the taps was number 12002 from the settlement. 48000 credits at two a
  // frame end on number 24000, so the rest is the difference.
  EXPECT_EQ(t.FinishHand(), 24000 - 12002);
  EXPECT_EQ(t.now() - f.settle, 24000);
  EXPECT_EQ(t.g().win, 48000);
}

// With no win to count up, the settlement frame does everything, and the frames after it must add
// nothing.
TEST(SettlementTest, AHandThatPaysNothingWithNoAdvertReadyEndsOnItsSettlementFrame) {
  Table t;
  const HandFrames f = PlayToSettlement(t, kNothing);
  GlobalState& g = t.g();
  // A copy of the whole state just before the settlement frame, so that the comparison also
  // catches a field nobody thought to check.
  GlobalState before = g;
  t.Run(1);

  std::vector<std::string> changed;
  for (std::string_view name : FieldNames())
    if (*FindField(g, name) != *FindField(before, name)) changed.emplace_back(name);
  // The names come in the order FieldNames lists them, so moving a field in that list can change
  // this expectation.
  EXPECT_EQ(changed, (std::vector<std::string>{"gooseeggs", "ispicking", "spin", "gameover"}));
  EXPECT_EQ(g.gooseeggs, 1);
  EXPECT_EQ(g.gameover, 1);
  EXPECT_EQ(t.Writes(f.settle), (Notes{{0, "Open"},
                                       {0, "Write fakemoney gooseeggs 1"},
                                       {0, "Write record jobfinal0 1"},
                                       {0, "Close"}}));

  // Time enough for a late credit or label to show itself. The balance stays at 500 less the one
  // cent staked.
  t.Run(20);
  EXPECT_EQ(g.win, 0);
  EXPECT_EQ(g.credit, 499.99);
  EXPECT_EQ(g.wins, 0);
  EXPECT_EQ(g.sessionmoney, 0);
  for (std::string_view name : {"WinRed1", "WinBlue2", "WinSky3", "Times2"})
    EXPECT_EQ(t.Find(name), nullptr) << name;
}

// A hand and the save writes it must cause, in order, with the opening and closing of the store
// among them.
struct WritesCase {
  const char* name;
  Hand hand;
  Notes writes;  // from the deal's frame
};

class SettlementWritesTest : public ::testing::TestWithParam<WritesCase> {};

// Table type 2 keeps its figures under doubledoublebonus and the ddbp record keys. The frame of
// each write is checked too, so a write moved to a neighbouring frame fails.
TEST_P(SettlementWritesTest, EachWriteGroupGoesInOneOpeningInItsOwnFrame) {
  Table t(2);
  const HandFrames f = PlayHand(t, GetParam().hand);
  // Frames here count from the deal, and the loop below moves the later ones so that the
  // settlement is 1000. If it came 300 frames after the deal, 300 becomes 1000 and 301 becomes
  // 1001, while the deal's own writes stay at 0.
  Notes writes = t.Writes(f.deal);
  // Frames after the settlement counted from it, so the table reads the same for any hand.
  for (Noted& n : writes)
    if (n.frame > 0) n.frame -= f.settle - f.deal - 1000;
  EXPECT_EQ(writes, GetParam().writes);
}

// Two pair pays one credit at this table, just the stake, so the balance returns to 500 and
// overall to 0. Figures that did not change, such as tripledoublebonus, are written with their
// group all the same. A paying hand saves its result at 1001, the frame that credits it; a losing
// one at 1000.
INSTANTIATE_TEST_SUITE_P(
    SettlementSaves, SettlementWritesTest,
    ::testing::Values(WritesCase{"APayingHandCreditsTheFrameAfterItsSettlement",
                                 kTwoPair,
                                 {{0, "Open"},
                                  {0, "Write fakemoney credit 499.99"},
                                  {0, "Write fakemoney overall -0.01"},
                                  {0, "Write fakemoney spins 1"},
                                  {0, "Write stats jacksorbetter 0"},
                                  {0, "Write stats doubledoublebonus -0.01"},
                                  {0, "Write stats tripledoublebonus 0"},
                                  {0, "Write record ddbphands 1"},
                                  {0, "Write record ddbpwagered 0.01"},
                                  {0, "Write record ddbpbet1 1"},
                                  {0, "Close"},
                                  {1001, "Open"},
                                  {1001, "Write fakemoney credit 500"},
                                  {1001, "Write fakemoney overall 0"},
                                  {1001, "Write fakemoney bestwin 0.01"},
                                  {1001, "Write fakemoney wins 1"},
                                  {1001, "Write fakemoney royals 0"},
                                  {1001, "Write fakemoney fourofakinds 0"},
                                  {1001, "Write stats jacksorbetter 0"},
                                  {1001, "Write stats doubledoublebonus 0"},
                                  {1001, "Write stats tripledoublebonus 0"},
                                  {1001, "Write record ddbpwon 0.01"},
                                  {1001, "Write record ddbpfinal8 1"},
                                  {1001, "Close"}}},
                      WritesCase{"AHandThatPaysNothingCountsItInItsSettlement",
                                 kNothing,
                                 {{0, "Open"},
                                  {0, "Write fakemoney credit 499.99"},
                                  {0, "Write fakemoney overall -0.01"},
                                  {0, "Write fakemoney spins 1"},
                                  {0, "Write stats jacksorbetter 0"},
                                  {0, "Write stats doubledoublebonus -0.01"},
                                  {0, "Write stats tripledoublebonus 0"},
                                  {0, "Write record ddbphands 1"},
                                  {0, "Write record ddbpwagered 0.01"},
                                  {0, "Write record ddbpbet1 1"},
                                  {0, "Close"},
                                  {1000, "Open"},
                                  {1000, "Write fakemoney gooseeggs 1"},
                                  {1000, "Write record ddbpfinal0 1"},
                                  {1000, "Close"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three lines at 10 a line, holding two aces: line 1 draws a third ace (next 4), line 2 keeps
// the pair (next 2), line 3 fills a full house (next 12).
const Hand kThreeEarners{
    {C(14, 0), C(14, 1), C(6, 0), C(6, 2), C(9, 3)},
    {1, 2},
    {C(14, 2), C(13, 0), C(8, 1), C(3, 0), C(4, 1), C(8, 2), C(2, 0), C(2, 1), C(2, 2)}};

struct BadgeAt {
  const char* name;
  double x, y;
};
constexpr BadgeAt kThreeBadges[] = {
    {"Times4", 123, 353}, {"Times2", 123, 188}, {"Times12", 123, 23}};

TEST(SettlementTest, BadgesStandStillBesideTheirLinesUntilTheNextDeal) {
  Table t;
  t.Press("BetMax");
  PlayToSettlement(t, kThreeEarners);
  // The settlement frame has not run yet; the next one makes the badges.
  EXPECT_EQ(t.Find("Times4"), nullptr);
  t.Run(1);
  for (const BadgeAt& b : kThreeBadges) {
    const Object* badge = t.Find(b.name);
    ASSERT_NE(badge, nullptr) << b.name;
    EXPECT_EQ(badge->x, b.x) << b.name;
    EXPECT_EQ(badge->y, b.y) << b.name;
  }
  t.FinishHand();
  t.Run(200);
  for (const BadgeAt& b : kThreeBadges) {
    const Object* badge = t.Find(b.name);
    ASSERT_NE(badge, nullptr) << b.name;
    EXPECT_EQ(badge->y, b.y) << b.name;
    // Still on its first picture after the count-up and 200 more frames, so the badge does not
    // animate.
    EXPECT_EQ(badge->ShownFrame(), 0) << b.name;
  }
}

TEST(SettlementTest, WhenOnlyLineThreePaysOnlyLineThreeGetsABadgeAndALabel) {
  Table t;
  t.Press("BetMax");
  const Hand onlyLineThree{{C(2, 0), C(4, 1), C(8, 2), C(11, 3), C(12, 0)},
                           {},
                           {C(3, 0), C(5, 1), C(9, 2), C(13, 3), C(7, 0),     // line 1
                            C(3, 1), C(5, 2), C(9, 3), C(13, 0), C(7, 1),     // line 2
                            C(14, 0), C(14, 1), C(3, 2), C(5, 3), C(9, 0)}};  // line 3
  PlayToSettlement(t, onlyLineThree);
  t.Run(2);
  GlobalState& g = t.g();
  EXPECT_EQ(g.drawwin1, 0);
  EXPECT_EQ(g.drawwin2, 0);
  // A pair of aces pays 1 for each credit up to five, so ten a line still gives 5.
  EXPECT_EQ(g.amount3, 5);
  EXPECT_EQ(g.tempwin, g.amount3);

  std::vector<std::string> made;
  // Collects by the start of the name, so a badge or label made for the wrong line or with another
  // number is caught as well.
  t.engine().ForEach([&](const Object& o) {
    if (o.name.starts_with("Times") || o.name.starts_with("Win")) made.emplace_back(o.name);
  });
  // Must stop the test on a mismatch, since the lines below use the found objects without a null
  // check.
  ASSERT_EQ(made, (std::vector<std::string>{"Times2", "WinSky3"}));
  EXPECT_EQ(t.Find("Times2")->x, 123);
  EXPECT_EQ(t.Find("Times2")->y, 23);
  // The label's place is measured from a card of its line, not from the screen, so it follows the
  // cards if the layout moves.
  EXPECT_EQ(t.Find("WinSky3")->x, t.Find("AllCards13")->x + 60);
  EXPECT_EQ(t.Find("WinSky3")->y, t.Find("AllCards13")->y + 95);
  EXPECT_EQ(t.Find("WinSky3")->ShownFrame(), 9);
}

struct TopBetCase {
  const char* name;
  int bpl;
  Hand hand;
  int amount;
  const char* badge;  // "" for none
};

class SettlementTopBetTest : public ::testing::TestWithParam<TopBetCase> {};

TEST_P(SettlementTopBetTest, OnlyTheTopBetEarnsABadgeButARoyalAtFiveDoesToo) {
  const TopBetCase& c = GetParam();
  Table t;
  SetBet(t, 1, c.bpl);
  PlayToSettlement(t, c.hand);
  t.Run(1);
  EXPECT_EQ(t.g().amount1, c.amount);
  // Counts every badge of any number, so a second one or a wrong one cannot pass unseen.
  int badges = 0;
  t.engine().ForEach([&](const Object& o) { badges += o.name.starts_with("Times"); });
  // An empty name starts with its terminating zero, which stands for no badge expected.
  EXPECT_EQ(badges, *c.badge == 0 ? 0 : 1);
  if (*c.badge != 0) {
    EXPECT_NE(t.Find(c.badge), nullptr);
  }
}

// A royal pays 250 a credit at four, 1000 in all, but 800 a credit at five, 4000 in all. A
// straight flush pays 250 at five and no more at ten, where the badge comes on top.
INSTANTIATE_TEST_SUITE_P(
    SettlementBadges, SettlementTopBetTest,
    ::testing::Values(TopBetCase{"RoyalAtFour", 4, kRoyalFlush, 1000, ""},
                      TopBetCase{"RoyalAtFive", 5, kRoyalFlush, 4000, "Times2"},
                      TopBetCase{"StraightFlushAtFive", 5, kStraightFlush, 250, ""},
                      TopBetCase{"StraightFlushAtTen", 10, kStraightFlush, 250, "Times2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the best win in dollars already in the save when the table opens.
class SettlementMoneyTest : public ::testing::TestWithParam<double> {};

// Forty credits at 25 cents are 10 dollars in every figure that counts a win.
TEST_P(SettlementMoneyTest, AWinIsCreditedInDollarsAtTheTablesDenomination) {
  const double bestBefore = GetParam();
  Table t(1, LaterLaunch("denom = 25", "credit = 100\nbestwin = " + ExactText(bestBefore)));
  // Ten credits at 25 cents make a stake of 2.50.
  SetBet(t, 2, 5);
  // A straight held whole stands on both lines: 20 credits on each at five a line.
  PlayHand(t, {{C(5, 0), C(6, 1), C(7, 2), C(8, 3), C(9, 0)}, kAllHeld, {}});
  GlobalState& g = t.g();
  EXPECT_EQ(g.tempwin, 40);
  EXPECT_EQ(g.credit, 107.5);  // 100 - 2.50 + 10
  // The balance in credits of this table: 107.50 divided by 0.25.
  EXPECT_EQ(g.credits, 430);
  EXPECT_EQ(g.overall, 7.5);
  EXPECT_EQ(g.jacksorbetter, 7.5);
  // Holds the whole win, where overall and jacksorbetter hold it less the stake of 2.50.
  EXPECT_EQ(g.sessionmoney, 10);
  EXPECT_EQ(g.bestwin, std::max(bestBefore, 10.0));
  EXPECT_EQ(t.Saved()["fakemoney"]["bestwin"], ExactText(std::max(bestBefore, 10.0)));
}

// A best win below, equal to and above the 10 dollars won; only the first may be replaced.
INSTANTIATE_TEST_SUITE_P(SettlementBestWins, SettlementMoneyTest, ::testing::Values(0, 10, 12.5));

// A balance edited up to just below what the save holds: a win takes it to the ceiling and
// no further, the WIN read-out shows what was credited, the table says so, and the next
// start reads every figure back as it was written.
TEST(SettlementTest, AWinStopsAtTheCeilingSoTheNextStartReadsTheSameFigures) {
  // Both sessions below use the one save file in this folder, so it has to outlive them.
  testing_save::TempFolder folder;
  const auto save = folder / "savedata.ini";
  // At 100 cents a credit the stake is one dollar. The balance starts 9.99 below the ceiling and
  // overall stands at the lowest figure it may hold.
  testing_save::WriteFile(save,
                          "[prefs]\ndenom = 100\nspeedpick = 4\nfirstlaunch = 3\n[fakemoney]\n"
                          "credit = 9999999990\noverall = -9999999999.99\n");
  DriveSteps s;
  s.Run("save " + save.string() +
        "\nstart\ntap PokerJOB\nframes 200\ncards 9 10 11 12 13\ntap DealSpin\n"
        "until stopped = 6\ntap AllCards6\ntap AllCards7\ntap AllCards8\ntap AllCards9\n"
        "tap AllCards10\nframes 1\ntap DealSpin\nuntil gameover = 1\nframes 1\n");
  ASSERT_TRUE(s.ok()) << s.errors();
  const auto held = s.Print("credit overall win tempwin bestwin jacksorbetter");
  EXPECT_EQ(held.at("credit"), "9999999999.99");
  // The stake leaves 9999999989, and only 10.99 fits between that and 9999999999.99. The read-out
  // shows this part, not the full win.
  EXPECT_EQ(held.at("win"), "10.99");
  EXPECT_EQ(held.at("tempwin"), "10.99");
  EXPECT_EQ(held.at("bestwin"), "10.99");
  EXPECT_EQ(held.at("overall"), "-9999999989");  // stopped at the ceiling by the stake
  EXPECT_TRUE(testing_screens::Drawn(s, kCeilingText));

  // The first session is still open here, so the figures must already be in the file without
  // waiting for it to close.
  DriveSteps next;
  next.Run("save " + save.string() + "\nstart\nprint credit overall bestwin jacksorbetter\n");
  const auto read = next.Print("credit overall bestwin jacksorbetter");
  // Compared as text with what the first session held, so a lost cent in figures this large shows
  // up.
  for (const char* field : {"credit", "overall", "bestwin", "jacksorbetter"})
    EXPECT_EQ(read.at(field), held.at(field)) << field;
}

}  // namespace
}  // namespace velmora

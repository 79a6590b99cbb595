#include "rules/hold_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "rules/classifier.h"
#include "rules/completion_tables.h"
#include "rules/pay_tables.h"
#include "slow_build.h"
#include "solver_fixture.h"
#include "state/global_state.h"

namespace velmora {
namespace {

using C = HandCategory;

// "Ta Ja Qa Ka Aa": rank 2..9, T, J, Q, K, A, then the suit block a..d.
DealtHand Cards(std::string_view text) {
  constexpr std::string_view kRanks = "23456789TJQKA";
  DealtHand hand{};
  for (int i = 0; i < 5; ++i)
    hand[i] = CardOf(text[3 * i + 1] - 'a', static_cast<int>(kRanks.find(text[3 * i])) + 1);
  return hand;
}

// Prepared once per game type for the whole file.
// The completions of one hold by the category and flag the classifier gave them.
using Outcomes = std::array<std::array<std::int64_t, 5>, kHandCategories>;

// Visits every five-card hand once, as card indices e > d > c > b > a, always in one order.
template <class Visit>
void ForEveryHand(Visit visit) {
  for (int e = 4; e < kDeck; ++e)
    for (int d = 3; d < e; ++d)
      for (int c = 2; c < d; ++c)
        for (int b = 1; b < c; ++b)
          for (int a = 0; a < b; ++a) visit(a, b, c, d, e);
}

// The classifier's verdict on every hand, in the order ForEveryHand visits them.
std::vector<Classification> ClassifyEveryHand(int pokertype) {
  std::vector<Classification> verdicts;
  verdicts.reserve(kAllHands);
  ForEveryHand([&](int a, int b, int c, int d, int e) {
    verdicts.push_back(ClassifyKey(
        CardKey(a + 1) + CardKey(b + 1) + CardKey(c + 1) + CardKey(d + 1) + CardKey(e + 1),
        pokertype));
  });
  return verdicts;
}

// The plain way: each hand of the deck is the completion of exactly one hold, the one that
// keeps the dealt cards it contains, so walking every hand walks every completion of every
// hold once.
std::array<Outcomes, kHolds> BruteForce(const DealtHand& dealt,
                                        const std::vector<Classification>& verdicts) {
  std::array<int, kDeck> held_bit{};
  for (int k = 0; k < 5; ++k) held_bit[CardIndex(dealt[k])] = 1 << k;
  std::array<Outcomes, kHolds> outcomes{};
  std::size_t next = 0;
  ForEveryHand([&](int a, int b, int c, int d, int e) {
    const int hold = held_bit[a] | held_bit[b] | held_bit[c] | held_bit[d] | held_bit[e];
    const Classification found = verdicts[next++];
    ++outcomes[hold][static_cast<int>(found.category)][static_cast<int>(found.flag)];
  });
  return outcomes;
}

struct Bet {
  int bpl;
  std::vector<int> multis;
};

// Each completion paid by the pay table as settlement pays it, with the flag it raised.
std::int64_t PayOf(const Outcomes& outcomes, int pokertype, const Bet& bet) {
  std::int64_t pay = 0;
  for (int c = 0; c < kHandCategories; ++c)
    for (int f = 0; f < 5; ++f)
      for (int multi : bet.multis)
        pay += outcomes[c][f] * LinePay(pokertype, static_cast<C>(c),
                                        FlagSet(static_cast<FourFlag>(f)), bet.bpl, multi)
                                    .amount;
  return pay;
}

std::string Describe(const DealtHand& dealt) {
  std::ostringstream text;
  for (CardCode code : dealt) text << code << ' ';
  return text.str();
}

// What the fast method gets wrong on a deal, or nothing.
std::string Mismatch(const DealtHand& dealt, int pokertype,
                     const std::vector<Classification>& verdicts, const std::vector<Bet>& bets) {
  const CompletionTables& tables = Tables(pokertype);
  const std::array<Outcomes, kHolds> brute = BruteForce(dealt, verdicts);
  std::ostringstream fault;
  for (int hold = 0; hold < kHolds; ++hold) {
    const CategoryCounts counts = HoldCategoryCounts(tables, dealt, hold);
    for (int c = 0; c < kHandCategories; ++c) {
      std::int64_t expected = 0;
      for (std::int64_t n : brute[hold][c]) expected += n;
      if (counts[c] != expected)
        fault << "hold " << hold << " category " << c << ": " << counts[c] << " != " << expected
              << "; ";
    }
  }
  for (const Bet& bet : bets) {
    const HoldValues values = EvaluateHolds(tables, dealt, bet.bpl, bet.multis);
    std::array<std::int64_t, kHolds> totals{};
    for (int hold = 0; hold < kHolds; ++hold) {
      totals[hold] = PayOf(brute[hold], pokertype, bet);
      const double value =
          static_cast<double>(totals[hold]) / static_cast<double>(Completions(hold));
      if (values.total[hold] != totals[hold] || values.value[hold] != value)
        fault << "bpl " << bet.bpl << " hold " << hold << ": " << values.total[hold]
              << " != " << totals[hold] << "; ";
    }
    if (values.best != BestHold(totals)) fault << "bpl " << bet.bpl << " best hold; ";
  }
  const std::string text = fault.str();
  return text.empty() ? text : Describe(dealt) + "-> " + text;
}

// Random deals, two thirds of them from a narrow part of the deck so that fours of a kind with
// every kicker, full houses and straight and flush draws come up often.
std::vector<DealtHand> TestDeals(int count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<DealtHand> deals;
  for (int i = 0; i < count; ++i) {
    std::vector<CardCode> pool;
    std::array<int, 13> ranks;
    for (int r = 0; r < 13; ++r) ranks[r] = r + 1;
    std::shuffle(ranks.begin(), ranks.end(), random);
    switch (i % 3) {
      case 0:  // the whole deck
        for (CardCode code = 1; code <= kLastCard; ++code) pool.push_back(code);
        break;
      case 1:  // three ranks
        for (int r = 0; r < 3; ++r)
          for (int block = 0; block < 4; ++block) pool.push_back(CardOf(block, ranks[r]));
        break;
      default:  // seven ranks in a row, ace low or high, of two suits
        for (int step = 0; step < 7; ++step)
          for (int block = 0; block < 2; ++block)
            pool.push_back(CardOf(block, (ranks[0] + step) % 13 + 1));
        break;
    }
    std::shuffle(pool.begin(), pool.end(), random);
    deals.push_back({pool[0], pool[1], pool[2], pool[3], pool[4]});
  }
  return deals;
}

TEST(HoldValues, AgreeWithEveryCompletionScoredOneByOne) {
  // The bets where the pay rules differ: the royal flush's coin below 5, the multiplier on the
  // royal flush alone at 5, on every row at 10, and several lines with their own multipliers.
  const std::vector<Bet> bets = {{1, {1}},  {4, {1, 1}}, {5, {1}},        {5, {12, 1, 3}},
                                 {10, {1}}, {3, {12}},   {10, {2, 7, 12}}};
  const int per_game = kSlowBuild ? 30 : 210;
  for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype) {
    Tables(pokertype);  // prepared before the threads share it
    const std::vector<Classification> verdicts = ClassifyEveryHand(pokertype);
    const std::vector<DealtHand> deals = TestDeals(per_game, 40 + pokertype);
    std::vector<std::string> faults(deals.size());
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
      threads.emplace_back([&, w] {
        for (std::size_t i = w; i < deals.size(); i += workers)
          faults[i] = Mismatch(deals[i], pokertype, verdicts, bets);
      });
    for (std::thread& thread : threads) thread.join();
    for (const std::string& fault : faults)
      EXPECT_TRUE(fault.empty()) << "game type " << pokertype << ": " << fault;
  }
}

TEST(HoldValues, HandCheckedDeals) {
  // best_total is over Completions(best); other_total the same for another hold worth knowing.
  const struct {
    const char* what;
    int pokertype;
    const char* cards;
    Bet bet;
    int best;
    std::int64_t best_total;
    int other;
    std::int64_t other_total;
  } cases[] = {
      // Held whole it pays for certain; drawing to ten to king leaves 1 straight flush, 7 flushes,
      // 6 straights and 9 high pairs. At 10 every line's pay takes its multiplier: 15 in all.
      {"royal flush", 1, "Ta Ja Qa Ka Aa", {5, {1}}, 0b11111, 4000, 0b01111, 625},
      {"royal flush, one coin", 1, "Ta Ja Qa Ka Aa", {1, {1}}, 0b11111, 250, 0b01111, 125},
      {"three lines", 1, "Ta Ja Qa Ka Aa", {10, {2, 1, 12}}, 0b11111, 60000, 0b01111, 9375},
      // Four to a royal flush over a pair of jacks: 1 royal, 1 straight flush, 7 flushes,
      // 6 straights, 8 high pairs (two jacks, three queens, three kings left) in 47. At 5 coins
      // the multiplier goes to the royal flush alone.
      {"four to a royal", 1, "Ta Ja Qa Ka Jb", {5, {1}}, 0b01111, 4620, 0b11111, 5},
      {"four to a royal, one coin", 1, "Ta Ja Qa Ka Jb", {1, {1}}, 0b01111, 374, 0b11111, 1},
      {"four to a royal, times 12", 1, "Ta Ja Qa Ka Jb", {5, {12}}, 0b01111, 48620, 0b11111, 5},
      // Triple double bonus: four aces with a deuce, trey or four pay 800 a coin, with any other
      // kicker 160. Eleven of the 47 make the better kicker for the trey, twelve for the five.
      {"four aces, trey", 3, "Aa Ab Ac Ad 3a", {5, {1}}, 0b11111, 4000, 0b01111, 72800},
      {"four aces, five", 3, "Aa Ab Ac Ad 5a", {5, {1}}, 0b01111, 76000, 0b11111, 800},
      {"four aces, five, one coin", 3, "Aa Ab Ac Ad 5a", {1, {1}}, 0b01111, 15200, 0b11111, 160},
      // Four deuces with an ace pay 160 a coin; drawing would keep that only with 11 of 47.
      {"four deuces, ace", 2, "2a 2b 2c 2d Aa", {1, {1}}, 0b11111, 160, 0b01111, 4640},
      // Any kicker pays the same in jacks or better, so drawing to the four alone changes
      // nothing: the tie goes to more cards, and the king stays.
      {"four sevens", 1, "7a 7b 7c 7d Ka", {5, {1}}, 0b11111, 125, 0b01111, 125 * 47},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HoldValues values =
        EvaluateHolds(Tables(c.pokertype), Cards(c.cards), c.bet.bpl, c.bet.multis);
    EXPECT_EQ(values.best, c.best);
    EXPECT_EQ(values.total[c.best], c.best_total);
    EXPECT_DOUBLE_EQ(values.BestValue(),
                     static_cast<double>(c.best_total) / static_cast<double>(Completions(c.best)));
    EXPECT_EQ(values.total[c.other], c.other_total);
  }
}

// The table's own figures: line 1's dealt cards, its bet per line, and the multipliers of the
// active lines only.
TEST(HoldValues, ReadTheTable) {
  GlobalState g;
  g.pokertype = 1;
  const DealtHand dealt = Cards("Ta Ja Qa Ka Jb");
  for (int k = 1; k <= 5; ++k) g.z[k] = dealt[k - 1];
  g.bpl = 10;
  g.lines = 2;
  g.multi1 = 2;
  g.multi2 = 3;
  g.multi3 = 12;
  const HoldValues values = TableHoldValues(Tables(1), g);
  const int active[] = {2, 3};
  EXPECT_EQ(values.total, EvaluateHolds(Tables(1), dealt, 10, active).total);
  EXPECT_EQ(values.total[0b11111], 5 * 5);
  EXPECT_EQ(values.best, 0b01111);
}

TEST(HoldValues, TiesGoToMoreCardsThenTheSmallerHold) {
  const CompletionTables& tables = Tables(1);
  // Nothing pays: every hold is worth 0, and holding all five wins.
  EXPECT_EQ(EvaluateHolds(tables, Cards("Ta Ja Qa Ka Aa"), PayWeights{}).best, 0b11111);
  // Paying for royal flushes alone, either ace by itself is the best hold; the first wins.
  PayWeights royal_only{};
  royal_only[static_cast<int>(C::RoyalFlush)] = 1;
  for (const char* cards : {"Ab Aa 2c 3c 4c", "Aa Ab 2c 3c 4c"}) {
    SCOPED_TRACE(cards);
    const HoldValues values = EvaluateHolds(tables, Cards(cards), royal_only);
    EXPECT_EQ(values.total[0b00001], 1);
    EXPECT_EQ(values.total[0b00010], 1);
    EXPECT_EQ(values.best, 0b00001);
  }
}

// Ready tables hold, for the empty set, the category of every one of the 2,598,960 hands.
TEST(CompletionTables, CountEveryHandOnce) {
  const struct {
    int pokertype;
    std::vector<std::pair<C, std::uint32_t>> counts;
  } cases[] = {
      {1,
       {{C::None, 2062860},
        {C::RoyalFlush, 4},
        {C::StraightFlush, 36},
        {C::FourOfAKind, 624},
        {C::FullHouse, 3744},
        {C::Flush, 5108},
        {C::Straight, 10200},
        {C::ThreeOfAKind, 54912},
        {C::TwoPair, 123552},
        {C::JacksOrBetter, 337920}}},
      {3,
       {{C::None, 2062860},
        {C::RoyalFlush, 4},
        {C::StraightFlush, 36},
        {C::FullHouse, 3744},
        {C::Flush, 5108},
        {C::Straight, 10200},
        {C::ThreeOfAKind, 54912},
        {C::TwoPair, 123552},
        {C::JacksOrBetter, 337920},
        {C::FourAcesWith234, 12},
        {C::FourAces, 36},
        {C::Four234WithA234, 36},
        {C::Four234, 108},
        {C::Four5K, 432}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pokertype);
    CategoryRow<std::uint32_t> expected{};
    for (const auto& [category, count] : c.counts) expected[static_cast<int>(category)] = count;
    EXPECT_EQ(Tables(c.pokertype).WithNone(), expected);
  }
}

// The plain way to the same tables: every hand counted in the row of each of its 31 smaller
// sets, the empty set included. Two game types cover both ways fours of a kind are told apart.
TEST(CompletionTables, EveryRowCountsTheHandsThatContainItsSet) {
  const std::array<int, kHandSize> sizes = {1, kDeck, kChoose[kDeck][2], kChoose[kDeck][3],
                                            kChoose[kDeck][4]};
  for (int pokertype : {1, 3}) {
    SCOPED_TRACE(pokertype);
    std::array<std::vector<CategoryRow<std::uint32_t>>, kHandSize> expected;
    for (int k = 0; k < kHandSize; ++k) expected[k].assign(sizes[k], {});
    std::array<std::vector<FourFlag>, kHandCategories> flags;
    ForEveryHand([&](int a, int b, int c, int d, int e) {
      const int cards[kHandSize] = {a, b, c, d, e};
      const Classification found = ClassifyKey(
          CardKey(a + 1) + CardKey(b + 1) + CardKey(c + 1) + CardKey(d + 1) + CardKey(e + 1),
          pokertype);
      const int category = static_cast<int>(found.category);
      if (flags[category].empty() || flags[category].back() != found.flag)
        flags[category].push_back(found.flag);
      for (int set = 0; set + 1 < (1 << kHandSize); ++set) {
        int subset[kHandSize];
        int k = 0;
        for (int j = 0; j < kHandSize; ++j)
          if (set >> j & 1) subset[k++] = cards[j];
        ++expected[k][SetRank(subset, k)][category];
      }
    });
    const CompletionTables& tables = Tables(pokertype);
    const auto widened = [](const auto& row) {
      CategoryRow<std::uint32_t> wide{};
      std::copy(row.begin(), row.end(), wide.begin());
      return wide;
    };
    EXPECT_EQ(tables.WithNone(), expected[0][0]);
    for (int rank = 0; rank < sizes[1]; ++rank)
      ASSERT_EQ(tables.WithOne(rank), expected[1][rank]) << "card " << rank;
    for (int rank = 0; rank < sizes[2]; ++rank)
      ASSERT_EQ(widened(tables.WithTwo(rank)), expected[2][rank]) << "set of two " << rank;
    for (int rank = 0; rank < sizes[3]; ++rank)
      ASSERT_EQ(widened(tables.WithThree(rank)), expected[3][rank]) << "set of three " << rank;
    for (int rank = 0; rank < sizes[4]; ++rank)
      ASSERT_EQ(widened(tables.WithFour(rank)), expected[4][rank]) << "set of four " << rank;
    // Every hand of a category raises the same flag, the one the tables keep for it.
    for (int c = 0; c < kHandCategories; ++c) {
      SCOPED_TRACE(c);
      ASSERT_LE(flags[c].size(), 1u);
      EXPECT_EQ(tables.FlagOf(static_cast<C>(c)), flags[c].empty() ? FourFlag::None : flags[c][0]);
    }
  }
}

TEST(CompletionTables, SlicesMakeTheSameTablesAsOneGo) {
  const CompletionTables& whole = Tables(2);
  CompletionTables sliced;
  EXPECT_FALSE(sliced.PrepareSlice(1000));  // nothing to prepare yet
  sliced.Prepare(2);
  int slices = 0;
  std::int64_t done = 0;
  while (!sliced.PrepareSlice(1)) {
    EXPECT_FALSE(sliced.Ready());
    EXPECT_GT(sliced.WorkDone(), done);
    done = sliced.WorkDone();
    ++slices;
  }
  EXPECT_TRUE(sliced.Ready());
  EXPECT_EQ(sliced.WorkDone(), CompletionTables::kWork);
  EXPECT_GT(slices, 1000);
  EXPECT_EQ(sliced.WithNone(), whole.WithNone());
  for (int card = 0; card < kDeck; ++card) ASSERT_EQ(sliced.WithOne(card), whole.WithOne(card));
  for (int rank = 0; rank < kChoose[kDeck][2]; ++rank)
    ASSERT_EQ(sliced.WithTwo(rank), whole.WithTwo(rank));
  for (int rank = 0; rank < kChoose[kDeck][3]; ++rank)
    ASSERT_EQ(sliced.WithThree(rank), whole.WithThree(rank));
  for (int rank = 0; rank < kChoose[kDeck][4]; ++rank)
    ASSERT_EQ(sliced.WithFour(rank), whole.WithFour(rank));
  for (int c = 0; c < kHandCategories; ++c)
    EXPECT_EQ(sliced.FlagOf(static_cast<C>(c)), whole.FlagOf(static_cast<C>(c)));

  // At the table's budget a frame the tables come in the same frame as they always have.
  CompletionTables framed;
  framed.Prepare(3);
  int frames = 1;
  while (!framed.PrepareSlice(CompletionTables::kFrameBudget)) ++frames;
  EXPECT_EQ(frames, CompletionTables::kFramesToReady);

  // Asking again for the same game type keeps the tables; another game type starts afresh.
  sliced.Prepare(2);
  EXPECT_TRUE(sliced.Ready());
  sliced.Prepare(1);
  EXPECT_FALSE(sliced.Ready());
  EXPECT_EQ(sliced.pokertype(), 1);
  EXPECT_EQ(sliced.WorkDone(), 0);
  // Over the counts of the game type before, which every row must lose first.
  sliced.PrepareAll();
  const CompletionTables& other = Tables(1);
  for (int rank = 0; rank < kChoose[kDeck][3]; ++rank)
    ASSERT_EQ(sliced.WithThree(rank), other.WithThree(rank));
  for (int rank = 0; rank < kChoose[kDeck][4]; ++rank)
    ASSERT_EQ(sliced.WithFour(rank), other.WithFour(rank));
  EXPECT_EQ(sliced.WithNone(), other.WithNone());
}

}  // namespace
}  // namespace velmora

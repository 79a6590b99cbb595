// The multiplier chain: its rules from the pay tables, its exact solution checked against a
// plain solution of a small game that keeps every line's multiplier apart, the stored relative
// values regenerated, and the long-run hold values the hint shows.
#include "rules/multiplier_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <thread>
#include <vector>

#include "rules/deal_kinds.h"
#include "rules/hold_values.h"
#include "rules/long_run_endings.h"
#include "rules/long_run_holds.h"
#include "rules/long_run_values.h"
#include "rules/multiplier_optimum.h"
#include "rules/pay_tables.h"
#include "rules/play_simulation.h"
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

TEST(MultiplierChain, RulesFollowThePayTables) {
  const struct {
    int pokertype, bpl;
    C category;
    std::int64_t scaled, flat;
    int award;
  } cases[] = {
      {1, 10, C::FullHouse, 45, 0, 12},
      {1, 10, C::Flush, 30, 0, 11},
      {2, 10, C::Flush, 25, 0, 10},
      {3, 10, C::FourAcesWith234, 4000, 0, 2},
      {1, 10, C::None, 0, 0, 1},
      {2, 10, C::FourOfAKind, 0, 0, 1},  // no row in the bonus tables
      // At 5 only the royal flush takes the multiplier and earns one.
      {1, 5, C::RoyalFlush, 4000, 0, 2},
      {1, 5, C::Flush, 0, 30, 1},
      {1, 4, C::RoyalFlush, 0, 1000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pokertype << " " << c.bpl << " " << int(c.category));
    const ChainRules rules = RulesOf(Tables(c.pokertype), c.bpl, 1);
    const int slot = static_cast<int>(c.category);
    EXPECT_EQ(rules.scaled[slot], c.scaled);
    EXPECT_EQ(rules.flat[slot], c.flat);
    EXPECT_EQ(rules.award[rules.group[slot]], c.award);
  }

  // The states are the sums the lines can carry: 1, 2, 3, 4, 7, 11, 12 on one line of jacks or
  // better, and all of 3..6 on three lines at 5, where only a royal flush earns a 2.
  const struct {
    int pokertype, bpl, lines;
    std::vector<int> states;
  } chains[] = {
      {1, 10, 1, {1, 2, 3, 4, 7, 11, 12}},
      {2, 10, 1, {1, 2, 3, 4, 8, 10, 12}},
      {1, 5, 3, {3, 4, 5, 6}},
      {1, 3, 2, {2}},
  };
  for (const auto& c : chains) {
    const ChainRules rules = RulesOf(Tables(c.pokertype), c.bpl, c.lines);
    std::vector<int> states;
    for (int i = 0; i < rules.States(); ++i) states.push_back(rules.State(i));
    EXPECT_EQ(states, c.states) << c.pokertype << " " << c.bpl << " " << c.lines;
    EXPECT_EQ(rules.Carries(), c.bpl >= 5);
  }
}

// The plain way, for a game whose deals come from a few kinds: the state is every line's own
// multiplier, each line is paid by the pay table with its own multiplier and classified on its
// own, and relative value iteration runs until nothing moves.
struct BruteForce {
  int lines;
  int groups;                              // the multipliers a line can hold
  std::array<int, 16> value{};             // by group
  std::vector<std::array<int, 3>> states;  // every line's group
  double gain = 0;
  std::vector<double> relative;  // by state, 0 with every line at 1
  // By deal and hold: what a line with each multiplier is expected to pay, and the chance of
  // every next state.
  std::vector<std::array<std::array<double, 16>, kHolds>> pay;
  std::vector<std::array<std::vector<double>, kHolds>> move;
  std::vector<double> weight;

  double Pay(std::size_t deal, int hold, int state) const {
    double sum = 0;
    for (int l = 0; l < lines; ++l) sum += pay[deal][hold][states[state][l]];
    return sum;
  }
  double Later(std::size_t deal, int hold, const std::vector<double>& h) const {
    double sum = 0;
    for (std::size_t t = 0; t < states.size(); ++t) sum += move[deal][hold][t] * h[t];
    return sum;
  }
  // The hold `choose` picks for a deal in a state, by what each hold pays now and later.
  template <class Choose>
  double Iterate(const Choose& choose) {
    std::vector<double> h(states.size(), 0.0);
    double g = 0;
    for (int round = 0; round < 5000; ++round) {
      std::vector<std::array<double, kHolds>> later(weight.size());
      for (std::size_t d = 0; d < weight.size(); ++d)
        for (int hold = 0; hold < kHolds; ++hold) later[d][hold] = Later(d, hold, h);
      std::vector<double> next(states.size(), 0.0);
      double total = 0;
      for (std::size_t d = 0; d < weight.size(); ++d) total += weight[d];
      for (std::size_t s = 0; s < states.size(); ++s)
        for (std::size_t d = 0; d < weight.size(); ++d) {
          const int hold = choose(d, static_cast<int>(s), later[d]);
          next[s] += weight[d] * (Pay(d, hold, static_cast<int>(s)) + later[d][hold]) / total;
        }
      g = next[0];
      double moved = 0;
      for (std::size_t s = 0; s < states.size(); ++s) {
        next[s] -= g;
        moved = std::max(moved, std::abs(next[s] - h[s]));
      }
      h = next;
      if (moved < 1e-12) break;
    }
    relative = h;
    return g;
  }
};

BruteForce Build(const CompletionTables& tables, int bpl, int lines,
                 const std::vector<DealKind>& kinds) {
  BruteForce b;
  b.lines = lines;
  // Every multiplier a line can earn at this bet, 1 first.
  std::array<int, kHandCategories> group{};
  b.value[0] = 1;
  b.groups = 1;
  for (int c = 0; c < kHandCategories; ++c) {
    const auto category = static_cast<C>(c);
    const LinePayment p =
        LinePay(tables.pokertype(), category, FlagSet(tables.FlagOf(category)), bpl, 1);
    const int award = p.pays && p.next > 0 ? p.next : 1;
    int g = 0;
    while (g < b.groups && b.value[g] != award) ++g;
    if (g == b.groups) b.value[b.groups++] = award;
    group[c] = g;
  }
  const int count = lines == 1   ? b.groups
                    : lines == 2 ? b.groups * b.groups
                                 : b.groups * b.groups * b.groups;
  for (int i = 0; i < count; ++i)
    b.states.push_back({i % b.groups, (i / b.groups) % b.groups, i / b.groups / b.groups});
  for (const DealKind& kind : kinds) {
    b.weight.push_back(kind.deals);
    auto& pay = b.pay.emplace_back();
    auto& move = b.move.emplace_back();
    for (int hold = 0; hold < kHolds; ++hold) {
      const CategoryCounts counts = HoldCategoryCounts(tables, kind.cards, hold);
      std::array<double, kHandCategories> chance{};
      for (int c = 0; c < kHandCategories; ++c)
        chance[c] = static_cast<double>(counts[c]) / static_cast<double>(Completions(hold));
      for (int g = 0; g < b.groups; ++g)
        for (int c = 0; c < kHandCategories; ++c) {
          const auto category = static_cast<C>(c);
          pay[hold][g] += chance[c] * LinePay(tables.pokertype(), category,
                                              FlagSet(tables.FlagOf(category)), bpl, b.value[g])
                                          .amount;
        }
      // Each line's category on its own, all combinations.
      move[hold].assign(b.states.size(), 0.0);
      const int n = kHandCategories;
      for (int c1 = 0; c1 < n; ++c1)
        for (int c2 = 0; c2 < (lines >= 2 ? n : 1); ++c2)
          for (int c3 = 0; c3 < (lines >= 3 ? n : 1); ++c3) {
            double p = chance[c1];
            int state = group[c1];
            if (lines >= 2) {
              p *= chance[c2];
              state += b.groups * group[c2];
            }
            if (lines >= 3) {
              p *= chance[c3];
              state += b.groups * b.groups * group[c3];
            }
            move[hold][state] += p;
          }
    }
  }
  return b;
}

// The sums a hold's lines can carry next are all kept, in the chain's order, each with the very
// chance NextSums gives it however small, and none it cannot reach: the solve and the endings
// add only these, and a sum left out or a chance moved would change their figures.
TEST(MultiplierChain, ReachedSumsAreTheOnesAHoldCanReach) {
  const struct {
    int pokertype, bpl, lines;
    const char* hand;
    int hold;   // bit k - 1 for the card in slot k
    int least;  // sums it reaches at the fewest
  } cases[] = {
      {1, 10, 3, "Ta Ja Qa Ka 2b", 0b01111, 2},   // four to a royal: the top award one in 47
      {2, 10, 2, "Aa Ab Ac Ad 5a", 0b11111, 1},   // kept whole: one award on every line
      {3, 10, 3, "2a 7b 9c Jd 4a", 0b00000, 10},  // all drawn: every award, rare ones too
      {1, 10, 1, "9a 9b 5c 5d Kb", 0b01111, 2},  {2, 5, 3, "6a 7b 8c 9d Kd", 0b01111, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pokertype << " " << c.bpl << " " << c.lines << " "
                                    << c.hand << " " << c.hold);
    const CompletionTables& tables = Tables(c.pokertype);
    const ChainRules rules = RulesOf(tables, c.bpl, c.lines);
    const DealOutlook outlook = OutlookOf(rules, EveryHoldCategoryCounts(tables, Cards(c.hand)));
    BySum next{};
    NextSums(rules, outlook[c.hold].chance, next);
    const ReachedSums reached = ReachedOf(rules, next);
    int k = 0;
    for (int i = 0; i < rules.States(); ++i) {
      const double chance = next[rules.State(i)];
      if (chance == 0) continue;
      ASSERT_LT(k, reached.count) << "state " << i;
      EXPECT_EQ(reached.state[k], i);
      EXPECT_EQ(reached.chance[k], chance) << "state " << i;
      ++k;
    }
    EXPECT_EQ(reached.count, k);
    EXPECT_GE(reached.count, c.least);
  }
}

// Deals where the multipliers earned and the pay now pull apart: a straight draw against a
// lone ace, four to a flush against a pair of jacks, four to a royal, four aces with a kicker,
// two pair, and nothing at all. Weighted unevenly, as deal kinds are.
std::vector<DealKind> SmallGame() {
  const std::vector<const char*> hands = {"4d Aa 3c Td 5d", "Ja Jb 4b 7b 9b", "Ta Ja Qa Ka Jb",
                                          "Aa Ab Ac Ad 5a", "9a 9b 5c 5d Kb", "2a 7b 9c Jd 4a",
                                          "6a 7b 8c 9d Kd"};
  std::vector<DealKind> kinds;
  for (std::size_t i = 0; i < hands.size(); ++i)
    kinds.push_back({Cards(hands[i]), static_cast<int>(1 + i % 3)});
  return kinds;
}

TEST(MultiplierOptimum, MatchesAPlainSolutionOfASmallGame) {
  const std::vector<DealKind> kinds = SmallGame();
  const struct {
    int pokertype, bpl, lines;
  } games[] = {{1, 10, 1}, {1, 10, 2}, {3, 10, 3}, {2, 5, 3}};
  for (const auto& game : games) {
    SCOPED_TRACE(testing::Message() << game.pokertype << " " << game.bpl << " " << game.lines);
    const CompletionTables& tables = Tables(game.pokertype);
    const ChainSolution solution = SolveChain(tables, game.bpl, game.lines, kinds, 2);
    BruteForce brute = Build(tables, game.bpl, game.lines, kinds);

    // The best play by the state's own pay and later worth; ties by the same order.
    const double gain = brute.Iterate([&](std::size_t d, int s, const auto& later) {
      int best = kHoldTieOrder[0];
      for (int hold : kHoldTieOrder)
        if (brute.Pay(d, hold, s) + later[hold] > brute.Pay(d, best, s) + later[best] + 1e-12)
          best = hold;
      return best;
    });
    EXPECT_NEAR(solution.gain, gain, 1e-9 * gain);
    for (std::size_t s = 0; s < brute.states.size(); ++s) {
      int sum = 0;
      for (int l = 0; l < game.lines; ++l) sum += brute.value[brute.states[s][l]];
      EXPECT_NEAR(solution.relative[sum], brute.relative[s], 1e-7) << "state " << s;
    }
    // The hand alone, the multipliers carried.
    const double single = brute.Iterate([&](std::size_t d, int s, const auto&) {
      int best = kHoldTieOrder[0];
      for (int hold : kHoldTieOrder)
        if (brute.Pay(d, hold, s) > brute.Pay(d, best, s) + 1e-12) best = hold;
      return best;
    });
    EXPECT_NEAR(solution.single_gain, single, 1e-9 * single);
    // At 10 these deals are played differently for the multipliers' sake; at 5 the royal
    // flush's double is worth too little to change a hold here.
    if (game.bpl == 10) {
      EXPECT_GT(solution.gain, solution.single_gain + 1e-3);
      EXPECT_GT(solution.differing, 0);
    }
  }
}

// Solved together, the numbers of lines of one game find exactly what each finds alone, the
// deals' shared work and the passes of those that settle first notwithstanding.
TEST(MultiplierOptimum, SolvesSeveralNumbersOfLinesTogetherAsEachAlone) {
  const std::vector<DealKind> kinds = SmallGame();
  for (const int bpl : {5, 10}) {
    const int line_counts[] = {3, 1, 2};
    const std::vector<ChainSolution> together = SolveChains(Tables(2), bpl, line_counts, kinds, 3);
    ASSERT_EQ(together.size(), 3u);
    for (std::size_t i = 0; i < together.size(); ++i) {
      SCOPED_TRACE(testing::Message() << bpl << " " << line_counts[i]);
      const ChainSolution alone = SolveChain(Tables(2), bpl, line_counts[i], kinds, 1);
      EXPECT_EQ(together[i].rules.lines, line_counts[i]);
      EXPECT_EQ(together[i].passes, alone.passes);
      EXPECT_EQ(together[i].gain, alone.gain);
      EXPECT_EQ(together[i].single_gain, alone.single_gain);
      EXPECT_EQ(together[i].differing, alone.differing);
      EXPECT_EQ(together[i].relative, alone.relative);
      EXPECT_EQ(together[i].stationary, alone.stationary);
    }
  }
}

// Choosing among the holds the bounds leave picks, at every sum, the very hold a look at every
// hold picks: a bound too tight would pass over the best hold on some deal.
TEST(MultiplierOptimum, TheHoldsTheBoundsPassOverAreNeverTheBest) {
  const std::vector<DealKind> kinds = SmallGame();
  const struct { int pokertype, bpl; } bets[] = {{1, 10}, {2, 10}, {3, 10}, {2, 5}};
  for (const auto& bet : bets) {
    const CompletionTables& tables = Tables(bet.pokertype);
    const int line_counts[] = {1, 2, 3};
    const std::vector<ChainSolution> solutions =
        SolveChains(tables, bet.bpl, line_counts, kinds, 2);
    for (const ChainSolution& solution : solutions) {
      SCOPED_TRACE(testing::Message()
                   << bet.pokertype << " " << bet.bpl << " " << solution.rules.lines);
      const ChainRules& rules = solution.rules;
      const AwardReach reach = ReachOf(rules, solution.relative);
      int passed_over = 0;
      for (const DealKind& kind : kinds) {
        const DealOutlook outlook = OutlookOf(rules, EveryHoldCategoryCounts(tables, kind.cards));
        std::array<double, kHolds> later{};
        for (int hold = 0; hold < kHolds; ++hold)
          later[hold] = LaterWorth(rules, solution.relative, outlook[hold].chance);
        const HoldBounds bounds = BoundsOf(rules, reach, outlook);
        passed_over +=
            static_cast<int>(std::count(bounds.may_win.begin(), bounds.may_win.end(), false));
        for (int i = 0; i < rules.States(); ++i)
          ASSERT_EQ(BestLongRunHold(rules, outlook, later, rules.State(i), bounds),
                    BestLongRunHold(rules, outlook, later, rules.State(i)))
              << "sum " << rules.State(i);
      }
      // The bounds are worth having only if they pass over holds.
      EXPECT_GT(passed_over, 0);
    }
  }
}

// The endings of several numbers of lines worked out together are those of each alone.
TEST(LongRunEndings, SeveralNumbersOfLinesTogetherAsEachAlone) {
  const std::vector<DealKind> kinds = SmallGame();
  const int line_counts[] = {2, 3, 1};
  const std::vector<ChainSolution> solutions = SolveChains(Tables(3), 10, line_counts, kinds, 2);
  const std::vector<LongRunEndings> together =
      EndingsOfLongRunPlays(Tables(3), solutions, kinds, 3);
  ASSERT_EQ(together.size(), 3u);
  for (std::size_t i = 0; i < together.size(); ++i) {
    SCOPED_TRACE(line_counts[i]);
    const LongRunEndings alone =
        EndingsOfLongRunPlay(Tables(3), solutions[i].rules, solutions[i].relative, kinds, 1);
    EXPECT_EQ(together[i].shares, alone.shares);
    EXPECT_EQ(together[i].stationary, alone.stationary);
  }
}

// The stored relative values are those the whole game solves to: started from them, policy
// iteration finds its play already the best and the same values in one pass. The same pass
// gives the long-run return of the single-hand best hold, as velmora-analyze printed it before
// the multipliers were counted in the play.
TEST(MultiplierOptimum, SolvesTheWholeGameToTheStoredValues) {
  const std::vector<DealKind> kinds = EnumerateDealKinds();
  const double single_hand[] = {0, 0.997002, 0.976713, 0.946202};
  std::vector<StoredChain> chains(StoredChains().begin(), StoredChains().end());
  EXPECT_EQ(chains.size(), 18u);  // three game types at 5 and 10, each on 1, 2 and 3 lines
  // A slow build regenerates one game type, a third of the work, to stay within seconds.
  if (kSlowBuild) std::erase_if(chains, [](const StoredChain& c) { return c.pokertype != 3; });
  for (const StoredChain& stored : chains) {
    SCOPED_TRACE(testing::Message()
                 << stored.pokertype << " " << stored.bpl << " " << stored.lines);
    const ChainSolution solution = SolveChain(Tables(stored.pokertype), stored.bpl, stored.lines,
                                              kinds, AllThreads(), &stored.relative);
    EXPECT_EQ(solution.passes, 1);
    EXPECT_NEAR(solution.gain, stored.gain, 1e-9 * stored.gain);
    for (int s = 0; s <= kMaxMultiplierSum; ++s)
      EXPECT_NEAR(solution.relative[s], stored.relative[s], 1e-9) << "sum " << s;
    if (stored.bpl == 10) {
      EXPECT_EQ(std::round(solution.SingleReturnPerCredit() * 1e6),
                std::round(single_hand[stored.pokertype] * 1e6));
      // Counting the multipliers gains between a half and one point.
      EXPECT_GT(solution.ReturnPerCredit(), solution.SingleReturnPerCredit() + 0.005);
      EXPECT_LT(solution.ReturnPerCredit(), solution.SingleReturnPerCredit() + 0.01);
    }
  }
}

// Played long enough through the game's own dealing and settlement, the best long-run play
// comes out near its exact return. The band is twice the 95% interval; the royal flush's
// 4000 times a multiplier makes that interval wide, so velmora-analyze --simulate, which can
// play for longer, is the finer check.
TEST(MultiplierOptimum, SimulatedPlayMeetsTheExactReturn) {
  const CompletionTables& tables = Tables(1);
  const StoredChain* stored = FindStoredChain(1, 10, 1);
  ASSERT_NE(stored, nullptr);
  const ChainRules rules = RulesOf(tables, 10, 1);
  const std::int64_t hands = kSlowBuild ? 30000 : 200000;
  const SimulationResult result = SimulatePlay(tables, 1, hands, 77, {}, [&](const GlobalState& g) {
    return TableLongRunHolds(tables, g, rules, &stored->relative).best;
  });
  EXPECT_NEAR(result.Return(), stored->gain / 10, 2 * result.half_width);
  EXPECT_LT(result.half_width, 0.2);
}

TEST(LongRunHolds, PayNowAsTheHandAloneAndLaterWhereMultipliersCount) {
  const struct {
    int pokertype, bpl;
    std::vector<int> multis;
  } bets[] = {{1, 1, {1}},  {2, 4, {12, 3}},     {3, 5, {12, 1, 2}},
              {1, 10, {1}}, {2, 10, {2, 7, 12}}, {3, 10, {1, 1}}};
  const char* hands[] = {"4d Aa 3c Td 5d", "Ja Jb 4b 7b 9b", "Ta Ja Qa Ka Jb",
                         "Aa Ab Ac Ad 3a", "7a 7b 7c 7d Ka", "2a 7b 9c Jd 4a"};
  for (const auto& bet : bets)
    for (const char* hand : hands) {
      SCOPED_TRACE(testing::Message() << bet.pokertype << " " << bet.bpl << " " << hand);
      const CompletionTables& tables = Tables(bet.pokertype);
      const int lines = static_cast<int>(bet.multis.size());
      const StoredChain* chain = FindStoredChain(bet.pokertype, bet.bpl, lines);
      ASSERT_EQ(chain != nullptr, bet.bpl >= 5);
      const LongRunHolds holds =
          EvaluateLongRun(tables, RulesOf(tables, bet.bpl, lines),
                          chain != nullptr ? &chain->relative : nullptr, Cards(hand), bet.multis);
      const HoldValues alone = EvaluateHolds(tables, Cards(hand), bet.bpl, bet.multis);
      EXPECT_EQ(holds.now, alone.value);
      EXPECT_EQ(holds.counts_later, chain != nullptr);
      if (chain == nullptr) {
        EXPECT_EQ(holds.later, (std::array<double, kHolds>{}));
        EXPECT_EQ(holds.best, alone.best);
        continue;
      }
      for (int hold = 0; hold < kHolds; ++hold) {
        EXPECT_LE(holds.Worth(hold), holds.Worth(holds.best)) << hold;
        EXPECT_GE(holds.later[hold], 0) << hold;
      }
    }
}

TEST(LongRunHolds, HandCheckedDeals) {
  const CompletionTables& tables = Tables(1);
  const StoredChain* one_line = FindStoredChain(1, 10, 1);
  const StoredChain* three_lines = FindStoredChain(1, 10, 3);
  ASSERT_TRUE(one_line != nullptr && three_lines != nullptr);
  const int tripled[] = {3};
  const int ones[] = {1, 1, 1};
  // A dealt royal flush held whole pays 4000 times the multiplier and earns a 2 for sure.
  const LongRunHolds royal = EvaluateLongRun(tables, RulesOf(tables, 10, 1), &one_line->relative,
                                             Cards("Ta Ja Qa Ka Aa"), tripled);
  EXPECT_EQ(royal.best, 0b11111);
  EXPECT_EQ(royal.now[0b11111], 12000);
  EXPECT_EQ(royal.later[0b11111], one_line->relative[2]);
  // Four sevens and a king: drawing to the four changes nothing, so the king is kept.
  const LongRunHolds sevens = EvaluateLongRun(
      tables, RulesOf(tables, 10, 3), &three_lines->relative, Cards("7a 7b 7c 7d Ka"), ones);
  EXPECT_EQ(sevens.Worth(0b01111), sevens.Worth(0b11111));
  EXPECT_EQ(sevens.best, 0b11111);
  // On three lines the ace to five straight draw, earning sevenfold multipliers, beats the
  // lone ace that pays more on this hand.
  const LongRunHolds draw = EvaluateLongRun(tables, RulesOf(tables, 10, 3), &three_lines->relative,
                                            Cards("4d Aa 3c Td 5d"), ones);
  EXPECT_EQ(draw.best, 0b10111);
  EXPECT_LT(draw.now[0b10111], draw.now[0b00010]);
  EXPECT_GT(draw.Worth(0b10111), draw.Worth(0b00010));
}

// The table's own figures: line 1's cards, its bet, and the multipliers of its active lines only.
TEST(LongRunHolds, ReadTheTable) {
  GlobalState g;
  g.pokertype = 2;
  const DealtHand dealt = Cards("Ja Jb 4b 7b 9b");
  for (int k = 1; k <= 5; ++k) g.z[k] = dealt[k - 1];
  g.bpl = 10;
  g.lines = 2;
  g.multi1 = 2;
  g.multi2 = 3;
  g.multi3 = 12;
  const LongRunHolds holds = TableLongRunHolds(Tables(2), g);
  const int active[] = {2, 3};
  const LongRunHolds expected = EvaluateLongRun(
      Tables(2), RulesOf(Tables(2), 10, 2), &FindStoredChain(2, 10, 2)->relative, dealt, active);
  EXPECT_EQ(holds.now, expected.now);
  EXPECT_EQ(holds.later, expected.later);
  EXPECT_EQ(holds.best, expected.best);
}

}  // namespace
}  // namespace velmora

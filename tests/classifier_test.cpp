/*
 * Checks the hand classifier at two levels. Classify is run over all five-card hands and compared
 * with known category counts and with LiteralChain, a slow rule-by-rule reference. The settlement
 * runs and InitialWin are then driven on a GlobalState: PutLine writes a hand into a line's slots,
 * a run classifies it, and the test reads back that line's drawwin and the four flags. Each line
 * has its own drawwin, but the flags are shared by the lines, so several tests depend on which run
 * came last or on stale values planted beforehand.
 */
#include "rules/classifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "state/global_state.h"

namespace velmora {
namespace {

using Hand = std::array<CardCode, 5>;
using C = HandCategory;
using F = FourFlag;

// "Ta Ja Qa Ka Aa": rank 2..9, T, J, Q, K, A, then the suit block a..d.
Hand Cards(std::string_view text) {
  // A rank is the position here plus one, so '2' is 1, 'T' is 9 and the ace is 13, the highest.
  // Each card takes three characters including the space, which is why card i is read at 3 * i;
  // the text must hold five well-formed cards.
  constexpr std::string_view kRanks = "23456789TJQKA";
  Hand hand{};
  for (int i = 0; i < 5; ++i) {
    const int rank = static_cast<int>(kRanks.find(text[3 * i])) + 1;
    hand[i] = CardOf(text[3 * i + 1] - 'a', rank);
  }
  return hand;
}

// Visits each set of five different codes once, 2,598,960 in all, because every code starts above
// the one before it. The upper bounds 48 to 52 leave room for the cards still to be chosen. The
// visitor sees ascending codes only; other card orders are tried in SettlesTheHandsThatMatter.
template <class Visit>
void ForEachHand(Visit visit) {
  Hand h;
  for (h[0] = 1; h[0] <= 48; ++h[0])
    for (h[1] = h[0] + 1; h[1] <= 49; ++h[1])
      for (h[2] = h[1] + 1; h[2] <= 50; ++h[2])
        for (h[3] = h[2] + 1; h[3] <= 51; ++h[3])
          for (h[4] = h[3] + 1; h[4] <= 52; ++h[4]) visit(h);
}

// The chain as it reads, test by test, on the codes themselves, to hold the fast one to.
Classification LiteralChain(const Hand& c, int pokertype) {
  // Suit blocks are 13 codes long: code 13 gives rank 13, an ace, and code 14 starts the next
  // block at rank 1, a deuce.
  const auto rank = [](int code) { return (code - 1) % 13 + 1; };
  int count[14] = {};  // a plain array keeps the unoptimised sanitizer build quick
  for (int code : c) ++count[rank(code)];
  // Returns the code, not the rank, of the first card outside rank r. With four of a kind there is
  // just one such card, so the order of the hand does not matter.
  const auto kicker = [&](int r) {
    for (int code : c)
      if (rank(code) != r) return code;
    return 0;
  };
  bool one_suit = false;
  for (int low : {1, 14, 27, 40}) {
    bool all_in_block = true;
    for (int code : c) all_in_block &= code >= low && code <= low + 12;
    one_suit |= all_in_block;
  }
  // Sorting a copy makes the comparisons below independent of the order in which the cards were
  // passed.
  std::array<int, 5> ranks;
  for (int i = 0; i < 5; ++i) ranks[i] = rank(c[i]);
  std::sort(ranks.begin(), ranks.end());
  // Sets of ranks are written in ascending order.
  const auto ranks_are = [&](const std::array<int, 5>& set) { return ranks == set; };
  const auto run_from = [](int low) {
    return std::array<int, 5>{low, low + 1, low + 2, low + 3, low + 4};
  };
  const auto deuce_to_four_code = [](int code) {
    return (code >= 1 && code <= 3) || (code >= 14 && code <= 16) || (code >= 27 && code <= 29) ||
           (code >= 40 && code <= 42);
  };
  const auto ace_code = [](int code) {
    return code == 13 || code == 26 || code == 39 || code == 52;
  };
  const bool bonus = pokertype == 2 || pokertype == 3;

  if (one_suit && ranks_are({9, 10, 11, 12, 13})) return {C::RoyalFlush};
  if (one_suit) {
    // The ace ranks 13, so ace to five sorts to 1, 2, 3, 4, 13, which run_from cannot produce. No
    // other wrap counts: Q K A 2 3 sorts to 1, 2, 11, 12, 13 and is no straight.
    if (ranks_are({1, 2, 3, 4, 13})) return {C::StraightFlush};
    // Stops at 8 because the run from 9 is the royal flush returned above. The unsuited loop
    // further down goes on to 9, where ten to ace is a plain straight.
    for (int low = 1; low <= 8; ++low)
      if (ranks_are(run_from(low))) return {C::StraightFlush};
  }
  if (bonus && count[13] == 4)
    return deuce_to_four_code(kicker(13)) ? Classification{C::FourAcesWith234, F::Aces234}
                                          : Classification{C::FourAces, F::Aces};
  if (bonus)
    for (int r : {1, 2, 3})
      if (count[r] == 4) {
        // The kicker decides the category: four threes with a four (code 16) give Four234WithA234,
        // with a five (code 4) Four234. An ace also counts as a good kicker here, unlike in the
        // test for four aces.
        const int k = kicker(r);
        return deuce_to_four_code(k) || ace_code(k) ? Classification{C::Four234WithA234, F::Twos234}
                                                    : Classification{C::Four234, F::Twos};
      }
  // In a bonus game the aces, twos, threes and fours have already returned, so only fives to kings
  // get here as Four5K. Otherwise any rank does.
  for (int r = 1; r <= 13; ++r)
    if (count[r] == 4) return {bonus ? C::Four5K : C::FourOfAKind};
  // Must come before the test for three of a kind, which a full house would also satisfy.
  for (int r = 1; r <= 13; ++r)
    if (count[r] == 3)
      for (int s = 1; s <= 13; ++s)
        if (s != r && count[s] == 2) return {C::FullHouse};
  if (one_suit) return {C::Flush};
  if (ranks_are({1, 2, 3, 4, 13})) return {C::Straight};
  for (int low = 1; low <= 9; ++low)
    if (ranks_are(run_from(low))) return {C::Straight};
  for (int r = 1; r <= 13; ++r)
    if (count[r] == 3) return {C::ThreeOfAKind};
  // Must come before the single-pair test, or aces and kings would return JacksOrBetter. Starting
  // s above r keeps one pair from being counted twice.
  for (int r = 1; r <= 13; ++r)
    if (count[r] == 2)
      for (int s = r + 1; s <= 13; ++s)
        if (count[s] == 2) return {C::TwoPair};
  // Ranks 13 down to 10 are ace, king, queen and jack. A pair of tens has rank 9 and falls through
  // to None.
  for (int r : {13, 12, 11, 10})
    for (int i = 0; i < 5; ++i)
      for (int j = i + 1; j < 5; ++j)
        if (rank(c[i]) == r && rank(c[j]) == r) return {C::JacksOrBetter};
  return {C::None};
}

// The flag that goes with each category after a settlement run.
FourFlag FlagOfCategory(HandCategory category) {
  switch (category) {
    case C::FourAcesWith234:
      return F::Aces234;
    case C::FourAces:
      return F::Aces;
    case C::Four234WithA234:
      return F::Twos234;
    case C::Four234:
      return F::Twos;
    // Fours that pay without regard to the kicker, such as Four5K and FourOfAKind, raise no flag,
    // like all lesser hands.
    default:
      return F::None;
  }
}

void PutLine(GlobalState& g, int line, const Hand& hand) {
  for (int k = 0; k < 5; ++k) g.z[5 * (line - 1) + k + 1] = hand[k];
}

// The order matters: SettlesTheHandsThatMatter finds a flag's place as its FourFlag value minus
// one.
std::array<double, 4> Flags(const GlobalState& g) {
  return {g.aces234, g.aces, g.twos234, g.twos};
}

TEST(Classifier, CountsEveryCategoryOverAllHands) {
  // Indexed by category number. The first entry is 1,302,540 hands without a pair, straight or
  // flush plus 760,320 with a pair of tens or lower. Entries not listed are zero, so a bonus
  // category turning up in a standard game fails the comparison.
  const std::array<int, kHandCategories> standard = {2062860, 4,     36,    624,    3744,
                                                     5108,    10200, 54912, 123552, 337920};
  std::array<int, kHandCategories> bonus = standard;
  // A bonus game splits the 624 fours by rank and kicker: 12 + 36 + 36 + 108 + 432 = 624. Four
  // aces, for example, have 12 kickers from 2 to 4 and 36 others, and nine ranks from five to king
  // with 48 kickers each make 432.
  bonus[3] = 0;
  bonus[10] = 12;
  bonus[11] = 36;
  bonus[12] = 36;
  bonus[13] = 108;
  bonus[14] = 432;
  for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype) {
    std::array<int, kHandCategories> counts{};
    int hands = 0;
    int wrong_flags = 0;
    ForEachHand([&](const Hand& h) {
      const Classification c = Classify(h, pokertype);
      ++counts[static_cast<int>(c.category)];
      ++hands;
      wrong_flags += c.flag != FlagOfCategory(c.category);
    });
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(counts, IsBonusGame(pokertype) ? bonus : standard) << "game type " << pokertype;
    EXPECT_EQ(wrong_flags, 0) << "game type " << pokertype;
  }
}

TEST(Classifier, AgreesWithTheOrderedChainOnEveryHand) {
  int differ = 0;
  ForEachHand([&](const Hand& h) {
    // The game types that pay fours by rank all run the same chain.
    const Classification standard = LiteralChain(h, 1);
    const Classification bonus = LiteralChain(h, 2);
    for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype) {
      const Classification fast = Classify(h, pokertype);
      const Classification& literal = IsBonusGame(pokertype) ? bonus : standard;
      // The counter rises only on a mismatch, and only the first five are printed, so a broken
      // rule does not flood the log; the total is still checked at the end.
      if (fast != literal && ++differ <= 5)
        ADD_FAILURE() << "game type " << pokertype << " hand " << h[0] << " " << h[1] << " " << h[2]
                      << " " << h[3] << " " << h[4] << ": " << static_cast<int>(fast.category)
                      << " against " << static_cast<int>(literal.category);
    }
  });
  EXPECT_EQ(differ, 0);
}

// Each hand is put on every line in turn, the other lines holding a royal flush, and classified
// by that line's settlement run in every order of its five cards.
TEST(Classifier, SettlesTheHandsThatMatter) {
  const struct {
    int pokertype;
    const char* cards;
    HandCategory category;
  } cases[] = {
      {1, "Aa 2a 3a 4a 5a", C::StraightFlush},
      {1, "Aa 2b 3a 4a 5a", C::Straight},
      {1, "Ta Ja Qa Ka Aa", C::RoyalFlush},
      {2, "Td Jd Qd Kd Ad", C::RoyalFlush},
      {1, "9c Tc Jc Qc Kc", C::StraightFlush},
      {1, "Ta Jb Qa Ka Aa", C::Straight},
      {1, "Qa Kb Ac 2d 3a", C::None},
      {1, "Qa Ka Aa 2a 3a", C::Flush},
      {2, "Aa Ab Ac Ad 4a", C::FourAcesWith234},
      {3, "Aa Ab Ac Ad 2b", C::FourAcesWith234},
      {2, "Aa Ab Ac Ad 5a", C::FourAces},
      {3, "Aa Ab Ac Ad Kd", C::FourAces},
      {2, "2a 2b 2c 2d Aa", C::Four234WithA234},
      {3, "4a 4b 4c 4d 2a", C::Four234WithA234},
      {2, "3a 3b 3c 3d 4b", C::Four234WithA234},
      {2, "3a 3b 3c 3d 5a", C::Four234},
      {3, "2a 2b 2c 2d Kc", C::Four234},
      {2, "5a 5b 5c 5d Aa", C::Four5K},
      {3, "Ka Kb Kc Kd 2a", C::Four5K},
      {1, "Aa Ab Ac Ad 2a", C::FourOfAKind},
      {1, "2a 2b 2c 2d Aa", C::FourOfAKind},
      {1, "Ta Tb 2c 5d 9a", C::None},
      {1, "Ja Jb 2c 5d 9a", C::JacksOrBetter},
      {2, "Aa Ab 2c 5d 9a", C::JacksOrBetter},
      {1, "Aa Ab Kc Kd 9a", C::TwoPair},
      {1, "Ja Jb Jc 5d 9a", C::ThreeOfAKind},
      {1, "Ja Jb Jc 2d 2a", C::FullHouse},
      {2, "2a 2b 2c Ad Aa", C::FullHouse},
      {1, "2a 3b 4c 5d 7a", C::None},
      {1, "9a Tb Jc Qd Ka", C::Straight},
  };
  for (const auto& c : cases) {
    for (int line = 1; line <= 3; ++line) {
      Hand hand = Cards(c.cards);
      // next_permutation stops after the highest order, so it must start from the lowest to go
      // through all 120.
      std::sort(hand.begin(), hand.end());
      do {
        GlobalState g;
        g.pokertype = c.pokertype;
        // With royal flushes on the other lines, a run that read the wrong slots would report
        // RoyalFlush instead of the expected category.
        for (int other = 1; other <= 3; ++other) PutLine(g, other, Cards("Tb Jb Qb Kb Ab"));
        PutLine(g, line, hand);
        PayoutLine(g, line);
        // An ASSERT ends the test at the first mismatch, sparing the same failure for the
        // remaining orders.
        ASSERT_EQ(g.*Line(line).drawwin, static_cast<double>(c.category))
            << c.cards << " on line " << line << " in game type " << c.pokertype;
        std::array<double, 4> flags{};
        if (const FourFlag f = FlagOfCategory(c.category); f != F::None)
          flags[static_cast<int>(f) - 1] = 1;
        ASSERT_EQ(Flags(g), flags) << c.cards << " on line " << line;
      } while (std::next_permutation(hand.begin(), hand.end()));
    }
  }
}

TEST(Classifier, GivesEveryStraightFlushSequenceInEveryBlock) {
  for (int pokertype = 1; pokertype <= kGameTypeCount; ++pokertype)
    for (int block = 0; block < 4; ++block) {
      const Hand ace_to_five = {CardOf(block, kAce), CardOf(block, 1), CardOf(block, 2),
                                CardOf(block, 3), CardOf(block, 4)};
      EXPECT_EQ(Classify(ace_to_five, pokertype).category, C::StraightFlush) << block;
      // Nine runs here and the ace-to-five hand above make ten per block, 40 in all, matching the
      // 36 + 4 in the count table.
      for (int low = 1; low <= kTen; ++low) {
        Hand run;
        for (int k = 0; k < 5; ++k) run[k] = CardOf(block, low + k);
        EXPECT_EQ(Classify(run, pokertype).category, low == kTen ? C::RoyalFlush : C::StraightFlush)
            << "block " << block << " from rank " << low;
      }
    }
}

TEST(Classifier, EachLineRunClearsTheFlagsOfTheLineBefore) {
  const struct {
    const char* line2;
    std::array<double, 4> flags;  // aces234, aces, twos234, twos after line 2's run
  } cases[] = {
      {"2a 5b 7c 9d Jd", {0, 0, 0, 0}},
      {"9a 9b 9c 9d Jd", {0, 0, 0, 0}},
      {"3a 3b 3c 3d Jd", {0, 0, 0, 1}},
      {"Aa Ab Ac Ad 3d", {1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    GlobalState g;
    g.pokertype = 2;
    PutLine(g, 1, Cards("Aa Ab Ac Ad 5a"));
    PutLine(g, 2, Cards(c.line2));
    PayoutLine1(g);
    EXPECT_EQ(Flags(g), (std::array<double, 4>{0, 1, 0, 0}));
    PayoutLine2(g);
    EXPECT_EQ(Flags(g), c.flags) << c.line2;
    EXPECT_EQ(g.drawwin1, static_cast<double>(C::FourAces));
  }
}

TEST(Classifier, InitialWinRaisesNoFlag) {
  GlobalState g;
  g.pokertype = 2;
  // Raised beforehand so that the zeros below prove InitialWin clears them, even for a hand whose
  // settlement would raise aces234.
  g.aces234 = g.aces = g.twos234 = g.twos = 1;
  PutLine(g, 1, Cards("Aa Ab Ac Ad 3a"));
  InitialWin(g);
  EXPECT_EQ(g.drawwin1, static_cast<double>(C::FourAcesWith234));
  EXPECT_EQ(Flags(g), (std::array<double, 4>{0, 0, 0, 0}));
}

TEST(Classifier, EveryRunOverwritesAStaleResultAndFlags) {
  const struct {
    void (*run)(GlobalState&);
    int line;
  } cases[] = {{InitialWin, 1}, {PayoutLine1, 1}, {PayoutLine2, 2}, {PayoutLine3, 3}};
  for (const auto& c : cases) {
    GlobalState g;
    g.pokertype = 3;
    // The hand placed below classifies as None, which is 0, so a 9 left on the run's own line
    // means it was not written, and a 0 elsewhere means the run touched another line.
    g.drawwin1 = g.drawwin2 = g.drawwin3 = 9;
    g.aces234 = g.aces = g.twos234 = g.twos = 1;
    PutLine(g, c.line, Cards("2a 5b 7c 9d Jd"));
    c.run(g);
    for (int line = 1; line <= 3; ++line)
      EXPECT_EQ(g.*Line(line).drawwin, line == c.line ? 0 : 9) << "run on line " << c.line;
    EXPECT_EQ(Flags(g), (std::array<double, 4>{0, 0, 0, 0})) << "line " << c.line;
  }
}

}  // namespace
}  // namespace velmora

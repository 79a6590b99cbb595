#include "rules/completion_tables.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

constexpr int kRanks = kAce;
// Sets of ranks in which a rank may repeat, numbered as sets of distinct cards are once the
// j-th lowest rank is raised by j: 91 of two ranks, 1,820 of four.
constexpr int kRankPairs = kChoose[kRanks + 1][2];
static_assert(CompletionTables::kRankSets == kChoose[kRanks + 3][4]);
// Scored a few at a time: a set of ranks costs as much as a hundred sets of four.
constexpr int kRankSetsPerStep = 13;

// Card indices run through the suit blocks in turn, each from its deuce up.
constexpr int RankOf(int index) {
  return index % kRanks;
}
constexpr int SuitOf(int index) {
  return index / kRanks;
}
constexpr auto kRankOfIndex = [] {
  std::array<std::uint8_t, kDeck> rank{};
  for (int i = 0; i < kDeck; ++i) rank[i] = static_cast<std::uint8_t>(RankOf(i));
  return rank;
}();

template <std::size_t k>
constexpr int RankSetNumber(const std::array<int, k>& ascending) {
  int number = 0;
  for (std::size_t j = 0; j < k; ++j) number += kChoose[ascending[j] + j][j + 1];
  return number;
}

// The numbers of the sets of ranks, for every game type alike.
struct RankSets {
  // The number of two ranks, either way round.
  std::array<std::array<std::uint8_t, kRanks>, kRanks> pair{};
  // The number of the four ranks of two pairs.
  std::array<std::array<std::uint16_t, kRankPairs>, kRankPairs> four{};
  // The four ranks of a number, lowest first.
  std::array<std::array<int, 4>, CompletionTables::kRankSets> ranks{};
};

// Made once, and on the heap: the tables are too large for a small stack.
const RankSets& TheRankSets() {
  static const std::unique_ptr<const RankSets> sets = [] {
    auto made = std::make_unique<RankSets>();
    RankSets& s = *made;
    std::array<std::array<int, 2>, kRankPairs> pair_ranks{};
    for (int high = 0; high < kRanks; ++high)
      for (int low = 0; low <= high; ++low) {
        const int number = RankSetNumber<2>({low, high});
        s.pair[low][high] = s.pair[high][low] = static_cast<std::uint8_t>(number);
        pair_ranks[number] = {low, high};
      }
    for (int p = 0; p < kRankPairs; ++p)
      for (int q = 0; q < kRankPairs; ++q) {
        std::array<int, 4> four = {pair_ranks[p][0], pair_ranks[p][1], pair_ranks[q][0],
                                   pair_ranks[q][1]};
        std::sort(four.begin(), four.end());
        const int number = RankSetNumber<4>(four);
        s.four[p][q] = static_cast<std::uint16_t>(number);
        s.ranks[number] = four;
      }
    return made;
  }();
  return *sets;
}

template <class Count, class From>
void AddRow(CategoryRow<Count>& to, const CategoryRow<From>& from) {
  // Copied out first: counts of single bytes may alias anything, and the compiler would
  // otherwise add the sixteen one at a time rather than all at once.
  const CategoryRow<From> add = from;
  CategoryRow<Count> sum = to;
  for (int c = 0; c < kCategorySlots; ++c) sum[c] = static_cast<Count>(sum[c] + add[c]);
  to = sum;
}

template <class Count>
void DivideRows(CategoryRow<Count>* rows, std::size_t size, int by) {
  for (std::size_t i = 0; i < size; ++i)
    for (Count& count : rows[i]) count = static_cast<Count>(count / by);
}

// Clears the rows of the sets of k cards whose highest card is `top`: they stand together,
// after the sets whose highest card is lower. `choose` is the row of kChoose for `top`, and
// there are choose[k - 1] of them. Returns how many.
template <class Count>
std::int64_t ClearRows(CategoryRow<Count>* rows, const int* choose, int k) {
  const int first = choose[k];
  const int count = choose[k - 1];
  std::fill(rows + first, rows + first + count, CategoryRow<Count>{});
  return count;
}

}  // namespace

void CompletionTables::Prepare(int pokertype) {
  if (pokertype == pokertype_ && stage_ != Stage::kIdle) return;
  pokertype_ = pokertype;
  stage_ = Stage::kRanks;
  done_ = 0;
  next_ranks_ = 0;
  second_ = 2;
  top_ = 3;
  flags_.fill(FourFlag::None);
  // Left untouched until the steps that first write them.
  if (four_ == nullptr) four_.reset(new std::uint16_t[kChoose[kDeck][4]]);
  if (three_ == nullptr) three_.reset(new CategoryRow<std::uint16_t>[kChoose[kDeck][3]]);
  // The one set of three below the spreading's first highest card.
  ClearRows(three_.get(), kChoose[2].data(), 3);
  by_ranks_.resize(2 * kRankSets);
  two_.assign(kChoose[kDeck][2], {});
  one_.assign(kDeck, {});
  none_ = {};
}

void CompletionTables::PrepareAll() {
  PrepareSlice(kWork);
}

bool CompletionTables::PrepareSlice(std::int64_t budget) {
  const std::int64_t until =
      budget >= kWork - done_ ? kWork : done_ + std::max<std::int64_t>(budget, 1);
  while (done_ < until) {
    switch (stage_) {
      case Stage::kIdle:
      case Stage::kReady:
        return Ready();
      case Stage::kRanks: {
        const int last = std::min(next_ranks_ + kRankSetsPerStep, kRankSets);
        ScoreRanks(next_ranks_, last);
        done_ += kRankSetUnits * (last - next_ranks_);
        next_ranks_ = last;
        if (next_ranks_ == kRankSets) stage_ = Stage::kFours;
        break;
      }
      case Stage::kFours:
        FillFoursUnder(second_, top_);
        done_ += kChoose[second_][2];
        if (NextPairOfTopCards()) stage_ = Stage::kThrees;
        break;
      case Stage::kThrees:
        // The first sets of four with this highest card are the first to add to the sets of
        // three that have it as theirs.
        if (second_ == 2) done_ += ClearRows(three_.get(), kChoose[top_].data(), 3);
        SpreadFoursUnder(second_, top_);
        done_ += kFourUnits * kChoose[second_][2];
        if (NextPairOfTopCards()) {
          stage_ = Stage::kTwos;
          top_ = 2;
        }
        break;
      case Stage::kTwos:
        SpreadThreesWithTop(top_);
        done_ += kThreeUnits * kChoose[top_][2];
        if (++top_ == kDeck) stage_ = Stage::kSmallSets;
        break;
      case Stage::kSmallSets:
        FinishSmallSets();
        done_ = kWork;
        stage_ = Stage::kReady;
        break;
    }
  }
  return Ready();
}

bool CompletionTables::NextPairOfTopCards() {
  if (++second_ < top_) return false;
  second_ = 2;
  if (++top_ < kDeck) return false;
  top_ = 3;
  return true;
}

// The categories of the hands over every set of four cards with the given ranks. Suits aside,
// the fifth card's rank alone decides, and the four's row is the same for every choice of
// their suits unless all four share one, when the one card of each missing rank in that suit
// makes five of a suit.
void CompletionTables::ScoreRanks(int first, int last) {
  const RankSets& sets = TheRankSets();
  for (int number = first; number < last; ++number) {
    const std::array<int, 4>& ranks = sets.ranks[number];
    // Card j in suit block j: no two the same card, and never five of a suit with a fifth.
    HandKey several_suits = 0;
    HandKey one_suit = 0;
    std::array<int, kRanks> held{};
    for (int j = 0; j < 4; ++j) {
      several_suits += CardKey(CardOf(j, ranks[j] + 1));
      one_suit += CardKey(CardOf(0, ranks[j] + 1));
      ++held[ranks[j]];
    }
    CategoryRow<std::uint8_t> row{};
    std::array<int, kRanks> category_with{};
    for (int rank = 0; rank < kRanks; ++rank) {
      if (held[rank] == 4) continue;
      // A block where the set holds no card of this rank.
      int block = 0;
      while (ranks[block] == rank) ++block;
      const Classification found =
          ClassifyKey(several_suits + CardKey(CardOf(block, rank + 1)), pokertype_);
      const int category = static_cast<int>(found.category);
      row[category] = static_cast<std::uint8_t>(row[category] + 4 - held[rank]);
      flags_[category] = found.flag;
      category_with[rank] = category;
    }
    by_ranks_[2 * number] = row;
    if (ranks[0] == ranks[1] || ranks[1] == ranks[2] || ranks[2] == ranks[3]) continue;
    for (int rank = 0; rank < kRanks; ++rank) {
      if (held[rank] != 0) continue;
      const Classification found = ClassifyKey(one_suit + CardKey(CardOf(0, rank + 1)), pokertype_);
      const int category = static_cast<int>(found.category);
      --row[category_with[rank]];
      ++row[category];
      flags_[category] = found.flag;
    }
    by_ranks_[2 * number + 1] = row;
  }
}

// Every set of four whose two highest cards are c < d takes the row of its ranks.
void CompletionTables::FillFoursUnder(int c, int d) {
  const RankSets& sets = TheRankSets();
  const std::uint16_t* with_cd = sets.four[sets.pair[kRankOfIndex[c]][kRankOfIndex[d]]].data();
  const int suit = SuitOf(d);
  const bool cd_one_suit = SuitOf(c) == suit;
  for (int b = 1; b < c; ++b) {
    const std::uint8_t* with_b = sets.pair[kRankOfIndex[b]].data();
    std::uint16_t* sets_under_b = &four_[kChoose[b][2] + kChoose[c][3] + kChoose[d][4]];
    // Only the cards of d's suit below b can make four of one suit.
    const int one_suit_from = cd_one_suit && SuitOf(b) == suit ? kRanks * suit : b;
    for (int a = 0; a < one_suit_from; ++a)
      sets_under_b[a] = static_cast<std::uint16_t>(2 * with_cd[with_b[kRankOfIndex[a]]]);
    for (int a = one_suit_from; a < b; ++a)
      sets_under_b[a] = static_cast<std::uint16_t>(2 * with_cd[with_b[kRankOfIndex[a]]] + 1);
  }
}

// Every set of four whose two highest cards are c < d adds its hands to its four sets of
// three. A hand that contains a set of three contains two of the sets of four that do, so it
// is added twice and the sums are halved at the end.
void CompletionTables::SpreadFoursUnder(int c, int d) {
  const int d3 = kChoose[d][3];
  const int d4 = kChoose[d][4];
  const int c2 = kChoose[c][2];
  const int c3 = kChoose[c][3];
  for (int b = 1; b < c; ++b) {
    const int b1 = b;
    const int b2 = kChoose[b][2];
    for (int a = 0; a < b; ++a) {
      const CategoryRow<std::uint8_t>& four = by_ranks_[four_[a + b2 + c3 + d4]];
      AddRow(three_[a + b2 + c3], four);   // a b c
      AddRow(three_[a + b2 + d3], four);   // a b d
      AddRow(three_[a + c2 + d3], four);   // a c d
      AddRow(three_[b1 + c2 + d3], four);  // b c d
    }
  }
}

// The same step down to sets of two: every set of three whose highest card is c, its sums now
// complete and halved, adds its hands to its three sets of two, each reached from three sets of
// three.
void CompletionTables::SpreadThreesWithTop(int c) {
  CategoryRow<std::uint16_t>* threes = &three_[kChoose[c][3]];
  DivideRows(threes, kChoose[c][2], 2);
  const int c2 = kChoose[c][2];
  for (int b = 1; b < c; ++b) {
    const int b2 = kChoose[b][2];
    for (int a = 0; a < b; ++a) {
      const CategoryRow<std::uint16_t>& three = threes[a + b2];
      AddRow(two_[a + b2], three);  // a b
      AddRow(two_[a + c2], three);  // a c
      AddRow(two_[b + c2], three);  // b c
    }
  }
}

// And on to one card and none: a hand over a set of k cards is reached from 5 - k of the sets
// one card larger.
void CompletionTables::FinishSmallSets() {
  DivideRows(two_.data(), two_.size(), 3);
  for (int b = 1; b < kDeck; ++b)
    for (int a = 0; a < b; ++a) {
      const CategoryRow<std::uint16_t>& two = two_[a + kChoose[b][2]];
      AddRow(one_[a], two);
      AddRow(one_[b], two);
    }
  DivideRows(one_.data(), one_.size(), 4);
  for (const CategoryRow<std::uint32_t>& one : one_) AddRow(none_, one);
  for (std::uint32_t& count : none_) count /= 5;
}

}  // namespace velmora

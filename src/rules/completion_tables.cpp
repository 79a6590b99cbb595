#include "rules/completion_tables.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

constexpr int kRanks = kAce;
// Sets of ranks in which a rank may repeat, numbered as sets of distinct cards are once the
// j-th lowest rank is raised by j: 91 of two ranks, 455 of three, 1,820 of four.
constexpr int kRankPairs = kChoose[kRanks + 1][2];
static_assert(CompletionTables::kThreeRankSets == kChoose[kRanks + 2][3]);
static_assert(CompletionTables::kFourRankSets == kChoose[kRanks + 3][4]);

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
  // The number of the three ranks of a pair and a rank.
  std::array<std::array<std::uint16_t, kRanks>, kRankPairs> three{};
  // The number of the four ranks of two pairs.
  std::array<std::array<std::uint16_t, kRankPairs>, kRankPairs> four{};
  // The ranks of a number, lowest first.
  std::array<std::array<int, 3>, CompletionTables::kThreeRankSets> three_ranks{};
  std::array<std::array<int, 4>, CompletionTables::kFourRankSets> four_ranks{};
};

// Made once, and on the heap: the tables are too large for a small stack. Every set of ranks
// is split every way into the smaller sets it is numbered from.
const RankSets& TheRankSets() {
  static const std::unique_ptr<const RankSets> sets = [] {
    auto made = std::make_unique<RankSets>();
    RankSets& s = *made;
    for (int high = 0; high < kRanks; ++high)
      for (int low = 0; low <= high; ++low)
        s.pair[low][high] = s.pair[high][low] =
            static_cast<std::uint8_t>(RankSetNumber<2>({low, high}));
    for (int r2 = 0; r2 < kRanks; ++r2)
      for (int r1 = 0; r1 <= r2; ++r1)
        for (int r0 = 0; r0 <= r1; ++r0) {
          const std::array<int, 3> r = {r0, r1, r2};
          const int number = RankSetNumber<3>(r);
          s.three_ranks[number] = r;
          for (int alone = 0; alone < 3; ++alone)
            s.three[s.pair[r[(alone + 1) % 3]][r[(alone + 2) % 3]]][r[alone]] =
                static_cast<std::uint16_t>(number);
        }
    for (int r3 = 0; r3 < kRanks; ++r3)
      for (int r2 = 0; r2 <= r3; ++r2)
        for (int r1 = 0; r1 <= r2; ++r1)
          for (int r0 = 0; r0 <= r1; ++r0) {
            const std::array<int, 4> r = {r0, r1, r2, r3};
            const int number = RankSetNumber<4>(r);
            s.four_ranks[number] = r;
            // The lowest rank with each of the other three, and the remaining two.
            for (int with = 1; with < 4; ++with) {
              const int p = s.pair[r[0]][r[with]];
              const int q = s.pair[r[with == 1 ? 2 : 1]][r[with == 3 ? 2 : 3]];
              s.four[p][q] = s.four[q][p] = static_cast<std::uint16_t>(number);
            }
          }
    return made;
  }();
  return *sets;
}

template <class Count, class From>
void AddRow(CategoryRow<Count>& to, const CategoryRow<From>& from, int times = 1) {
  // Copied out first: counts of single bytes may alias anything, and the compiler would
  // otherwise add the sixteen one at a time rather than all at once.
  const CategoryRow<From> add = from;
  CategoryRow<Count> sum = to;
  for (int c = 0; c < kCategorySlots; ++c) sum[c] = static_cast<Count>(sum[c] + times * add[c]);
  to = sum;
}

template <class Count>
void DivideRows(CategoryRow<Count>* rows, std::size_t size, int by) {
  for (std::size_t i = 0; i < size; ++i)
    for (Count& count : rows[i]) count = static_cast<Count>(count / by);
}

}  // namespace

void CompletionTables::Prepare(int pokertype) {
  if (pokertype == pokertype_ && stage_ != Stage::kIdle) return;
  pokertype_ = pokertype;
  stage_ = Stage::kFourRanks;
  done_ = 0;
  next_ranks_ = 0;
  flags_.fill(FourFlag::None);
  four_rows_.resize(2 * kFourRankSets);
  three_rows_.resize(2 * kThreeRankSets);
  // Left untouched until the steps that first write them.
  if (four_ == nullptr) four_.reset(new std::uint16_t[kChoose[kDeck][4]]);
  if (three_ == nullptr) three_.reset(new std::uint16_t[kChoose[kDeck][3]]);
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
      case Stage::kFourRanks:
        ScoreFourRanks(next_ranks_);
        done_ += kRankSetUnits;
        if (++next_ranks_ == kFourRankSets) {
          stage_ = Stage::kThreeRanks;
          next_ranks_ = 0;
        }
        break;
      case Stage::kThreeRanks:
        ScoreThreeRanks(next_ranks_);
        done_ += kRankSetUnits;
        if (++next_ranks_ == kThreeRankSets) {
          stage_ = Stage::kFours;
          second_ = 2;
          top_ = 3;
        }
        break;
      case Stage::kFours:
        FillFoursUnder(second_, top_);
        done_ += kChoose[second_][2];
        if (++second_ == top_) {
          second_ = 2;
          if (++top_ == kDeck) {
            stage_ = Stage::kThrees;
            top_ = 2;
          }
        }
        break;
      case Stage::kThrees:
        FillThreesWithTop(top_);
        done_ += kChoose[top_][2];
        if (++top_ == kDeck) {
          stage_ = Stage::kTwos;
          second_ = 1;
          top_ = 2;
        }
        break;
      case Stage::kTwos:
        SpreadThreesUnder(second_, top_);
        done_ += kThreeUnits * second_;
        if (++second_ == top_) {
          second_ = 1;
          if (++top_ == kDeck) stage_ = Stage::kSmallSets;
        }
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

// The categories of the hands over every set of four cards with the given ranks. Suits aside,
// the fifth card's rank alone decides, and the four's row is the same for every choice of
// their suits unless all four share one, when the one card of each missing rank in that suit
// makes five of a suit.
void CompletionTables::ScoreFourRanks(int number) {
  const RankSets& sets = TheRankSets();
  const std::array<int, 4>& ranks = sets.four_ranks[number];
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
  four_rows_[2 * number] = row;
  if (ranks[0] == ranks[1] || ranks[1] == ranks[2] || ranks[2] == ranks[3]) return;
  for (int rank = 0; rank < kRanks; ++rank) {
    if (held[rank] != 0) continue;
    const Classification found = ClassifyKey(one_suit + CardKey(CardOf(0, rank + 1)), pokertype_);
    const int category = static_cast<int>(found.category);
    --row[category_with[rank]];
    ++row[category];
    flags_[category] = found.flag;
  }
  four_rows_[2 * number + 1] = row;
}

// The same for the sets of three cards, from the rows of the sets of four: a hand over a set of
// three holds two of the sets of four that do, one for each of its other cards, so the sums
// are halved. Three cards of one suit make four of it with the one card of each missing rank
// in that suit.
void CompletionTables::ScoreThreeRanks(int number) {
  const RankSets& sets = TheRankSets();
  const std::array<int, 3>& ranks = sets.three_ranks[number];
  const std::uint16_t* with_low_two = sets.four[sets.pair[ranks[0]][ranks[1]]].data();
  const std::uint8_t* with_high = sets.pair[ranks[2]].data();
  std::array<int, kRanks> held{};
  for (int rank : ranks) ++held[rank];
  CategoryRow<std::uint16_t> several_suits{};
  CategoryRow<std::uint16_t> one_suit{};
  for (int rank = 0; rank < kRanks; ++rank) {
    const int four = with_low_two[with_high[rank]];
    AddRow(several_suits, four_rows_[2 * four], 4 - held[rank]);
    AddRow(one_suit, four_rows_[2 * four], 3);
    if (held[rank] == 0) AddRow(one_suit, four_rows_[2 * four + 1]);
  }
  DivideRows(&several_suits, 1, 2);
  three_rows_[2 * number] = several_suits;
  if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) return;
  DivideRows(&one_suit, 1, 2);
  three_rows_[2 * number + 1] = one_suit;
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

// Every set of three whose highest card is c takes the row of its ranks.
void CompletionTables::FillThreesWithTop(int c) {
  const RankSets& sets = TheRankSets();
  const int suit = SuitOf(c);
  for (int b = 1; b < c; ++b) {
    const std::uint16_t* with_bc = sets.three[sets.pair[kRankOfIndex[b]][kRankOfIndex[c]]].data();
    std::uint16_t* sets_under_b = &three_[kChoose[b][2] + kChoose[c][3]];
    // Only the cards of c's suit below b can make three of one suit.
    const int one_suit_from = SuitOf(b) == suit ? kRanks * suit : b;
    for (int a = 0; a < one_suit_from; ++a)
      sets_under_b[a] = static_cast<std::uint16_t>(2 * with_bc[kRankOfIndex[a]]);
    for (int a = one_suit_from; a < b; ++a)
      sets_under_b[a] = static_cast<std::uint16_t>(2 * with_bc[kRankOfIndex[a]] + 1);
  }
}

// The step down to sets of two: every set of three whose two highest cards are b < c adds its
// hands to its three sets of two, each reached from three sets of three.
void CompletionTables::SpreadThreesUnder(int b, int c) {
  const int b2 = kChoose[b][2];
  const int c2 = kChoose[c][2];
  const std::uint16_t* sets_under_b = &three_[b2 + kChoose[c][3]];
  for (int a = 0; a < b; ++a) {
    const CategoryRow<std::uint16_t>& three = three_rows_[sets_under_b[a]];
    AddRow(two_[a + b2], three);  // a b
    AddRow(two_[a + c2], three);  // a c
    AddRow(two_[b + c2], three);  // b c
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

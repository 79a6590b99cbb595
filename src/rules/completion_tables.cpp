#include "rules/completion_tables.h"

#include <algorithm>

namespace velmora {

namespace {

HandKey KeyOf(int index) {
  return CardKey(index + 1);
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
  stage_ = Stage::kScoring;
  done_ = 0;
  top_ = kHandSize - 1;
  second_ = kHandSize - 2;
  flags_.fill(FourFlag::None);
  // Left uncleared, and so untouched, until the steps that first count into them.
  if (four_ == nullptr) four_.reset(new CategoryRow<std::uint8_t>[kChoose[kDeck][4]]);
  if (three_ == nullptr) three_.reset(new CategoryRow<std::uint16_t>[kChoose[kDeck][3]]);
  // The one set of four below the first highest card the scoring starts from, and the one
  // set of three below the spreading's.
  ClearRows(four_.get(), kChoose[kHandSize - 2].data(), 4);
  ClearRows(three_.get(), kChoose[2].data(), 3);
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
      case Stage::kScoring:
        // The first hands with this highest card are the first to count in the sets of four
        // that have it as theirs.
        if (second_ == kHandSize - 2) done_ += ClearRows(four_.get(), kChoose[top_].data(), 4);
        ScoreHandsUnder(second_, top_);
        done_ += kChoose[second_][3];
        if (++second_ == top_) {
          second_ = kHandSize - 2;
          if (++top_ == kDeck) {
            stage_ = Stage::kThrees;
            top_ = 3;
          }
        }
        break;
      case Stage::kThrees:
        done_ += ClearRows(three_.get(), kChoose[top_].data(), 3);
        SpreadFoursWithTop(top_);
        done_ += kChoose[top_][3];
        if (++top_ == kDeck) {
          DivideRows(three_.get(), kChoose[kDeck][3], 2);
          stage_ = Stage::kSmallSets;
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

// Every hand whose two highest cards are d < e, each scored once and counted in its five sets
// of four cards. Grouped so, a step is at most 19,600 hands, a small part of a frame.
void CompletionTables::ScoreHandsUnder(int d, int e) {
  const HandKey de = KeyOf(d) + KeyOf(e);
  const int d4 = kChoose[d][4];
  const int e4 = kChoose[e][4];
  const int d3 = kChoose[d][3];
  for (int c = 2; c < d; ++c) {
    const HandKey cde = de + KeyOf(c);
    const int c2 = kChoose[c][2];
    const int c3 = kChoose[c][3];
    for (int b = 1; b < c; ++b) {
      const HandKey bcde = cde + KeyOf(b);
      const int b1 = b;
      const int b2 = kChoose[b][2];
      for (int a = 0; a < b; ++a) {
        const Classification found = ClassifyKey(bcde + KeyOf(a), pokertype_);
        const int category = static_cast<int>(found.category);
        flags_[category] = found.flag;
        ++four_[a + b2 + c3 + d4][category];   // a b c d
        ++four_[a + b2 + c3 + e4][category];   // a b c e
        ++four_[a + b2 + d3 + e4][category];   // a b d e
        ++four_[a + c2 + d3 + e4][category];   // a c d e
        ++four_[b1 + c2 + d3 + e4][category];  // b c d e
      }
    }
  }
}

// Every set of four whose highest card is d adds its hands to its four sets of three. A hand
// that contains a set of three contains two of the sets of four that do, so it is added twice
// and the sums are halved at the end.
void CompletionTables::SpreadFoursWithTop(int d) {
  const int d3 = kChoose[d][3];
  const int d4 = kChoose[d][4];
  for (int c = 2; c < d; ++c) {
    const int c2 = kChoose[c][2];
    const int c3 = kChoose[c][3];
    for (int b = 1; b < c; ++b) {
      const int b1 = b;
      const int b2 = kChoose[b][2];
      for (int a = 0; a < b; ++a) {
        const CategoryRow<std::uint8_t>& four = four_[a + b2 + c3 + d4];
        AddRow(three_[a + b2 + c3], four);   // a b c
        AddRow(three_[a + b2 + d3], four);   // a b d
        AddRow(three_[a + c2 + d3], four);   // a c d
        AddRow(three_[b1 + c2 + d3], four);  // b c d
      }
    }
  }
}

// The same step down to sets of two, one card and none: a hand over a set of k cards is
// reached from 5 - k of the sets one card larger.
void CompletionTables::FinishSmallSets() {
  for (int c = 2; c < kDeck; ++c)
    for (int b = 1; b < c; ++b)
      for (int a = 0; a < b; ++a) {
        const CategoryRow<std::uint16_t>& three = three_[a + kChoose[b][2] + kChoose[c][3]];
        AddRow(two_[a + kChoose[b][2]], three);
        AddRow(two_[a + kChoose[c][2]], three);
        AddRow(two_[b + kChoose[c][2]], three);
      }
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

#include "rules/completion_tables.h"

#include <algorithm>

namespace velmora {

namespace {

HandKey KeyOf(int index) {
  return CardKey(index + 1);
}

template <class Count, class From>
void AddRow(CategoryRow<Count>& to, const CategoryRow<From>& from) {
  for (int c = 0; c < kCategorySlots; ++c) to[c] = static_cast<Count>(to[c] + from[c]);
}

template <class Count>
void DivideRows(std::vector<CategoryRow<Count>>& rows, int by) {
  for (CategoryRow<Count>& row : rows)
    for (Count& count : row) count = static_cast<Count>(count / by);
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
  four_.assign(kChoose[kDeck][4], {});
  three_.assign(kChoose[kDeck][3], {});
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
        SpreadFoursWithTop(top_);
        done_ += kChoose[top_][3];
        if (++top_ == kDeck) {
          DivideRows(three_, 2);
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
  DivideRows(two_, 3);
  for (int b = 1; b < kDeck; ++b)
    for (int a = 0; a < b; ++a) {
      const CategoryRow<std::uint16_t>& two = two_[a + kChoose[b][2]];
      AddRow(one_[a], two);
      AddRow(one_[b], two);
    }
  DivideRows(one_, 4);
  for (const CategoryRow<std::uint32_t>& one : one_) AddRow(none_, one);
  for (std::uint32_t& count : none_) count /= 5;
}

}  // namespace velmora

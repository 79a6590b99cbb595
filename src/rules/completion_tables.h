// For one game type, how many five-card hands of each category contain a given set of up to
// four cards. The chances of every hold follow from these counts, so they are prepared once per
// game type, a slice at a time so that no frame waits, and serve every bet and multiplier.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/classifier.h"
#include "rules/hand_index.h"

namespace velmora {

// Rows are indexed by the HandCategory number; the one slot beyond the categories stays 0 and
// keeps a row at sixteen entries.
inline constexpr int kCategorySlots = 16;
static_assert(kHandCategories < kCategorySlots);

template <class Count>
using CategoryRow = std::array<Count, kCategorySlots>;
using CategoryCounts = CategoryRow<std::int64_t>;

class CompletionTables {
 public:
  // The sets of three and of four ranks, a rank allowed to repeat: the rows of the sets of
  // three and four cards follow from these, one row for the ranks in several suits and one
  // for them in one suit.
  static constexpr int kThreeRankSets = 455;
  static constexpr int kFourRankSets = 1820;
  // The work of a whole preparation in the units PrepareSlice counts, each step counted by its
  // cost so that slices of one budget take about the same time: one unit is about the cost of
  // noting which row a set of cards takes, or of adding a row of counts to another. Scoring a
  // set of ranks, adding a set of three to its sets of two and a set of two to its cards cost
  // more.
  static constexpr std::int64_t kRankSetUnits = 120;
  static constexpr std::int64_t kThreeUnits = 3;
  static constexpr std::int64_t kTwoUnits = 4;
  static constexpr std::int64_t kWork = kRankSetUnits * (kFourRankSets + kThreeRankSets) +
                                        kChoose[kDeck][4] + (1 + kThreeUnits) * kChoose[kDeck][3] +
                                        kTwoUnits * kChoose[kDeck][2] + kDeck;

  // What the table prepares a frame, a few microseconds of work on a desktop: the tables are
  // ready after 112 frames, a little under two seconds after the table is first shown, the
  // frame they were ready in when their preparation cost twenty times as much, so that a
  // replayed session still sees the hint come in the same frame. Tied to the weights above: a
  // change there wants the budget chosen again.
  static constexpr std::int64_t kFrameBudget = 5520;
  static constexpr int kFramesToReady = 112;

  // Starts preparing the tables of a game type (1..3) afresh, unless they are already
  // prepared, or being prepared, for that game type.
  void Prepare(int pokertype);
  // Does about `budget` units of the preparation, at least the smallest step, and tells
  // whether the tables are ready. A call with nothing to prepare does nothing.
  bool PrepareSlice(std::int64_t budget);
  // Prepares the rest at once, for the tools that may wait; nothing before a Prepare.
  void PrepareAll();

  bool Ready() const { return stage_ == Stage::kReady; }
  // The game type prepared or being prepared; 0 before the first Prepare.
  int pokertype() const { return pokertype_; }
  // How much of kWork is done.
  std::int64_t WorkDone() const { return done_; }

  // The flag that the classifier raised with a category while the hands were scored: a line
  // of that category at settlement raises just this flag.
  FourFlag FlagOf(HandCategory category) const { return flags_[static_cast<int>(category)]; }

  // The hands that contain a set of cards, by category. `rank` is the set's SetRank among the
  // sets of its size; a single card's rank is its index.
  const CategoryRow<std::uint32_t>& WithNone() const { return none_; }
  const CategoryRow<std::uint32_t>& WithOne(int rank) const { return one_[rank]; }
  const CategoryRow<std::uint16_t>& WithTwo(int rank) const { return two_[rank]; }
  const CategoryRow<std::uint16_t>& WithThree(int rank) const { return three_rows_[three_[rank]]; }
  const CategoryRow<std::uint8_t>& WithFour(int rank) const { return four_rows_[four_[rank]]; }

 private:
  enum class Stage { kIdle, kFourRanks, kThreeRanks, kFours, kThrees, kTwos, kSmallSets, kReady };

  void ScoreFourRanks(int number);
  void ScoreThreeRanks(int number);
  void FillFoursUnder(int c, int d);
  void FillThreesWithTop(int c);
  void SpreadThreesUnder(int b, int c);
  void FinishSmallSets();

  int pokertype_ = 0;
  Stage stage_ = Stage::kIdle;
  std::int64_t done_ = 0;
  // Where the stage has got to: the next sets of ranks to score, or the highest card (top_)
  // and the one below it (second_) of the next sets of four or three to fill or spread.
  int next_ranks_ = 0;
  int top_ = 0;
  int second_ = 0;
  std::array<FourFlag, kCategorySlots> flags_{};

  // The widths fit the largest counts: 48 hands hold a set of four, 1,176 one of three,
  // 19,600 one of two, 249,900 one card. Sums of smaller sets are formed before they are
  // divided, and stay within the same widths. The tables are written a stretch at a time
  // rather than all at once when the preparation starts: the memory's first touch alone would
  // cost several slices.
  //
  // The row of every set of four ranks and of three, at twice its number in several suits and
  // just after in one suit; a set of four or three cards keeps only which of these rows is its
  // own.
  std::vector<CategoryRow<std::uint8_t>> four_rows_;
  std::vector<CategoryRow<std::uint16_t>> three_rows_;
  std::unique_ptr<std::uint16_t[]> four_;
  std::unique_ptr<std::uint16_t[]> three_;
  std::vector<CategoryRow<std::uint16_t>> two_;
  std::vector<CategoryRow<std::uint32_t>> one_;
  CategoryRow<std::uint32_t> none_{};
};

}  // namespace velmora

// The last hands whose hold was not the best, kept for the player to study: what was dealt
// and at what bet, the hold kept and the best one, and what the difference cost.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

struct Mistake {
  int pokertype = 0;
  int bpl = 0;
  int lines = 0;
  std::array<int, 3> multis{1, 1, 1};  // carried into the hand, line 1 first
  std::array<int, 5> dealt{};          // line 1's cards, in place order
  int hold = 0;                        // five bits, place k at bit k - 1
  int best = 0;
  double cost = 0;  // credits the hold gave up on average, multipliers' worth included

  double Stake() const { return static_cast<double>(bpl) * lines; }
  // A mistake costing this share of its stake or more is a major one; below, the hold was a
  // near thing.
  static constexpr double kMajorShare = 0.1;
  bool Major() const { return Stake() > 0 && cost >= kMajorShare * Stake(); }
};

inline constexpr int kMistakesKept = 50;

// The newest kMistakesKept mistakes in a ring; `logged` counts every one ever logged, so the
// newest stands in slot (logged - 1) mod kMistakesKept.
struct MistakeLog {
  std::array<Mistake, kMistakesKept> slots{};
  std::int64_t logged = 0;

  int Kept() const { return logged < kMistakesKept ? static_cast<int>(logged) : kMistakesKept; }
  int SlotOf(int newest) const { return static_cast<int>((logged - 1 - newest) % kMistakesKept); }
  // The n-th newest, 0 the newest; n below Kept().
  const Mistake& Newest(int n) const { return slots[SlotOf(n)]; }
  // The slot the mistake went into.
  int Add(const Mistake& m) {
    const int slot = static_cast<int>(logged % kMistakesKept);
    slots[slot] = m;
    ++logged;
    return slot;
  }
};

}  // namespace velmora

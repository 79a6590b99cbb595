/*
 * Keeps the denominations in one constant table, handed out whole as a span or searched by cents.
 */
#include "state/denominations.h"

namespace velmora {

namespace {

constexpr Denomination kDenominations[] = {
    {1, 0.01, "Denomination1"},  {2, 0.02, "Denomination2"},   {5, 0.05, "Denomination5"},
    {10, 0.1, "Denomination10"}, {25, 0.25, "Denomination25"}, {50, 0.5, "Denomination50"},
    {100, 1, "Denomination100"},
};

}  // namespace

std::span<const Denomination> Denominations() {
  return kDenominations;
}

const Denomination* FindDenomination(double cents) {
  // The match is exact: 25 finds its row, 25.5 gives nullptr.
  for (const Denomination& d : kDenominations)
    if (d.cents == cents) return &d;
  return nullptr;
}

}  // namespace velmora

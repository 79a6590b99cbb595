// The balance in credits: worked out in whole cents, so an exact half credit rounds the same
// way at every balance, away from zero.
#include <gtest/gtest.h>

#include "state/global_state.h"
#include "state/money.h"

namespace velmora {
namespace {

TEST(CreditsRounding, HalvesRoundAwayFromZeroAtEveryBalance) {
  const struct {
    double credit, denom2, credits;
  } kCases[] = {
      {500.15, 0.1, 5002},  // in doubles 500.15 / 0.1 falls just short of the half
      {500.25, 0.1, 5003},
      {500.05, 0.1, 5001},
      {500.14, 0.1, 5001},
      {500.16, 0.1, 5002},
      {0.12, 0.25, 0},
      {12.5, 0.25, 50},
      {0.37, 0.25, 1},
      {0.38, 0.25, 2},
      {49.99, 0.01, 4999},
      {0.01, 0.02, 1},  // half a two-cent credit
      {1234567.89, 1, 1234568},
      {-0.05, 0.1, -1},  // a negative balance, were one ever kept, mirrors it
      {0, 0.5, 0},
  };
  for (const auto& c : kCases) {
    GlobalState g;
    g.credit = c.credit;
    g.denom2 = c.denom2;
    UpdateCredits(g);
    EXPECT_EQ(g.credits, c.credits) << c.credit << " at " << c.denom2;
  }
}

}  // namespace
}  // namespace velmora

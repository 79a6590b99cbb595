// What the hint's benchmarks share: a fixed run of random deals, and each game type's tables
// prepared once.
#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "rules/completion_tables.h"
#include "rules/deal_kinds.h"

namespace velmora {

inline std::vector<DealtHand> RandomDeals(std::size_t count) {
  std::mt19937_64 random(11);
  std::vector<DealtHand> deals;
  std::vector<CardCode> deck(kDeck);
  for (int i = 0; i < kDeck; ++i) deck[i] = i + 1;
  while (deals.size() < count) {
    std::shuffle(deck.begin(), deck.end(), random);
    deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
  }
  return deals;
}

inline const CompletionTables& TablesFor(int pokertype) {
  static CompletionTables tables[4];
  tables[pokertype].Prepare(pokertype);
  tables[pokertype].PrepareAll();
  return tables[pokertype];
}

}  // namespace velmora

/*
 * Searches the stored chains in order and returns a pointer to the stored entry, not a copy.
 */
#include "rules/long_run_values.h"

namespace velmora {

const StoredChain* FindStoredChain(int pokertype, int bpl, int lines) {
  for (const StoredChain& chain : StoredChains())
    if (chain.pokertype == pokertype && chain.bpl == bpl && chain.lines == lines) return &chain;
  return nullptr;
}

}  // namespace velmora

// Written by velmora-analyze --write-table; the test of the stored values regenerates them.
#include "rules/long_run_values.h"

namespace velmora {

std::span<const StoredChain> StoredChains() {
  return {};
}

}  // namespace velmora

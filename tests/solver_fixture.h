// What the tests of the hint's solver share: each game type's tables, prepared once for the
// whole test program, and the threads the longer solves may use.
#pragma once

#include <algorithm>
#include <array>
#include <thread>

#include "rules/completion_tables.h"

namespace velmora {

inline const CompletionTables& Tables(int pokertype) {
  static std::array<CompletionTables, 4> tables;
  if (!tables[pokertype].Ready()) {
    tables[pokertype].Prepare(pokertype);
    tables[pokertype].PrepareAll();
  }
  return tables[pokertype];
}

inline int AllThreads() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace velmora

/*
 * Reaches GlobalState's numbers by name or by line through tables of member pointers. The name
 * table expands from the same macro list that declares the fields, so a field added there is found
 * and listed with no change here. Slots stand outside that list and are worked out from their
 * names.
 */
#include "state/global_state.h"

#include <charconv>

namespace velmora {

namespace {

struct FieldEntry {
  std::string_view name;
  double GlobalState::*member;
};

#define VELMORA_ENTRY(name) FieldEntry{#name, &GlobalState::name},
constexpr FieldEntry kFields[] = {VELMORA_NUMBER_FIELDS(VELMORA_ENTRY)};
#undef VELMORA_ENTRY

constexpr LineFields kLines[3] = {
    {&GlobalState::drawwin1, &GlobalState::payout1, &GlobalState::amount1, &GlobalState::multi1,
     &GlobalState::next1},
    {&GlobalState::drawwin2, &GlobalState::payout2, &GlobalState::amount2, &GlobalState::multi2,
     &GlobalState::next2},
    {&GlobalState::drawwin3, &GlobalState::payout3, &GlobalState::amount3, &GlobalState::multi3,
     &GlobalState::next3},
};

}  // namespace

const LineFields& Line(int line) {
  return kLines[line - 1];
}

double* FindField(GlobalState& g, std::string_view name) {
  for (const FieldEntry& f : kFields)
    if (f.name == name) return &(g.*f.member);
  if (name.size() >= 2 && name[0] == 'z') {
    int slot = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + 1, end, slot);
    // All that follows the z must be a number from 1 to 20 without a leading zero: z7 gives slot
    // 7, while z07, z21 and z7a give nullptr.
    if (ec == std::errc() && ptr == end && slot >= 1 && slot <= 20 && name[1] != '0')
      return &g.z[slot];
  }
  return nullptr;
}

const std::vector<std::string_view>& FieldNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const FieldEntry& f : kFields) out.push_back(f.name);
    return out;
  }();
  return names;
}

}  // namespace velmora

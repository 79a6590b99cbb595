/*
 * Turns a hand category into its display name by indexing a table with the category's number, so
 * the entries must keep the order of HandCategory.
 */
#include "rules/hand_names.h"

namespace velmora {

namespace {

constexpr std::string_view kHandNames[kHandCategories] = {
    "",
    "ROYAL FLUSH",
    "STRAIGHT FLUSH",
    "4 OF A KIND",
    "FULL HOUSE",
    "FLUSH",
    "STRAIGHT",
    "3 OF A KIND",
    "TWO PAIR",
    "JACKS OR BETTER",
    "4 ACES WITH 2-4",
    "4 ACES",
    "4 2s-4s WITH A-4",
    "4 2s-4s",
    "4 5s-KINGS",
};

}  // namespace

std::string_view HandName(HandCategory category) {
  return kHandNames[static_cast<int>(category)];
}

}  // namespace velmora

// The name of each hand category, as the labels and the pay tables show it.
#pragma once

#include <string_view>

#include "rules/classifier.h"

namespace velmora {

// Empty for HandCategory::None.
std::string_view HandName(HandCategory category);
inline std::string_view HandName(int category) {
  return category >= 0 && category < kHandCategories ? HandName(static_cast<HandCategory>(category))
                                                     : std::string_view{};
}

}  // namespace velmora

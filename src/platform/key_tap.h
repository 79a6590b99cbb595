// KeyTap: a key the game answers as a tap on one of its objects. The key goes by the plain
// name the hosts' key table gives it ("1", "Enter"), whatever each platform calls it, so
// that the game says what its keys mean without knowing any platform.
#pragma once

#include <string_view>

namespace velmora {

struct KeyTap {
  std::string_view key;
  std::string_view object;  // a tap at the centre of the first object so named
};

}  // namespace velmora

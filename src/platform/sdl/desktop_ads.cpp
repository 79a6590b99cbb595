#include "platform/sdl/desktop_ads.h"

namespace velmora {

// No advert network reaches the desktop yet, so no advert is ever ready.
std::unique_ptr<AdService> MakeDesktopAdService() {
  return std::make_unique<NoAdService>();
}

}  // namespace velmora

#include "platform/sdl/desktop_ads.h"

#include "ads/house_ads.h"

namespace velmora {

// The desktop shows the game's own house adverts, unless the build asked for none.
std::unique_ptr<AdService> MakeDesktopAdService() {
#ifdef VELMORA_NO_ADS
  return std::make_unique<NoAdService>();
#else
  return std::make_unique<HouseAdService>();
#endif
}

}  // namespace velmora

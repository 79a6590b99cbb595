#include "platform/sdl/desktop_ads.h"

#include "ads/house_ads.h"
#include "platform/sdl/desktop_time.h"

namespace velmora {

// The desktop shows the game's own house adverts, unless the build asked for none.
std::unique_ptr<AdService> MakeDesktopAdService(const DesktopTime& time) {
#ifdef VELMORA_NO_ADS
  (void)time;
  return std::make_unique<NoAdService>();
#else
  return std::make_unique<HouseAdService>([&time] { return time.TimePoint(); });
#endif
}

}  // namespace velmora

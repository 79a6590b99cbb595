#include "hosts/desktop/desktop_ads.h"

namespace velmora {

// The desktop shows the game's own house adverts, unless the build asked for none.
bool DesktopShowsAdverts() {
#ifdef VELMORA_NO_ADS
  return false;
#else
  return true;
#endif
}

}  // namespace velmora

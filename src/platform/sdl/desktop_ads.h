// The advert service the desktop game runs with: the one place that chooses it.
#pragma once

#include <memory>

#include "platform/ad_service.h"

namespace velmora {

std::unique_ptr<AdService> MakeDesktopAdService();

}  // namespace velmora

// The advert service the desktop game runs with: the one place that chooses it.
#pragma once

#include <memory>

#include "platform/ad_service.h"

namespace velmora {

class DesktopTime;

// Its adverts count time out of `time`, which must outlive the service.
std::unique_ptr<AdService> MakeDesktopAdService(const DesktopTime& time);

}  // namespace velmora

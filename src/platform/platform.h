// Platform: the devices a host lends the game, handed to every handler through the engine.
#pragma once

#include "platform/ad_service.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "platform/ini_store.h"
#include "platform/painter.h"
#include "platform/random.h"

namespace velmora {

struct Platform {
  Painter& painter;
  Audio& audio;
  Random& random;
  IniStore& ini;
  AdService& ads;
  Host& host;
};

}  // namespace velmora

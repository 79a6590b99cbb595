// Whether the desktop game shows the house adverts: the one place that chooses.
#pragma once

namespace velmora {

bool DesktopShowsAdverts();

}  // namespace velmora

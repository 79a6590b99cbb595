#include "drive.h"

#include <istream>
#include <ostream>

namespace velmora {

int RunDriveScript(std::istream&, std::ostream&, std::ostream&) { return 0; }

}  // namespace velmora

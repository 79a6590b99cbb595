// velmora-drive: runs the whole game on the headless host from a script, one command a line.
#pragma once

#include <iosfwd>

namespace velmora {

// Runs a script; results go to out, errors (naming the script line) to err. 0 or 1.
int RunDriveScript(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace velmora

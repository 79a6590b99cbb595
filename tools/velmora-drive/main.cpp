/*
 * Runs a drive script from a named file or standard input, returning 0 on success, 1 on failure
 * and 2 for wrong usage.
 */
#include <fstream>
#include <iostream>

#include "drive.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: velmora-drive [SCRIPT]\n";
    return 2;
  }
  if (argc == 2) {
    std::ifstream file(argv[1]);
    if (!file) {
      std::cerr << "velmora-drive: cannot read " << argv[1] << "\n";
      return 1;
    }
    return velmora::RunDriveScript(file, std::cout, std::cerr);
  }
  return velmora::RunDriveScript(std::cin, std::cout, std::cerr);
}

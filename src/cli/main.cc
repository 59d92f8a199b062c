#include <iostream>
#include <string>
#include <vector>

#include "cli/platform.h"
#include "cli/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return rdgen::Run(arguments, std::cout, std::cerr,
                    rdgen::StandardOutputIsTerminal());
}

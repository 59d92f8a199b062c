#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/run.h"
#include "cli/thread_budget.h"

int main(int argc, char** argv) {
  rdgen::KeepStandardStreamsTaken();
  rdgen::ShareArenasWithinAddressSpace();
  const std::vector<std::string> arguments =
      rdgen::CommandLineArguments(argc, argv);
  // Standard output and error through buffers that keep the cause of a
  // failing write; the report stream writes each piece at once.
  rdgen::DescriptorBuffer out_buffer(STDOUT_FILENO);
  rdgen::DescriptorBuffer err_buffer(STDERR_FILENO);
  std::ostream out(&out_buffer);
  std::ostream err(&err_buffer);
  err.setf(std::ios::unitbuf);
  const int status =
      rdgen::Run(arguments, out, err, rdgen::StandardOutputIsTerminal());
  out.flush();
  return status;
}

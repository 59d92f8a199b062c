#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/run.h"
#include "cli/thread_budget.h"

// AddressSanitizer looks for leaks as the process exits.
#if defined(__SANITIZE_ADDRESS__)
#define RDGEN_CHECKS_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RDGEN_CHECKS_AT_EXIT 1
#endif
#endif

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
#ifndef RDGEN_CHECKS_AT_EXIT
  // The run is over and every stream is flushed: ending here leaves out
  // the libraries' destructors, whose pages the run would fault in only to
  // end (a third of a MiB of a small run's peak, and time).
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(status);
#else
  return status;
#endif
}

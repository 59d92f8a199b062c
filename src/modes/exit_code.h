// The exit codes of every mode, as the README's table lists them.
#pragma once

namespace rdgen {

enum ExitCode : int {
  kExitSuccess = 0,
  // A grammar error stopped the run, --check reported an error, or --try's
  // sample was rejected or its run stopped.
  kExitFault = 1,
  // A run-time failure, or a bad command line.
  kExitRunTimeFailure = 2,
};

}  // namespace rdgen

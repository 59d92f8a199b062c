// One whole translation, from the grammar's bytes to the output's bytes,
// with no file-system access of its own.
#pragma once

#include "driver/byte_io.h"
#include "driver/diagnostics.h"

namespace rdgen {

struct Outcome {
  enum class Kind { kDone, kFatalStop, kRunTimeError };
  Kind kind = Kind::kDone;
  FatalStop fatal;     // for kFatalStop
  RunTimeError error;  // for kRunTimeError
  // Where the translation stood when a run-time error struck.
  SourcePos pos;
};

// Skips the "%token" header, translates every rule and, on a fatal stop,
// writes its message line to `output`.
Outcome Translate(ByteSource& grammar, Sink& output, bool BackTrackMode);

}  // namespace rdgen

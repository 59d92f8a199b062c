// The parallel translation: a splitter cuts the grammar at rule ends into
// pieces, workers translate the pieces, each with its own reader and
// emitter, and the pieces' outputs are written strictly in source order.
// The outcome, the output's bytes and the carried faults are those of the
// serial translation; work on pieces after the first failure is dropped.
#pragma once

#include <cstddef>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "driver/translation.h"

namespace rdgen {

struct PipelineOptions {
  int workers = 1;  // threads that translate pieces
  // A piece ends at the first rule end after this many bytes.
  std::size_t piece_bytes = std::size_t{1} << 16;
};

Outcome TranslateInParallel(ByteSource& grammar, Sink& output,
                            bool BackTrackMode, CarriedFaults& faults,
                            const PipelineOptions& options);

}  // namespace rdgen

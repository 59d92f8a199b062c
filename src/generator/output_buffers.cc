#include "generator/output_buffers.h"

#include <algorithm>
#include <stdexcept>

#include "base/diagnostics.h"

namespace rdgen {

void FunctionBuffers::Clear(int used) {
  for (int i = 0; i <= used && i <= kLastIndex; ++i) texts_[i].size = 0;
}

char* FunctionBuffers::ExtendSlowly(int BufferIndex, std::size_t length) {
  // The walk stops a rule at its FUNCTION limit, the one guard of it, so
  // that every mode meets it alike: a buffer past it is this program's
  // fault, not the grammar's.
  if (BufferIndex < 0 || BufferIndex > kLastIndex)
    throw std::logic_error("a FUNCTION buffer past the walk's limit");
  Lines& text = texts_[BufferIndex];
  const std::size_t new_size = text.size + length;
  CheckTextLength(new_size, "a FUNCTION's text");
  if (text.bytes.size() < new_size)
    text.bytes.resize(std::max(new_size, 2 * text.bytes.size()));
  char* out = text.bytes.data() + text.size;
  text.size = new_size;
  return out;
}

}  // namespace rdgen

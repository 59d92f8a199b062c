/*
 * Packs source places into eight bytes and builds the text of error reports and diagnostics; the
 * formatters return strings and print nothing.
 */
#include "base/diagnostics.h"

#include <bit>

#include "base/display_text.h"

namespace rdgen {

CompactPos::CompactPos(SourcePos pos) {
  // The signs are tested first, as a negative number cast to unsigned would count as 64 bits wide.
  const bool fits = pos.line >= 0 && pos.column >= 0 &&
                    std::bit_width(static_cast<uint64_t>(pos.line)) +
                            std::bit_width(static_cast<uint64_t>(pos.column)) <=
                        kPlaceBits;
  if (!fits) [[unlikely]]
    throw RunTimeError{kOutOfMemory, "out of memory"};
  const auto column_bits =
      static_cast<int>(std::bit_width(static_cast<uint64_t>(pos.column)));
  bits_ = uint64_t(column_bits) << kPlaceBits |
          static_cast<uint64_t>(pos.line) << column_bits |
          static_cast<uint64_t>(pos.column);
}

// The place names files as the command line gave them, which may hold any
// byte: it is shown as grammar text is.
std::string FormatRunTimeError(const RunTimeError& error) {
  return "\nError " + std::to_string(error.number) + " " + Shown(error.where) +
         ": " + Shown(error.reason) + "\n";
}

std::string FormatDiagnostic(std::string_view file, SourcePos pos,
                             std::string_view severity,
                             std::string_view message) {
  std::string text;
  if (pos.line == 0) {
    text = "rdgen";
  } else {
    text.assign(file);
    text += ':' + std::to_string(pos.line) + ':' + std::to_string(pos.column);
  }
  text.append(": ").append(severity).append(": ").append(message);
  text += '\n';
  return text;
}

std::string WithCheckName(std::string_view message, std::string_view check,
                          bool promoted) {
  std::string text(message);
  text.append(promoted ? " [-Werror=" : " [-W").append(check).push_back(']');
  return text;
}

}  // namespace rdgen

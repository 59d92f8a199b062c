/*
 * Ends a walk by exception when a rule has too many groups.
 */
#include "walk/walk.h"

#include <string>

namespace rdgen {

// WalkGroup calls this before BeginFunction, so no listener is handed FUNCTION 201.
void ThrowTooManyFunctions() {
  throw RunTimeError{kSubscriptOutOfRange,
                     "subscript out of range: a rule needs more than " +
                         std::to_string(kLastFunction) + " FUNCTIONs"};
}

}  // namespace rdgen

/*
 * Empties the token list and handles indices outside it: Pos() answers with a default place,
 * ThrowIndexError() throws.
 */
#include "grammar/token_store.h"

namespace rdgen {

void TokenStore::Clear() {
  arena_.clear();
  // Keeps ends_[0], so TokenCount() is 0 again.
  ends_.resize(1);
  positions_.clear();
}

void TokenStore::ThrowIndexError() {
  throw RunTimeError{kSubscriptOutOfRange,
                     "subscript out of range: a rule holds more than " +
                         std::to_string(kLastIndex) + " tokens"};
}

SourcePos TokenStore::Pos(int index) const {
  if (index < 1 || index > TokenCount()) return {};
  return positions_[index - 1];
}

}  // namespace rdgen

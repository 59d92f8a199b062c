// The lexical knowledge the name checks share: what BASIC accepts as a
// FUNCTION name, and how near one name is to another.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "walk/model.h"

namespace rdgen::check {

inline constexpr std::size_t kLongestBasicName = 40;

// Names longer than this get no "did you mean": a misspelling is a typo in
// a name one can type.
inline constexpr std::size_t kLongestSuggested = 64;

// A letter first, then letters, digits, "." or "_", at most
// kLongestBasicName characters.
bool IsBasicIdentifier(std::string_view name);

// One of the classic BASIC keywords; `upper_name` is upper case.
bool IsKeyword(std::string_view upper_name);

// Edits between two texts of at most kLongestSuggested + 2 bytes, a swap of
// neighbours counting as one; any count above `bound` comes back as
// bound + 1.
std::size_t EditDistance(std::string_view a, std::string_view b,
                         std::size_t bound);

// The rule a misspelt name most likely means.
class RuleSuggestions {
 public:
  // `lookups` is how many names will be looked up: a few are compared
  // with every rule directly, many go through an index, which costs
  // memory in proportion to the rules.
  RuleSuggestions(const Model& model, std::size_t lookups);

  // The rule whose name is nearest to `upper`, if near enough to be a
  // misspelling, or kHost.
  int ClosestRule(const std::string& upper);

 private:
  std::vector<int> IndexedCandidates(const std::string& upper,
                                     std::size_t depth);
  int Nearest(const std::string& upper, const std::vector<int>& candidates,
              std::size_t limit);
  // The upper-case name of FUNCTION `f`, good until the next call: made
  // for each comparison instead of kept for every FUNCTION.
  const std::string& UpperName(int f);
  void BuildDeletionIndex();

  const Model& model_;
  bool use_deletion_index_;
  std::string upper_name_;
  bool deletion_index_built_ = false;
  std::unordered_map<std::string, std::vector<int>> deletion_index_;
};

}  // namespace rdgen::check

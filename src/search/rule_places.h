// The rules of a model by their places in the grammar, for finding the
// rule that a place (a finding's, a step's) stands in.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "walk/model.h"

namespace rdgen::search {

// The rules by their places, for finding the rule a place stands in.
class RulePlaces {
 public:
  explicit RulePlaces(const Model& model) {
    for (int f = 0; f < static_cast<int>(model.functions.size()); ++f)
      if (!model.functions[f].is_group())
        places_.push_back({model.functions[f].pos, f});
    std::stable_sort(places_.begin(), places_.end(), Before);
  }
  int RuleAt(SourcePos pos) const {
    const auto after = std::upper_bound(places_.begin(), places_.end(),
                                        std::pair{pos, 0}, Before);
    return after == places_.begin() ? -1 : std::prev(after)->second;
  }

 private:
  static bool Before(const std::pair<SourcePos, int>& a,
                     const std::pair<SourcePos, int>& b) {
    return a.first < b.first;
  }
  std::vector<std::pair<SourcePos, int>> places_;
};

}  // namespace rdgen::search

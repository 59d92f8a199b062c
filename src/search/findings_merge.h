// The search's findings and notes among the checks' diagnostics, which come
// a batch at a time in source order: the report goes out as the checks
// find it, with only the search's few findings held, and reads as if all
// of the diagnostics had been sorted by place at once.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "check/checks.h"
#include "search/rewrite.h"
#include "search/search.h"
#include "walk/model.h"

namespace rdgen::search {

class FindingsMerge : public check::MergedFindings {
 public:
  // `text` as WaysOut takes it; `options` and `findings` outlive this.
  // What the search could not decide, in `counts`, is a note after all.
  FindingsMerge(const Model& model, std::string_view text,
                const SearchOptions& options,
                const std::vector<Finding>& findings,
                const SearchCounts& counts = {});

  // `batch`, in source order and after every batch before it, with the
  // notes of the search and, before each of its diagnostics, the search's
  // findings that stand before it; at one place the checks' diagnostics
  // come first.
  void Merge(std::vector<check::Diagnostic>& batch) override;
  // The search's findings after the last batch's, and its note.
  std::vector<check::Diagnostic> Rest() override;

 private:
  void Emit(check::Diagnostic&& diagnostic,
            std::vector<check::Diagnostic>& out);

  ExampleNotes examples_;
  WaysOut ways_out_;
  std::vector<check::Diagnostic> found_;  // the search's, in source order
  std::size_t next_ = 0;                  // the first of found_ not merged
  std::optional<check::Diagnostic> undecided_;
};

// The search's findings and notes among `diagnostics`, sorted by place:
// the merge of one batch.
void AddSearchFindings(const Model& model, std::string_view text,
                       const SearchOptions& options,
                       const std::vector<Finding>& findings,
                       std::vector<check::Diagnostic>& diagnostics,
                       const SearchCounts& counts = {});

}  // namespace rdgen::search

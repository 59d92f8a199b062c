#include <optional>

#include "diagram/checked_mode.h"
#include "diagram/page.h"
#include "modes/modes.h"
#include "search/search.h"

namespace rdgen::modes {

void WriteDiagram(const Model& model, const DiagramRequest& request,
                  const Threads& threads, const std::string& grammar_label,
                  const std::string& page_name, Sink& page) {
  // The search runs first, then the passes over the whole grammar; each
  // rule's own checks run as its batch is drawn, on the drawing threads, so
  // that only the findings of the batches in flight are held.
  diagram::CheckedMode mode;
  mode.back_track = request.back_track;
  mode.start_rules = request.start_rules;
  mode.search_budget = request.search_budget.value_or(search::kDefaultBudget);
  mode.grammar_label =
      request.replay_label.empty() ? request.title : request.replay_label;
  mode.threads = threads.batch;
  std::optional<diagram::CheckedFindings> checks;
  ReportingOutOfMemory("drawing grammar file \"" + grammar_label + "\"",
                       [&] { checks.emplace(model, mode); });
  ReportingOutOfMemory("writing page file \"" + page_name + "\"", [&] {
    diagram::WritePage(
        model,
        [&](int first, int end) {
          return checks->TakeFindingsOfRules(first, end);
        },
        request.title, page, threads.batch);
  });
}

}  // namespace rdgen::modes

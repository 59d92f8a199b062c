#include <optional>

#include "check/checks.h"
#include "diagram/page.h"
#include "modes/modes.h"

namespace rdgen::modes {
namespace {

// Runs `step`; running out of memory in it is the run-time error 7 at
// `what`.
template <typename Step>
void ReportingOutOfMemory(const std::string& what, Step&& step) {
  try {
    step();
  } catch (const std::bad_alloc&) {
    throw RunTimeError{kOutOfMemory, "out of memory", what};
  }
}

}  // namespace

void WriteDiagram(const Model& model, const DiagramRequest& request,
                  const Threads& threads, const std::string& grammar_label,
                  const std::string& page_name, Sink& page) {
  // The passes over the whole grammar run first; each rule's own checks
  // run as its batch is drawn, on the drawing threads, so that only the
  // findings of the batches in flight are held.
  check::CheckOptions options;
  options.threads = threads.batch;
  std::optional<check::CheckRun> checks;
  ReportingOutOfMemory("drawing grammar file \"" + grammar_label + "\"",
                       [&] { checks.emplace(model, options); });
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

/*
 * Turns what the reader, the checks, the search and the translator of rdgen give into the few
 * types the language server works with. An Analysis reads the text once and runs the checks only
 * where the reading reached its end; TakeFindings then builds the server's findings from the
 * diagnostics kept in Built. AddSearchFindings may later extend those diagnostics and have the
 * findings built again. The free functions at the end hand the model to the rewrites, or translate
 * one rule's text by itself.
 */
#include "lsp/engine.h"

#include "base/byte_io.h"
#include "base/host_names.h"
#include "check/checks.h"
#include "check/facts.h"
#include "check/wording.h"
#include "driver/serial_run.h"
#include "search/findings_merge.h"
#include "search/rewrite.h"
#include "search/search.h"

namespace rdgen::lsp {
namespace {

// An empty check, as a stop has, equals neither value, so a stop is not marked as dead code.
bool MarksDeadCode(std::optional<CheckId> check) {
  return check == CheckId::kUnreachableRule ||
         check == CheckId::kShadowedAlternative;
}

Finding FindingOf(const check::Diagnostic& d) {
  Finding finding{d.pos, d.severity, d.message, d.check, MarksDeadCode(d.check),
                  {}};
  for (const check::Note& note : d.notes)
    finding.notes.push_back({note.pos, note.message});
  return finding;
}

// Must be called only for an outcome other than kDone. A fatal stop brings its own message and
// perhaps a hint, which becomes a note at the hint's own place; the other kind is worded from its
// number and reason, as in "Error 3: ...".
Finding StopFinding(const Outcome& outcome) {
  if (outcome.kind == Outcome::Kind::kFatalStop) {
    Finding finding{outcome.fatal.pos,
                    Severity::kError,
                    outcome.fatal.message,
                    std::nullopt,
                    false,
                    {}};
    if (!outcome.fatal.hint.empty())
      finding.notes.push_back({outcome.fatal.hint_pos, outcome.fatal.hint});
    return finding;
  }
  return {outcome.pos,
          Severity::kError,
          "Error " + std::to_string(outcome.error.number) + ": " +
              outcome.error.reason,
          std::nullopt,
          false,
          {}};
}

}  // namespace

// Facts and FindRule are const but fill the two pointers here at their first call, without a lock
// of their own, so calls on one Analysis must not overlap. Both are made from outcome.model, which
// has to stay as it was read.
struct Analysis::Built {
  ModelOutcome outcome;
  std::vector<check::Diagnostic> diagnostics;
  // Worked out at the first hover.
  std::unique_ptr<check::GrammarFacts> facts;
  std::unique_ptr<RuleIndex> rules;
};

Analysis::Analysis(std::string_view text, const Settings& settings)
    : settings_(settings) {
  auto built = std::make_shared<Built>();
  StringSource source(text);
  built->outcome = BuildModelAsRead(source, settings.back_track);
  stopped_ = built->outcome.outcome.kind != Outcome::Kind::kDone;
  // A grammar whose reading stops is refused by every mode with the stop
  // alone, as --check refuses it; the rules after it are not read, so
  // checks of the rules before it would only see them missing.
  searched_ = stopped_;
  if (!stopped_) {
    check::CheckOptions options;
    options.back_track = settings.back_track;
    options.start_rules = settings.start_rules;
    built->diagnostics = check::RunChecks(built->outcome.model, options);
  }
  built_ = std::move(built);
  TakeFindings();
}

void Analysis::TakeFindings() {
  // Built anew from the diagnostics each time, so a second call repeats nothing. The stop has to
  // go in last, because stop() returns the last finding.
  findings_.clear();
  for (const check::Diagnostic& d : built_->diagnostics)
    findings_.push_back(FindingOf(d));
  if (stopped_) findings_.push_back(StopFinding(built_->outcome.outcome));
}

bool Analysis::AddSearchFindings(std::string_view text,
                                 const std::string& label,
                                 const std::atomic<bool>* stop) {
  if (searched_) return false;
  // Set before the tests below, so a grammar that cannot be searched, or a search that was
  // stopped, is not tried again on this Analysis.
  searched_ = true;
  const Model& model = built_->outcome.model;
  // The search runs on a whole grammar whose entry rules all exist.
  if (model.functions.empty() || settings_.search_budget == 0) return false;
  for (const std::string& start : settings_.start_rules)
    if (model.FindRule(start) == kHost) return false;
  search::SearchOptions options;
  options.back_track = settings_.back_track;
  options.start_rules = settings_.start_rules;
  options.budget = settings_.search_budget.value_or(search::kDefaultBudget);
  options.grammar_label = label;
  options.stop = stop;
  const auto stopped = [stop] { return stop && stop->load(); };
  std::vector<check::Diagnostic>& diagnostics = built_->diagnostics;
  // Counts notes as well as diagnostics, so a note added to a diagnostic already there is a change
  // too: 3 diagnostics with 2 notes in all make 5, and one more note makes 6.
  const auto size = [&] {
    std::size_t notes = diagnostics.size();
    for (const check::Diagnostic& d : diagnostics) notes += d.notes.size();
    return notes;
  };
  const std::size_t before = size();
  search::SearchCounts undecided;
  const auto findings = search::Search(model, options, &undecided);
  if (stopped()) return false;
  // The merge works on a copy, which replaces the diagnostics only after the last look at `stop`;
  // ended before that, the analysis keeps its old findings whole.
  std::vector<check::Diagnostic> searched = diagnostics;
  search::AddSearchFindings(model, text, options, findings, searched,
                            undecided);
  if (stopped()) return false;
  diagnostics = std::move(searched);
  if (size() == before) return false;
  TakeFindings();
  return true;
}

const Model& Analysis::model() const { return built_->outcome.model; }

FunctionFacts Analysis::Facts(int function) const {
  Built& built = *built_;
  if (!built.facts)
    built.facts = std::make_unique<check::GrammarFacts>(
        built.outcome.model, check::FactScope::kWords);
  const check::GrammarFacts& facts = *built.facts;
  FunctionFacts answer{facts.Nullable(function), {}};
  for (int word : facts.Sets().Words(facts.First(function)))
    answer.first.emplace_back(facts.WordText(word));
  return answer;
}

int Analysis::FindRule(std::string_view name) const {
  Built& built = *built_;
  if (!built.rules)
    built.rules = std::make_unique<RuleIndex>(built.outcome.model);
  return built.rules->Find(name);
}

namespace {

std::optional<RuleRewrite> Adapted(
    const std::optional<search::Rewrite>& rewrite) {
  if (!rewrite) return std::nullopt;
  return RuleRewrite{rewrite->begin, rewrite->end, rewrite->text};
}

}  // namespace

std::optional<RuleRewrite> LoopForLeftRecursion(const Analysis& analysis,
                                                std::string_view text,
                                                int rule) {
  return Adapted(search::LoopForLeftRecursion(analysis.model(), text, rule));
}

std::optional<RuleRewrite> ListShorthand(const Analysis& analysis,
                                         std::string_view text, int rule) {
  return Adapted(search::ListShorthand(analysis.model(), text, rule));
}

std::optional<RuleRewrite> MovedBefore(const Analysis& analysis,
                                       std::string_view text, int rule,
                                       int earlier, int later) {
  return Adapted(
      search::MovedBefore(analysis.model(), text, rule, earlier, later));
}

std::string Quote(std::string_view text) { return check::Quote(text); }

std::string RuleFunctionText(std::string_view rule_text, int function,
                             bool back_track, host::Dialect dialect) {
  StringSource source(rule_text);
  StringSink sink;
  CarriedFaults faults;
  std::vector<FunctionSpan> spans;
  Translate(source, sink, back_track, faults, dialect, &spans);
  // `function` counts from 1 and `spans` from 0, so 2 takes spans[1]. Testing for less than 1
  // first keeps a negative number from turning into a huge one in the cast.
  if (function < 1 || static_cast<std::size_t>(function) > spans.size())
    return {};
  const FunctionSpan& span = spans[static_cast<std::size_t>(function) - 1];
  std::string lines;
  for (const char c :
       std::string_view(sink.text).substr(span.begin, span.end - span.begin))
    if (c != '\r') lines.push_back(c);
  return lines;
}

}  // namespace rdgen::lsp

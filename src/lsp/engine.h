// Everything the language server asks of the analyses of rdgen, in one
// file: the model, the checks of --check and the emitted BASIC. When one of
// those changes its interface, this adapter is what follows it; the server
// itself reads only the model and the types below. (The commands run the
// modes of src/modes/ on the documents' texts.)
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/host_names.h"
#include "report/check_registry.h"
#include "walk/model.h"

namespace rdgen::lsp {

using report::CheckId;
using report::Severity;

// How a document is translated and checked: the workspace configuration.
struct Settings {
  bool back_track = false;
  std::vector<std::string> start_rules;  // empty: the first rule
  // The inputs the search for recogniser-rejects and recogniser-accepts
  // runs through both recognisers; empty: as many as --check runs, 0: no
  // search.
  std::optional<std::size_t> search_budget;
  // The form of the BASIC that hover and rdgen.translate show.
  host::Dialect dialect = host::Dialect::kFreeBasic;
  bool operator==(const Settings&) const = default;
};

struct FindingNote {
  SourcePos pos;  // line 0: no place
  std::string message;
};

// A diagnostic of --check, or the grammar error that stops the reading.
struct Finding {
  SourcePos pos;  // line 0: no place
  Severity severity = Severity::kWarning;
  std::string message;
  std::optional<CheckId> check;  // none for a stop
  // Code that the recogniser never runs: an unreachable rule, an
  // alternative after one that always succeeds.
  bool unnecessary = false;
  std::vector<FindingNote> notes;
};

// What a FUNCTION can do, for the hover: whether it can succeed on no
// input, and the words it can start with (quoted terminals, and host
// recognisers as their FUNCTION name with "%"), in the checks' order.
struct FunctionFacts {
  bool nullable = false;
  std::vector<std::string> first;
};

// A grammar read and checked once for every question about it.
class Analysis {
 public:
  Analysis(std::string_view text, const Settings& settings);
  Analysis(const Analysis&) = delete;
  Analysis& operator=(const Analysis&) = delete;

  // After a stop, the model of the rules read whole before it.
  const Model& model() const;
  // Those of --check: after a stop, the stop alone.
  const std::vector<Finding>& findings() const { return findings_; }
  // The grammar error that stops the reading (the only finding), if one
  // does: every mode refuses the grammar with it.
  const Finding* stop() const { return stopped_ ? &findings_.back() : nullptr; }
  // Worked out at the first question, after the checks.
  FunctionFacts Facts(int function) const;
  // As Model::FindRule, through an index made at the first question, for
  // the features that look up every name of the grammar.
  int FindRule(std::string_view name) const;
  // Adds the findings of the search for inputs on which the recogniser and
  // the grammar disagree, with the ways out where a rewrite mends them;
  // `label` names the grammar in the commands that replay them. The
  // search takes many times as long as the checks, so the server runs it
  // on a thread of its own, which ends it early through `stop`: a search
  // stopped adds nothing. True when it added any finding.
  bool AddSearchFindings(std::string_view text, const std::string& label,
                         const std::atomic<bool>* stop = nullptr);
  // Whether the search's findings were added (or the search found the
  // grammar not to be searched, as a grammar whose reading stops is not).
  bool Searched() const { return searched_; }

 private:
  struct Built;
  std::shared_ptr<Built> built_;
  void TakeFindings();

  std::vector<Finding> findings_;
  bool stopped_ = false;
  bool searched_ = false;
  Settings settings_;
};

// A rule rewritten as the search's ways out rewrite it: the bytes
// [begin, end) of the text, from the rule's name to after its ";", and
// what replaces them.
struct RuleRewrite {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string text;
};
// `e = e "+" t | t ;` as `e = t ( "+" t )* ;`.
std::optional<RuleRewrite> LoopForLeftRecursion(const Analysis& analysis,
                                                std::string_view text,
                                                int rule);
// `xs = x | x "," xs ;` as `xs = x% ;`.
std::optional<RuleRewrite> ListShorthand(const Analysis& analysis,
                                         std::string_view text, int rule);
// Alternative `later` moved before alternative `earlier` (0-based).
std::optional<RuleRewrite> MovedBefore(const Analysis& analysis,
                                       std::string_view text, int rule,
                                       int earlier, int later);

// Grammar text in a message, as the checks quote it: in apostrophes, at
// most a few dozen characters of it.
std::string Quote(std::string_view text);

// The lines of the FUNCTION numbered `function` in its rule (1: the rule's
// own, 2 upwards its groups') in the translation of the rule's text
// `rule_text` alone, from its FUNCTION line to its END FUNCTION line, with
// LF line ends; empty when the translation stops before it.
std::string RuleFunctionText(std::string_view rule_text, int function,
                             bool back_track, host::Dialect dialect);

}  // namespace rdgen::lsp

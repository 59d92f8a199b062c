// The walk's syntax findings as diagnostics: what the emitted code makes of
// a token that the grammar's author likely did not mean so.
#include "base/function_name.h"
#include "check/passes.h"
#include "check/wording.h"

namespace rdgen::check {

// Turns the model's syntax findings into diagnostics, one for each finding, and ties them to the
// calls that explain them. FindSwallowedRules first links a rule name lost behind a stray "=" to a
// call of that name, keyed by the finding's index in `model.findings`. AddSyntaxFindings then
// builds the diagnostics in that same order, so that one index serves both, appends the notes and
// passes the results to the caller's list. CheckTerminalLineEnds stands apart: it walks the
// model's elements itself.
std::vector<Diagnostic> SyntaxDiagnostics(
    const std::vector<SyntaxFinding>& findings) {
  DiagnosticList out;
  for (const SyntaxFinding& finding : findings) {
    // Each case adds exactly one diagnostic, and a new kind must do the same: one more or one less
    // would shift every later index, and the notes of swallowed rules would land on the wrong
    // findings.
    switch (finding.kind) {
      case SyntaxFinding::Kind::kStrayEquals:
        if (finding.has_semicolon_place) {
          out.Add(CheckId::kStrayEquals, finding.pos,
                  "\"=\" inside a rule body: a \";\" is probably missing "
                  "before the rule " +
                      Quote(finding.text))
              .notes.push_back({finding.semicolon_place, "insert \";\" here"});
        } else {
          out.Add(CheckId::kStrayEquals, finding.pos,
                  "\"=\" inside a rule body: the emitted code reports it with "
                  "Errormsg and the alternative never succeeds");
        }
        break;
      case SyntaxFinding::Kind::kStrayParen:
        out.Add(CheckId::kStrayParen, finding.pos,
                "\")\" closes no group: it ends an alternative of " +
                    DescribeFunction(finding.in_group, finding.function_name,
                                     finding.symbol) +
                    ", and the tokens after it form another");
        break;
      // The braces give `suffix` a scope of its own, since a jump to a later case label may not
      // pass over its initialization.
      case SyntaxFinding::Kind::kSuffixAsName: {
        const std::string suffix(finding.text);
        out.Add(CheckId::kSuffixAsName, finding.pos,
                "\"" + suffix +
                    "\" follows no item, so it becomes a call of FUNCTION " +
                    suffix + "%");
        break;
      }
      case SyntaxFinding::Kind::kActionAsGrammar:
        out.Add(CheckId::kActionAsGrammar, finding.pos,
                "this action's text reads as grammar, but braces copy their "
                "text into the BASIC as it stands: a repetition is written "
                "( ... )*");
        break;
      case SyntaxFinding::Kind::kBracketAsName: {
        const std::string bracket(finding.text);
        out.Add(CheckId::kBracketAsName, finding.pos,
                "\"" + bracket +
                    "\" is a name here, so it becomes a call of "
                    "FUNCTION " +
                    bracket +
                    "%: an optional item is written "
                    "( ... )?");
        break;
      }
      case SyntaxFinding::Kind::kApostropheComment:
        out.Add(CheckId::kApostropheComment, finding.pos,
                "this \"'\" starts a comment that runs to the end of the "
                "line; quoted terminals take double quotes");
        break;
      case SyntaxFinding::Kind::kUnclosedGroup:
        out.Add(CheckId::kUnclosedGroup, finding.pos,
                DescribeFunction(finding.in_group, finding.function_name,
                                 finding.symbol) +
                    " is not closed: it runs into the "
                    "\";\" of the rule");
        break;
    }
  }
  // Found order, not source order: position i has to stay the diagnostic of `findings[i]`.
  return out.TakeInFoundOrder();
}

// Reports a terminal once, at its first CR or LF, however many lines it spans.
void CheckTerminalLineEnds(const Model& model, DiagnosticList& out) {
  if (!out.Enabled(CheckId::kTerminalLineEnd)) return;
  model.ForEachElement([&](const Element& e) {
    if (e.kind() != Element::Kind::kTerminal) return;
    const std::size_t end = e.text().find_first_of("\r\n");
    if (end == std::string_view::npos) return;
    // Columns count bytes, so the line end's is its offset past the quote.
    const SourcePos pos = e.pos;
    // Nothing before offset `end` breaks the line, so the note can keep `pos.line`: a terminal at
    // column 5 with `end` 3 gets its note at column 8.
    out.Add(CheckId::kTerminalLineEnd, pos,
            "this quoted terminal runs over a line end: the BASIC string "
            "it becomes breaks there, and no compiler takes that")
        .notes.push_back({{pos.line, pos.column + static_cast<int64_t>(end)},
                          "the line ends here, inside the quotes: is the "
                          "closing '\"' missing before it?"});
  });
}

// Works in two passes: the findings give the names of the swallowed rules, then the host calls are
// matched against them. Both sides go through FunctionName and UpperCase, so that spellings
// differing only in case meet.
SwallowedRules FindSwallowedRules(const Model& model) {
  SwallowedRules swallowed;
  std::map<std::string, std::size_t> finding_of;
  for (std::size_t i = 0; i < model.findings.size(); ++i) {
    const SyntaxFinding& finding = model.findings[i];
    if (finding.kind != SyntaxFinding::Kind::kStrayEquals ||
        !finding.has_semicolon_place)
      continue;
    const std::string upper = UpperCase(FunctionName(finding.text));
    swallowed.names.insert(upper);
    // `emplace` keeps the first finding of a name: if findings 2 and 5 both name one rule, the
    // note goes to 2.
    finding_of.emplace(upper, i);
  }
  // With no swallowed rule, the walk over the host calls is spared.
  if (swallowed.names.empty()) return swallowed;
  std::set<std::string> noted;
  model.ForEachHostCall([&](const Element& e) {
    const std::string upper = UpperCase(FunctionName(e.text()));
    const auto finding = finding_of.find(upper);
    // The lookup comes first, so that `noted` holds only swallowed names; the insert then fails
    // from the second call of a name on, which leaves one note per name.
    if (finding == finding_of.end() || !noted.insert(upper).second) return;
    swallowed.notes[finding->second].push_back(
        {e.pos, Quote(e.text()) +
                    " has no rule only because its rule runs into the one "
                    "before"});
  });
  return swallowed;
}

// `swallowed` must come from FindSwallowedRules on the same model with its findings unchanged,
// because its notes are keyed by their indices.
void AddSyntaxFindings(const Model& model, const SwallowedRules& swallowed,
                       DiagnosticList& out) {
  std::vector<Diagnostic> diagnostics = SyntaxDiagnostics(model.findings);
  for (std::size_t i = 0; i < diagnostics.size(); ++i) {
    if (const auto notes = swallowed.notes.find(i);
        notes != swallowed.notes.end())
      diagnostics[i].notes.insert(diagnostics[i].notes.end(),
                                  notes->second.begin(), notes->second.end());
    // The move comes last, once the notes are in place.
    out.Keep(std::move(diagnostics[i]));
  }
}

}  // namespace rdgen::check

// The walk's syntax findings as diagnostics: what the emitted code makes of
// a token that the grammar's author likely did not mean so.
#include "check/passes.h"
#include "check/wording.h"

namespace rdgen::check {

std::vector<Diagnostic> SyntaxDiagnostics(
    const std::vector<SyntaxFinding>& findings) {
  DiagnosticList out;
  for (const SyntaxFinding& finding : findings) {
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
      case SyntaxFinding::Kind::kSuffixAsName: {
        const std::string suffix(finding.text);
        out.Add(CheckId::kSuffixAsName, finding.pos,
                "\"" + suffix +
                    "\" follows no item, so it becomes a call of FUNCTION " +
                    suffix + "%");
        break;
      }
      case SyntaxFinding::Kind::kUnclosedGroup:
        out.Add(CheckId::kUnclosedGroup, finding.pos,
                DescribeFunction(finding.in_group, finding.function_name,
                                 finding.symbol) +
                    " is not closed: it runs into the "
                    "\";\" of the rule");
        break;
    }
  }
  return out.TakeInFoundOrder();
}

void AddSyntaxFindings(const Model& model, DiagnosticList& out) {
  for (Diagnostic& d : SyntaxDiagnostics(model.findings))
    out.Keep(std::move(d));
}

}  // namespace rdgen::check

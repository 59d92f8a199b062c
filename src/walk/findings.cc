#include "walk/findings.h"

#include "grammar/line_ends.h"

namespace rdgen {
namespace {

// The place right after a token, where a missing ";" belongs.
SourcePos EndOf(std::string_view token, SourcePos start) {
  SourcePos end = start;
  char previous = 0;
  StepOver(token, end, previous);
  return end;
}

}  // namespace

SyntaxFinding& FindingRecorder::Add(SyntaxFinding::Kind kind, int token,
                                    int function) {
  SyntaxFinding finding;
  finding.kind = kind;
  finding.pos = TokenList.Pos(token);
  finding.text = texts_.Intern(TokenList[token]).view();
  finding.function_name = std::string(rule_name_);
  if (function != 1) finding.function_name += std::to_string(function);
  finding.symbol = texts_.Intern(TokenList[1]).view();
  finding.in_group = function != 1;
  findings_.push_back(std::move(finding));
  return findings_.back();
}

// A "=" inside a body is usually the head of the next rule after a missing
// ";": then the ";" belongs after the token before that head.
void FindingRecorder::AddStrayEquals(int equals, int function) {
  SyntaxFinding& finding =
      Add(SyntaxFinding::Kind::kStrayEquals, equals, function);
  if (equals - 2 > 2) {
    finding.text = texts_.Intern(TokenList[equals - 1]).view();
    finding.has_semicolon_place = true;
    finding.semicolon_place =
        EndOf(TokenList[equals - 2], TokenList.Pos(equals - 2));
  }
}

}  // namespace rdgen

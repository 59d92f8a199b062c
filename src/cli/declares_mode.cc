#include <algorithm>
#include <set>

#include "base/function_name.h"
#include "base/host_names.h"
#include "cli/command_line.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "trial/words.h"

namespace rdgen {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The host FUNCTIONs that the emitted code calls: the names without a rule
// that can be FUNCTIONs (not "+" and the like, not the emitted code's own
// variables and statements).
std::vector<std::string> HostFunctions(const Model& model) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  model.ForEachHostCall([&](const Element& e) {
    if (IsPunctuationName(e.text)) return;
    const std::string name = FunctionName(e.text);
    const std::string upper = UpperCase(name);
    const bool framework_own =
        std::any_of(std::begin(host::kHostNames), std::end(host::kHostNames),
                    [&](const host::HostName& h) {
                      return h.kind != host::HostKind::kFunction &&
                             UpperCase(h.name) == upper;
                    });
    if (!framework_own && seen.insert(upper).second) names.push_back(name);
  });
  return names;
}

// The framework's statements come first: every host needs GetWord and
// Errormsg, and the /BackTrack code calls the two that save and restore.
void WriteSubDeclarations(bool back_track, std::ostream& out) {
  for (const host::HostName& h : host::kHostNames)
    if (h.kind == host::HostKind::kStatement &&
        (back_track || !h.back_track_only))
      out << "DECLARE SUB " << h.name << ' ' << h.parameters << kLineEnd;
}

void WriteDeclarations(const Model& model, bool back_track, std::ostream& out) {
  WriteSubDeclarations(back_track, out);
  for (const Function& f : model.functions)
    out << "DECLARE FUNCTION " << f.name << "% ()" << kLineEnd;
  for (const std::string& name : HostFunctions(model))
    out << "DECLARE FUNCTION " << name << "% ()" << kLineEnd;
  std::vector<std::string> terminals;
  for (const std::string& t : trial::Terminals(model)) terminals.push_back(t);
  std::stable_sort(terminals.begin(), terminals.end(),
                   [](const std::string& a, const std::string& b) {
                     return a.size() > b.size();
                   });
  out << "' The grammar's terminals, longest first, after their count."
      << kLineEnd << "DATA " << terminals.size() << kLineEnd;
  for (const std::string& t : terminals)
    out << "DATA \"" << t << '"' << kLineEnd;
}

}  // namespace

ExitCode RunDeclares(std::vector<std::string>& arguments,
                     const Console& console) {
  const Mode& mode = FindMode("--declares");
  std::vector<std::string> files;
  bool back_track = false;
  for (const std::string& argument : arguments) {
    if (UpperCase(argument) == "/BACKTRACK")
      back_track = true;
    else if (argument.starts_with("-") && argument != "-")
      return ReportBadCommand(console, mode,
                              "unknown option '" + argument + "'");
    else
      files.push_back(argument);
  }
  if (files.size() != 1)
    return ReportBadCommand(console, mode,
                            "--declares needs exactly one grammar file");
  const GrammarText grammar = ReadGrammar(files[0]);
  ModelOutcome built;
  ExitCode exit_code = kExitSuccess;
  if (!BuildModelOf(grammar, back_track, built, console.err, exit_code))
    return exit_code;
  WriteDeclarations(built.model, back_track, console.out);
  // The declarations are data for the build, as the translation's output
  // is: a reader that goes away before the end is a failure too.
  ThrowIfWriteFailed(console.out, "standard output");
  return kExitSuccess;
}

}  // namespace rdgen

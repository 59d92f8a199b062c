#include <algorithm>
#include <set>

#include "base/function_name.h"
#include "base/host_names.h"
#include "cli/command_line.h"
#include "cli/file_sink.h"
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
    if (IsPunctuationName(e.text())) return;
    const std::string name = FunctionName(e.text());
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

// Standard output as a sink, whose failures show on the stream.
class StreamSink final : public Sink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  void Write(std::string_view bytes) override {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::ostream& out_;
};

void WriteLine(Sink& out, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) out.Write(part);
  out.Write(kLineEnd);
}

// The framework's statements come first: every host needs GetWord and
// Errormsg, and the /BackTrack code calls the two that save and restore.
void WriteSubDeclarations(bool back_track, Sink& out) {
  for (const host::HostName& h : host::kHostNames)
    if (h.kind == host::HostKind::kStatement &&
        (back_track || !h.back_track_only))
      WriteLine(out, {"DECLARE SUB ", h.name, " ", h.parameters});
}

void WriteDeclarations(const Model& model, bool back_track, Sink& out) {
  WriteSubDeclarations(back_track, out);
  for (const Function& f : model.functions)
    WriteLine(out, {"DECLARE FUNCTION ", f.name(), "% ()"});
  for (const std::string& name : HostFunctions(model))
    WriteLine(out, {"DECLARE FUNCTION ", name, "% ()"});
  std::vector<std::string> terminals;
  for (const std::string& t : trial::Terminals(model)) terminals.push_back(t);
  std::stable_sort(terminals.begin(), terminals.end(),
                   [](const std::string& a, const std::string& b) {
                     return a.size() > b.size();
                   });
  WriteLine(out,
            {"' The grammar's terminals, longest first, after their count."});
  WriteLine(out, {"DATA ", std::to_string(terminals.size())});
  for (const std::string& t : terminals) WriteLine(out, {"DATA \"", t, "\""});
}

}  // namespace

ExitCode RunDeclares(std::vector<std::string>& arguments,
                     const Console& console) {
  const Mode& mode = FindMode("--declares");
  std::string error;
  const std::optional<std::string> output = TakeOutputOption(arguments, error);
  // The declarations are the same in both dialects; a build passes its
  // translation's options here too.
  if (error.empty()) TakeDialectOption(arguments, error);
  if (!error.empty()) return ReportBadCommand(console, mode, error);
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
  const std::shared_ptr<FileSource> source = OpenGrammar(files[0]);
  const GrammarText grammar = GrammarTextOf(source, GrammarLabel(files[0]));
  ModelOutcome built;
  ExitCode exit_code = kExitSuccess;
  if (!BuildModelOf(grammar, back_track, built, console.err, exit_code))
    return exit_code;
  if (!output || *output == kStandardStream) {
    StreamSink out(console.out);
    WriteDeclarations(built.model, back_track, out);
    // The declarations are data for the build, as the translation's output
    // is: a reader that goes away before the end is a failure too.
    ThrowIfWriteFailed(console.out, "standard output");
    return kExitSuccess;
  }
  // A build takes a file of declarations cut short for a whole one, so a
  // failure leaves the old file, if any.
  const auto out = OpenOutput(*source, *output, "declarations");
  try {
    WriteDeclarations(built.model, back_track, *out);
    out->Close();
  } catch (const RunTimeError&) {
    out->Discard();
    throw;
  }
  return kExitSuccess;
}

}  // namespace rdgen

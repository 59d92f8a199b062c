#include "cli/command_line.h"
#include "cli/file_sink.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/options.h"
#include "cli/thread_budget.h"
#include "modes/modes.h"

namespace rdgen {
namespace {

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

}  // namespace

ExitCode RunDeclares(std::vector<std::string>& arguments,
                     const Console& console) {
  const Mode& mode = FindMode(ModeId::kDeclares);
  std::string error;
  std::optional<std::string> output;
  // The declarations are the same in both dialects; a build passes its
  // translation's --dialect here too.
  for (const OptionWord& option :
       TakeStandingOptions(ModeId::kDeclares, arguments, error))
    if (option.id == OptionId::kOutput) output = option.value;
  if (!error.empty()) return ReportBadCommand(console, mode, error);
  std::vector<std::string> files;
  bool back_track = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (const auto option = ReadOption(ModeId::kDeclares, arguments, i, error))
      back_track = back_track || option->id == OptionId::kBackTrack;
    else if (argument.starts_with("-") && argument != "-")
      return ReportBadCommand(console, mode,
                              UnknownOption(ModeId::kDeclares, argument));
    else
      files.push_back(argument);
  }
  if (files.size() != 1)
    return ReportBadCommand(console, mode,
                            "--declares needs exactly one grammar file");
  const std::shared_ptr<FileSource> source = OpenGrammar(files[0]);
  const auto grammar = ReadGrammar(source, GrammarLabel(files[0]));
  ExitCode stopped = kExitSuccess;
  const std::optional<Model> model = modes::BuildModelOf(
      *grammar, back_track, ModelThreads(), console.err, stopped);
  if (!model) return stopped;
  const modes::DeclaresRequest request{back_track};
  if (!output || *output == kStandardStream) {
    StreamSink out(console.out);
    modes::WriteDeclarations(*model, request, out);
    // The declarations are data for the build, as the translation's output
    // is: a reader that goes away before the end is a failure too.
    ThrowIfWriteFailed(console.out, "standard output");
    return kExitSuccess;
  }
  // A build takes a file of declarations cut short for a whole one, so a
  // failure leaves the old file, if any.
  const auto out = OpenOutput(*source, *output, "declarations");
  try {
    modes::WriteDeclarations(*model, request, *out);
    out->Close();
  } catch (const RunTimeError&) {
    out->Discard();
    throw;
  }
  return kExitSuccess;
}

}  // namespace rdgen

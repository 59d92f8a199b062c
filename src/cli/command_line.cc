#include "cli/command_line.h"

#include "base/function_name.h"
#include "base/text.h"

namespace rdgen {
namespace {

bool AsksForUsage(std::string_view upper) {
  for (std::string_view ask : {"?", "/?", "/H", "-?", "-H", ""})
    if (upper == ask) return true;
  return false;
}

}  // namespace

std::string CommandTail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) {
    if (!tail.empty()) tail += ' ';
    tail += argument;
  }
  return tail;
}

std::string DeriveBaseName(std::string_view InputName) {
  const std::size_t slash = InputName.rfind('/');
  const std::size_t own_name = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(InputName.substr(0, InputName.find('.', own_name)));
}

std::string RemoveWord(std::string_view text, std::string_view word) {
  std::string result;
  std::size_t from = 0;
  std::size_t kept = 0;
  while (!word.empty()) {
    const std::size_t at = text.find(word, from);
    if (at == std::string_view::npos) break;
    const std::size_t end = at + word.size();
    const bool whole = (at == 0 || text[at - 1] == ' ') &&
                       (end == text.size() || text[end] == ' ');
    if (!whole) {
      from = at + 1;
      continue;
    }
    result.append(text.substr(kept, at - kept));
    kept = from = end;
  }
  result.append(text.substr(kept));
  return result;
}

Invocation ParseCommandTail(std::string_view tail) {
  Invocation run;
  run.CommandLine = std::string(TrimBlanks(tail));
  if (run.CommandLine == "--help") {
    run.mode = Invocation::Mode::kHelp;
    return run;
  }
  if (run.CommandLine == "--version") {
    run.mode = Invocation::Mode::kVersion;
    return run;
  }
  if (AsksForUsage(UpperCase(run.CommandLine))) return run;

  run.mode = Invocation::Mode::kTranslate;
  run.InputName = run.CommandLine.substr(0, run.CommandLine.find(' '));
  run.BaseName = DeriveBaseName(run.InputName);
  run.Options =
      std::string(TrimBlanks(RemoveWord(run.CommandLine, run.InputName)));
  run.BackTrackMode = UpperCase(run.Options) == "/BACKTRACK";
  run.OutputName = run.BaseName + ".bas";
  return run;
}

}  // namespace rdgen

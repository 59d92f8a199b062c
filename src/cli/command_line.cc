#include "cli/command_line.h"

#include "base/function_name.h"
#include "base/text.h"
#include "cli/files.h"
#include "cli/option_help.h"
#include "cli/options.h"

namespace rdgen {
namespace {

bool AsksForUsage(std::string_view upper) {
  for (std::string_view ask : {"?", "/?", "/H", "-?", "-H", ""})
    if (upper == ask) return true;
  return false;
}

std::string Joined(std::vector<std::string>::const_iterator begin,
                   std::vector<std::string>::const_iterator end) {
  std::string tail;
  for (auto word = begin; word != end; ++word) {
    if (word != begin) tail += ' ';
    tail += *word;
  }
  return tail;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    // For the last word this is npos: substr then takes the rest, but remove_prefix needs the real
    // size. The views point into the caller's text.
    const std::size_t end = text.find(' ');
    words.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  }
  return words;
}

// Why a word that is no option of the translation does nothing: a -W word
// is most likely meant for --check or --try, where the warnings are chosen.
std::string NotAnOption(std::string_view word) {
  // The rule of the one word after InFile is about /BackTrack: a word
  // that means it gets the question, the others the list.
  if (IsBackTrackWithDashes(word))
    return ": did you mean " +
           std::string(Option(OptionId::kBackTrack).spellings[0]) + "?";
  if (word.starts_with("-W"))
    return ": only " + ModesTaking(OptionId::kWarningsAreErrors) +
           " take -W options";
  return ": the translation's options are " + OptionList(ModeId::kTranslate);
}

// What the run says about option words that do not take effect.
std::vector<std::string> OptionWarnings(std::string_view Options) {
  std::vector<std::string> warnings;
  const auto words = Words(Options);
  for (std::string_view word : words) {
    const std::string quoted = "option '" + std::string(word) + "' ignored";
    if (!IsBackTrack(word))
      warnings.push_back(quoted + NotAnOption(word));
    else if (words.size() > 1)
      warnings.push_back(quoted +
                         ": /BackTrack takes effect only when it stands "
                         "alone after the grammar file");
  }
  return warnings;
}

}  // namespace

std::string DeriveBaseName(std::string_view InputName) {
  const std::size_t slash = InputName.find_last_of(kDirectorySeparators);
  const std::size_t own_name = slash == std::string_view::npos ? 0 : slash + 1;
  return std::string(InputName.substr(0, InputName.find('.', own_name)));
}

std::string RemoveWord(std::string_view text, std::string_view word) {
  std::string result;
  std::size_t from = 0;
  std::size_t kept = 0;
  // An empty word could be found at the same place forever, so it skips the loop.
  while (!word.empty()) {
    const std::size_t at = text.find(word, from);
    if (at == std::string_view::npos) break;
    const std::size_t end = at + word.size();
    const bool whole = (at == 0 || text[at - 1] == ' ') &&
                       (end == text.size() || text[end] == ' ');
    if (!whole) {
      // Only the search position moves; kept stays, so the passed-over text is copied with the
      // next piece.
      from = at + 1;
      continue;
    }
    result.append(text.substr(kept, at - kept));
    kept = from = end;
  }
  result.append(text.substr(kept));
  return result;
}

Invocation ParseTranslation(const std::vector<std::string>& arguments) {
  Invocation run;
  const std::string CommandLine(
      TrimBlanks(Joined(arguments.begin(), arguments.end())));
  if (AsksForUsage(UpperCase(CommandLine))) {
    run.usage = true;
    return run;
  }
  run.InputName = arguments.front();
  run.BaseName = DeriveBaseName(run.InputName);
  run.Options = std::string(TrimBlanks(RemoveWord(
      Joined(arguments.begin() + 1, arguments.end()), run.InputName)));
  // Options is trimmed: it is /BackTrack only as the one word.
  run.BackTrackMode = IsBackTrack(run.Options);
  run.OutputName = run.BaseName + ".bas";
  if (IsBackTrack(run.InputName) && !run.Options.empty()) {
    // Switches come first on many command lines, but not on this one.
    const std::string grammar =
        Words(run.Options).size() == 1 ? run.Options : "InFile";
    run.warnings.push_back(
        "'" + run.InputName +
        "' stands where the grammar file goes, so the words after it are "
        "ignored: write the grammar file first (rdgen " +
        grammar + " /BackTrack)");
    return run;
  }
  run.warnings = OptionWarnings(run.Options);
  return run;
}

}  // namespace rdgen

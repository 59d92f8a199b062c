#include "cli/command_line.h"

#include "base/function_name.h"
#include "base/text.h"
#include "cli/files.h"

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
    const std::size_t end = text.find(' ');
    words.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
  }
  return words;
}

// Why a word that is no option of the translation does nothing: a -W word
// is most likely meant for --check or --try, where the warnings are chosen.
std::string NotAnOption(std::string_view word) {
  if (IsBackTrackMisspelt(word)) return ": did you mean /BackTrack?";
  if (word.starts_with("-W"))
    return ": only rdgen --check and rdgen --try take -W options";
  return ": the translation's options are /BackTrack, -o FILE, -j N and "
         "--dialect NAME";
}

// What the run says about option words that do not take effect.
std::vector<std::string> OptionWarnings(std::string_view Options) {
  std::vector<std::string> warnings;
  const auto words = Words(Options);
  for (std::string_view word : words) {
    const std::string quoted = "option '" + std::string(word) + "' ignored";
    if (UpperCase(word) != "/BACKTRACK")
      warnings.push_back(quoted + NotAnOption(word));
    else if (words.size() > 1)
      warnings.push_back(quoted +
                         ": /BackTrack takes effect only when it stands "
                         "alone after the grammar file");
  }
  return warnings;
}

}  // namespace

// `-backtrack` and `--backtrack`, in any letter case: the option as other
// tools spell theirs.
bool IsBackTrackMisspelt(std::string_view word) {
  const std::string upper = UpperCase(word);
  return upper == "-BACKTRACK" || upper == "--BACKTRACK";
}

bool OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                 std::string_view name, std::string_view what,
                 std::string& value, std::string& error) {
  const std::string& word = arguments[i];
  if (word.size() > name.size() && word.starts_with(name) &&
      word[name.size()] == '=') {
    value = word.substr(name.size() + 1);
    return true;
  }
  if (word != name) return false;
  if (i + 1 == arguments.size())
    error = std::string(name) + " needs " + std::string(what);
  else
    value = arguments[++i];
  return true;
}

bool TakeCheckedModeOption(const std::vector<std::string>& arguments,
                           std::size_t& i, bool& back_track,
                           std::vector<std::string>& start_rules,
                           std::size_t& search_budget, std::string& error) {
  std::string start;
  if (OptionValue(arguments, i, "--start", "a rule name", start, error)) {
    start_rules.push_back(start);
    return true;
  }
  std::string budget;
  if (OptionValue(arguments, i, "--search-budget", "a number of inputs", budget,
                  error)) {
    if (error.empty() && !ParseCount(budget, search_budget))
      error = "--search-budget " + budget + ": not a number of inputs";
    return true;
  }
  if (UpperCase(arguments[i]) != "/BACKTRACK") return false;
  back_track = true;
  return true;
}

std::optional<std::string> TakeOutputOption(std::vector<std::string>& arguments,
                                            std::string& error) {
  std::optional<std::string> output;
  for (std::size_t i = 0; i < arguments.size() && error.empty();) {
    const std::size_t at = i;
    std::string value;
    if (OptionValue(arguments, i, "-o", "a file name", value, error) ||
        OptionValue(arguments, i, "--output", "a file name", value, error)) {
      if (!error.empty()) break;
      output = value;
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at),
                      arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      i = at;
    } else {
      ++i;
    }
  }
  return output;
}

host::Dialect TakeDialectOption(std::vector<std::string>& arguments,
                                std::string& error) {
  host::Dialect dialect = host::Dialect::kFreeBasic;
  for (std::size_t i = 0; i < arguments.size() && error.empty();) {
    const std::size_t at = i;
    std::string value;
    if (!OptionValue(arguments, i, "--dialect", "a dialect, qb or fb", value,
                     error)) {
      ++i;
      continue;
    }
    if (!error.empty()) break;
    if (value == "qb") {
      dialect = host::Dialect::kQuickBasic;
    } else if (value == "fb") {
      dialect = host::Dialect::kFreeBasic;
    } else {
      error =
          "--dialect needs qb (QuickBASIC, QBasic, QB64) or fb "
          "(FreeBASIC, PowerBASIC), not '" +
          value + "'";
      break;
    }
    arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(at),
                    arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    i = at;
  }
  return dialect;
}

int TakeJobsOption(std::vector<std::string>& arguments, std::string& error) {
  int jobs = 0;
  for (std::size_t i = 0; i < arguments.size();) {
    const std::string& word = arguments[i];
    if (!word.starts_with("-j") ||
        (word != "-j" && word.size() > 2 && (word[2] < '0' || word[2] > '9'))) {
      ++i;
      continue;
    }
    const bool separate = word == "-j";
    if (separate && i + 1 == arguments.size()) {
      error = "-j needs a number of jobs";
      return 0;
    }
    const std::string number = separate ? arguments[i + 1] : word.substr(2);
    jobs = 0;
    for (char c : number) {
      if (c < '0' || c > '9' || jobs > 10000) {
        jobs = -1;
        break;
      }
      jobs = jobs * 10 + (c - '0');
    }
    if (jobs < 1 || jobs > 10000) {
      error = "-j needs a number of jobs from 1 to 10000, not '" + number + "'";
      return 0;
    }
    const auto at = arguments.begin() + static_cast<std::ptrdiff_t>(i);
    arguments.erase(at, at + (separate ? 2 : 1));
  }
  return jobs;
}

std::string DeriveBaseName(std::string_view InputName) {
  const std::size_t slash = InputName.find_last_of(kDirectorySeparators);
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

bool ParseCount(std::string_view text, std::size_t& count) {
  if (text.empty() || text.size() > 18 ||
      text.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  count = 0;
  for (char c : text) count = count * 10 + static_cast<std::size_t>(c - '0');
  return true;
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
  run.BackTrackMode = UpperCase(run.Options) == "/BACKTRACK";
  run.OutputName = run.BaseName + ".bas";
  if (UpperCase(run.InputName) == "/BACKTRACK" && !run.Options.empty()) {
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

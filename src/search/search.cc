#include "search/search.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "base/display_text.h"
#include "base/function_name.h"
#include "base/host_names.h"
#include "base/shell_words.h"
#include "check/facts.h"
#include "language/recogniser.h"
#include "search/sentences.h"
#include "trial/compare.h"
#include "trial/hosts.h"
#include "trial/reference.h"
#include "trial/runner.h"

namespace rdgen::search {
namespace {

// The search's work: each input costs the FUNCTIONs its run reaches, the
// items of the grammar's chart and the word classes its words are tested
// for, so that an input that goes deep into a large grammar costs more
// than one that fails at its first word. After kLeastBudget inputs the
// search ends where its inputs have cost this much in all, which the
// published grammars never reach (the most, TOML's keys, about 270,000).
constexpr std::size_t kSearchWork = 1'000'000;
constexpr std::size_t kLeastBudget = 100;
// How far a found input is shortened: tries per word.
constexpr std::size_t kMinimiseTriesPerWord = 4;
// The derivation shown in a finding, in characters.
constexpr std::size_t kDerivationShown = 200;

std::string ClassWord(std::string_view name) {
  return "<" + std::string(name) + ">";
}

// What one input gives: whether the two disagree, and if so where.
struct Verdict {
  std::size_t work = 0;  // as kSearchWork counts it
  std::size_t steps = 0;
  bool cut_short = false;  // at the step limit: neither agrees nor disagrees
  bool disagrees = false;
  bool accepted = false;
  std::optional<trial::DecisiveStep> step;
  std::string grammar;
};

using StepKey = std::tuple<bool, int64_t, int64_t, int>;

StepKey KeyOf(const Verdict& v) {
  return v.step ? StepKey{v.accepted, v.step->pos.line, v.step->pos.column,
                          v.step->function}
                : StepKey{v.accepted, 0, 0, -1};
}

// What the search makes of the model once for all its entry rules: the
// grammar with a start for each, its shortest sentences, the recognisers
// and the word made for each of its tests. A search of many entry rules
// of a large grammar costs the grammar once and each entry what it tries.
class Shared {
 public:
  Shared(const Model& model, const std::vector<int>& starts)
      : grammar(language::Grammar::OfEntries(model, starts)),
        sentences(grammar),
        recogniser(grammar),
        terminals(trial::Terminals(model)),
        table(terminals) {
    MakeWords();
    runner.emplace(model, hosts);
    classes.emplace(grammar, hosts);
  }

  // Reads the grammar from entry `k` of `starts`.
  void UseEntry(std::size_t k) {
    grammar.UseEntry(k);
    sentences.Restart();
  }

  language::Grammar grammar;
  // Made before the recogniser and the runner, so that the room it works
  // in is free again before theirs is taken.
  Sentences sentences;
  language::Recogniser recogniser;
  std::set<std::string, std::less<>> terminals;
  // Made once: a large grammar's terminals cost more than a short input.
  trial::TerminalTable table;
  trial::Hosts hosts;
  // Made once the hosts are defined, which it keeps.
  std::optional<trial::TrialRunner> runner;
  std::optional<trial::WordClasses> classes;
  std::vector<std::string> texts;  // the word made for each test
  std::vector<bool> usable;
  std::vector<int> needs_host;  // tests whose word needs a --host

 private:
  void MakeWords() {
    const auto& tests = grammar.Tests();
    std::string identifier = "x";
    for (int n = 1; terminals.count(identifier); ++n)
      identifier = "x" + std::to_string(n);
    for (int t = 0; t < static_cast<int>(tests.size()); ++t) {
      const language::WordTest& test = tests[t];
      std::string text = test.text;
      // `""` is no word a sample can hold: it holds where the input ends.
      bool usable_word = text.find_first_of("\r\n") == std::string::npos &&
                         t != grammar.EndTest();
      if (test.is_class && t == grammar.IdentifierClass()) {
        text = identifier;
      } else if (test.is_class) {
        switch (hosts.Find(test.text).kind) {
          case trial::Hosts::Recogniser::Kind::kNumber:
            text = "1";
            break;
          case trial::Hosts::Recogniser::Kind::kString:
            text = "\"s\"";
            break;
          default:
            text = ClassWord(test.text);
            hosts.Define(test.text, std::make_unique<trial::ExactWord>(text));
            needs_host.push_back(t);
        }
      }
      texts.push_back(std::move(text));
      usable.push_back(usable_word);
    }
  }
};

class Searcher {
 public:
  // `shared` reads the grammar from `start`.
  Searcher(const Model& model, const SearchOptions& options, int start,
           Shared& shared)
      : model_(model),
        options_(options),
        start_(start),
        grammar_(shared.grammar),
        sentences_(shared.sentences),
        recogniser_(shared.recogniser),
        table_(shared.table),
        runner_(*shared.runner),
        classes_(*shared.classes),
        texts_(shared.texts),
        usable_(shared.usable),
        needs_host_(shared.needs_host) {}

  void Run(std::size_t budget, std::size_t work, std::size_t steps,
           std::vector<Finding>& findings, SearchCounts& counts) {
    budget_ = budget;
    work_left_ = work;
    steps_left_ = steps;
    const std::vector<Words> sentences = ConsiderSentences();
    for (int kind = 0; kind < kNearMissKinds && budget_ > 0; ++kind)
      for (const Words& s : sentences) {
        if (budget_ == 0) break;
        for (const Words& miss : NearMisses(s, kind, TestsOf(s))) {
          if (budget_ == 0) break;
          Consider(miss);
        }
      }
    for (int repeats = 1; repeats <= kMostRepeats; ++repeats)
      ConsiderAimed(repeats);
    ConsiderAllShort();
    // Shortening and describing the findings take as many steps again at
    // most.
    steps_left_ = steps;
    for (auto& [key, found] : found_) {
      Minimise(found.words, key);
      findings.push_back(Describe(found));
    }
    counts.cut_short += cut_short_;
    counts.steps_ran_out = counts.steps_ran_out || steps_ran_out_;
  }

 private:
  struct Found {
    Words words;
    std::size_t others = 0;
  };

  // The sentence through each production, in the order of the
  // productions, while the budget lasts: those tried, for their near
  // misses.
  std::vector<Words> ConsiderSentences() {
    std::vector<Words> sentences;
    const int productions = static_cast<int>(grammar_.Productions().size());
    for (int p = 0; p < productions && budget_ > 0; ++p) {
      std::optional<Words> s = sentences_.Through(p);
      if (s && Usable(*s) && Consider(*s)) sentences.push_back(std::move(*s));
    }
    return sentences;
  }

  bool Usable(const Words& words) const {
    return std::all_of(words.begin(), words.end(),
                       [&](int t) { return usable_[t]; });
  }

  std::vector<int> TestsOf(const Words& s) const {
    std::vector<int> tests(s.begin(), s.end());
    std::sort(tests.begin(), tests.end());
    tests.erase(std::unique(tests.begin(), tests.end()), tests.end());
    return tests;
  }

  // Inputs aimed at every place where an item can consume words and fail
  // while a sibling production goes on: the emitted code keeps the words
  // consumed, so its run parts from the grammar there. For each production
  // of a non-terminal with more than one, in its shortest context: the
  // first words of its shortest sentence and each single word it can begin
  // with, then the shortest words of each sibling (the empty way of an
  // optional item or loop is the caller going on), then the context's end.
  //
  // A way may also consume several words before it fails, the first of
  // them repeated, through a list or a left recursion that the emitted
  // code enters again: after every input above, each single word it can
  // begin with is tried `repeats` times in its place.
  static constexpr int kMostRepeats = 3;
  void ConsiderAimed(int repeats) {
    const int nts = static_cast<int>(grammar_.NonTerminals().size());
    for (int nt = 0; nt < nts && AimingLeft(); ++nt) {
      const std::vector<int>& ways = grammar_.ProductionsOf(nt);
      if (ways.size() < 2) continue;
      const std::size_t expanded = sentences_.Expanded();
      std::vector<std::optional<Words>> bodies;
      for (int q : ways) bodies.push_back(sentences_.Body(q));
      SpendOnAiming(sentences_.Expanded() - expanded);
      for (int p : ways) {
        if (!AimingLeft()) return;
        const std::size_t before = sentences_.Expanded();
        const std::optional<Sentences::Split> split =
            sentences_.SplitThrough(p);
        SpendOnAiming(sentences_.Expanded() - before + 1);
        if (!split) continue;
        const std::size_t first = sentences_.Expanded();
        const std::vector<Words> consumed = Consumed(p, split->body);
        SpendOnAiming(sentences_.Expanded() - first);
        for (const Words& taken : consumed) {
          if (repeats > 1 && taken.size() != 1) continue;
          for (std::size_t q = 0; q < ways.size() && AimingLeft(); ++q) {
            if (ways[q] == p || !bodies[q]) continue;
            Words input = split->before;
            for (int r = 0; r < repeats; ++r)
              input.insert(input.end(), taken.begin(), taken.end());
            input.insert(input.end(), bodies[q]->begin(), bodies[q]->end());
            input.insert(input.end(), split->after.begin(), split->after.end());
            SpendOnAiming(input.size());
            if (input.size() <= kLongestSentence && Usable(input))
              Consider(input);
          }
        }
      }
    }
  }

  // The words a production may have consumed when it fails: each proper
  // prefix of its shortest words, then each word it can begin with.
  std::vector<Words> Consumed(int production, const Words& body) const {
    constexpr std::size_t kMostFirstWords = 32;
    std::vector<Words> consumed;
    for (std::size_t k = 1; k < body.size(); ++k)
      consumed.emplace_back(body.begin(), body.begin() + k);
    for (int w : sentences_.FirstWords(production, kMostFirstWords))
      if (body.empty() || w != body.front()) consumed.push_back({w});
    return consumed;
  }

  // Every input, shortest first and in the order of the word tests within
  // a length, while the budget lasts: on a small grammar the search is
  // exhaustive as far as its budget reaches. One input is held at a time.
  void ConsiderAllShort() {
    std::vector<int> tests;
    for (int t = 0; t < static_cast<int>(usable_.size()); ++t)
      if (usable_[t]) tests.push_back(t);
    if (tests.empty()) return;
    for (std::size_t length = 1; length <= kLongestSentence; ++length) {
      std::vector<std::size_t> digits(length, 0);
      Words input(length, tests.front());
      for (;;) {
        if (budget_ == 0) return;
        Consider(input);
        std::size_t at = length;
        while (at > 0 && ++digits[at - 1] == tests.size()) {
          digits[at - 1] = 0;
          input[at - 1] = tests.front();
          --at;
        }
        if (at == 0) break;
        input[at - 1] = tests[digits[at - 1]];
      }
    }
  }

  // False for an input tried before or past the budget.
  bool Consider(const Words& input) {
    if (Stopped()) budget_ = 0;
    if (budget_ == 0 || !seen_.insert(input).second) return false;
    --budget_;
    const Verdict verdict = Try(input, options_.back_track, false,
                                std::min(kStepsPerInput, steps_left_));
    Spend(verdict);
    if (!verdict.disagrees) return true;
    auto [it, added] = found_.try_emplace(KeyOf(verdict));
    Found& found = it->second;
    if (added) {
      found.words = input;
      return true;
    }
    ++found.others;
    if (input.size() < found.words.size()) found.words = input;
    return true;
  }

  // Making the aimed inputs costs the symbols expanded, counted as the
  // runs' work is: on a large grammar most of its places make no input
  // short enough to try, and the search must end all the same.
  // Aiming ends where the work does, even before kLeastBudget inputs have
  // been tried: those are left to the inputs of every length.
  void SpendOnAiming(std::size_t symbols) {
    work_left_ -= std::min(symbols, work_left_);
    if (tried_ >= kLeastBudget && work_left_ == 0) budget_ = 0;
  }
  bool AimingLeft() const { return budget_ > 0 && work_left_ > 0; }
  bool Stopped() const {
    return options_.stop && options_.stop->load(std::memory_order_relaxed);
  }

  // Past kSearchWork, the search ends once it has tried kLeastBudget
  // inputs; it ends at once where its steps run out.
  void Spend(const Verdict& verdict) {
    work_left_ -= std::min(verdict.work, work_left_);
    if (++tried_ >= kLeastBudget && work_left_ == 0) budget_ = 0;
    steps_left_ -= std::min(verdict.steps, steps_left_);
    if (verdict.cut_short) ++cut_short_;
    if (steps_left_ == 0) {
      budget_ = 0;
      steps_ran_out_ = true;
    }
  }

  Verdict Try(const Words& input, bool back_track, bool describe,
              std::size_t step_limit = kStepsPerInput) const {
    std::vector<std::string> words;
    for (int t : input) words.push_back(texts_[t]);
    const std::string sample = WordsPerLine(words);
    const trial::WordScanner scanner(sample, table_, trial::Cut::kLines);
    trial::TrialOptions options;
    options.back_track = back_track;
    options.start = start_;
    options.step_limit = step_limit;
    options.keep_losses = true;
    const trial::TrialResult result = runner_.Run(scanner, options);
    Verdict v;
    v.work = result.functions_reached;
    v.steps = result.steps;
    v.cut_short = result.cut_short;
    if (result.kind != trial::TrialResult::Kind::kAccepted &&
        result.kind != trial::TrialResult::Kind::kRejected)
      return v;
    const trial::ReferenceInput in(grammar_, scanner, classes_,
                                   trial::ReferenceInput::Places::kWordNumbers);
    const language::Answer answer = recogniser_.Recognise(in.Input());
    v.work += recogniser_.ItemCount() + input.size() * classes_.All().size();
    // The calls are logged again only for an input the run rejects
    // although the grammar derives it: most inputs agree.
    trial::Comparison compared = trial::Compare(
        model_, grammar_, recogniser_, in, answer, result,
        [&] {
          trial::RunLog log(model_.functions.size());
          trial::TrialOptions logging = options;
          logging.keep_losses = false;
          logging.observer = &log;
          runner_.Run(scanner, logging);
          return log;
        },
        back_track);
    v.accepted = compared.accepted;
    v.disagrees = compared.Disagrees();
    if (!v.disagrees) return v;
    v.step = std::move(compared.step);
    if (describe)
      v.grammar = v.accepted
                      ? trial::StopText(grammar_, answer, in)
                      : "the grammar derives it: " +
                            trial::DerivationText(model_, grammar_, recogniser_,
                                                  in, kDerivationShown);
    return v;
  }

  // Leaves words out while the input still disagrees at the same step.
  void Minimise(Words& words, const StepKey& key) {
    std::size_t tries = kMinimiseTriesPerWord * words.size();
    for (std::size_t i = 0;
         i < words.size() && tries > 0 && steps_left_ > 0 && !Stopped();) {
      --tries;
      Words shorter = words;
      shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
      const Verdict v = TryWithinSteps(shorter, false);
      if (v.disagrees && KeyOf(v) == key)
        words = std::move(shorter);
      else
        ++i;
    }
  }

  // A run of the shortening or describing, from what steps are left.
  Verdict TryWithinSteps(const Words& input, bool other_mode) {
    const Verdict v = Try(input, other_mode != options_.back_track, false,
                          std::min(kStepsPerInput, steps_left_));
    steps_left_ -= std::min(v.steps, steps_left_);
    return v;
  }

  Finding Describe(const Found& found) {
    const Verdict v = Try(found.words, options_.back_track, true);
    Finding f;
    f.accepted = v.accepted;
    f.start = start_;
    for (int t : found.words) f.words.push_back(texts_[t]);
    if (v.step) {
      f.step = v.step->message;
      f.pos = v.step->pos;
      f.function = v.step->function;
      f.matched = v.step->matched;
      f.needed = v.step->needed;
      f.kind = v.step->kind;
      f.element = v.step->element;
    } else {
      f.pos = model_.functions[start_].pos;
      f.function = start_;
    }
    f.grammar = v.grammar;
    f.others = found.others;
    const Verdict other = TryWithinSteps(found.words, true);
    f.other_mode_agrees = !other.cut_short && !other.disagrees;
    // The run may ask any host the grammar calls, not only those whose
    // words the input holds.
    for (int t : needs_host_) f.hosts.push_back(grammar_.Tests()[t].text);
    std::sort(f.hosts.begin(), f.hosts.end());
    return f;
  }

  const Model& model_;
  const SearchOptions& options_;
  int start_;
  const language::Grammar& grammar_;
  const Sentences& sentences_;
  language::Recogniser& recogniser_;
  const trial::TerminalTable& table_;
  trial::TrialRunner& runner_;
  const trial::WordClasses& classes_;
  const std::vector<std::string>& texts_;  // the word made for each test
  const std::vector<bool>& usable_;
  const std::vector<int>& needs_host_;  // tests whose word needs a --host
  std::size_t budget_ = 0;              // inputs left
  std::size_t work_left_ = 0;           // as kSearchWork counts it
  std::size_t tried_ = 0;               // inputs
  std::size_t steps_left_ = 0;          // of the recogniser's runs
  std::size_t cut_short_ = 0;           // inputs
  bool steps_ran_out_ = false;
  std::set<Words> seen_;
  std::map<StepKey, Found> found_;
};

// The input as the report shows it: each word by the display rule.
std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words)
    text += (text.empty() ? "" : " ") + Shown(w);
  return text;
}

}  // namespace

std::optional<check::Diagnostic> UndecidedNote(const SearchCounts& counts) {
  if (counts.cut_short == 0 && !counts.steps_ran_out) return std::nullopt;
  std::string message = "the search";
  if (counts.cut_short > 0)
    message += " cut " + std::to_string(counts.cut_short) +
               (counts.cut_short == 1 ? " input" : " inputs") + " short at " +
               std::to_string(kStepsPerInput) + " steps each";
  if (counts.cut_short > 0 && counts.steps_ran_out) message += " and";
  if (counts.steps_ran_out)
    message +=
        " ended when its " + std::to_string(kSearchSteps) + " steps were taken";
  message +=
      " (a step: a call of a FUNCTION or a test of a word in the "
      "recogniser's run), so that it may have missed disagreements";
  check::Diagnostic note;
  note.pos = {0, 0};
  note.severity = check::Severity::kNote;
  note.message = std::move(message);
  return note;
}

std::string WordsPerLine(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += w + "\n";
  return text;
}

std::vector<Finding> Search(const Model& model, const SearchOptions& options,
                            SearchCounts* counts) {
  SearchCounts ignored;
  if (!counts) counts = &ignored;
  *counts = {};
  std::vector<Finding> findings;
  if (options.budget == 0 || model.functions.empty()) return findings;
  // A FUNCTION named like one of the emitted code's own names is the
  // host-clash error, and the run's answers follow from that error: the
  // search leaves such a grammar to it.
  for (const Function& function : model.functions)
    if (host::ClashingHost(function.name())) return findings;
  std::vector<int> starts;
  const RuleIndex rules(model);
  for (const std::string& name : options.start_rules)
    if (const int f = rules.Find(name); f != kHost) starts.push_back(f);
  if (starts.empty()) starts.push_back(0);
  trial::OnRunnerStack([&] {
    Shared shared(model, starts);
    for (std::size_t k = 0; k < starts.size(); ++k) {
      const std::size_t budget = options.budget / starts.size();
      if (budget == 0) break;
      shared.UseEntry(k);
      std::vector<Finding> found;
      Searcher(model, options, starts[k], shared)
          .Run(budget, kSearchWork / starts.size(),
               kSearchSteps / starts.size(), found, *counts);
      // Stable: two findings at one place keep the order they were found
      // in, which is the same in every build and every standard library.
      std::stable_sort(
          found.begin(), found.end(),
          [](const Finding& a, const Finding& b) { return a.pos < b.pos; });
      findings.insert(findings.end(), found.begin(), found.end());
    }
  });
  return findings;
}

std::string ReplayCommand(const Finding& finding, const Model& model,
                          const SearchOptions& options) {
  std::string command = PrintfLines(finding.words) + " | rdgen --try " +
                        ShellWord(options.grammar_label) + " --words";
  if (options.back_track) command += " /BackTrack";
  if (finding.start != 0)
    command += " --start " + ShellWord(model.functions[finding.start].symbol());
  // --try matches the patterns by characters when the sample is UTF-8.
  const bool utf8 = IsValidUtf8(WordsPerLine(finding.words));
  for (const std::string& host : finding.hosts)
    command +=
        " --host " + ShellWord(trial::HostDefinition(
                         host, trial::LiteralPattern(ClassWord(host), utf8)));
  return command;
}

namespace {

using StepKind = trial::DecisiveStep::Kind;

// What findings of one cause share: the alternatives of one FUNCTION that
// each lose words, or the calls of a kind (rules or groups) that lose the
// same first word. Findings differing in the other mode's answer tell
// different ways out, and are not one cause.
struct Cause {
  bool accepted;
  StepKind kind;
  int function;  // for alternatives; -1 for calls
  bool group;    // for calls: whether the FUNCTION lost is a group
  std::string element;
  bool other_mode_agrees;
  // Spelt out: the page's standard library has no three-way comparison of
  // strings.
  bool operator<(const Cause& other) const {
    return std::tie(accepted, kind, function, group, element,
                    other_mode_agrees) <
           std::tie(other.accepted, other.kind, other.function, other.group,
                    other.element, other.other_mode_agrees);
  }
};

std::optional<Cause> CauseOf(const Model& model, const Finding& f) {
  switch (f.kind) {
    case StepKind::kAlternativeLost:
      return Cause{f.accepted, f.kind, f.function,
                   false,      "",     f.other_mode_agrees};
    case StepKind::kCallLost:
      if (f.element.empty()) return std::nullopt;
      return Cause{f.accepted, f.kind,
                   -1,         model.functions[f.function].is_group(),
                   f.element,  f.other_mode_agrees};
    default:
      return std::nullopt;
  }
}

// The findings by place, each list one cause in source order (a finding of
// no shared cause alone): the lists in the order of their first places.
std::vector<std::vector<const Finding*>> ByCause(
    const Model& model, const std::vector<Finding>& findings,
    Grouping grouping) {
  std::vector<const Finding*> sorted;
  for (const Finding& f : findings) sorted.push_back(&f);
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const Finding* a, const Finding* b) { return a->pos < b->pos; });
  std::vector<std::vector<const Finding*>> groups;
  std::map<Cause, std::size_t> group_of;
  for (const Finding* f : sorted) {
    const std::optional<Cause> cause =
        grouping == Grouping::kByCause ? CauseOf(model, *f) : std::nullopt;
    if (cause) {
      const auto [it, added] = group_of.try_emplace(*cause, groups.size());
      if (!added) {
        groups[it->second].push_back(f);
        continue;
      }
    }
    groups.push_back({f});
  }
  return groups;
}

std::string MoreInputs(std::size_t others) {
  return std::to_string(others) + (others > 1 ? " more inputs disagree here"
                                              : " more input disagrees here");
}

std::string Headline(const Finding& f) {
  return trial::DisagreementText(f.accepted, trial::Subject::kQuoted,
                                 Joined(f.words)) +
         (f.step.empty() ? "" : ": " + f.step);
}

// The shape that the places of one cause repeat, for the headline.
std::string Recurs(const Model& model, const Finding& first, std::size_t more) {
  const bool one = more == 1;
  std::string text = (one ? "; so does 1 more "
                          : "; so do " + std::to_string(more) + " more ");
  if (first.kind == StepKind::kAlternativeLost)
    return text + (one ? "alternative of " : "alternatives of ") +
           Shown(model.functions[first.function].name()) + "%";
  const bool group = model.functions[first.function].is_group();
  return text + (group ? "group" : "call") +
         (one ? " that consumes " : "s that consume ") + first.element +
         " first";
}

// The way out that every place of a cause shares, where it is known.
std::string WayOut(const Finding& first, std::size_t places) {
  if (!first.other_mode_agrees) return "";
  return trial::WayOutText(places);
}

// The note that a run in a left-recursive FUNCTION ended only because
// words had been consumed each time before the FUNCTION was called again.
std::optional<std::string> LeftRecursionNote(const Model& model,
                                             const check::GrammarFacts& facts,
                                             const Finding& f) {
  if (!facts.LeftRecursive(f.function)) return std::nullopt;
  const std::string name = Shown(model.functions[f.function].name()) + "%";
  return name + " is left recursive: the run ended only because it never " +
         "called " + name +
         " again before consuming a word; where it does, the recogniser "
         "recurses without end";
}

}  // namespace

std::vector<check::Diagnostic> FindingDiagnostics(
    const Model& model, const SearchOptions& options,
    const std::vector<Finding>& findings, Grouping grouping) {
  std::vector<check::Diagnostic> diagnostics;
  if (findings.empty()) return diagnostics;
  const check::GrammarFacts facts(model, check::FactScope::kCalls);
  for (const std::vector<const Finding*>& group :
       ByCause(model, findings, grouping)) {
    const Finding& f = *group.front();
    const check::CheckInfo& info =
        check::Info(f.accepted ? check::CheckId::kRecogniserAccepts
                               : check::CheckId::kRecogniserRejects);
    check::Diagnostic d;
    d.pos = f.pos;
    d.severity = info.severity;
    d.check = info.id;
    d.message = Headline(f);
    if (group.size() > 1) d.message += Recurs(model, f, group.size() - 1);
    d.notes.push_back({{0, 0}, f.grammar});
    if (const auto note = LeftRecursionNote(model, facts, f))
      d.notes.push_back({{0, 0}, *note});
    if (!options.back_track) {
      const std::string way_out = WayOut(f, group.size());
      if (!way_out.empty()) d.notes.push_back({{0, 0}, way_out});
    }
    report::SearchFacts& search = d.search.Make();
    const report::SearchInput& input = search.input.emplace(
        report::SearchInput{f.words, ReplayCommand(f, model, options)});
    d.notes.push_back({{0, 0}, "replay: " + input.replay});
    if (f.others > 0) d.notes.push_back({{0, 0}, MoreInputs(f.others)});
    // Each further place: its step and input, and its replay, so that
    // every finding can still be run again.
    for (std::size_t k = 1; k < group.size(); ++k) {
      const Finding& g = *group[k];
      std::string note = "also here, " +
                         trial::AlsoDisagreesText(g.accepted, Joined(g.words)) +
                         ": " + g.step;
      if (g.others > 0) note += " (" + MoreInputs(g.others) + ")";
      if (const auto left = LeftRecursionNote(model, facts, g))
        note += "; " + *left;
      d.notes.push_back({g.pos, std::move(note)});
      const report::SearchPlace& place =
          search.also.emplace_back(report::SearchPlace{
              g.pos, {g.words, ReplayCommand(g, model, options)}});
      d.notes.push_back({{0, 0}, "replay: " + place.input.replay});
    }
    diagnostics.push_back(std::move(d));
  }
  return diagnostics;
}

ExampleNotes::ExampleNotes(const Model& model,
                           const std::vector<Finding>& findings)
    : rules_(model) {
  for (const Finding& f : findings)
    notes_.try_emplace(model.functions[f.function].rule,
                       trial::ExampleText(f.accepted, Joined(f.words)));
}

void ExampleNotes::AddTo(check::Diagnostic& diagnostic) const {
  static constexpr check::CheckId kHeuristic[] = {
      check::CheckId::kFirstConflict, check::CheckId::kGreedyItem,
      check::CheckId::kSwallowedAlternative,
      check::CheckId::kShadowedAlternative};
  if (notes_.empty() || std::find(std::begin(kHeuristic), std::end(kHeuristic),
                                  diagnostic.check) == std::end(kHeuristic))
    return;
  const auto note = notes_.find(rules_.RuleAt(diagnostic.pos));
  if (note != notes_.end()) diagnostic.notes.push_back({{0, 0}, note->second});
}

}  // namespace rdgen::search

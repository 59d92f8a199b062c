#include "trial/runner.h"

#include <pthread.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include "base/diagnostics.h"
#include "base/display_text.h"
#include "base/function_name.h"
#include "base/host_names.h"

namespace rdgen::trial {
namespace {

using Kind = Element::Kind;

constexpr std::string_view kEndOfInput = "the end of the input";
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kFewMissed = 64;

// Most words differ from a terminal in their length or first byte.
bool Equal(std::string_view word, std::string_view terminal) {
  return word.size() == terminal.size() &&
         (word.empty() || word[0] == terminal[0]) && word == terminal;
}

// Drops the repeats of `items`, keeping each first one in its place.
template <typename T>
void DropRepeats(std::vector<T>& items) {
  std::unordered_set<T> seen;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!seen.insert(items[i]).second) continue;
    if (kept != i) items[kept] = std::move(items[i]);
    ++kept;
  }
  items.resize(kept);
}

struct Stop {
  TrialResult::Kind kind;
  std::string message;
  SourcePos pos;
  bool cut_short = false;
};

// A host FUNCTION as the run calls it: its recogniser, and its answer for
// the word it was last asked about, so that trying it again on that word
// (alternatives that all start with it, BackTrack) costs nothing.
struct HostCall {
  bool identifier_test = false;  // Identifier%, which GetWord follows
  std::string shown;             // its FUNCTION name with "%"
  Hosts::Recogniser recogniser;
  std::size_t asked = kNone;  // the word's index
  bool answer = false;
};

// An element as the run takes it, worked out when its FUNCTION is first
// called: its test without the looking up.
struct Step {
  const Element* e;
  std::string_view terminal;  // a terminal's text without its quotes
  HostCall* host = nullptr;   // a host call's recogniser
  int function = kHost;       // a call's FUNCTION
  Element::Kind kind;
  char suffix;
  bool advances_after = false;  // a call of a rule named Identifier
};

struct Plan {
  std::vector<Step> steps;
  bool succeeds = true;  // at its end; not after a stray "="
};

std::string_view Unquoted(const Element& terminal) {
  return {terminal.text().data() + 1, terminal.text().size() - 2};
}

// The first element of `a` that is a test, if it is one that fails the
// alternative when it fails: a terminal or a call of a rule or group,
// once or with "+".
const Element* LeadingTest(const Alternative& a) {
  const auto first =
      std::find_if(a.elements().begin(), a.elements().end(),
                   [](const Element& e) { return e.kind() != Kind::kAction; });
  if (first == a.elements().end() ||
      (first->suffix() != 0 && first->suffix() != '+'))
    return nullptr;
  const bool call =
      first->kind() == Kind::kGroup ||
      (first->kind() == Kind::kNonTerminal && first->function != kHost);
  return first->kind() == Kind::kTerminal || call ? &*first : nullptr;
}

}  // namespace

// What a model's runs share, made once: how each FUNCTION's elements are
// taken, its leading tests, the host calls, and the entry state of every
// FUNCTION, which each run leaves as it found it for the next.
struct Prepared {
  Prepared(const Model& m, const Hosts& h) : model(m), hosts(h) {
    const std::size_t n = m.functions.size();
    active_at.assign(n, kNone);
    tried_at.assign(n, kNone);
    advances_after.resize(n);
    plans.resize(n);
    // A rule named Identifier stands where the host's test would, and the
    // emitted code moves on with GetWord after it too.
    for (std::size_t f = 0; f < n; ++f)
      advances_after[f] = m.functions[f].name() == host::kIdentifier;
    for (const Function& f : m.functions) functions.push_back(&f);
    FindLeadingTests();
  }

  // Puts back what the last run changed, in time proportional to what it
  // reached: a run that stopped leaves its calls active.
  void ForgetLastRun() {
    for (const int f : entered) active_at[f] = tried_at[f] = kNone;
    entered.clear();
    for (HostCall* host : asked) host->asked = kNone;
    asked.clear();
  }

  void FindLeadingTests();

  const Model& model;
  const Hosts& hosts;
  // The model's FUNCTIONs by index, without the deque's arithmetic.
  std::vector<const Function*> functions;
  std::vector<char> advances_after;
  std::vector<std::vector<const Element*>> leading;
  // The terminals of those tests, one level down for a call.
  std::vector<std::vector<std::string_view>> leading_words;
  std::vector<std::vector<Plan>> plans;  // by FUNCTION, made at its first call
  std::unordered_map<const Element*, HostCall*> hosts_by_call;
  std::unordered_map<std::string, HostCall> hosts_by_name;
  // The word index of each FUNCTION's innermost call, or kNone.
  std::vector<std::size_t> active_at;
  // The furthest word at which each FUNCTION was entered in this run, and
  // the FUNCTIONs that were, and the hosts that were asked.
  std::vector<std::size_t> tried_at;
  std::vector<int> entered;
  std::vector<HostCall*> asked;
};

// For each FUNCTION whose every alternative starts with a terminal, or
// with a call of another FUNCTION whose every alternative starts with a
// terminal: those first elements in order. A call that none of those
// terminals match fails without running.
void Prepared::FindLeadingTests() {
  const std::size_t n = functions.size();
  leading.assign(n, {});
  std::vector<char> terminal_led(n);
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t f = 0; f < n; ++f) {
      if (!leading[f].empty()) continue;
      std::vector<const Element*> found;
      for (const Alternative& a : functions[f]->alternatives()) {
        const Element* e = LeadingTest(a);
        const bool fits = e && (e->kind() == Kind::kTerminal ||
                                (pass == 1 && terminal_led[e->function] &&
                                 e->function != static_cast<int>(f)));
        if (!fits) {
          found.clear();
          break;
        }
        found.push_back(e);
      }
      if (pass == 0) terminal_led[f] = !found.empty();
      leading[f] = std::move(found);
    }
  leading_words.assign(n, {});
  for (std::size_t f = 0; f < n; ++f)
    for (const Element* e : leading[f]) {
      if (e->kind() == Kind::kTerminal) {
        leading_words[f].push_back(Unquoted(*e));
        continue;
      }
      for (const Element* inner : leading[e->function])
        leading_words[f].push_back(Unquoted(*inner));
    }
}

namespace {

class Runner {
 public:
  Runner(Prepared& p, const WordScanner& words, const TrialOptions& o)
      : words_(words),
        hosts_(p.hosts),
        options_(o),
        prepared_(p),
        active_at_(p.active_at.data()),
        tried_at_(p.tried_at.data()),
        advances_after_(p.advances_after.data()),
        functions_(p.functions.data()),
        leading_(p.leading.data()),
        leading_words_(p.leading_words.data()),
        plans_(p.plans.data()),
        hosts_by_call_(p.hosts_by_call),
        hosts_by_name_(p.hosts_by_name) {
    prepared_.ForgetLastRun();
    if (options_.tree) tree_ = std::make_shared<Tree>();
  }

  TrialResult Run() {
    TrialResult result;
    SetWord(words_.First());
    try {
      result.start_succeeded = Call(options_.start);
      result.consumed = word_.index;
      result.kind = result.start_succeeded && word_.AtEnd()
                        ? TrialResult::Kind::kAccepted
                        : TrialResult::Kind::kRejected;
    } catch (Stop& stop) {
      result.kind = stop.kind;
      result.stop_message = std::move(stop.message);
      result.stop_pos = stop.pos;
      result.cut_short = stop.cut_short;
      result.consumed = word_.index;
    }
    result.steps = steps_;
    if (result.start_succeeded && !word_.AtEnd()) ExpectEndAt(word_);
    result.functions_reached = prepared_.entered.size();
    result.furthest = furthest_.index;
    result.furthest_word = furthest_;
    result.expected = ExpectedTexts();
    result.chain.assign(chain_.rbegin(), chain_.rend());
    result.test_pos = test_pos_;
    if (result.kind == TrialResult::Kind::kAccepted) result.tree = tree_;
    result.losses_kept = options_.keep_losses && !losses_past_bound_;
    if (result.losses_kept) result.losses = std::move(losses_);
    return result;
  }

 private:
  const Function& F(int f) const { return *functions_[f]; }
  std::string Name(int f) const { return Shown(F(f).name()) + "%"; }
  void GetWord() { SetWord(words_.After(word_)); }
  void SetWord(const Word& word) {
    word_ = word;
    text_ = words_.Text(word);
  }

  std::string Place(const Word& word) const {
    if (word.AtEnd()) return "the end";
    const SourcePos pos = words_.PosOf(word.begin, true);
    return std::to_string(pos.line) + ":" + std::to_string(pos.column) + " \"" +
           ShownWord(words_.Text(word)) + "\"";
  }

  // --- the furthest failure, whose expected texts are made only at the
  // end: most failed tests are never reported ---

  void Missed(const Element& e) {
    if (have_failure_ && word_.index < furthest_.index) return;
    if (!have_failure_ || word_.index > furthest_.index) {
      furthest_ = word_;
      have_failure_ = true;
      missed_.clear();
      drop_repeats_at_ = kFewMissed;
      end_expected_ = false;
      chain_.clear();
      chain_.assign(calls_.begin(), calls_.end());
      test_pos_ = e.pos;
    }
    // Repeats are dropped now and then, not looked for at every miss.
    missed_.push_back(&e);
    if (missed_.size() >= drop_repeats_at_) {
      DropRepeats(missed_);
      drop_repeats_at_ = 2 * missed_.size() + kFewMissed;
    }
  }

  // Words left after the start FUNCTION: the end of the input was expected
  // there, unless some test reached further.
  void ExpectEndAt(const Word& word) {
    if (have_failure_ && furthest_.index > word.index) return;
    if (!have_failure_ || furthest_.index < word.index) {
      furthest_ = word;
      missed_.clear();
      chain_.clear();
    }
    have_failure_ = true;
    end_expected_ = true;
  }

  std::string ExpectedText(const Element& e) {
    if (e.kind() == Kind::kTerminal) return Shown(e.text(), 40);
    const HostCall& host = Host(e);
    return host.identifier_test ? "an identifier" : host.shown;
  }

  std::vector<std::string> ExpectedTexts() {
    std::vector<std::string> texts;
    for (const Element* e : missed_) texts.push_back(ExpectedText(*e));
    if (end_expected_) texts.emplace_back(kEndOfInput);
    DropRepeats(texts);
    return texts;
  }

  // --- tracing ---

  std::ostream& Trace() {
    std::ostream& out = *options_.trace;
    if (!out) throw Stop{TrialResult::Kind::kOutputFailed, {}, {}};
    for (std::size_t i = 0; i < calls_.size(); ++i) out << "  ";
    return out;
  }

  // The trace and the stops are out of line, so that the steps they
  // interrupt stay small.
  [[gnu::noinline]] void TraceTest(std::string_view what, bool result) {
    Trace() << what << " = " << (result ? 1 : 0) << " at " << Place(word_)
            << '\n';
  }
  [[gnu::noinline]] void TraceLine(std::string_view what, std::string_view text,
                                   std::string_view end) {
    Trace() << what << text << end;
  }
  [[gnu::noinline]] void TraceCall(std::string_view what, int f,
                                   std::string_view result) {
    Trace() << what << Name(f) << result << " at " << Place(word_) << '\n';
  }

  // --- the emitted forms ---

  // The item's test with its word advance: `IF cond THEN GetWord` for a
  // terminal and Identifier%, a call otherwise.
  bool Test(const Step& step) {
    switch (step.kind) {
      case Kind::kTerminal:
        return TestTerminal(step);
      case Kind::kGroup:
        return Call(step.function);
      case Kind::kNonTerminal:
        return TestName(step);
      default:
        return true;
    }
  }

  bool Matches(std::string_view terminal) const {
    return word_.AtEnd() ? terminal.empty() : Equal(text_, terminal);
  }

  bool TestTerminal(const Step& step) {
    ++steps_;
    const bool equal = Matches(step.terminal);
    if (options_.trace) TraceTest(Shown(step.e->text()), equal);
    if (!equal) {
      Missed(*step.e);
      return false;
    }
    GetWord();
    return true;
  }

  bool TestName(const Step& step) {
    if (!step.host) {
      if (!Call(step.function)) return false;
      if (step.advances_after) GetWord();
      return true;
    }
    ++steps_;
    HostCall& host = *step.host;
    if (host.asked != word_.index) {
      if (host.asked == kNone) prepared_.asked.push_back(&host);
      host.asked = word_.index;
      host.answer = Accepts(host, *step.e);
    }
    if (options_.trace) TraceTest(host.shown, host.answer);
    if (!host.answer) {
      Missed(*step.e);
      return false;
    }
    GetWord();
    return true;
  }

  bool Accepts(const HostCall& host, const Element& e) const {
    if (!host.identifier_test &&
        host.recogniser.kind == Hosts::Recogniser::Kind::kNothing)
      StopMissingHost(host, e);
    if (word_.AtEnd()) return false;
    if (host.identifier_test)
      return word_.kind == Word::Kind::kIdentifier && !word_.terminal;
    return host.recogniser.Accepts(word_, text_);
  }
  [[noreturn, gnu::noinline]] void StopMissingHost(const HostCall& host,
                                                   const Element& e) const {
    throw Stop{TrialResult::Kind::kMissingHost,
               "no recogniser for the host FUNCTION " + host.shown +
                   ", which " + Name(calls_.back()) +
                   " calls: define it with --host NAME=PATTERN",
               e.pos};
  }

  HostCall& Host(const Element& e) {
    auto [it, added] = hosts_by_call_.try_emplace(&e);
    if (added) {
      const std::string name = FunctionName(e.text());
      HostCall& host = hosts_by_name_[UpperCase(name)];
      if (host.shown.empty()) {
        host.identifier_test = IsIdentifierTest(e.text());
        host.shown = Shown(name) + "%";
        host.recogniser = hosts_.Find(e.text());
      }
      it->second = &host;
    }
    return *it->second;
  }

  // A loop whose item succeeded without consuming a word never ends.
  void CheckProgress(const Element& e, std::size_t before) {
    if (word_.index == before) StopLoop(e);
  }
  [[noreturn, gnu::noinline]] void StopLoop(const Element& e) {
    throw Stop{TrialResult::Kind::kStopped,
               "the loop of '" + Shown(e.text(), 40) + "' " + e.suffix() +
                   " in " + Name(calls_.back()) +
                   " succeeds without consuming a word at " + Place(word_) +
                   ": the emitted WHILE would never end",
               prepared_.model.SuffixPos(e)};
  }

  const std::vector<Plan>& PlansOf(int f) {
    std::vector<Plan>& plans = plans_[f];
    if (!plans.empty() || F(f).alternatives().empty()) return plans;
    for (const Alternative& a : F(f).alternatives()) {
      Plan plan;
      plan.succeeds =
          a.end != AlternativeEnd::kEquals && a.end != AlternativeEnd::kPastEnd;
      for (const Element& e : a.elements()) {
        Step step{&e, {}, nullptr, e.function, e.kind(), e.suffix()};
        if (e.kind() == Kind::kTerminal) step.terminal = Unquoted(e);
        if (e.kind() == Kind::kNonTerminal && e.function == kHost)
          step.host = &Host(e);
        if (e.kind() == Kind::kNonTerminal && e.function != kHost)
          step.advances_after = advances_after_[e.function];
        plan.steps.push_back(step);
      }
      plans.push_back(std::move(plan));
    }
    return plans;
  }

  bool RunAlternative(const Plan& plan) {
    for (const Step& step : plan.steps) {
      switch (step.kind) {
        case Kind::kAction:
          if (options_.trace)
            TraceLine("action {", Shown(step.e->text()), "}\n");
          continue;
        case Kind::kStrayEquals:
          if (options_.trace)
            TraceLine("Errormsg \": not allowed !\"", "", "\n");
          return false;
        default:
          break;
      }
      switch (step.suffix) {
        case '?':
          Test(step);
          break;
        case '*':
          for (std::size_t before = word_.index; Test(step);
               before = word_.index)
            CheckProgress(*step.e, before);
          break;
        case '+': {
          bool found = false;
          for (std::size_t before = word_.index; Test(step);
               before = word_.index) {
            CheckProgress(*step.e, before);
            found = true;
          }
          if (!found) return false;
          break;
        }
        default:
          if (!Test(step)) return false;
      }
    }
    return plan.succeeds;
  }

  // A FUNCTION entered again at the same word, with nothing consumed in
  // between, would recurse for ever; one entered again at a word where it
  // was tried before is backtracking, which only a runaway does without
  // end.
  void CheckEntry(int f) {
    if (++steps_ > options_.step_limit) StopCutShort(f);
    if (calls_.size() >= static_cast<std::size_t>(kMaxDepth)) StopDeep(f);
    reached_ = std::max(reached_, word_.index);
    if (tried_at_[f] != kNone && word_.index <= tried_at_[f] &&
        ++retries_ > options_.retry_allowance + kRetriesPerWord * reached_)
      StopRetries(f);
    if (tried_at_[f] == kNone) {
      prepared_.entered.push_back(f);
      tried_at_[f] = word_.index;
    } else {
      tried_at_[f] = std::max(tried_at_[f], word_.index);
    }
    if (active_at_[f] == word_.index) StopLeftRecursion(f);
  }

  [[noreturn, gnu::noinline]] void StopDeep(int f) {
    throw Stop{TrialResult::Kind::kStopped,
               "calls nested deeper than " + std::to_string(kMaxDepth) +
                   " at " + Place(word_),
               F(f).pos};
  }

  [[noreturn, gnu::noinline]] void StopCutShort(int f) {
    throw Stop{
        TrialResult::Kind::kStopped,
        "cut short after " + std::to_string(options_.step_limit) + " steps",
        F(f).pos, true};
  }

  [[noreturn, gnu::noinline]] void StopRetries(int f) {
    throw Stop{TrialResult::Kind::kStopped,
               "gave up after " + std::to_string(retries_) +
                   " calls of FUNCTIONs at words where they had been "
                   "tried before: the recogniser backtracks too much on "
                   "this sample",
               F(f).pos};
  }

  [[noreturn, gnu::noinline]] void StopLeftRecursion(int f) {
    std::string cycle = Name(f);
    for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
      cycle = Name(*call) + " -> " + cycle;
      if (*call == f) break;
    }
    throw Stop{TrialResult::Kind::kStopped,
               "left recursion: " + cycle + " at " + Place(word_) +
                   " calls itself again before consuming a word",
               F(f).pos};
  }

  bool MatchesLeading(int f) const {
    for (const std::string_view terminal : leading_words_[f])
      if (Matches(terminal)) return true;
    return false;
  }

  // A call that fails at its first test in every alternative, as most
  // calls of the groups of operators do, without the rest of a call: the
  // same misses and the same entries of the FUNCTIONs it calls, and
  // nothing else that a run without a trace or an observer can see.
  bool FailsAtOnce(int f) {
    if (leading_[f].empty() || options_.trace || options_.observer ||
        MatchesLeading(f))
      return false;
    calls_.push_back(f);
    for (const Element* e : leading_[f]) {
      if (e->kind() == Kind::kTerminal) {
        ++steps_;
        Missed(*e);
        continue;
      }
      CheckEntry(e->function);
      calls_.push_back(e->function);
      steps_ += leading_[e->function].size();
      for (const Element* inner : leading_[e->function]) Missed(*inner);
      calls_.pop_back();
    }
    calls_.pop_back();
    return true;
  }

  bool Call(int f) {
    CheckEntry(f);
    if (FailsAtOnce(f)) return false;
    if (options_.trace) TraceCall("enter ", f, "");
    calls_.push_back(f);
    const std::size_t outer_active_at = active_at_[f];
    active_at_[f] = word_.index;
    const Word saved = word_;
    const std::size_t node = tree_ ? tree_->size() : 0;
    if (tree_)
      tree_->Add({f, static_cast<int>(calls_.size()) - 1, word_, word_.index});
    if (options_.observer) options_.observer->Entered(f, saved.index);
    bool result = false;
    const auto& plans = PlansOf(f);
    const std::size_t lost_before = losses_.size();
    std::size_t lost_before_alternative = lost_before;
    std::size_t i = 0;
    for (std::size_t begin = saved.index; i < plans.size() && !result; ++i) {
      if (i > 0 && options_.observer)
        options_.observer->NextAlternative(f, static_cast<int>(i) - 1, begin,
                                           word_.index);
      if (i > 0 && options_.keep_losses)
        LoseAlternative(f, static_cast<int>(i) - 1, begin,
                        lost_before_alternative);
      if (i > 0 && options_.back_track) BackTrack(saved);
      begin = word_.index;
      result = RunAlternative(plans[i]);
      if (!result && tree_) tree_->CutTo(node + 1);
    }
    const std::size_t reached = word_.index;
    if (!result && options_.back_track) BackTrack(saved);
    if (tree_) {
      if (result || word_.index != saved.index) {
        // A FUNCTION that failed after consuming words stays in the tree:
        // its words stay consumed.
        tree_->SetLast(node, word_.index);
        if (!result) tree_->MarkFailed(node);
      } else {
        tree_->CutTo(node);
      }
    }
    if (options_.observer)
      options_.observer->Left(f, saved.index, reached, word_.index,
                              result ? static_cast<int>(i) - 1 : -1);
    if (!result && options_.keep_losses) LoseCall(f, saved.index, lost_before);
    active_at_[f] = outer_active_at;
    calls_.pop_back();
    if (options_.trace) TraceCall("leave ", f, result ? " = 1" : " = 0");
    return result;
  }

  // What a failed alternative lost inside is part of its own failure; one
  // that consumed words itself is a loss where the next one goes on.
  void LoseAlternative(int f, int alternative, std::size_t begin,
                       std::size_t& lost_before_alternative) {
    if (losses_past_bound_) return;
    losses_.resize(lost_before_alternative);
    if (word_.index != begin) Lose({f, alternative, begin, word_.index, f});
    lost_before_alternative = losses_.size();
  }

  // What was lost inside a call that failed is not on the way; the call is
  // a loss where it kept words.
  void LoseCall(int f, std::size_t entry, std::size_t lost_before) {
    if (losses_past_bound_) return;
    losses_.resize(lost_before);
    if (word_.index > entry)
      Lose({f, -1, entry, word_.index,
            calls_.size() > 1 ? calls_[calls_.size() - 2] : -1});
  }

  void Lose(const Loss& loss) {
    if (losses_.size() == kLossesKept) {
      losses_past_bound_ = true;
      std::vector<Loss>().swap(losses_);
      return;
    }
    losses_.push_back(loss);
  }

  void BackTrack(const Word& saved) {
    if (options_.trace && word_.index != saved.index)
      TraceLine("BackTrack to ", Place(saved), "\n");
    SetWord(saved);
  }

  const WordScanner& words_;
  const Hosts& hosts_;
  const TrialOptions& options_;
  Prepared& prepared_;

  Word word_;
  std::string_view text_;   // word_'s
  std::vector<int> calls_;  // the FUNCTIONs called, outermost first
  // The prepared state by FUNCTION, which no run resizes.
  std::size_t* const active_at_;
  std::size_t* const tried_at_;
  const char* const advances_after_;
  const Function* const* const functions_;
  const std::vector<const Element*>* const leading_;
  const std::vector<std::string_view>* const leading_words_;
  std::vector<Plan>* const plans_;
  // How often a FUNCTION was entered again at or before its tried_at_.
  std::size_t retries_ = 0;
  std::size_t steps_ = 0;  // calls and tests
  std::size_t reached_ = 0;
  std::shared_ptr<Tree> tree_;

  bool have_failure_ = false;
  Word furthest_;
  std::vector<const Element*> missed_;
  std::size_t drop_repeats_at_ = kFewMissed;
  bool end_expected_ = false;
  std::vector<int> chain_;  // calls_ at the furthest failure
  SourcePos test_pos_;
  std::vector<Loss> losses_;  // with options_.keep_losses
  bool losses_past_bound_ = false;

  std::unordered_map<const Element*, HostCall*>& hosts_by_call_;
  std::unordered_map<std::string, HostCall>& hosts_by_name_;
};

}  // namespace

namespace {

// The runner recurses as the emitted FUNCTIONs do, up to kMaxDepth calls
// deep; it runs on a thread whose stack holds that depth whatever the
// build (sanitizers make frames large, 64 MiB holds them).
constexpr std::size_t kStackBytes = std::size_t{64} << 20;

struct Job {
  const std::function<void()>* work;
  std::exception_ptr failure;  // e.g. out of memory, raised in the caller
};

extern "C" void* RunJob(void* job) {
  auto* j = static_cast<Job*>(job);
  try {
    (*j->work)();
  } catch (...) {
    j->failure = std::current_exception();
  }
  return nullptr;
}

// The job that RunJobHere runs; makecontext passes no pointer portably.
thread_local Job* job_here = nullptr;

extern "C" void RunJobHere() { RunJob(job_here); }

// Where no thread can be had (a process limit), the job runs on a stack of
// its own on this thread, which waits for it all the same. Its lowest page
// stays unmapped, so that running over the stack faults instead of writing
// into whatever lies below.
void RunOnOwnStack(Job& job) {
  const long page = sysconf(_SC_PAGESIZE);
  void* stack =
      mmap(nullptr, kStackBytes, PROT_READ | PROT_WRITE,
           MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (stack == MAP_FAILED)
    throw RunTimeError{kOutOfMemory, "out of memory", "starting the trial run"};
  mprotect(stack, static_cast<std::size_t>(page), PROT_NONE);
  ucontext_t caller;
  ucontext_t own;
  getcontext(&own);
  own.uc_stack.ss_sp = stack;
  own.uc_stack.ss_size = kStackBytes;
  own.uc_link = &caller;
  makecontext(&own, RunJobHere, 0);
  job_here = &job;
  swapcontext(&caller, &own);
  job_here = nullptr;
  munmap(stack, kStackBytes);
}

}  // namespace

void OnRunnerStack(const std::function<void()>& work) {
  Job job{&work, nullptr};
  pthread_attr_t attributes;
  pthread_t thread;
  int failed = pthread_attr_init(&attributes);
  if (failed == 0) {
    failed = pthread_attr_setstacksize(&attributes, kStackBytes);
    if (failed == 0)
      failed = pthread_create(&thread, &attributes, RunJob, &job);
    pthread_attr_destroy(&attributes);
  }
  if (failed == 0)
    pthread_join(thread, nullptr);
  else
    RunOnOwnStack(job);
  if (job.failure) std::rethrow_exception(job.failure);
}

TrialRunner::TrialRunner(const Model& model, const Hosts& hosts)
    : prepared_(std::make_unique<Prepared>(model, hosts)) {}

TrialRunner::~TrialRunner() = default;

TrialResult TrialRunner::Run(const WordScanner& words,
                             const TrialOptions& options) {
  return Runner(*prepared_, words, options).Run();
}

TrialResult RunTrialHere(const Model& model, const WordScanner& words,
                         const Hosts& hosts, const TrialOptions& options) {
  return TrialRunner(model, hosts).Run(words, options);
}

TrialResult RunTrial(const Model& model, const WordScanner& words,
                     const Hosts& hosts, const TrialOptions& options) {
  TrialResult result;
  OnRunnerStack([&] { result = RunTrialHere(model, words, hosts, options); });
  return result;
}

}  // namespace rdgen::trial

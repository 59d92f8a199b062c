// The search for left recursion: every knot of left calls is an error, and
// each of its FUNCTIONs is reported with a cycle through it, as far as a
// budget of steps in proportion to the grammar allows.
#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>

#include "base/display_text.h"
#include "check/passes.h"
#include "check/wording.h"

namespace rdgen::check {
namespace {

// At most this many distinct cycles are reported from one rule, and a
// cycle's report shows at most this many of its calls.
constexpr int kCyclesPerRule = 8;
constexpr std::size_t kShownCalls = 16;

// The searches for cycles share this many steps per left call and FUNCTION,
// plus a fixed allowance, so that a large knot of rules that call one
// another stays near-linear to check.
constexpr std::size_t kCycleStepsPerCall = 16;
constexpr std::size_t kCycleStepsAlways = 200'000;

// A cycle as (caller, call) steps.
using Cycle = std::vector<std::pair<int, Call>>;

class LeftRecursionSearch {
 public:
  LeftRecursionSearch(const GrammarFacts& facts, DiagnosticList& out)
      : facts_(facts), out_(out) {
    const std::size_t steps = facts_.Size() + facts_.LeftCallCount();
    budget_ = kCycleStepsPerCall * steps + kCycleStepsAlways;
  }

  void Run() {
    std::vector<char> on_a_cycle(facts_.Size(), 0);
    for (int start = 0; start < facts_.Size(); ++start) {
      if (!facts_.LeftRecursive(start)) continue;
      int reported = 0;
      const Call* into_the_knot = nullptr;
      for (const Call& first : facts_.LeftCalls(start)) {
        if (reported == kCyclesPerRule) break;
        if (facts_.Knot(first.to()) != facts_.Knot(start)) continue;
        if (!into_the_knot) into_the_knot = &first;
        const Cycle cycle = CycleThrough(start, first);
        if (cycle.empty() || !seen_.insert(CycleKey(cycle)).second) continue;
        ReportCycle(start, cycle);
        for (const auto& step : cycle) on_a_cycle[step.first] = 1;
        ++reported;
      }
      if (budget_ == 0 && !on_a_cycle[start]) ReportKnot(start, *into_the_knot);
    }
  }

 private:
  std::string Name(int f) const { return facts_.FunctionAt(f).name(); }

  // A cycle's FUNCTIONs, rotated to start at the smallest, so that the
  // same cycle found from another of its rules is known again.
  static std::vector<int> CycleKey(const Cycle& cycle) {
    std::vector<int> key;
    for (const auto& step : cycle) key.push_back(step.first);
    std::rotate(key.begin(), std::min_element(key.begin(), key.end()),
                key.end());
    return key;
  }

  // A long cycle shows its first calls and its last, the one that closes it.
  void ReportCycle(int start, const Cycle& cycle) {
    const std::size_t n = cycle.size();
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < n; ++i)
      if (n <= kShownCalls || i + 1 < kShownCalls || i + 1 == n)
        shown.push_back(i);
    std::string path = Shown(Name(start)) + "%";
    for (std::size_t i : shown) {
      if (i + 1 == n && n > kShownCalls)
        path += " -> " + std::string(kEllipsis);
      path += " -> " + Shown(Name(cycle[i].second.to())) + "%";
    }
    if (n > kShownCalls) path += " (" + std::to_string(n) + " calls)";
    Diagnostic& d =
        out_.Add(CheckId::kLeftRecursion, facts_.FunctionAt(start).pos,
                 "left recursion: " + Describe(facts_.FunctionAt(start)) +
                     " can call itself before consuming a word: " + path);
    for (std::size_t i : shown)
      d.notes.push_back(LeftCallNote(cycle[i].first, cycle[i].second));
  }

  Note LeftCallNote(int from, const Call& call) const {
    return {call.pos(), Shown(Name(from)) + "% calls " +
                            Shown(Name(call.to())) +
                            "% here before consuming a word"};
  }

  // A left-recursive FUNCTION that the search budget left without a cycle
  // of its own, reported with its first call into its knot.
  void ReportKnot(int start, const Call& first) {
    out_.Add(CheckId::kLeftRecursion, facts_.FunctionAt(start).pos,
             "left recursion: " + Describe(facts_.FunctionAt(start)) +
                 " can call itself before consuming a word: " +
                 Shown(Name(start)) + "% -> " + Shown(Name(first.to())) +
                 "% -> " + std::string(kEllipsis) + ", through the " +
                 std::to_string(facts_.KnotSize(start)) +
                 " FUNCTIONs that call one another so")
        .notes.push_back(LeftCallNote(start, first));
  }

  // A shortest path of left calls from `start` back to itself within its
  // knot that begins with the call `first`; empty when there is none, or
  // when finding it would take more steps than the budget has left.
  Cycle CycleThrough(int start, const Call& first) {
    if (first.to() == start) return {{start, first}};
    std::unordered_map<int, std::pair<int, Call>> parent;  // and the call
    parent.emplace(first.to(), std::pair(start, first));
    std::deque<int> queue = {first.to()};
    while (!queue.empty()) {
      const int v = queue.front();
      queue.pop_front();
      for (const Call& e : facts_.LeftCalls(v)) {
        if (budget_ == 0) return {};
        --budget_;
        if (facts_.Knot(e.to()) != facts_.Knot(start)) continue;
        if (e.to() == start) {
          Cycle cycle = {{v, e}};
          for (int w = v; w != start; w = parent.at(w).first)
            cycle.push_back(parent.at(w));
          std::reverse(cycle.begin(), cycle.end());
          return cycle;
        }
        if (!parent.emplace(e.to(), std::pair(v, e)).second) continue;
        queue.push_back(e.to());
      }
    }
    return {};
  }

  const GrammarFacts& facts_;
  DiagnosticList& out_;
  std::size_t budget_;
  std::set<std::vector<int>> seen_;
};

}  // namespace

void CheckLeftRecursion(const GrammarFacts& facts, DiagnosticList& out) {
  LeftRecursionSearch(facts, out).Run();
}

}  // namespace rdgen::check

// The search for repeated calls: a FUNCTION whose alternatives each call
// the same FUNCTION first calls it again at the same word once the
// earlier alternative fails, and where the FUNCTION called does the same
// in turn, the calls multiply with every level. Chains of such repeats
// through the calls made before a word is consumed multiply the time of a
// call that fails by the product of their alternatives (the rule depth);
// with /BackTrack, a repeat on a cycle of calls multiplies it again at each
// level of nesting in the input.
#include <algorithm>
#include <deque>
#include <limits>
#include <optional>

#include "base/display_text.h"
#include "check/passes.h"
#include "check/wording.h"

namespace rdgen::check {
namespace {

using Kind = Element::Kind;

// A chain of fewer repeats costs a small factor and is not reported; a
// report shows at most this many of its repeats.
constexpr int kLeastChain = 2;
constexpr std::size_t kShownRepeats = 16;
// The calls a chain may make are told up to this many.
constexpr double kMostCountTold = 1e15;

// Alternatives `first` and `again` of `caller` (0-based) both call
// `callee` first, and `count` tried alternatives do.
struct Repeat {
  int caller;
  int callee;
  int first;
  int again;
  int count;
  const Element* again_call;
};

// The first element of `a` that is no action.
const Element* Leading(const Alternative& a) {
  for (const Element& e : a.elements())
    if (e.kind() != Kind::kAction) return &e;
  return nullptr;
}

// An element as written after a blank, groups with their alternatives.
void WriteAlternatives(const Model& model, int function, std::string& out);

void WriteElement(const Model& model, const Element& e, std::string& out) {
  out += ' ';
  if (e.kind() == Kind::kGroup) {
    out += '(';
    WriteAlternatives(model, e.function, out);
    out += " )";
  } else if (e.kind() == Kind::kAction) {
    out += '{';
    out += e.text();
    out += '}';
  } else {
    out += e.text();
  }
  if (e.suffix() != 0) out += e.suffix();
}

void WriteAlternatives(const Model& model, int function, std::string& out) {
  const auto& alternatives = model.functions[function].alternatives();
  for (std::size_t i = 0; i < alternatives.size(); ++i) {
    if (i > 0) out += " |";
    for (const Element& e : alternatives[i].elements())
      WriteElement(model, e, out);
  }
}

class RepeatedCalls {
 public:
  RepeatedCalls(const GrammarFacts& facts, bool back_track,
                const std::vector<int>& tried, DiagnosticList& out)
      : facts_(facts), back_track_(back_track), tried_(tried), out_(out) {}

  void Run() {
    FindRepeats();
    if (repeats_.empty()) return;
    FindDepths();
    MarkCalledBelowARepeat();
    if (back_track_) ReportCycles();
    for (const Repeat& r : repeats_)
      if (!below_repeat_[r.caller] && !InToldKnot(r.caller) &&
          1 + depth_[r.callee].repeats >= kLeastChain)
        ReportChain(r);
  }

 private:
  const Function& F(int f) const { return facts_.FunctionAt(f); }
  std::string Name(int f) const { return Shown(F(f).name()) + "%"; }

  // The repeats, by caller and then callee: each FUNCTION's tried
  // alternatives by the FUNCTION each calls first. Left recursion, an
  // error of its own, is no repeat.
  void FindRepeats() {
    std::vector<std::pair<int, int>> leads;  // callee, alternative
    for (int f = 0; f < facts_.Size(); ++f) {
      if (tried_[f] < 2) continue;
      const auto& alternatives = F(f).alternatives();
      leads.clear();
      for (int i = 0; i < tried_[f]; ++i)
        if (const Element* e = Leading(alternatives[i]); e && Refers(*e))
          leads.emplace_back(e->function, i);
      // Most FUNCTIONs call no FUNCTION first twice.
      if (leads.size() < 2 ||
          (leads.size() == 2 && leads[0].first != leads[1].first))
        continue;
      std::sort(leads.begin(), leads.end());
      for (std::size_t k = 0; k < leads.size();) {
        std::size_t end = k + 1;
        while (end < leads.size() && leads[end].first == leads[k].first) ++end;
        const int callee = leads[k].first;
        if (end - k >= 2 && facts_.Knot(callee) != facts_.Knot(f)) {
          const int again = leads[k + 1].second;
          repeats_.push_back({f, callee, leads[k].second, again,
                              static_cast<int>(end - k),
                              Leading(alternatives[again])});
        }
        k = end;
      }
    }
  }

  const Repeat* RepeatOf(int caller, int callee) const {
    const auto at = std::lower_bound(
        repeats_.begin(), repeats_.end(), std::pair(caller, callee),
        [](const Repeat& r, const std::pair<int, int>& key) {
          return std::pair(r.caller, r.callee) < key;
        });
    return at != repeats_.end() && at->caller == caller && at->callee == callee
               ? &*at
               : nullptr;
  }

  // Calls `visit(callee)` for each call of `f` through which its repeats
  // chain: without /BackTrack those made at the word where `f` was called,
  // when no word was consumed before, so that a repeat's word is the next
  // repeat's; with it every call, since every alternative starts again
  // where `f` was called. Calls within a knot (of left recursion; with
  // /BackTrack of all calls, a cycle told of on its own) are left out, so
  // that the calls followed tie no knot.
  template <typename Visit>
  void ForEachChainCall(int f, Visit visit) const {
    const auto& alternatives = F(f).alternatives();
    if (back_track_) {
      for (int i = 0; i < tried_[f]; ++i)
        for (const Element& e : alternatives[i].elements())
          if (Refers(e) && facts_.CallKnot(e.function) != facts_.CallKnot(f))
            visit(e.function);
      return;
    }
    for (int i = 0; i < tried_[f]; ++i)
      for (const Element& e : alternatives[i].elements()) {
        if (Refers(e) && facts_.Knot(e.function) != facts_.Knot(f))
          visit(e.function);
        if (!facts_.Nullable(e)) break;
      }
  }

  // The most repeats on a chain of calls at one word from each FUNCTION
  // that a repeat calls, the fewest calls among those chains, and where
  // the chain goes on. The calls at one word tie no knot outside left
  // recursion: a search in depth, each FUNCTION once, settles them.
  struct Depth {
    int repeats = -1;  // -1: not worked out
    int calls = 0;
    int next = -1;
    double count = 1;  // the calls of the chain's last FUNCTION it makes
    int last = -1;     // the chain's last FUNCTION, if not this one
  };

  void FindDepths() {
    depth_.assign(facts_.Size(), Depth{});
    std::vector<std::pair<int, bool>> work;  // FUNCTION, its calls settled
    for (const Repeat& r : repeats_) {
      if (depth_[r.callee].repeats >= 0) continue;
      work.push_back({r.callee, false});
      while (!work.empty()) {
        const int f = work.back().first;
        const bool settled = work.back().second;
        work.pop_back();
        if (depth_[f].repeats >= 0) continue;
        if (!settled) {
          work.push_back({f, true});
          ForEachChainCall(f, [&](int g) {
            if (depth_[g].repeats < 0) work.push_back({g, false});
          });
          continue;
        }
        Depth best{0, 0, -1};
        ForEachChainCall(f, [&](int g) {
          const Depth& below = depth_[g];
          const Repeat* repeat = RepeatOf(f, g);
          const int repeats = below.repeats + (repeat ? 1 : 0);
          if (repeats > best.repeats ||
              (repeats == best.repeats && repeats > 0 &&
               below.calls + 1 < best.calls))
            best = {repeats, below.calls + 1, g,
                    below.count * (repeat ? repeat->count : 1),
                    below.next == -1 ? g : below.last};
        });
        depth_[f] = best;
      }
    }
  }

  // The FUNCTIONs called at the word of a repeat's call: a chain through
  // them starts above them, where it is reported.
  void MarkCalledBelowARepeat() {
    below_repeat_.assign(facts_.Size(), 0);
    std::vector<int> work;
    for (const Repeat& r : repeats_)
      if (!below_repeat_[r.callee]) {
        below_repeat_[r.callee] = 1;
        work.push_back(r.callee);
      }
    while (!work.empty()) {
      const int f = work.back();
      work.pop_back();
      ForEachChainCall(f, [&](int g) {
        if (!below_repeat_[g]) {
          below_repeat_[g] = 1;
          work.push_back(g);
        }
      });
    }
  }

  // The chain from the repeat `first`: its length in calls and repeats,
  // its last FUNCTION and how often a call of the first calls it, and the
  // first kWalked calls of it with the repeats among them.
  struct Chain {
    int calls, repeats, last;
    double count;
    std::vector<int> path;
    std::vector<const Repeat*> shown;
  };
  static constexpr std::size_t kWalked = 64;

  Chain ChainFrom(const Repeat& first) const {
    const Depth& below = depth_[first.callee];
    Chain chain{below.calls + 1,
                below.repeats + 1,
                below.next == -1 ? first.callee : below.last,
                below.count * first.count,
                {first.caller, first.callee},
                {&first}};
    for (int f = first.callee;
         depth_[f].next != -1 && chain.path.size() < kWalked;) {
      const int g = depth_[f].next;
      if (const Repeat* r = RepeatOf(f, g)) chain.shown.push_back(r);
      chain.path.push_back(g);
      f = g;
    }
    return chain;
  }

  static std::string CallCount(double count) {
    if (count > kMostCountTold) return "more than 10^15 times";
    return std::to_string(static_cast<long long>(count)) + " times";
  }

  // The calls of `path`, which may be the start of a longer one of
  // `calls` calls that ends at `last`: its first calls and its last.
  std::string PathText(const std::vector<int>& path, std::size_t calls,
                       int last) const {
    std::string text = Name(path[0]);
    const bool whole = calls + 1 <= kShownRepeats && path.size() == calls + 1;
    const std::size_t shown =
        whole ? path.size() : std::min(path.size(), kShownRepeats - 1);
    for (std::size_t i = 1; i < shown; ++i) text += " -> " + Name(path[i]);
    if (whole) return text;
    text += " -> " + std::string(kEllipsis) + " -> " + Name(last);
    return text + ", " + std::to_string(calls) + " calls";
  }
  std::string PathText(const std::vector<int>& path) const {
    return PathText(path, path.size() - 1, path.back());
  }

  std::string RepeatText(const Repeat& r) const {
    return "alternatives " + std::to_string(r.first + 1) + " and " +
           std::to_string(r.again + 1) + " of " + Describe(F(r.caller)) +
           " both call " + Name(r.callee) + " first: when alternative " +
           std::to_string(r.first + 1) +
           (back_track_ ? " fails" : " fails without consuming a word") +
           ", the emitted code calls " + Name(r.callee) +
           " again at the same word";
  }

  Diagnostic& AddReport(const Repeat& head, const std::string& how,
                        const std::vector<const Repeat*>& chain) {
    Diagnostic& d = out_.Add(CheckId::kRepeatedCall, head.again_call->pos,
                             "repeated call: " + RepeatText(head) + how);
    // The head's repeat is the report's own place.
    for (std::size_t i = 1; i < chain.size() && i < kShownRepeats; ++i) {
      const Repeat& r = *chain[i];
      d.notes.push_back({r.again_call->pos,
                         Name(r.caller) + " calls " + Name(r.callee) +
                             " again here, at the word where alternative " +
                             std::to_string(r.first + 1) + " called it"});
    }
    d.notes.push_back({F(head.caller).pos, WayOut(head)});
    return d;
  }

  void ReportChain(const Repeat& head) {
    const Chain chain = ChainFrom(head);
    AddReport(head,
              ", and such repeats chain " + std::to_string(chain.repeats) +
                  " deep (" +
                  PathText(chain.path, static_cast<std::size_t>(chain.calls),
                           chain.last) +
                  "): a call of " + Name(head.caller) +
                  (back_track_ ? " that fails calls "
                               : " at a word that none of them takes calls ") +
                  Name(chain.last) + (back_track_ ? " " : " there ") +
                  CallCount(chain.count) +
                  ", so the recogniser's time grows exponentially with the "
                  "rule depth",
              chain.shown);
  }

  // With /BackTrack, a repeat whose callee calls its caller again, at any
  // word: each level of nesting in the input repeats the calls below it.
  // One report for each knot of calls, at its first such repeat, with the
  // shortest way round.
  void ReportCycles() {
    knot_told_.assign(facts_.Size(), 0);
    parent_.assign(facts_.Size(), kUnseen);
    for (const Repeat& r : repeats_) {
      if (facts_.CallKnot(r.caller) != facts_.CallKnot(r.callee) ||
          InToldKnot(r.caller))
        continue;
      // The knot counts the calls of alternatives never tried too: the
      // way round, through those tried, may not exist.
      const std::vector<int> round = WayRound(r);
      if (round.empty()) continue;
      knot_told_[facts_.CallKnot(r.caller)] = 1;
      std::vector<const Repeat*> chain;
      for (std::size_t i = 0; i + 1 < round.size(); ++i)
        if (const Repeat* on = RepeatOf(round[i], round[i + 1]))
          chain.push_back(on);
      AddReport(r,
                ", and the repeats go round the recursion " + PathText(round) +
                    ", so that each level of nesting in the input repeats "
                    "the calls below it: the recogniser's time grows "
                    "exponentially with the input",
                chain);
    }
  }

  bool InToldKnot(int f) const {
    return !knot_told_.empty() && knot_told_[facts_.CallKnot(f)];
  }

  // The shortest way from the repeat's caller through its callee back to
  // the caller, within their knot.
  // The shortest way from the repeat's caller through its callee back to
  // the caller by the calls of tried alternatives within their knot, or
  // none.
  std::vector<int> WayRound(const Repeat& r) {
    const int knot = facts_.CallKnot(r.caller);
    std::vector<int> seen = {r.callee};
    std::deque<int> queue = {r.callee};
    parent_[r.callee] = r.caller;
    while (!queue.empty() && parent_[r.caller] == kUnseen) {
      const int v = queue.front();
      queue.pop_front();
      const auto& alternatives = F(v).alternatives();
      for (int i = 0; i < tried_[v]; ++i)
        for (const Element& e : alternatives[i].elements()) {
          const int w = e.function;
          if (!Refers(e) || facts_.CallKnot(w) != knot || parent_[w] != kUnseen)
            continue;
          parent_[w] = v;
          seen.push_back(w);
          queue.push_back(w);
        }
    }
    std::vector<int> round;
    if (parent_[r.caller] != kUnseen) {
      round.push_back(r.caller);
      for (int v = parent_[r.caller]; v != r.caller; v = parent_[v])
        round.push_back(v);
      round.push_back(r.caller);
      std::reverse(round.begin(), round.end());
    }
    for (int v : seen) parent_[v] = kUnseen;
    return round;
  }

  // Whether alternative `i`, which starts with `lead`, is among those the
  // way out of `r` factors: those tried that start with the same item as
  // the first of the repeat.
  bool Factored(const Repeat& r, int i, const Element* lead) const {
    const Element& first =
        *Leading(F(r.caller).alternatives()[static_cast<std::size_t>(r.first)]);
    return i < tried_[r.caller] && lead && Refers(*lead) &&
           lead->function == r.callee && lead->suffix() == first.suffix();
  }

  // Left factoring: the call once, and a group of what each alternative
  // that calls it first goes on with.
  std::string WayOut(const Repeat& r) const {
    const Model& model = facts_.model();
    const Function& f = F(r.caller);
    const auto& alternatives = f.alternatives();
    // An action before the call would have to move: the way out is told,
    // not written.
    for (std::size_t i = 0; i < alternatives.size(); ++i)
      if (const Element* lead = Leading(alternatives[i]);
          Factored(r, static_cast<int>(i), lead) &&
          lead != &alternatives[i].elements().front())
        return "left factoring calls " + Name(r.callee) +
               " once, followed by a group of the alternatives' rests";
    std::string body;
    bool grouped = false;
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
      const Element* lead = Leading(alternatives[i]);
      const bool repeats = Factored(r, static_cast<int>(i), lead);
      if (repeats && grouped) continue;
      body += i == 0 ? "" : " |";
      if (!repeats) {
        for (const Element& e : alternatives[i].elements())
          WriteElement(model, e, body);
        continue;
      }
      grouped = true;
      WriteElement(model, *lead, body);
      // Alternatives that are the call alone leave an empty rest; where
      // all are, the call alone is the way out.
      std::string rests;
      bool first_rest = true, any_rest = false;
      for (std::size_t j = i; j < alternatives.size(); ++j) {
        const Element* other = Leading(alternatives[j]);
        if (!Factored(r, static_cast<int>(j), other)) continue;
        rests += first_rest ? "" : " |";
        first_rest = false;
        bool past = false;
        for (const Element& e : alternatives[j].elements()) {
          if (&e == other) {
            past = true;
            continue;
          }
          if (past) WriteElement(model, e, rests);
          any_rest = any_rest || past;
        }
      }
      if (any_rest) {
        body += " (";
        body += rests;
        body += " )";
      }
    }
    const std::string rewritten =
        f.is_group() ? "(" + body + " )"
                     : std::string(f.symbol()) + " =" + body + " ;";
    return "left factoring calls " + Name(r.callee) +
           " once, and the alternatives' rests after it: `" +
           Shown(rewritten, 200) + "`";
  }

  const GrammarFacts& facts_;
  const bool back_track_;
  const std::vector<int>& tried_;
  DiagnosticList& out_;
  std::vector<Repeat> repeats_;  // by caller, then callee
  std::vector<Depth> depth_;
  std::vector<char> below_repeat_;
  // With /BackTrack: whether a knot of calls was reported, and the search's
  // way back (kUnseen: not met).
  static constexpr int kUnseen = -2;
  std::vector<char> knot_told_;
  std::vector<int> parent_;
};

}  // namespace

void CheckRepeatedCalls(const GrammarFacts& facts, bool back_track,
                        const std::vector<int>& tried, DiagnosticList& out) {
  if (out.Enabled(CheckId::kRepeatedCall))
    RepeatedCalls(facts, back_track, tried, out).Run();
}

}  // namespace rdgen::check

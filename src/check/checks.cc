#include "check/checks.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "base/display_text.h"
#include "base/function_name.h"
#include "base/host_names.h"

namespace rdgen::check {
namespace {

using Kind = Element::Kind;

const std::vector<CheckInfo> kChecks = {
    {CheckId::kLeftRecursion, "left-recursion", Severity::kError,
     "a rule or group that can call itself again before consuming a word"},
    {CheckId::kNullableLoop, "nullable-loop", Severity::kError,
     "an item under \"*\" or \"+\" that can succeed without input"},
    {CheckId::kDuplicate, "duplicate", Severity::kError,
     "two FUNCTIONs with the same name"},
    {CheckId::kHostClash, "host-clash", Severity::kError,
     "a FUNCTION named like a name the emitted code already uses"},
    {CheckId::kStrayEquals, "stray-equals", Severity::kError,
     "a \"=\" inside a rule body, usually after a missing \";\""},
    {CheckId::kUndefined, "undefined", Severity::kWarning,
     "a non-terminal with no rule (a note names the host FUNCTION it needs)"},
    {CheckId::kNoBaseCase, "no-base-case", Severity::kWarning,
     "a rule that can never succeed on finite input"},
    {CheckId::kUnreachableRule, "unreachable-rule", Severity::kWarning,
     "a rule that no entry rule reaches"},
    {CheckId::kShadowedAlternative, "shadowed-alternative", Severity::kWarning,
     "an alternative after one that always succeeds"},
    {CheckId::kFirstConflict, "first-conflict", Severity::kWarning,
     "two alternatives that can start with the same word (not with "
     "/BackTrack)"},
    {CheckId::kGreedyItem, "greedy-item", Severity::kWarning,
     "an item under \"?\", \"*\" or \"+\" that takes a word that what follows "
     "it needs"},
    {CheckId::kSwallowedAlternative, "swallowed-alternative",
     Severity::kWarning,
     "with /BackTrack, an alternative that an earlier one ends inside of"},
    {CheckId::kUnclosedGroup, "unclosed-group", Severity::kWarning,
     "a \"(\" whose group runs into the rule's \";\""},
    {CheckId::kStrayParen, "stray-paren", Severity::kWarning,
     "a \")\" at rule level"},
    {CheckId::kSuffixAsName, "suffix-as-name", Severity::kWarning,
     "\"?\", \"+\", \"*\" or \":\" that follows no item and becomes a name"},
    {CheckId::kBasicName, "basic-name", Severity::kWarning,
     "a FUNCTION name that is not a BASIC identifier or is a keyword"},
};

// The classic BASIC keywords, upper case.
constexpr std::string_view kKeywords[] = {
    "ABS",      "ACCESS",  "AND",     "ANY",     "APPEND",    "AS",
    "ASC",      "ATN",     "BASE",    "BEEP",    "BINARY",    "BLOAD",
    "BSAVE",    "CALL",    "CASE",    "CDBL",    "CHAIN",     "CHDIR",
    "CHR",      "CINT",    "CIRCLE",  "CLEAR",   "CLNG",      "CLOSE",
    "CLS",      "COLOR",   "COM",     "COMMAND", "COMMON",    "CONST",
    "COS",      "CSNG",    "CSRLIN",  "CVD",     "CVDMBF",    "CVI",
    "CVL",      "CVS",     "CVSMBF",  "DATA",    "DATE",      "DECLARE",
    "DEF",      "DEFDBL",  "DEFINT",  "DEFLNG",  "DEFSNG",    "DEFSTR",
    "DIM",      "DO",      "DOUBLE",  "DRAW",    "ELSE",      "ELSEIF",
    "END",      "ENVIRON", "EOF",     "EQV",     "ERASE",     "ERDEV",
    "ERL",      "ERR",     "ERROR",   "EXIT",    "EXP",       "FIELD",
    "FILEATTR", "FILES",   "FIX",     "FOR",     "FRE",       "FREEFILE",
    "FUNCTION", "GET",     "GOSUB",   "GOTO",    "HEX",       "IF",
    "IMP",      "INKEY",   "INP",     "INPUT",   "INSTR",     "INT",
    "INTEGER",  "IOCTL",   "IS",      "KEY",     "KILL",      "LBOUND",
    "LCASE",    "LEFT",    "LEN",     "LET",     "LINE",      "LIST",
    "LOC",      "LOCATE",  "LOCK",    "LOF",     "LOG",       "LONG",
    "LOOP",     "LPOS",    "LPRINT",  "LSET",    "LTRIM",     "MID",
    "MKD",      "MKDIR",   "MKDMBF",  "MKI",     "MKL",       "MKS",
    "MKSMBF",   "MOD",     "NAME",    "NEXT",    "NOT",       "OCT",
    "OFF",      "ON",      "OPEN",    "OPTION",  "OR",        "OUT",
    "OUTPUT",   "PAINT",   "PALETTE", "PCOPY",   "PEEK",      "PEN",
    "PLAY",     "PMAP",    "POINT",   "POKE",    "POS",       "PRESET",
    "PRINT",    "PSET",    "PUT",     "RANDOM",  "RANDOMIZE", "READ",
    "REDIM",    "REM",     "RESET",   "RESTORE", "RESUME",    "RETURN",
    "RIGHT",    "RMDIR",   "RND",     "RSET",    "RTRIM",     "RUN",
    "SCREEN",   "SEEK",    "SEG",     "SELECT",  "SGN",       "SHARED",
    "SHELL",    "SIN",     "SINGLE",  "SLEEP",   "SOUND",     "SPACE",
    "SPC",      "SQR",     "STATIC",  "STEP",    "STICK",     "STOP",
    "STR",      "STRIG",   "STRING",  "SUB",     "SWAP",      "SYSTEM",
    "TAB",      "TAN",     "THEN",    "TIME",    "TIMER",     "TO",
    "TROFF",    "TRON",    "TYPE",    "UBOUND",  "UCASE",     "UNLOCK",
    "UNTIL",    "USING",   "VAL",     "VARPTR",  "VARSEG",    "VIEW",
    "WAIT",     "WEND",    "WHILE",   "WIDTH",   "WINDOW",    "WRITE",
    "XOR",
};

constexpr std::size_t kLongestBasicName = 40;

// Names longer than this get no "did you mean": a misspelling is a typo in
// a name one can type.
constexpr std::size_t kLongestSuggested = 64;

// Left recursion: at most this many distinct cycles are reported from one
// rule, and a cycle's report shows at most this many of its calls.
constexpr int kCyclesPerRule = 8;
constexpr std::size_t kShownCalls = 16;

// The searches for cycles share this many steps per left call and FUNCTION,
// plus a fixed allowance, so that a large knot of rules that call one
// another stays near-linear to check.
constexpr std::size_t kCycleStepsPerCall = 16;
constexpr std::size_t kCycleStepsAlways = 200'000;

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBasicIdentifier(std::string_view name) {
  if (name.empty() || name.size() > kLongestBasicName ||
      !IsAsciiLetter(name[0]))
    return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '_';
  });
}

bool IsKeyword(std::string_view upper_name) {
  return std::find(std::begin(kKeywords), std::end(kKeywords), upper_name) !=
         std::end(kKeywords);
}

// Edits between two texts of at most kLongestSuggested + 2 bytes, a swap of
// neighbours counting as one; any count above `bound` comes back as
// bound + 1, found as soon as a whole row of the table exceeds it.
std::size_t EditDistance(std::string_view a, std::string_view b,
                         std::size_t bound) {
  // Three rows of the table are enough for the swap of neighbours.
  using Row = std::array<std::size_t, kLongestSuggested + 3>;
  if (b.size() + 1 > Row().size()) return bound + 1;
  Row rows[3];
  Row* before = &rows[0];
  Row* last = &rows[1];
  Row* row = &rows[2];
  for (std::size_t j = 0; j <= b.size(); ++j) (*last)[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    (*row)[0] = i;
    std::size_t least = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      std::size_t& cell = (*row)[j];
      cell =
          std::min({(*last)[j] + 1, (*row)[j - 1] + 1, (*last)[j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        cell = std::min(cell, (*before)[j - 2] + 1);
      least = std::min(least, cell);
    }
    // A swap reaches back two rows, so only two rows above the bound end
    // the count.
    if (least > bound && i > 1 &&
        *std::min_element(last->begin(), last->begin() + b.size() + 1) > bound)
      return bound + 1;
    std::swap(before, last);
    std::swap(last, row);
  }
  return std::min((*last)[b.size()], bound + 1);
}

// Grammar text in a message: shown as a reader sees it, and at most a few
// dozen characters of it.
std::string Quote(std::string_view text) {
  constexpr std::size_t kLongestQuote = 40;
  return "'" + Shown(text, kLongestQuote) + "'";
}

// A FUNCTION in a message: "rule 'x'" or "group X2% of rule 'x'".
std::string DescribeFunction(bool is_group, std::string_view name,
                             std::string_view symbol) {
  if (!is_group) return "rule " + Quote(symbol);
  return "group " + Shown(name) + "% of rule " + Quote(symbol);
}

class Checker {
 public:
  Checker(const Model& m, const CheckOptions& o) : m_(m), o_(o) {}

  std::vector<Diagnostic> Run() {
    ComputeNullable();
    ComputeProductive();
    CheckSyntaxFindings();
    CheckNames();
    CheckLeftRecursion();
    CheckLoops();
    CheckUndefined();
    CheckNoBaseCase();
    CheckReachable();
    CheckAlternatives();
    ReportBadNames();
    std::stable_sort(
        out_.begin(), out_.end(),
        [](const Diagnostic& a, const Diagnostic& b) { return a.pos < b.pos; });
    return std::move(out_);
  }

 private:
  // A call of FUNCTION `to` at `pos`.
  struct Edge {
    int to;
    SourcePos pos;
  };

  int Size() const { return static_cast<int>(m_.functions.size()); }
  const Function& F(int f) const { return m_.functions[f]; }

  Diagnostic& Add(CheckId check, Severity severity, SourcePos pos,
                  std::string message) {
    if (o_.errors_only && severity != Severity::kError) {
      discarded_ = {};
      return discarded_;
    }
    out_.push_back({pos, severity, std::move(message), Info(check).name, {}});
    return out_.back();
  }
  Diagnostic& AddUnnamed(Severity severity, SourcePos pos,
                         std::string message) {
    out_.push_back({pos, severity, std::move(message), {}, {}});
    return out_.back();
  }

  std::string Describe(int f) const {
    return DescribeFunction(F(f).is_group, F(f).name, F(f).symbol);
  }

  // --- what elements and alternatives can do ---

  static bool Refers(const Element& e) {
    return (e.kind == Kind::kGroup || e.kind == Kind::kNonTerminal) &&
           e.function != kHost;
  }

  bool ElementNullable(const Element& e) const {
    if (e.kind == Kind::kAction) return true;
    if (e.kind == Kind::kStrayEquals) return false;
    if (e.suffix == '?' || e.suffix == '*') return true;
    return Refers(e) && nullable_[e.function];
  }

  // In this recogniser such an alternative always succeeds.
  bool AlwaysSucceeds(const Alternative& a) const {
    return std::all_of(a.elements.begin(), a.elements.end(),
                       [this](const Element& e) { return ElementNullable(e); });
  }

  bool ElementProductive(const Element& e) const {
    if (e.kind == Kind::kStrayEquals) return false;
    if (e.suffix == '?' || e.suffix == '*') return true;
    return !Refers(e) || productive_[e.function];
  }

  // The FUNCTIONs in groups that call each other (the strongly connected
  // components of `calls`), a group after every group it calls, so that a
  // fixpoint settles each group once.
  std::vector<std::vector<int>> GroupsInOrder(
      const std::vector<std::vector<Edge>>& calls) const {
    const std::vector<int> component = Components(calls);
    int count = 0;
    for (int c : component) count = std::max(count, c + 1);
    std::vector<std::vector<int>> groups(static_cast<std::size_t>(count));
    for (int f = 0; f < Size(); ++f) groups[component[f]].push_back(f);
    return groups;
  }

  // Every call a FUNCTION makes.
  std::vector<std::vector<Edge>> AllCalls() const {
    std::vector<std::vector<Edge>> calls(Size());
    for (int f = 0; f < Size(); ++f)
      for (const Alternative& a : F(f).alternatives)
        for (const Element& e : a.elements)
          if (Refers(e)) calls[f].push_back({e.function, e.pos});
    return calls;
  }

  // Least fixpoint of `holds` over the FUNCTIONs, group by group in the
  // order of all calls: near-linear, also on long chains of rules.
  template <typename Holds>
  void FixPoint(std::vector<char>& set, Holds holds) {
    set.assign(Size(), 0);
    if (call_groups_.empty() && Size() > 0)
      call_groups_ = GroupsInOrder(AllCalls());
    for (const std::vector<int>& group : call_groups_)
      for (bool changed = true; changed;) {
        changed = false;
        for (int f : group)
          if (!set[f] && holds(F(f))) set[f] = changed = true;
      }
  }

  void ComputeNullable() {
    FixPoint(nullable_, [this](const Function& f) {
      return std::any_of(
          f.alternatives.begin(), f.alternatives.end(),
          [this](const Alternative& a) { return AlwaysSucceeds(a); });
    });
  }

  void ComputeProductive() {
    FixPoint(productive_, [this](const Function& f) {
      return std::any_of(
          f.alternatives.begin(), f.alternatives.end(),
          [this](const Alternative& a) {
            return std::all_of(
                a.elements.begin(), a.elements.end(),
                [this](const Element& e) { return ElementProductive(e); });
          });
    });
  }

  // --- the walk's findings ---

  void CheckSyntaxFindings() {
    for (Diagnostic& d : SyntaxDiagnostics(m_.findings))
      if (!o_.errors_only || d.severity == Severity::kError)
        out_.push_back(std::move(d));
  }

  // --- names ---

  void CheckNames() {
    std::unordered_map<std::string, int> first;
    for (int f = 0; f < Size(); ++f) {
      const std::string upper = UpperCase(F(f).name);
      const auto [at, inserted] = first.emplace(upper, f);
      if (!inserted) {
        Add(CheckId::kDuplicate, Severity::kError, F(f).pos,
            "FUNCTION " + Shown(F(f).name) + "% is defined twice: " +
                Describe(f) + " has the name of " + Describe(at->second))
            .notes.push_back(
                {F(at->second).pos, "the other definition is here"});
      }
      CheckHostClash(f, upper);
      if (!F(f).is_group) {
        CheckBasicName(F(f).name, F(f).pos);
      } else if (F(f).name.size() > kLongestBasicName &&
                 IsBasicIdentifier(F(F(f).rule).name)) {
        CheckBasicName(F(f).name, F(f).pos);
      }
    }
  }

  void CheckHostClash(int f, const std::string& upper) {
    for (const host::HostName& host : host::kHostNames) {
      if (upper != UpperCase(host.name)) continue;
      Add(CheckId::kHostClash, Severity::kError, F(f).pos,
          "FUNCTION " + Shown(F(f).name) + "% clashes with " +
              (host.kind == host::HostKind::kVariable ? "the variable "
                                                      : "the host routine ") +
              std::string(host.name) + " that the emitted code uses");
    }
  }

  void CheckBasicName(const std::string& name, SourcePos pos) {
    if (!IsBasicIdentifier(name)) {
      bad_names_.push_back({pos, Quote(name + "%")});
    } else if (IsKeyword(UpperCase(name))) {
      Add(CheckId::kBasicName, Severity::kWarning, pos,
          "FUNCTION name " + Quote(name + "%") + " is the BASIC keyword " +
              UpperCase(name));
    }
  }

  // Names that are no BASIC identifiers come in runs where a grammar
  // writes its names its own way (with "-", say): a run with no other
  // warning or error between its names is one warning, so that the
  // structural ones stand out.
  void ReportBadNames() {
    std::sort(bad_names_.begin(), bad_names_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SourcePos> others;
    for (const Diagnostic& d : out_)
      if (d.severity != Severity::kNote) others.push_back(d.pos);
    std::sort(others.begin(), others.end());
    constexpr std::string_view kWhy =
        " (a letter first, then letters, digits, \".\" or \"_\", at most 40 "
        "characters)";
    for (std::size_t i = 0; i < bad_names_.size();) {
      // The run ends before the next warning or error after its first name.
      const auto next =
          std::upper_bound(others.begin(), others.end(), bad_names_[i].first);
      std::size_t end = i + 1;
      while (end < bad_names_.size() &&
             (next == others.end() || bad_names_[end].first < *next))
        ++end;
      const std::size_t count = end - i;
      std::string message;
      if (count == 1) {
        message = "FUNCTION name " + bad_names_[i].second +
                  " is not a BASIC identifier" + std::string(kWhy);
      } else {
        message = std::to_string(count) +
                  " FUNCTION names are not BASIC identifiers" +
                  std::string(kWhy) + ": ";
        for (std::size_t k = i; k < end && k < i + 3; ++k)
          message += (k == i ? "" : ", ") + bad_names_[k].second;
        if (count > 3) message += " and " + std::to_string(count - 3) + " more";
      }
      Diagnostic& d = Add(CheckId::kBasicName, Severity::kWarning,
                          bad_names_[i].first, message);
      if (count > 1)
        d.notes.push_back(
            {bad_names_[end - 1].first,
             "the last of them is " + bad_names_[end - 1].second});
      i = end;
    }
  }

  // --- left recursion ---

  // Calls a FUNCTION makes before it has consumed a word.
  std::vector<std::vector<Edge>> LeftCalls() const {
    std::vector<std::vector<Edge>> calls(Size());
    for (int f = 0; f < Size(); ++f)
      for (const Alternative& a : F(f).alternatives)
        for (const Element& e : a.elements) {
          if (Refers(e)) calls[f].push_back({e.function, e.pos});
          if (!ElementNullable(e)) break;
        }
    return calls;
  }

  // Strongly connected components, iteratively (grammars can be deep).
  static std::vector<int> Components(const std::vector<std::vector<Edge>>& g) {
    const int n = static_cast<int>(g.size());
    std::vector<int> index(n, -1), low(n, 0), component(n, -1), stack;
    std::vector<char> on_stack(n, 0);
    int next_index = 0, next_component = 0;
    std::vector<std::pair<int, std::size_t>> work;
    for (int root = 0; root < n; ++root) {
      if (index[root] != -1) continue;
      work.push_back({root, 0});
      while (!work.empty()) {
        auto& [v, edge] = work.back();
        if (edge == 0 && index[v] == -1) {
          index[v] = low[v] = next_index++;
          stack.push_back(v);
          on_stack[v] = 1;
        }
        if (edge < g[v].size()) {
          const int w = g[v][edge++].to;
          if (index[w] == -1) {
            work.push_back({w, 0});
          } else if (on_stack[w]) {
            low[v] = std::min(low[v], index[w]);
          }
          continue;
        }
        const int done = v;
        work.pop_back();
        if (!work.empty())
          low[work.back().first] = std::min(low[work.back().first], low[done]);
        if (low[done] == index[done]) {
          int w;
          do {
            w = stack.back();
            stack.pop_back();
            on_stack[w] = 0;
            component[w] = next_component;
          } while (w != done);
          ++next_component;
        }
      }
    }
    return component;
  }

  void CheckLeftRecursion() {
    const auto calls = LeftCalls();
    const auto component = Components(calls);
    // A component is a cycle when it has two members or calls itself.
    std::vector<int> members(Size(), 0);
    for (int f = 0; f < Size(); ++f) ++members[component[f]];
    left_recursive_.assign(Size(), 0);
    for (int f = 0; f < Size(); ++f) {
      const bool calls_itself =
          std::any_of(calls[f].begin(), calls[f].end(),
                      [f](const Edge& e) { return e.to == f; });
      if (members[component[f]] > 1 || calls_itself) left_recursive_[f] = 1;
    }
    std::size_t steps = Size();
    for (const auto& from : calls) steps += from.size();
    std::size_t budget = kCycleStepsPerCall * steps + kCycleStepsAlways;
    std::vector<char> on_a_cycle(Size(), 0);
    std::set<std::vector<int>> seen;
    for (int start = 0; start < Size(); ++start) {
      if (!left_recursive_[start]) continue;
      int reported = 0;
      const Edge* into_the_knot = nullptr;
      for (const Edge& first : calls[start]) {
        if (reported == kCyclesPerRule) break;
        if (component[first.to] != component[start]) continue;
        if (!into_the_knot) into_the_knot = &first;
        const auto cycle = CycleThrough(start, first, calls, component, budget);
        if (cycle.empty() || !seen.insert(CycleKey(cycle)).second) continue;
        ReportCycle(start, cycle);
        for (const auto& step : cycle) on_a_cycle[step.first] = 1;
        ++reported;
      }
      if (budget == 0 && !on_a_cycle[start])
        ReportKnot(start, *into_the_knot, members[component[start]]);
    }
  }

  // A cycle's FUNCTIONs, rotated to start at the smallest, so that the
  // same cycle found from another of its rules is known again.
  static std::vector<int> CycleKey(
      const std::vector<std::pair<int, Edge>>& cycle) {
    std::vector<int> key;
    for (const auto& step : cycle) key.push_back(step.first);
    std::rotate(key.begin(), std::min_element(key.begin(), key.end()),
                key.end());
    return key;
  }

  // A long cycle shows its first calls and its last, the one that closes it.
  void ReportCycle(int start, const std::vector<std::pair<int, Edge>>& cycle) {
    const std::size_t n = cycle.size();
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < n; ++i)
      if (n <= kShownCalls || i + 1 < kShownCalls || i + 1 == n)
        shown.push_back(i);
    std::string path = Shown(F(start).name) + "%";
    for (std::size_t i : shown) {
      if (i + 1 == n && n > kShownCalls)
        path += " -> " + std::string(kEllipsis);
      path += " -> " + Shown(F(cycle[i].second.to).name) + "%";
    }
    if (n > kShownCalls) path += " (" + std::to_string(n) + " calls)";
    Diagnostic& d =
        Add(CheckId::kLeftRecursion, Severity::kError, F(start).pos,
            "left recursion: " + Describe(start) +
                " can call itself before consuming a word: " + path);
    for (std::size_t i : shown)
      d.notes.push_back(LeftCallNote(cycle[i].first, cycle[i].second));
  }

  Note LeftCallNote(int from, const Edge& call) const {
    return {call.pos, Shown(F(from).name) + "% calls " +
                          Shown(F(call.to).name) +
                          "% here before consuming a word"};
  }

  // A left-recursive FUNCTION that the search budget left without a cycle
  // of its own, reported with its first call into its knot of `members`
  // FUNCTIONs.
  void ReportKnot(int start, const Edge& first, int members) {
    Add(CheckId::kLeftRecursion, Severity::kError, F(start).pos,
        "left recursion: " + Describe(start) +
            " can call itself before consuming a word: " +
            Shown(F(start).name) + "% -> " + Shown(F(first.to).name) + "% -> " +
            std::string(kEllipsis) + ", through the " +
            std::to_string(members) + " FUNCTIONs that call one another so")
        .notes.push_back(LeftCallNote(start, first));
  }

  // A shortest path of left calls from `start` back to itself within its
  // component that begins with the call `first`, as (caller, call) steps;
  // empty when there is none, or when finding it would take more steps
  // than `budget` has left.
  std::vector<std::pair<int, Edge>> CycleThrough(
      int start, const Edge& first, const std::vector<std::vector<Edge>>& calls,
      const std::vector<int>& component, std::size_t& budget) const {
    if (first.to == start) return {{start, first}};
    std::unordered_map<int, std::pair<int, Edge>> parent;  // and the call
    parent.emplace(first.to, std::pair(start, first));
    std::deque<int> queue = {first.to};
    while (!queue.empty()) {
      const int v = queue.front();
      queue.pop_front();
      for (const Edge& e : calls[v]) {
        if (budget == 0) return {};
        --budget;
        if (component[e.to] != component[start]) continue;
        if (e.to == start) {
          std::vector<std::pair<int, Edge>> cycle = {{v, e}};
          for (int w = v; w != start; w = parent.at(w).first)
            cycle.push_back(parent.at(w));
          std::reverse(cycle.begin(), cycle.end());
          return cycle;
        }
        if (!parent.emplace(e.to, std::pair(v, e)).second) continue;
        queue.push_back(e.to);
      }
    }
    return {};
  }

  // --- loops ---

  void CheckLoops() {
    for (int f = 0; f < Size(); ++f)
      for (const Alternative& a : F(f).alternatives)
        for (const Element& e : a.elements) {
          if ((e.suffix != '*' && e.suffix != '+') || !Refers(e) ||
              !nullable_[e.function])
            continue;
          Add(CheckId::kNullableLoop, Severity::kError, e.suffix_pos,
              "this loop never ends: " + Shown(F(e.function).name) +
                  "% can succeed without consuming input, so the WHILE " +
                  Shown(F(e.function).name) + "% keeps succeeding");
        }
  }

  // --- undefined names ---

  // A name without a rule that is one of the emitted code's own names;
  // Identifier is the host recogniser it is meant to be.
  static const host::HostName* ClashingHost(const std::string& upper) {
    for (const host::HostName& host : host::kHostNames)
      if (host.name != host::kIdentifier && upper == UpperCase(host.name))
        return &host;
    return nullptr;
  }

  void CheckUndefined() {
    // First use of every host name, in source order.
    std::map<std::string, const Element*> first_use;
    m_.ForEachHostCall([&](const Element& e) {
      if (IsPunctuationName(e.text)) return;
      const Element*& use = first_use[UpperCase(FunctionName(e.text))];
      if (!use || e.pos < use->pos) use = &e;
    });
    // A few names are looked up among all rules directly; many go through
    // an index, which costs memory in proportion to the rules.
    constexpr std::size_t kDirectLookups = 1 << 22;
    use_deletion_index_ =
        first_use.size() * static_cast<std::size_t>(Size()) > kDirectLookups;
    for (const auto& [upper, use] : first_use) {
      const std::string name = FunctionName(use->text);
      if (const host::HostName* host = ClashingHost(upper)) {
        Add(CheckId::kHostClash, Severity::kError, use->pos,
            Quote(use->text) + " has no rule, so the emitted test " +
                Shown(name) + "% reads " +
                (host->kind == host::HostKind::kVariable
                     ? "the variable "
                     : "the host routine ") +
                std::string(host->name) +
                " of the emitted code instead of a recogniser");
        continue;
      }
      if (m_.IsDeclared(upper)) continue;
      const int rule = ClosestRule(upper);
      if (rule != kHost) {
        Add(CheckId::kUndefined, Severity::kWarning, use->pos,
            Quote(use->text) + " has no rule; did you mean " +
                Quote(F(rule).symbol) + "?")
            .notes.push_back(
                {F(rule).pos, Quote(F(rule).symbol) + " is defined here"});
      } else {
        Add(CheckId::kUndefined, Severity::kNote, use->pos,
            Quote(use->text) +
                " has no rule: the host framework must supply "
                "FUNCTION " +
                Shown(name) + "%");
      }
      CheckBasicName(name, use->pos);
    }
  }

  // The rule whose name is nearest to `upper`, if near enough to be a
  // misspelling: two edits for names of five characters and more, one for
  // shorter ones. Candidates come from an index of the names with up to
  // two characters deleted, which any name within two edits shares a key
  // with, so that a grammar of many undefined names stays fast. A rule
  // within one edit already shares a key with the name's own deletions of
  // at most one character: those few candidates settle most misspellings.
  int ClosestRule(const std::string& upper) {
    const std::size_t limit = upper.size() >= 5 ? 2 : upper.size() >= 3 ? 1 : 0;
    if (limit == 0 || upper.size() > kLongestSuggested) return kHost;
    if (!use_deletion_index_) {
      std::vector<int> rules;
      for (int f = 0; f < Size(); ++f)
        if (!F(f).is_group) rules.push_back(f);
      return Nearest(upper, rules, limit);
    }
    const int near = Nearest(upper, IndexedCandidates(upper, 1), 1);
    if (near != kHost || limit == 1) return near;
    return Nearest(upper, IndexedCandidates(upper, 2), 2);
  }

  // The rules that share a key of the deletion index with `upper` less up
  // to `depth` characters, in order.
  std::vector<int> IndexedCandidates(const std::string& upper,
                                     std::size_t depth) {
    if (!deletion_index_built_) BuildDeletionIndex();
    std::vector<int> candidates;
    ForEachDeletion(upper, depth, [&](const std::string& key) {
      const auto found = deletion_index_.find(key);
      if (found != deletion_index_.end())
        candidates.insert(candidates.end(), found->second.begin(),
                          found->second.end());
    });
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()),
                     candidates.end());
    return candidates;
  }

  // The first of `candidates` nearest to `upper` within `limit` edits.
  int Nearest(const std::string& upper, const std::vector<int>& candidates,
              std::size_t limit) {
    int best = kHost;
    std::size_t best_distance = limit + 1;
    for (int f : candidates) {
      const std::string& other = UpperName(f);
      const std::size_t gap = other.size() > upper.size()
                                  ? other.size() - upper.size()
                                  : upper.size() - other.size();
      if (gap >= best_distance) continue;
      const std::size_t distance =
          EditDistance(upper, other, best_distance - 1);
      if (distance < best_distance) {
        best = f;
        best_distance = distance;
      }
    }
    return best;
  }

  // Calls `visit` with `text` and every text made of it by deleting up to
  // `depth` characters.
  template <typename Visit>
  static void ForEachDeletion(const std::string& text, std::size_t depth,
                              Visit&& visit) {
    visit(text);
    if (depth == 0 || text.empty()) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Deleting one of a run of equal characters gives the same text.
      if (i > 0 && text[i] == text[i - 1]) continue;
      std::string shorter = text;
      shorter.erase(i, 1);
      ForEachDeletion(shorter, depth - 1, visit);
    }
  }

  const std::string& UpperName(int f) {
    if (upper_names_.empty()) {
      upper_names_.resize(static_cast<std::size_t>(Size()));
      for (int g = 0; g < Size(); ++g) upper_names_[g] = UpperCase(F(g).name);
    }
    return upper_names_[f];
  }

  void BuildDeletionIndex() {
    deletion_index_built_ = true;
    for (int f = 0; f < Size(); ++f) {
      if (F(f).is_group || F(f).name.size() > kLongestSuggested + 2) continue;
      ForEachDeletion(UpperCase(F(f).name), 2, [&](const std::string& key) {
        std::vector<int>& rules = deletion_index_[key];
        if (rules.empty() || rules.back() != f) rules.push_back(f);
      });
    }
  }

  // --- rules that cannot succeed or are not used ---

  void CheckNoBaseCase() {
    for (int f = 0; f < Size(); ++f) {
      if (F(f).is_group || productive_[f]) continue;
      Add(CheckId::kNoBaseCase, Severity::kWarning, F(f).pos,
          Describe(f) +
              " can never succeed on finite input: every "
              "alternative needs a rule that never succeeds, itself included");
    }
  }

  std::vector<int> EntryRules() {
    std::vector<int> entries;
    for (const std::string& start : o_.start_rules) {
      const int found = m_.FindRule(start);
      if (found == kHost)
        AddUnnamed(Severity::kError, {0, 0},
                   "--start " + start + ": no rule of that name");
      else
        entries.push_back(found);
    }
    if (o_.start_rules.empty() && Size() > 0) entries.push_back(0);
    return entries;
  }

  void CheckReachable() {
    const std::vector<int> entries = EntryRules();
    std::vector<char> reached(Size(), 0);
    std::vector<int> work = entries;
    for (int f : work) reached[f] = 1;
    while (!work.empty()) {
      const int f = work.back();
      work.pop_back();
      for (const Alternative& a : F(f).alternatives)
        for (const Element& e : a.elements)
          if (Refers(e) && !reached[e.function]) {
            reached[e.function] = 1;
            work.push_back(e.function);
          }
    }
    if (entries.empty()) return;
    const std::string from =
        entries.size() == 1 ? "the entry rule " + Quote(F(entries[0]).symbol)
                            : std::string("no entry rule");
    const std::string verb =
        entries.size() == 1 ? " does not reach it" : " reaches it";
    for (int f = 0; f < Size(); ++f)
      if (!F(f).is_group && !reached[f])
        Add(CheckId::kUnreachableRule, Severity::kWarning, F(f).pos,
            Describe(f) + " is never used: " + from + verb);
  }

  // --- alternatives ---

  void CheckAlternatives() {
    ComputeFirstSets();
    ComputeFollowSets();
    ComputeFailLate();
    if (o_.back_track) ComputeOneWord();
    CheckGreedyItems();
    for (int f = 0; f < Size(); ++f) {
      const auto& alternatives = F(f).alternatives;
      const int n = static_cast<int>(alternatives.size());
      int always = -1;
      for (int i = 0; i < n && always < 0; ++i)
        if (AlwaysSucceeds(alternatives[i])) always = i;
      if (always >= 0 && always + 1 < n) {
        const std::string dead =
            always + 2 == n ? "alternative " + std::to_string(n) + " of " +
                                  Describe(f) + " is never tried"
                            : "alternatives " + std::to_string(always + 2) +
                                  " to " + std::to_string(n) + " of " +
                                  Describe(f) + " are never tried";
        Add(CheckId::kShadowedAlternative, Severity::kWarning,
            alternatives[always + 1].pos,
            dead + ": alternative " + std::to_string(always + 1) +
                (always + 2 == n ? " before it" : " before them") +
                " always succeeds")
            .notes.push_back(
                {alternatives[always].pos,
                 "this alternative succeeds without consuming input"});
      }
      // Left recursion already makes every alternative start alike.
      if (!o_.back_track && !left_recursive_[f])
        CheckFirstConflicts(f, always < 0 ? n : always + 1);
      if (o_.back_track && !left_recursive_[f])
        CheckSwallowed(f, always < 0 ? n : always + 1);
    }
  }

  int Symbol(const std::string& text) {
    const auto [at, inserted] =
        symbols_.emplace(text, static_cast<int>(names_.size()));
    if (inserted) names_.push_back(text);
    return at->second;
  }

  // The words an element can start with: terminals, and host recognisers
  // named by their FUNCTION.
  void AddFirst(const Element& e, std::vector<int>& into) {
    if (e.kind == Kind::kTerminal) {
      into.push_back(Symbol(std::string(e.text)));
    } else if (e.kind == Kind::kNonTerminal && e.function == kHost) {
      into.push_back(Symbol(FunctionName(e.text) + "%"));
    } else if (Refers(e)) {
      into.insert(into.end(), first_[e.function].begin(),
                  first_[e.function].end());
    }
  }

  // The first words of an alternative, appended unsorted to `into`.
  void AddFirstOf(const Alternative& a, std::vector<int>& into) {
    for (const Element& e : a.elements) {
      AddFirst(e, into);
      if (!ElementNullable(e)) break;
    }
  }

  // The long sets gathered here are sorted runs (a callee's first words,
  // then a terminal, then another callee's), often the same words again:
  // merging the runs pairwise, dropping repeats at every merge, costs at
  // most a logarithm of the runs per word, and less the more they repeat.
  static void SortUnique(std::vector<int>& symbols) {
    constexpr std::size_t kShort = 64;
    if (symbols.size() <= kShort) {
      std::sort(symbols.begin(), symbols.end());
      symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
      return;
    }
    symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
    std::vector<std::size_t> bounds = {0};
    for (std::size_t i = 1; i < symbols.size(); ++i)
      if (symbols[i] < symbols[i - 1]) bounds.push_back(i);
    bounds.push_back(symbols.size());
    std::vector<int> merged;
    while (bounds.size() > 2) {
      merged.clear();
      std::vector<std::size_t> merged_bounds = {0};
      for (std::size_t run = 0; run + 1 < bounds.size(); run += 2) {
        const auto at = [&](std::size_t k) {
          return symbols.begin() + static_cast<std::ptrdiff_t>(bounds[k]);
        };
        if (run + 2 < bounds.size())
          std::set_union(at(run), at(run + 1), at(run + 1), at(run + 2),
                         std::back_inserter(merged));
        else
          merged.insert(merged.end(), at(run), at(run + 1));
        merged_bounds.push_back(merged.size());
      }
      symbols.swap(merged);
      bounds.swap(merged_bounds);
    }
  }

  std::vector<int> FirstOf(const Alternative& a) {
    std::vector<int> first;
    AddFirstOf(a, first);
    SortUnique(first);
    return first;
  }

  // Group by group in the order of the calls made before a word is
  // consumed, which are the only ones that add first words.
  void ComputeFirstSets() {
    first_.assign(Size(), {});
    for (const std::vector<int>& group : GroupsInOrder(LeftCalls()))
      for (bool changed = true; changed;) {
        changed = false;
        for (int f : group) {
          std::vector<int> first;
          for (const Alternative& a : F(f).alternatives) AddFirstOf(a, first);
          SortUnique(first);
          if (first != first_[f]) {
            first_[f] = std::move(first);
            changed = true;
          }
        }
      }
  }

  // The word of `symbols` a reader knows best: a quoted terminal before a
  // host recogniser, the shortest first.
  std::string ReadableWord(const std::vector<int>& symbols) const {
    const std::string* best = nullptr;
    // Ties go to the text that sorts first, so that the choice does not
    // depend on the order in which the analysis met the words.
    auto rank = [](const std::string& word) {
      return std::tuple(word.front() == '"' ? 0 : 1, word.size(),
                        std::string_view(word));
    };
    for (int symbol : symbols)
      if (!best || rank(names_[symbol]) < rank(*best)) best = &names_[symbol];
    return best ? Shown(*best, 40) : std::string();
  }

  // --- what may follow, and what fails after consuming ---

  // The first words of elements[from...] of `a`; `nullable` tells whether
  // all of them can succeed without input.
  std::vector<int> FirstOfRest(const Alternative& a, std::size_t from,
                               bool& nullable) {
    std::vector<int> first;
    nullable = true;
    for (std::size_t k = from; k < a.elements.size() && nullable; ++k) {
      AddFirst(a.elements[k], first);
      nullable = ElementNullable(a.elements[k]);
    }
    SortUnique(first);
    return first;
  }

  static void Merge(std::vector<int>& into, const std::vector<int>& more) {
    std::vector<int> merged;
    std::set_union(into.begin(), into.end(), more.begin(), more.end(),
                   std::back_inserter(merged));
    into = std::move(merged);
  }

  // The words that can come after a call of each FUNCTION, where it is
  // called: what follows the call in its sequence, what follows its caller
  // when the rest can be empty, and its own first words under a loop. The
  // fixed part is gathered in one pass; what flows from callers to callees
  // then spreads along a worklist.
  void ComputeFollowSets() {
    follow_.assign(Size(), {});
    std::vector<std::vector<int>> inherits(Size());  // caller -> callees
    for (int g = 0; g < Size(); ++g)
      for (const Alternative& a : F(g).alternatives) {
        // Walking backwards, `after` is the first words of the rest.
        std::vector<int> after;
        bool rest_nullable = true;
        for (std::size_t k = a.elements.size(); k-- > 0;) {
          const Element& e = a.elements[k];
          if (Refers(e)) {
            Merge(follow_[e.function], after);
            if (e.suffix == '*' || e.suffix == '+')
              Merge(follow_[e.function], first_[e.function]);
            if (rest_nullable && e.function != g)
              inherits[g].push_back(e.function);
          }
          std::vector<int> first;
          AddFirst(e, first);
          SortUnique(first);
          if (ElementNullable(e)) {
            Merge(after, first);
          } else {
            after = std::move(first);
            rest_nullable = false;
          }
        }
      }
    for (auto& callees : inherits) SortUnique(callees);
    std::vector<int> work;
    std::vector<char> queued(Size(), 1);
    for (int g = Size() - 1; g >= 0; --g) work.push_back(g);
    while (!work.empty()) {
      const int g = work.back();
      work.pop_back();
      queued[g] = 0;
      for (int f : inherits[g]) {
        const std::size_t before = follow_[f].size();
        Merge(follow_[f], follow_[g]);
        if (follow_[f].size() != before && !queued[f]) {
          queued[f] = 1;
          work.push_back(f);
        }
      }
    }
  }

  bool ElementConsumes(const Element& e) const {
    if (e.kind == Kind::kTerminal) return true;
    if (e.kind == Kind::kNonTerminal && e.function == kHost) return true;
    return Refers(e) && !first_[e.function].empty();
  }

  bool ElementCanFail(const Element& e) const {
    return e.kind != Kind::kAction && !ElementNullable(e);
  }

  // FUNCTIONs that can consume words and then fail, keeping them consumed
  // without /BackTrack.
  void ComputeFailLate() {
    FixPoint(fail_late_, [this](const Function& f) {
      return std::any_of(f.alternatives.begin(), f.alternatives.end(),
                         [this](const Alternative& a) {
                           bool consumed = false;
                           for (const Element& e : a.elements) {
                             if (Refers(e) && fail_late_[e.function])
                               return true;
                             if (consumed && ElementCanFail(e)) return true;
                             consumed = consumed || ElementConsumes(e);
                           }
                           return false;
                         });
    });
  }

  // The list shorthand's loop: the group ( "," name ) under "*".
  bool IsListLoop(const Element& e) const {
    if (e.kind != Kind::kGroup || e.suffix != '*') return false;
    const auto& alternatives = F(e.function).alternatives;
    return alternatives.size() == 1 && alternatives[0].elements.size() == 2 &&
           alternatives[0].elements[0].text == "\",\"" &&
           alternatives[0].elements[0].pos == e.pos;
  }

  void CheckGreedyItems() {
    for (int f = 0; f < Size(); ++f)
      for (const Alternative& a : F(f).alternatives)
        for (std::size_t k = 0; k < a.elements.size(); ++k) {
          const Element& e = a.elements[k];
          if (e.suffix == 0 || e.kind == Kind::kAction) continue;
          CheckGreedyItem(f, a, k);
        }
  }

  void CheckGreedyItem(int f, const Alternative& a, std::size_t k) {
    const Element& e = a.elements[k];
    std::vector<int> item;
    AddFirst(e, item);
    SortUnique(item);
    bool nullable = false;
    std::vector<int> rest = FirstOfRest(a, k + 1, nullable);
    if (nullable) {
      // What follows the FUNCTION: a word it can start with itself comes
      // from a sequence of such FUNCTIONs (blanks after blanks), which the
      // first one takes whole, harmlessly.
      std::vector<int> after;
      std::set_difference(follow_[f].begin(), follow_[f].end(),
                          first_[f].begin(), first_[f].end(),
                          std::back_inserter(after));
      Merge(rest, after);
    }
    std::vector<int> common;
    std::set_intersection(item.begin(), item.end(), rest.begin(), rest.end(),
                          std::back_inserter(common));
    if (common.empty()) return;
    // With /BackTrack an item that fails gives its words back; only one
    // that succeeds on a word the rest needed does harm.
    if (o_.back_track && !SucceedsOnOneWord(e)) return;
    const bool fails_late =
        !o_.back_track && Refers(e) && fail_late_[e.function] && !IsListLoop(e);
    Add(CheckId::kGreedyItem, Severity::kWarning, e.suffix_pos,
        (e.kind == Kind::kGroup ? "the group " + Shown(F(e.function).name) + "%"
                                : "the item " + Quote(e.text)) +
            std::string(1, e.suffix) + " can start with " +
            ReadableWord(common) + ", and so can what follows it" +
            (nullable ? " where " + Shown(F(f).name) + "% is called"
                      : std::string()) +
            (fails_late
                 ? ": the item can consume such a word and then fail, and "
                   "without /BackTrack the word stays consumed"
                 : ": the emitted code gives the item every such word and "
                   "never gives one back to what follows"));
  }

  // The element can succeed by consuming a single word.
  bool SucceedsOnOneWord(const Element& e) const {
    if (e.kind == Kind::kTerminal) return true;
    if (e.kind == Kind::kNonTerminal && e.function == kHost) return true;
    return Refers(e) && one_word_[e.function];
  }

  // FUNCTIONs with an alternative that needs exactly one element, which
  // can succeed on one word.
  void ComputeOneWord() {
    FixPoint(one_word_, [this](const Function& f) {
      return std::any_of(f.alternatives.begin(), f.alternatives.end(),
                         [this](const Alternative& a) {
                           const Element* needed = nullptr;
                           for (const Element& x : a.elements) {
                             if (ElementNullable(x)) continue;
                             if (needed) return false;
                             needed = &x;
                           }
                           return needed && SucceedsOnOneWord(*needed);
                         });
    });
  }

  // --- alternatives that an earlier one ends inside of ---

  // An element as the emitted code sees it, for comparing sequences.
  std::string Key(const Element& e) const {
    std::string key(1, static_cast<char>('0' + static_cast<int>(e.kind)));
    key += e.suffix ? e.suffix : ' ';
    if (e.kind == Kind::kNonTerminal)
      key += UpperCase(FunctionName(e.text));
    else if (e.kind == Kind::kGroup)
      key += std::to_string(e.function);
    else if (e.kind != Kind::kAction)
      key += e.text;
    return key;
  }

  // An alternative as the numbers of its elements' keys, before and after
  // each of up to four expansions of a leading call of a one-alternative
  // FUNCTION into its body: each distinct sequence once, in that order.
  // Actions are left out.
  using KeySequence = std::vector<int>;
  std::vector<KeySequence> Expansions(
      const Alternative& a,
      std::unordered_map<std::string, int>& numbers) const {
    constexpr int kDepth = 4;
    std::vector<const Element*> elements;
    for (const Element& e : a.elements) elements.push_back(&e);
    std::vector<KeySequence> expansions;
    for (int d = 0;; ++d) {
      KeySequence& keys = expansions.emplace_back();
      for (const Element* e : elements)
        if (e->kind != Kind::kAction)
          keys.push_back(
              numbers.try_emplace(Key(*e), static_cast<int>(numbers.size()))
                  .first->second);
      if (d == kDepth || elements.empty()) break;
      const Element& lead = *elements.front();
      if (!Refers(lead) || lead.suffix != 0 ||
          F(lead.function).alternatives.size() != 1)
        break;
      std::vector<const Element*> body;
      for (const Element& e : F(lead.function).alternatives[0].elements)
        body.push_back(&e);
      body.insert(body.end(), elements.begin() + 1, elements.end());
      elements = std::move(body);
    }
    return expansions;
  }

  // Whether what `earlier` matches is a proper prefix of what `later`
  // matches, seen through their expansions.
  static bool EndsInside(const std::vector<KeySequence>& earlier,
                         const std::vector<KeySequence>& later) {
    for (const KeySequence& prefix : earlier) {
      if (prefix.empty()) return false;
      for (const KeySequence& whole : later)
        if (whole.size() > prefix.size() &&
            std::equal(prefix.begin(), prefix.end(), whole.begin()))
          return true;
    }
    return false;
  }

  // For each of the first `count` alternatives, the first earlier one for
  // which `report(i, j)` reports a fault: one finding per alternative.
  template <typename Report>
  static void EachFirstEarlierFault(int count, Report report) {
    for (int j = 1; j < count; ++j)
      for (int i = 0; i < j; ++i)
        if (report(i, j)) break;
  }

  void CheckSwallowed(int f, int count) {
    const auto& alternatives = F(f).alternatives;
    std::unordered_map<std::string, int> numbers;
    std::vector<std::vector<KeySequence>> expansions;
    for (int k = 0; k < count; ++k)
      expansions.push_back(Expansions(alternatives[k], numbers));
    EachFirstEarlierFault(count, [&](int i, int j) {
      if (!EndsInside(expansions[i], expansions[j])) return false;
      Add(CheckId::kSwallowedAlternative, Severity::kWarning,
          alternatives[j].pos,
          "alternative " + std::to_string(j + 1) + " of " + Describe(f) +
              " begins with all that alternative " + std::to_string(i + 1) +
              " matches: " + Shown(F(f).name) + "% returns after alternative " +
              std::to_string(i + 1) + ", so alternative " +
              std::to_string(j + 1) +
              " never gets the input it needs, even with /BackTrack")
          .notes.push_back(
              {alternatives[i].pos,
               "alternative " + std::to_string(i + 1) + " ends inside it"});
      return true;
    });
  }

  // --- a shared leading element ---

  // Running the element again right after it consumes nothing: a loop
  // whose item fails without consuming, or a call of such a loop.
  bool Idempotent(const Element& e, int depth = 0) const {
    if (depth > 8) return false;
    if (e.suffix == '*' || e.suffix == '+')
      return !Refers(e) || !fail_late_[e.function];
    if (!Refers(e) || e.suffix != 0) return false;
    const auto& alternatives = F(e.function).alternatives;
    return alternatives.size() == 1 && alternatives[0].elements.size() == 1 &&
           Idempotent(alternatives[0].elements[0], depth + 1);
  }

  // The elements of `a` through expanded leading calls of one-alternative
  // FUNCTIONs, as long as that exposes a new first element.
  std::vector<const Element*> Flattened(const Alternative& a) const {
    std::vector<const Element*> elements;
    for (const Element& e : a.elements)
      if (e.kind != Kind::kAction) elements.push_back(&e);
    for (int d = 0; d < 8 && !elements.empty(); ++d) {
      const Element& lead = *elements.front();
      if (Idempotent(lead) || !Refers(lead) || lead.suffix != 0 ||
          F(lead.function).alternatives.size() != 1)
        break;
      std::vector<const Element*> body;
      for (const Element& e : F(lead.function).alternatives[0].elements)
        if (e.kind != Kind::kAction) body.push_back(&e);
      body.insert(body.end(), elements.begin() + 1, elements.end());
      elements = std::move(body);
    }
    return elements;
  }

  // A conflict whose common words the same leading element of both
  // alternatives takes, when running it again takes nothing: the first
  // alternative's attempt leaves the second nothing to lose. Conflicts
  // after that element still count.
  bool SharedPrefixTakesThem(const Alternative& a, const Alternative& b,
                             const std::vector<int>& common) {
    const auto first = Flattened(a);
    const auto second = Flattened(b);
    if (first.empty() || second.empty() || Key(*first[0]) != Key(*second[0]) ||
        !Idempotent(*first[0]))
      return false;
    std::vector<int> lead;
    AddFirst(*first[0], lead);
    SortUnique(lead);
    auto rest_first = [this](const std::vector<const Element*>& elements) {
      std::vector<int> words;
      for (std::size_t k = 1; k < elements.size(); ++k) {
        AddFirst(*elements[k], words);
        if (!ElementNullable(*elements[k])) break;
      }
      SortUnique(words);
      return words;
    };
    const auto rest_a = rest_first(first);
    const auto rest_b = rest_first(second);
    std::vector<int> after;
    std::set_intersection(rest_a.begin(), rest_a.end(), rest_b.begin(),
                          rest_b.end(), std::back_inserter(after));
    for (int word : common)
      if (!std::binary_search(lead.begin(), lead.end(), word) ||
          std::binary_search(after.begin(), after.end(), word))
        return false;
    return after.empty();
  }

  // Alternatives up to `count` (those that are tried at all) that share a
  // first word: one warning for each later alternative.
  void CheckFirstConflicts(int f, int count) {
    const auto& alternatives = F(f).alternatives;
    std::vector<std::vector<int>> firsts;
    for (int i = 0; i < count; ++i) firsts.push_back(FirstOf(alternatives[i]));
    EachFirstEarlierFault(count, [&](int i, int j) {
      std::vector<int> common;
      std::set_intersection(firsts[i].begin(), firsts[i].end(),
                            firsts[j].begin(), firsts[j].end(),
                            std::back_inserter(common));
      if (common.empty() ||
          SharedPrefixTakesThem(alternatives[i], alternatives[j], common))
        return false;
      const std::string word = ReadableWord(common);
      Add(CheckId::kFirstConflict, Severity::kWarning, alternatives[j].pos,
          "alternatives " + std::to_string(i + 1) + " and " +
              std::to_string(j + 1) + " of " + Describe(f) +
              " can both start with " + word +
              ": without /BackTrack, alternative " + std::to_string(j + 1) +
              " is tried after alternative " + std::to_string(i + 1) +
              " has already consumed it")
          .notes.push_back(
              {alternatives[i].pos,
               "alternative " + std::to_string(i + 1) + " starts here"});
      return true;
    });
  }

  const Model& m_;
  const CheckOptions& o_;
  std::vector<Diagnostic> out_;
  Diagnostic discarded_;  // what Add returns for a diagnostic not kept
  std::vector<char> nullable_, productive_, left_recursive_, fail_late_,
      one_word_;
  std::vector<std::vector<int>> first_, follow_;
  std::vector<std::pair<SourcePos, std::string>> bad_names_;
  std::vector<std::vector<int>> call_groups_;
  bool use_deletion_index_ = false;
  std::vector<std::string> upper_names_;
  bool deletion_index_built_ = false;
  std::unordered_map<std::string, std::vector<int>> deletion_index_;
  std::unordered_map<std::string, int> symbols_;
  std::vector<std::string> names_;
};

}  // namespace

std::vector<Diagnostic> SyntaxDiagnostics(
    const std::vector<SyntaxFinding>& findings) {
  std::vector<Diagnostic> out;
  auto Add = [&out](CheckId check, Severity severity, SourcePos pos,
                    std::string message) -> Diagnostic& {
    out.push_back({pos, severity, std::move(message), Info(check).name, {}});
    return out.back();
  };
  for (const SyntaxFinding& finding : findings) {
    switch (finding.kind) {
      case SyntaxFinding::Kind::kStrayEquals:
        if (finding.has_semicolon_place) {
          Add(CheckId::kStrayEquals, Severity::kError, finding.pos,
              "\"=\" inside a rule body: a \";\" is probably missing before "
              "the rule " +
                  Quote(finding.text))
              .notes.push_back({finding.semicolon_place, "insert \";\" here"});
        } else {
          Add(CheckId::kStrayEquals, Severity::kError, finding.pos,
              "\"=\" inside a rule body: the emitted code reports it with "
              "Errormsg and the alternative never succeeds");
        }
        break;
      case SyntaxFinding::Kind::kStrayParen:
        Add(CheckId::kStrayParen, Severity::kWarning, finding.pos,
            "\")\" closes no group: it ends an alternative of " +
                DescribeFunction(finding.in_group, finding.function_name,
                                 finding.symbol) +
                ", and the tokens after it form another");
        break;
      case SyntaxFinding::Kind::kSuffixAsName:
        Add(CheckId::kSuffixAsName, Severity::kWarning, finding.pos,
            "\"" + std::string(finding.text) +
                "\" follows no item, so it becomes a call of FUNCTION " +
                std::string(finding.text) + "%");
        break;
      case SyntaxFinding::Kind::kUnclosedGroup:
        Add(CheckId::kUnclosedGroup, Severity::kWarning, finding.pos,
            DescribeFunction(finding.in_group, finding.function_name,
                             finding.symbol) +
                " is not closed: it runs into the "
                "\";\" of the rule");
        break;
    }
  }
  return out;
}

const std::vector<CheckInfo>& Checks() { return kChecks; }

// The registry lists the checks in the order of CheckId.
const CheckInfo& Info(CheckId id) {
  return kChecks[static_cast<std::size_t>(id)];
}

const CheckInfo* FindCheck(std::string_view name) {
  for (const CheckInfo& check : kChecks)
    if (check.name == name) return &check;
  return nullptr;
}

std::vector<Diagnostic> RunChecks(const Model& model,
                                  const CheckOptions& options) {
  return Checker(model, options).Run();
}

}  // namespace rdgen::check

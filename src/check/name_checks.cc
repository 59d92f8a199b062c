// The checks of names: the FUNCTIONs the grammar defines and the names it
// calls without a rule.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "base/display_text.h"
#include "base/function_name.h"
#include "base/host_names.h"
#include "check/passes.h"
#include "check/spelling.h"
#include "check/wording.h"

namespace rdgen::check {
namespace {

void CheckBasicName(const std::string& name, SourcePos pos, DiagnosticList& out,
                    NamesNotBasic& not_basic) {
  if (!IsBasicIdentifier(name)) {
    not_basic.names.push_back({pos, Quote(name + "%")});
  } else if (IsKeyword(UpperCase(name))) {
    out.Add(CheckId::kBasicName, pos,
            "FUNCTION name " + Quote(name + "%") + " is the BASIC keyword " +
                UpperCase(name));
  }
}

void CheckHostClash(const Function& function, DiagnosticList& out) {
  const host::HostName* host = host::ClashingHost(function.name());
  if (host == nullptr) return;
  out.Add(CheckId::kHostClash, function.pos,
          "FUNCTION " + Shown(function.name()) + "% clashes with " +
              (host->kind == host::HostKind::kVariable ? "the variable "
                                                       : "the host routine ") +
              std::string(host->name) + " that the emitted code uses");
}

// A name without a rule that is one of the emitted code's own names;
// Identifier is the host recogniser it is meant to be.
const host::HostName* ClashingCall(const std::string& upper) {
  const host::HostName* host = host::ClashingHost(upper);
  return host != nullptr && host->name != host::kIdentifier ? host : nullptr;
}

// A hash of the upper-case form of `name`.
uint64_t UpperHash(std::string_view name) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(UpperCaseChar(c))) *
           1099511628211ull;
  return hash;
}

// For every FUNCTION the first one of its name, letter case aside: by a
// sort of their numbers by the hashes of their names, so that no name is
// kept.
std::vector<int> FirstOfEachName(const Model& model) {
  const int count = static_cast<int>(model.functions.size());
  auto name = [&](int f) { return model.functions[f].name(); };
  std::vector<std::pair<uint64_t, int>> by_hash(count);
  for (int f = 0; f < count; ++f) by_hash[f] = {UpperHash(name(f)), f};
  std::sort(by_hash.begin(), by_hash.end());
  std::vector<int> first(count);
  for (std::size_t run = 0; run < by_hash.size();) {
    std::size_t end = run + 1;
    while (end < by_hash.size() && by_hash[end].first == by_hash[run].first)
      ++end;
    // In a run of one hash, by number: the first earlier one of the same
    // name, if any.
    for (std::size_t k = run; k < end; ++k) {
      const int f = by_hash[k].second;
      first[f] = f;
      for (std::size_t m = run; m < k; ++m)
        if (SameLetterCaseAside(name(by_hash[m].second), name(f))) {
          first[f] = first[by_hash[m].second];
          break;
        }
    }
    run = end;
  }
  return first;
}

}  // namespace

void CheckRuleNames(const Model& model, DiagnosticList& out,
                    NamesNotBasic& not_basic) {
  const std::vector<int> first = FirstOfEachName(model);
  for (int f = 0; f < static_cast<int>(model.functions.size()); ++f) {
    const Function& function = model.functions[f];
    if (first[f] != f) {
      const Function& other = model.functions[first[f]];
      out.Add(CheckId::kDuplicate, function.pos,
              "FUNCTION " + Shown(function.name()) + "% is defined twice: " +
                  Describe(function) + " has the name of " + Describe(other))
          .notes.push_back({other.pos, "the other definition is here"});
    }
    CheckHostClash(function, out);
    // A group's name is its rule's and a number: only a name that the
    // number makes too long is the group's own fault.
    if (!function.is_group()) {
      CheckBasicName(function.name(), function.pos, out, not_basic);
    } else if (function.name().size() > kLongestBasicName &&
               IsBasicIdentifier(model.functions[function.rule].name())) {
      CheckBasicName(function.name(), function.pos, out, not_basic);
    }
  }
}

void CheckUndefined(const Model& model, const SwallowedRules& swallowed,
                    DiagnosticList& out, NamesNotBasic& not_basic) {
  // First use of every host name, in source order.
  std::map<std::string, const Element*> first_use;
  model.ForEachHostCall([&](const Element& e) {
    if (IsPunctuationName(e.text())) return;
    const Element*& use = first_use[UpperCase(FunctionName(e.text()))];
    if (!use || e.pos < use->pos) use = &e;
  });
  RuleSuggestions suggestions(model, first_use.size());
  for (const auto& [upper, use] : first_use) {
    const std::string name = FunctionName(use->text());
    if (const host::HostName* host = ClashingCall(upper)) {
      out.Add(
          CheckId::kHostClash, use->pos,
          Quote(use->text()) + " has no rule, so the emitted test " +
              Shown(name) + "% reads " +
              (host->kind == host::HostKind::kVariable ? "the variable "
                                                       : "the host routine ") +
              std::string(host->name) +
              " of the emitted code instead of a recogniser");
      continue;
    }
    if (model.IsDeclared(upper) || swallowed.names.count(upper)) continue;
    const int rule = suggestions.ClosestRule(upper);
    if (rule != kHost) {
      const Function& meant = model.functions[rule];
      out.Add(CheckId::kUndefined, use->pos,
              Quote(use->text()) + " has no rule; did you mean " +
                  Quote(meant.symbol()) + "?")
          .notes.push_back(
              {meant.pos, Quote(meant.symbol()) + " is defined here"});
    } else {
      // Calling a name without a rule is how a grammar uses a host
      // recogniser: only a likely misspelling is worth a warning.
      out.AddNote(CheckId::kUndefined, use->pos,
                  Quote(use->text()) +
                      " has no rule: the host framework must supply "
                      "FUNCTION " +
                      Shown(name) + "%");
    }
    CheckBasicName(name, use->pos, out, not_basic);
  }
}

void CheckLetterCase(const Model& model, const SwallowedRules& swallowed,
                     DiagnosticList& out) {
  if (!out.Enabled(CheckId::kLetterCase)) return;
  // Each spelling once, at its first call; a spelling that is a rule's own
  // is that rule's (a duplicate, reported as such).
  std::set<std::pair<std::string_view, int>> told;
  std::set<std::string_view> rule_spellings;
  bool rules_listed = false;
  model.ForEachElement([&](const Element& e) {
    if (e.kind() != Element::Kind::kNonTerminal || e.function == kHost) return;
    const Function& rule = model.functions[e.function];
    if (e.text() == rule.symbol()) return;
    if (!rules_listed) {
      for (const Function& f : model.functions)
        if (!f.is_group()) rule_spellings.insert(f.symbol());
      rules_listed = true;
    }
    if (rule_spellings.count(e.text()) ||
        swallowed.names.count(UpperCase(FunctionName(e.text()))) ||
        !told.insert({e.text(), e.function}).second)
      return;
    out.AddNote(CheckId::kLetterCase, e.pos,
                Quote(e.text()) + " calls rule " + Quote(rule.symbol()) +
                    ", spelt in another letter case: BASIC names ignore it, "
                    "so both are FUNCTION " +
                    Shown(rule.name()) + "%")
        .notes.push_back({rule.pos, Quote(rule.symbol()) + " is defined here"});
  });
}

// Names that are no BASIC identifiers come in runs where a grammar writes
// its names its own way (with "-", say): a run with no other warning or
// error between its names is one warning, so that the structural ones
// stand out.
void ReportNamesNotBasic(NamesNotBasic& not_basic,
                         const std::vector<SourcePos>& places,
                         DiagnosticList& out) {
  auto& names = not_basic.names;
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  constexpr std::string_view kWhy =
      " (a letter first, then letters, digits, \".\" or \"_\", at most 40 "
      "characters)";
  for (std::size_t i = 0; i < names.size();) {
    // The run ends before the next warning or error after its first name.
    const auto next =
        std::upper_bound(places.begin(), places.end(), names[i].first);
    std::size_t end = i + 1;
    while (end < names.size() &&
           (next == places.end() || names[end].first < *next))
      ++end;
    const std::size_t count = end - i;
    std::string message;
    if (count == 1) {
      message = "FUNCTION name " + names[i].second +
                " is not a BASIC identifier" + std::string(kWhy);
    } else {
      message = std::to_string(count) +
                " FUNCTION names are not BASIC identifiers" +
                std::string(kWhy) + ": ";
      for (std::size_t k = i; k < end && k < i + 3; ++k)
        message += (k == i ? "" : ", ") + names[k].second;
      if (count > 3) message += " and " + std::to_string(count - 3) + " more";
    }
    Diagnostic& d = out.Add(CheckId::kBasicName, names[i].first, message);
    if (count > 1)
      d.notes.push_back({names[end - 1].first,
                         "the last of them is " + names[end - 1].second});
    i = end;
  }
}

}  // namespace rdgen::check

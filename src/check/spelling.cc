#include "check/spelling.h"

#include <algorithm>
#include <array>

#include "base/function_name.h"
#include "check/checks.h"

namespace rdgen::check {
namespace {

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

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Calls `visit` with `text` and every text made of it by deleting up to
// `depth` characters.
template <typename Visit>
void ForEachDeletion(const std::string& text, std::size_t depth,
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

}  // namespace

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

// The count is found to exceed `bound` as soon as a whole row of the table
// does.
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

RuleSuggestions::RuleSuggestions(const Model& model, std::size_t lookups)
    : model_(model) {
  constexpr std::size_t kDirectLookups = 1 << 22;
  use_deletion_index_ = lookups * model_.functions.size() > kDirectLookups;
}

// One edit for names of three to nine characters, two from ten on: the
// edits must leave most of the name as typed, or the suggestion is only
// another name of the same shape ('IntValue' is not 'ListValue').
// Candidates come from an index of the names with up to two characters
// deleted, which any name within two edits shares a key with, so that a
// grammar of many undefined names stays fast. A rule within one edit
// already shares a key with the name's own deletions of at most one
// character: those few candidates settle most misspellings.
int RuleSuggestions::ClosestRule(const std::string& upper) {
  const std::size_t limit = upper.size() >= 10 ? 2 : upper.size() >= 3 ? 1 : 0;
  if (limit == 0 || upper.size() > kLongestSuggested) return kHost;
  if (!use_deletion_index_) {
    std::vector<int> rules;
    for (int f = 0; f < static_cast<int>(model_.functions.size()); ++f)
      if (!model_.functions[f].is_group()) rules.push_back(f);
    return Nearest(upper, rules, limit);
  }
  const int near = Nearest(upper, IndexedCandidates(upper, 1), 1);
  if (near != kHost || limit == 1) return near;
  return Nearest(upper, IndexedCandidates(upper, 2), 2);
}

// The rules that share a key of the deletion index with `upper` less up
// to `depth` characters, in order.
std::vector<int> RuleSuggestions::IndexedCandidates(const std::string& upper,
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
int RuleSuggestions::Nearest(const std::string& upper,
                             const std::vector<int>& candidates,
                             std::size_t limit) {
  int best = kHost;
  std::size_t best_distance = limit + 1;
  for (int f : candidates) {
    const std::string& other = UpperName(f);
    const std::size_t gap = other.size() > upper.size()
                                ? other.size() - upper.size()
                                : upper.size() - other.size();
    if (gap >= best_distance) continue;
    const std::size_t distance = EditDistance(upper, other, best_distance - 1);
    if (distance < best_distance) {
      best = f;
      best_distance = distance;
    }
  }
  return best;
}

const std::string& RuleSuggestions::UpperName(int f) {
  upper_name_.clear();
  for (const char c : model_.functions[f].name())
    upper_name_.push_back(UpperCaseChar(c));
  return upper_name_;
}

void RuleSuggestions::BuildDeletionIndex() {
  deletion_index_built_ = true;
  for (int f = 0; f < static_cast<int>(model_.functions.size()); ++f) {
    const Function& function = model_.functions[f];
    if (function.is_group() || function.name().size() > kLongestSuggested + 2)
      continue;
    ForEachDeletion(UpperCase(function.name()), 2, [&](const std::string& key) {
      std::vector<int>& rules = deletion_index_[key];
      if (rules.empty() || rules.back() != f) rules.push_back(f);
    });
  }
}

const CheckInfo* ClosestCheck(std::string_view name) {
  if (name.empty() || name.size() > kLongestSuggested) return nullptr;
  // A part of a name ("unreachable", "recursion") means the check it names
  // alone; else the check within two edits.
  const CheckInfo* part_of = nullptr;
  int parts = 0;
  for (const CheckInfo& check : kChecks)
    if (check.name.find(name) != std::string_view::npos) {
      part_of = &check;
      ++parts;
    }
  if (parts == 1) return part_of;
  const CheckInfo* nearest = nullptr;
  std::size_t best = 3;
  for (const CheckInfo& check : kChecks)
    if (const std::size_t d = EditDistance(name, check.name, best - 1);
        d < best) {
      best = d;
      nearest = &check;
    }
  return nearest;
}

}  // namespace rdgen::check

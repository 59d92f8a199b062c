// The way out of a disagreement: the mechanical rewrites of a rule that
// remove the usual causes, each tried on the grammar and kept only where
// the search then finds the rule clean. Direct left recursion becomes a
// loop (`e = e "+" t | t` is `e = t ( "+" t )*`), `x | x "," xs` the list
// `x%`, alternatives that begin with the same item read it once, and under
// /BackTrack the alternative the grammar's parse needs goes before the one
// that hid it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/checks.h"
#include "search/search.h"
#include "walk/model.h"

namespace rdgen::search {

// Grammars longer than this are not rewritten: the rewrites read the rule's
// text and check the whole grammar again.
inline constexpr std::size_t kLongestRewritten = std::size_t{256} << 10;

// The notes with the rewritten rule for the left-recursion errors and the
// recogniser-accepts and recogniser-rejects findings of a report, where the
// search finds the rewritten grammar clean in that rule. Each rewrite
// checks and searches the whole grammar again, so only the first few
// rewrites in the report's order are tried: the diagnostics must come in
// that order. `text` is the grammar's bytes, empty when it is longer than
// kLongestRewritten; `options` and `findings` outlive this.
class WaysOut {
 public:
  WaysOut(const Model& model, std::string_view text,
          const SearchOptions& options, const std::vector<Finding>& findings);
  ~WaysOut();
  void AddTo(check::Diagnostic& diagnostic);

 private:
  class Rewriter;
  std::unique_ptr<Rewriter> rewriter_;  // null where nothing is rewritten
};

// The same rewrites one at a time, for the editor's quick fixes: the bytes
// [begin, end) of `text`, the rule from its name to after its ";", and
// the rule that replaces them; nothing where the rewrite does not apply or
// the rule does not read plainly (a comment or a stray "=" in it).
struct Rewrite {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::string text;
};
std::optional<Rewrite> LoopForLeftRecursion(const Model& model,
                                            std::string_view text, int rule);
std::optional<Rewrite> ListShorthand(const Model& model, std::string_view text,
                                     int rule);
// The item that every alternative begins with read once before a group of
// the rest (`s = a "x" | a "y"` as `s = a ( "x" | "y" )`).
std::optional<Rewrite> LeftFactoring(const Model& model, std::string_view text,
                                     int rule);
// Alternative `needed` (0-based) moved before alternative `matched`.
std::optional<Rewrite> MovedBefore(const Model& model, std::string_view text,
                                   int rule, int matched, int needed);

}  // namespace rdgen::search

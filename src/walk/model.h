// A model of the grammar as the emitted code will see it: every FUNCTION
// (rule or group) with its alternatives and elements. The walk that the
// emitter follows builds it, so a ")" at rule level ends an alternative, a
// stray "=" ends one, a suffix token that follows no item is a name, and
// the list shorthand is its two groups. The checks, the diagram and the
// trial runs all read this one model.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics.h"
#include "base/text_pool.h"
#include "grammar/token_store.h"
#include "walk/findings.h"
#include "walk/walk.h"

namespace rdgen {

inline constexpr int kHost = -1;  // a non-terminal without a rule

struct Element {
  enum class Kind : char {
    kTerminal,
    kNonTerminal,
    kGroup,
    kAction,
    kStrayEquals
  };
  // The token: a terminal with its quotes, a name as written; for an
  // action block its text. Stored in the model's pool.
  std::string_view text;
  CompactPos pos;
  CompactPos suffix_pos;
  // For a group its FUNCTION; for a non-terminal its rule's FUNCTION or
  // kHost.
  int function = kHost;
  // Last, so that the two share the padding after `function`.
  Kind kind = Kind::kNonTerminal;
  char suffix = 0;  // '?', '+', '*', or 0 for none
};

// Items stored a run at a time, each run in one piece, none of them moving
// once stored, so that views of the runs stay valid as long as the store
// lives; a model keeps its elements and alternatives so, without a heap
// block and its spare room for every list.
template <typename T>
class RunStore {
 public:
  RunStore() = default;
  // A store whose pieces hold `room` items, for one that another adopts.
  explicit RunStore(std::size_t room) : next_room_(room), largest_room_(room) {}

  std::span<T> Store(std::span<const T> run) {
    if (pieces_.empty() ||
        pieces_.back().room - pieces_.back().used < run.size()) {
      // Pieces grow with the store, so that a small grammar's stay small.
      next_room_ = std::min(next_room_ * 2, largest_room_);
      const std::size_t room = std::max(next_room_, run.size());
      pieces_.push_back({std::make_unique<T[]>(room), 0, room});
    }
    Piece& piece = pieces_.back();
    T* const stored = piece.items.get() + piece.used;
    std::copy(run.begin(), run.end(), stored);
    piece.used += run.size();
    return {stored, run.size()};
  }
  // Calls `visit` with every stored item, in the order stored.
  template <typename Visit>
  void ForEach(Visit visit) {
    for (Piece& piece : pieces_)
      for (std::size_t i = 0; i < piece.used; ++i) visit(piece.items[i]);
  }
  // Takes `other`'s items where they stand, so that views of them stay
  // valid as long as this store lives.
  void Adopt(RunStore&& other) {
    pieces_.reserve(pieces_.size() + other.pieces_.size());
    for (Piece& piece : other.pieces_) pieces_.push_back(std::move(piece));
    other.pieces_.clear();
  }

 private:
  struct Piece {
    std::unique_ptr<T[]> items;
    std::size_t used = 0;
    std::size_t room = 0;
  };
  std::vector<Piece> pieces_;
  std::size_t next_room_ = 16;
  std::size_t largest_room_ = 16 * 1024;
};

struct Alternative {
  std::span<const Element> elements;
  CompactPos pos;  // its first token, or the token that ends it when empty
  // What ended it; after a stray "=" (and with the cursor past the tokens)
  // the emitted code has no success lines for it.
  AlternativeEnd end = AlternativeEnd::kSemicolon;
};

struct Function {
  std::string name;         // the FUNCTION name without "%"
  std::string_view symbol;  // the rule's name as written (a group: its rule's)
  SourcePos pos;            // a rule's name, a group's "("
  bool is_group = false;
  int rule = 0;  // the FUNCTION of the rule it belongs to
  std::span<const Alternative> alternatives;
};

struct Model {
  Model() = default;
  Model(Model&&) = default;
  Model& operator=(Model&&) = default;

  // In source order; a deque, so that a large grammar's model grows without
  // copying and without the spare room of a doubling vector.
  std::deque<Function> functions;
  std::vector<SyntaxFinding> findings;
  TextPool texts;
  // Where the FUNCTIONs' alternatives and the alternatives' elements are.
  RunStore<Element> elements;
  RunStore<Alternative> alternatives;
  // The names declared by "%token" header lines, as upper-cased FUNCTION
  // names: known host recognisers.
  std::set<std::string, std::less<>> declared;
  bool IsDeclared(std::string_view upper_name) const {
    return declared.count(upper_name) > 0;
  }

  // Points every non-terminal at the first rule with its FUNCTION name.
  void ResolveNames();
  // Calls `visit` with every element, FUNCTION by FUNCTION in source order.
  template <typename Visit>
  void ForEachElement(Visit visit) const {
    for (const Function& f : functions)
      for (const Alternative& a : f.alternatives)
        for (const Element& e : a.elements) visit(e);
  }
  // The same with every call of a name that has no rule: a host FUNCTION.
  template <typename Visit>
  void ForEachHostCall(Visit visit) const {
    ForEachElement([&](const Element& e) {
      if (e.kind == Element::Kind::kNonTerminal && e.function == kHost)
        visit(e);
    });
  }

  // The FUNCTION of the first rule that `name` calls (letter case aside,
  // as the emitted code's names), or kHost.
  int FindRule(std::string_view name) const;
};

// The walk's listener that records the rules into a Model.
class ModelBuilder {
 public:
  ModelBuilder(const TokenStore& tokens, Model& model)
      : TokenList(tokens),
        model_(model),
        findings_(tokens, model.texts, model.findings) {}

  // The next walk is of the rule whose FUNCTION name is `name`.
  void BeginRule(std::string_view name) {
    rule_name_ = name;
    findings_.BeginRule(name);
  }

  void BeginFunction(int function, int open_paren);
  void BeginAlternative(int function, int alternative);
  void Item(int function, ItemKind kind, int token, std::string_view text,
            int group, char suffix, int suffix_token);
  void CloseItem(int, char) {}
  void BeginAction(int function, int brace);
  void ActionToken(int function, int token);
  void EndAlternative(int function, AlternativeEnd why, int token);
  void EndFunction(int function);

 private:
  Function& Built(int function) { return model_.functions[ids_[function]]; }
  // The alternative being built, whose elements gather in a scratch list
  // and move into it at its end, sized exactly.
  Alternative& Current(int function) { return scratch_[function].current; }
  void AddElement(int function, const Element& element) {
    scratch_[function].elements.push_back(element);
  }
  void FinishAlternative(int function);
  // Sets the current alternative's place at its first token.
  void Place(int function, int token);

  const TokenStore& TokenList;
  Model& model_;
  std::string_view rule_name_;
  // The model's index of each FUNCTION of the current rule, by number.
  int ids_[kLastFunction + 1] = {};
  FindingRecorder findings_;
  struct Scratch {
    Alternative current;
    bool placed = false;  // the current alternative's place is set
    std::vector<Element> elements;
    std::vector<Alternative> alternatives;
  };
  Scratch scratch_[kLastFunction + 1];
  std::string action_;
  SourcePos action_pos_;
};

}  // namespace rdgen

// A model of the grammar as the emitted code will see it: every FUNCTION
// (rule or group) with its alternatives and elements. The walk that the
// emitter follows builds it, so a ")" at rule level ends an alternative, a
// stray "=" ends one, a suffix token that follows no item is a name, and
// the list shorthand is its two groups. The checks, the diagram and the
// trial runs all read this one model.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/diagnostics.h"
#include "base/text_pool.h"
#include "grammar/token_store.h"
#include "walk/findings.h"
#include "walk/walk.h"

namespace rdgen {

inline constexpr int kHost = -1;  // a non-terminal without a rule

class Element {
 public:
  enum class Kind : std::uint8_t {
    kTerminal,
    kNonTerminal,
    kGroup,
    kAction,
    kStrayEquals
  };
  Element() = default;
  Element(Kind kind, TextRef text, SourcePos pos)
      : pos(pos), kind_(static_cast<std::uint32_t>(kind)), text_(text) {}

  // The token: a terminal with its quotes, a name as written; for an
  // action block its text. Stored in the model's pool.
  std::string_view text() const { return text_.view(); }
  TextId text_id() const { return text_.id(); }
  Kind kind() const { return static_cast<Kind>(kind_); }
  char suffix() const { return kSuffixes[suffix_]; }  // '?', '+', '*' or 0
  // Points the text at its copy in another pool: `to` by its number here.
  void MoveText(const std::vector<TextRef>& to) { text_ = to[text_.id()]; }

  // Gives the item its suffix; false when the suffix's place is too far
  // from the item's for the item to hold, and the model must keep it.
  bool SetSuffix(char suffix, SourcePos place);
  // The suffix's place when the item holds it.
  bool HoldsSuffixPlace() const { return suffix_place_ != kFarSuffix; }
  SourcePos NearSuffixPlace() const;

  CompactPos pos;
  // For a group its FUNCTION; for a non-terminal its rule's FUNCTION or
  // kHost.
  int function = kHost;

 private:
  static constexpr char kSuffixes[] = {0, '?', '+', '*'};
  // The suffix's place from the item's: the lines between them, then its
  // column, counted from the item's on the item's line.
  static constexpr int kColumnBits = 19;
  static constexpr int kLineBits = 8;
  static constexpr std::uint32_t kFarSuffix = (1u << 27) - 1;

  // After `function`, so that the three share its eight bytes.
  std::uint32_t kind_ : 3 = static_cast<std::uint32_t>(Kind::kNonTerminal);
  std::uint32_t suffix_ : 2 = 0;  // an index into kSuffixes
  std::uint32_t suffix_place_ : 27 = 0;
  TextRef text_;
};
// A model holds an element for every item of the grammar, more than any
// other record (about one for every seven bytes of it), so each byte here
// costs about a seventh of the grammar's size: a text reference, a place, a
// FUNCTION and the rest in four bytes.
static_assert(sizeof(Element) <= 24);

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
      pieces_.push_back({Room(room), 0, room});
    }
    Piece& piece = pieces_.back();
    T* const stored = piece.items.get() + piece.used;
    std::uninitialized_copy(run.begin(), run.end(), stored);
    piece.used += run.size();
    return {stored, run.size()};
  }
  // Calls `visit` with every stored item, in the order stored.
  template <typename Visit>
  void ForEach(Visit visit) {
    ForEachInPieces(0, pieces_.size(), visit);
  }
  // The same with the items of pieces `from` to `to` (not included), so that
  // threads can share the items out by piece.
  template <typename Visit>
  void ForEachInPieces(std::size_t from, std::size_t to, Visit visit) {
    for (std::size_t p = from; p < to; ++p)
      for (std::size_t i = 0; i < pieces_[p].used; ++i)
        visit(pieces_[p].items[i]);
  }
  std::size_t PieceCount() const { return pieces_.size(); }
  // Takes `other`'s items where they stand, so that views of them stay
  // valid as long as this store lives.
  void Adopt(RunStore&& other) {
    for (Piece& piece : other.pieces_) pieces_.push_back(std::move(piece));
    other.pieces_.clear();
  }

 private:
  // A piece's room is left as it comes, untouched until items fill it:
  // the spare room of the last piece costs no pages.
  static_assert(std::is_trivially_copyable_v<T> &&
                std::is_trivially_destructible_v<T>);
  struct Free {
    void operator()(T* items) const { ::operator delete(items); }
  };
  static std::unique_ptr<T[], Free> Room(std::size_t room) {
    return std::unique_ptr<T[], Free>(
        static_cast<T*>(::operator new(room * sizeof(T))));
  }
  struct Piece {
    std::unique_ptr<T[], Free> items;
    std::size_t used = 0;
    std::size_t room = 0;
  };
  std::vector<Piece> pieces_;
  std::size_t next_room_ = 16;
  std::size_t largest_room_ = 16 * 1024;
};

class Alternative {
 public:
  std::span<const Element> elements() const {
    if (element_count_ == 0) return {};
    return {reinterpret_cast<const Element*>(elements_or_pos_), element_count_};
  }
  // Its first token, or the token that ends it when empty: the first
  // element stands at its first token.
  SourcePos pos() const {
    if (element_count_ == 0)
      return std::bit_cast<CompactPos>(elements_or_pos_).Pos();
    return elements()[0].pos.Pos();
  }
  // `elements`, or when there are none the place of the token that ends it.
  void Set(std::span<const Element> elements, SourcePos end_pos) {
    element_count_ = static_cast<std::uint32_t>(elements.size());
    elements_or_pos_ = elements.empty()
                           ? std::bit_cast<std::uint64_t>(CompactPos(end_pos))
                           : reinterpret_cast<std::uintptr_t>(elements.data());
  }

 private:
  // An empty alternative has no address to keep and a full one no place,
  // so the one word holds either.
  static_assert(sizeof(CompactPos) == sizeof(std::uint64_t) &&
                sizeof(const Element*) <= sizeof(std::uint64_t));
  std::uint64_t elements_or_pos_ = 0;
  std::uint32_t element_count_ = 0;

 public:
  // What ended it; after a stray "=" (and with the cursor past the tokens)
  // the emitted code has no success lines for it.
  AlternativeEnd end = AlternativeEnd::kSemicolon;
};
// One for every alternative of every rule and group: a list as an address
// and a count, beside its end.
static_assert(sizeof(Alternative) <= 16);

class Function {
 public:
  // A rule, or the group numbered `group` (2 or more) of the rule `rule`:
  // `symbol` is the rule's name as written.
  Function(TextRef symbol, SourcePos pos, int rule, int group = 0);

  // The FUNCTION name without "%": a group's is its rule's followed by its
  // number.
  std::string name() const;
  std::string_view symbol() const { return symbol_.view(); }
  bool is_group() const { return group_ != 0; }
  // Its number in its rule's walk: 1 for the rule's own FUNCTION, the
  // group's number for a group.
  int number_in_rule() const { return is_group() ? group_ : 1; }
  std::span<const Alternative> alternatives() const {
    return {alternatives_, alternative_count_};
  }
  // Points the symbol at its copy in another pool: `to` by its number here.
  void MoveText(const std::vector<TextRef>& to) { symbol_ = to[symbol_.id()]; }
  void SetAlternatives(std::span<const Alternative> alternatives) {
    alternatives_ = alternatives.data();
    alternative_count_ = static_cast<std::uint16_t>(alternatives.size());
  }

  CompactPos pos;  // a rule's name, a group's "("
  int rule = 0;    // the FUNCTION of the rule it belongs to

 private:
  // Every alternative but the first begins at a token of its own.
  static_assert(TokenStore::kLastIndex < UINT16_MAX);
  static_assert(kLastFunction <= UINT8_MAX);
  std::uint16_t alternative_count_ = 0;
  std::uint8_t group_ = 0;
  TextRef symbol_;
  const Alternative* alternatives_ = nullptr;
};
// One for every rule and group; the name is made from the symbol when asked
// for, as most are never printed.
static_assert(sizeof(Function) <= 32);

struct Model {
  Model() = default;
  Model(Model&&) = default;
  Model& operator=(Model&&) = default;

  // In source order; a deque, so that a large grammar's model grows without
  // copying and without the spare room of a doubling vector.
  std::deque<Function> functions;
  std::vector<SyntaxFinding> findings;
  TextPool texts;
  // The places of the suffixes too far from their items for the items to
  // hold, by the item's place (no two items share one).
  std::map<SourcePos, SourcePos> far_suffixes;
  SourcePos SuffixPos(const Element& e) const {
    return e.HoldsSuffixPlace() ? e.NearSuffixPlace() : far_suffixes.at(e.pos);
  }
  // Where the FUNCTIONs' alternatives and the alternatives' elements are.
  RunStore<Element> elements;
  RunStore<Alternative> alternatives;
  // The names declared by "%token" header lines, as upper-cased FUNCTION
  // names: known host recognisers.
  std::set<std::string, std::less<>> declared;
  bool IsDeclared(std::string_view upper_name) const {
    return declared.count(upper_name) > 0;
  }

  // Points every non-terminal at the first rule with its FUNCTION name, on
  // up to `workers` threads.
  void ResolveNames(int workers = 1);
  // Calls `visit` with every element, FUNCTION by FUNCTION in source order.
  template <typename Visit>
  void ForEachElement(Visit visit) const {
    for (const Function& f : functions)
      for (const Alternative& a : f.alternatives())
        for (const Element& e : a.elements()) visit(e);
  }
  // The same with every call of a name that has no rule: a host FUNCTION.
  template <typename Visit>
  void ForEachHostCall(Visit visit) const {
    ForEachElement([&](const Element& e) {
      if (e.kind() == Element::Kind::kNonTerminal && e.function == kHost)
        visit(e);
    });
  }

  // The FUNCTION of the first rule that `name` calls (letter case aside,
  // as the emitted code's names), or kHost. It looks through every
  // FUNCTION: a caller that looks up many names uses a RuleIndex.
  int FindRule(std::string_view name) const;
};

// The first rule of every FUNCTION name, made once, so that each lookup
// costs one hash instead of a pass over the FUNCTIONs.
class RuleIndex {
 public:
  explicit RuleIndex(const Model& model);
  // As Model::FindRule.
  int Find(std::string_view name) const;

 private:
  std::unordered_map<std::string, int> rules_;  // by upper-cased name
};

// The walk's listener that records the rules into a Model.
class ModelBuilder {
 public:
  ModelBuilder(const TokenStore& tokens, Model& model)
      : TokenList(tokens),
        model_(model),
        findings_(tokens, model.texts, model.findings) {}

  // The next walk is of the rule whose FUNCTION name is `name`.
  void BeginRule(std::string_view name) { findings_.BeginRule(name); }
  void ApostropheComment(SourcePos apostrophe) {
    findings_.ApostropheComment(apostrophe);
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
  // and move into it at its end, sized exactly; its place is kept for it
  // in case it has none.
  Alternative& Current(int function) { return scratch_[function].current; }
  void AddElement(int function, const Element& element) {
    scratch_[function].elements.push_back(element);
  }
  void FinishAlternative(int function);
  // Sets the current alternative's place at its first token.
  void Place(int function, int token);

  const TokenStore& TokenList;
  Model& model_;
  // The model's index of each FUNCTION of the current rule, by number.
  int ids_[kLastFunction + 1] = {};
  FindingRecorder findings_;
  struct Scratch {
    Alternative current;
    bool placed = false;  // the current alternative's place is set
    SourcePos pos;
    std::vector<Element> elements;
    std::vector<Alternative> alternatives;
  };
  Scratch scratch_[kLastFunction + 1];
  std::string action_;
  SourcePos action_pos_;
};

}  // namespace rdgen

/*
 * Builds the Model from the walk's events and afterwards ties names to rules. ModelBuilder gathers
 * elements and alternatives in one scratch for each FUNCTION number, so a group can be built while
 * the one around it is still open, and copies each finished list into the model's run stores. ids_
 * turns those numbers, which are used again for every rule, into indexes of model_.functions.
 * ResolveNames has to wait until the functions are all in, since it finds names through an index
 * made at its start.
 */
#include "walk/model.h"

#include <algorithm>
#include <atomic>

#include "base/function_name.h"
#include "base/ordered_work.h"

namespace rdgen {
namespace {

Element::Kind ElementKind(ItemKind kind) {
  switch (kind) {
    case ItemKind::kGroup:
      return Element::Kind::kGroup;
    case ItemKind::kTerminal:
      return Element::Kind::kTerminal;
    case ItemKind::kNonTerminal:
      break;
  }
  return Element::Kind::kNonTerminal;
}

}  // namespace

bool Element::SetSuffix(char suffix, SourcePos place) {
  suffix_ = static_cast<std::uint32_t>(
      std::find(std::begin(kSuffixes), std::end(kSuffixes), suffix) -
      std::begin(kSuffixes));
  const SourcePos item = pos;
  const int64_t lines = place.line - item.line;
  const int64_t column = lines == 0 ? place.column - item.column : place.column;
  // A distance of 255 lines is left out because 255 << 19 with the largest column is 2^27 - 1,
  // which is kFarSuffix itself. A suffix two lines down at column 3 is held as 2 << 19 | 3.
  const bool near = lines >= 0 && lines < (1 << kLineBits) - 1 && column >= 0 &&
                    column < (1 << kColumnBits);
  suffix_place_ =
      near ? static_cast<std::uint32_t>(lines << kColumnBits | column)
           : kFarSuffix;
  return near;
}

// Undoes the packing of SetSuffix and needs HoldsSuffixPlace to be true; without a suffix the bits
// are 0 and the item's own place comes back.
SourcePos Element::NearSuffixPlace() const {
  const SourcePos item = pos;
  const int64_t lines = suffix_place_ >> kColumnBits;
  const int64_t column = suffix_place_ & ((1u << kColumnBits) - 1);
  return {item.line + lines, lines == 0 ? item.column + column : column};
}

Function::Function(TextRef symbol, SourcePos pos, int rule, int group)
    : pos(pos),
      rule(rule),
      group_(static_cast<std::uint8_t>(group)),
      symbol_(symbol) {}

std::string Function::name() const {
  std::string name = FunctionName(symbol());
  if (is_group()) name += std::to_string(group_);
  return name;
}

void Model::ResolveNames(int workers) {
  const RuleIndex rules(*this);
  // Each name's rule, looked up once, by the number of its text, past kHost
  // so that 0 is a name not yet looked up. Threads that meet one name at
  // once each find the same rule for it.
  std::vector<std::atomic<int>> resolved(texts.size());
  const auto resolve = [&](Element& element) {
    if (element.kind() != Element::Kind::kNonTerminal) return;
    std::atomic<int>& known = resolved[element.text_id()];
    int past_host = known.load(std::memory_order_relaxed);
    if (past_host == 0) {
      // With kHost at -1, rule 5 is kept as 7 and a name without a rule as 1.
      past_host = rules.Find(element.text()) - kHost + 1;
      known.store(past_host, std::memory_order_relaxed);
    }
    element.function = past_host + kHost - 1;
  };
  // A few shares for every thread, so that one slow share holds up little.
  const std::size_t pieces = elements.PieceCount();
  const std::size_t shares =
      std::min(pieces, static_cast<std::size_t>(std::max(workers, 1)) * 4);
  MakeInOrder(
      shares, workers, std::max<std::size_t>(shares, 1),
      [&](std::size_t k) {
        // Ten pieces for two workers make 8 shares, and share 3 takes pieces 3 and 4 (30 / 8 up to
        // 40 / 8). Each share ends where the next starts, so no two shares write the same element.
        elements.ForEachInPieces(k * pieces / shares, (k + 1) * pieces / shares,
                                 resolve);
        return k;
      },
      [](std::size_t) {});
}

int Model::FindRule(std::string_view name) const {
  const std::string upper = UpperCase(FunctionName(name));
  for (int f = 0; f < static_cast<int>(functions.size()); ++f)
    if (!functions[f].is_group() && UpperCase(functions[f].name()) == upper)
      return f;
  return kHost;
}

RuleIndex::RuleIndex(const Model& model) {
  // emplace leaves a name already present alone, so the first rule wins here as in FindRule;
  // groups are left out, so that a name is never answered with a group.
  for (int f = 0; f < static_cast<int>(model.functions.size()); ++f)
    if (!model.functions[f].is_group())
      rules_.emplace(UpperCase(model.functions[f].name()), f);
}

int RuleIndex::Find(std::string_view name) const {
  const auto rule = rules_.find(UpperCase(FunctionName(name)));
  return rule != rules_.end() ? rule->second : kHost;
}

void ModelBuilder::BeginFunction(int function, int open_paren) {
  const TextRef symbol = model_.texts.Intern(TokenList[1]);
  const int id = static_cast<int>(model_.functions.size());
  // A group takes its rule from ids_[1], so the rule's own call has to come before its groups'.
  if (function == 1)
    model_.functions.emplace_back(symbol, TokenList.Pos(1), id);
  else
    model_.functions.emplace_back(symbol, TokenList.Pos(open_paren), ids_[1],
                                  function);
  ids_[function] = id;
  findings_.BeginFunction(function, open_paren);
}

void ModelBuilder::BeginAlternative(int function, int alternative) {
  // An alternative is stored only when the next one begins or the FUNCTION ends, so EndAlternative
  // can still add a stray "=" to it.
  if (alternative != 1) FinishAlternative(function);
  Scratch& scratch = scratch_[function];
  scratch.current = {};
  scratch.placed = false;
  scratch.elements.clear();
}

void ModelBuilder::FinishAlternative(int function) {
  Scratch& scratch = scratch_[function];
  scratch.current.Set(model_.elements.Store(scratch.elements), scratch.pos);
  scratch.alternatives.push_back(scratch.current);
}

void ModelBuilder::EndFunction(int function) {
  FinishAlternative(function);
  Scratch& scratch = scratch_[function];
  // The function keeps only an address and a count, which works because a stored run never moves;
  // the scratch list can then be cleared for the next rule.
  Built(function).SetAlternatives(
      model_.alternatives.Store(scratch.alternatives));
  scratch.alternatives.clear();
}

void ModelBuilder::Place(int function, int token) {
  Scratch& scratch = scratch_[function];
  if (scratch.placed) return;
  scratch.placed = true;
  scratch.pos = TokenList.Pos(std::min(token, TokenList.TokenCount()));
}

void ModelBuilder::Item(int function, ItemKind kind, int token,
                        std::string_view text, int group, char suffix,
                        int suffix_token) {
  Place(function, token);
  Element element(ElementKind(kind), model_.texts.Intern(text),
                  TokenList.Pos(token));
  // The group's BeginFunction has to come before this call, or ids_[group] would still hold an old
  // value.
  if (kind == ItemKind::kGroup) element.function = ids_[group];
  findings_.Item(function, kind, token, text, group, suffix, suffix_token);
  if (suffix != 0) {
    const SourcePos place = TokenList.Pos(suffix_token);
    // When the element can't hold the place, the map keeps it under the item's own place, where
    // SuffixPos looks for it.
    if (!element.SetSuffix(suffix, place))
      model_.far_suffixes.emplace(element.pos, place);
  }
  AddElement(function, element);
}

void ModelBuilder::BeginAction(int function, int brace) {
  findings_.BeginAction(function, brace);
  Place(function, brace);
  action_.clear();
  action_pos_ = TokenList.Pos(brace);
}

void ModelBuilder::ActionToken(int function, int token) {
  findings_.ActionToken(function, token);
  const std::string_view text = TokenList[token];
  // The text gathers over as many calls as it has tokens and becomes one element at the "}",
  // placed at the brace that opened it.
  if (text != "}") {
    action_.append(text);
    return;
  }
  AddElement(function, Element(Element::Kind::kAction,
                               model_.texts.Intern(action_), action_pos_));
}

void ModelBuilder::EndAlternative(int function, AlternativeEnd why, int token) {
  // An alternative without items or actions gets its place here, from the token that ends it; for
  // others the place is already set and this changes nothing.
  Place(function, token);
  Current(function).end = why;
  findings_.EndAlternative(function, why, token);
  if (why != AlternativeEnd::kEquals) return;
  AddElement(function, Element(Element::Kind::kStrayEquals,
                               model_.texts.Intern(TokenList[token]),
                               TokenList.Pos(token)));
}

}  // namespace rdgen

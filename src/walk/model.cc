#include "walk/model.h"

#include <algorithm>
#include <unordered_map>

#include "base/function_name.h"

namespace rdgen {

void Model::ResolveNames() {
  std::unordered_map<std::string, int> rules;
  for (int i = 0; i < static_cast<int>(functions.size()); ++i)
    if (!functions[i].is_group) rules.emplace(UpperCase(functions[i].name), i);
  std::unordered_map<std::string_view, int> resolved;
  elements.ForEach([&](Element& element) {
    if (element.kind != Element::Kind::kNonTerminal) return;
    auto [known, added] = resolved.try_emplace(element.text, kHost);
    if (added) {
      const auto rule = rules.find(UpperCase(FunctionName(element.text)));
      if (rule != rules.end()) known->second = rule->second;
    }
    element.function = known->second;
  });
}

int Model::FindRule(std::string_view name) const {
  const std::string upper = UpperCase(FunctionName(name));
  for (int f = 0; f < static_cast<int>(functions.size()); ++f)
    if (!functions[f].is_group && UpperCase(functions[f].name) == upper)
      return f;
  return kHost;
}

void ModelBuilder::BeginFunction(int function, int open_paren) {
  Function f;
  f.symbol = model_.texts.Intern(TokenList[1]);
  f.is_group = function != 1;
  if (f.is_group) {
    f.name = std::string(rule_name_) + std::to_string(function);
    f.pos = TokenList.Pos(open_paren);
    f.rule = ids_[1];
  } else {
    f.name = std::string(rule_name_);
    f.pos = TokenList.Pos(1);
    f.rule = static_cast<int>(model_.functions.size());
  }
  ids_[function] = static_cast<int>(model_.functions.size());
  findings_.BeginFunction(function, open_paren);
  model_.functions.push_back(std::move(f));
}

void ModelBuilder::BeginAlternative(int function, int alternative) {
  if (alternative != 1) FinishAlternative(function);
  Scratch& scratch = scratch_[function];
  scratch.current = {};
  scratch.placed = false;
  scratch.elements.clear();
}

void ModelBuilder::FinishAlternative(int function) {
  Scratch& scratch = scratch_[function];
  scratch.current.elements = model_.elements.Store(scratch.elements);
  scratch.alternatives.push_back(scratch.current);
}

void ModelBuilder::EndFunction(int function) {
  FinishAlternative(function);
  Scratch& scratch = scratch_[function];
  Built(function).alternatives =
      model_.alternatives.Store(scratch.alternatives);
  scratch.alternatives.clear();
}

void ModelBuilder::Place(int function, int token) {
  Scratch& scratch = scratch_[function];
  if (scratch.placed) return;
  scratch.placed = true;
  scratch.current.pos = TokenList.Pos(std::min(token, TokenList.TokenCount()));
}

void ModelBuilder::Item(int function, ItemKind kind, int token,
                        std::string_view text, int group, char suffix,
                        int suffix_token) {
  Place(function, token);
  Element element;
  element.text = model_.texts.Intern(text);
  element.pos = TokenList.Pos(token);
  switch (kind) {
    case ItemKind::kGroup:
      element.kind = Element::Kind::kGroup;
      element.function = ids_[group];
      break;
    case ItemKind::kTerminal:
      element.kind = Element::Kind::kTerminal;
      break;
    case ItemKind::kNonTerminal:
      element.kind = Element::Kind::kNonTerminal;
      break;
  }
  findings_.Item(function, kind, token, text, group, suffix, suffix_token);
  if (suffix != 0) {
    element.suffix = suffix;
    element.suffix_pos = TokenList.Pos(suffix_token);
  }
  AddElement(function, element);
}

void ModelBuilder::BeginAction(int function, int brace) {
  Place(function, brace);
  action_.clear();
  action_pos_ = TokenList.Pos(brace);
}

void ModelBuilder::ActionToken(int function, int token) {
  const std::string_view text = TokenList[token];
  if (text != "}") {
    action_.append(text);
    return;
  }
  Element element;
  element.kind = Element::Kind::kAction;
  element.text = model_.texts.Intern(action_);
  element.pos = action_pos_;
  AddElement(function, element);
}

void ModelBuilder::EndAlternative(int function, AlternativeEnd why, int token) {
  Place(function, token);
  Current(function).end = why;
  findings_.EndAlternative(function, why, token);
  if (why != AlternativeEnd::kEquals) return;
  Element element;
  element.kind = Element::Kind::kStrayEquals;
  element.text = model_.texts.Intern(TokenList[token]);
  element.pos = TokenList.Pos(token);
  AddElement(function, element);
}

}  // namespace rdgen

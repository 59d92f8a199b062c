// A model as text, every field of it, for tests and the fuzzer that hold
// two ways of building a model to the same result.
#pragma once

#include <string>

#include "walk/model.h"

namespace rdgen::testing {

// Flattens a model into one string, so two models can be compared by string equality and a
// mismatch shows as differing lines. DescribeModel walks the functions with their alternatives and
// elements, then appends the findings through DescribeFinding and the declared names. Everything
// keeps its stored order, so the same entries in another order give a different text.
inline std::string PlaceText(SourcePos pos) {
  return std::to_string(pos.line) + ":" + std::to_string(pos.column);
}

inline std::string DescribeFinding(const SyntaxFinding& f) {
  std::string text = "S ";
  text.append(std::to_string(static_cast<int>(f.kind)))
      .append(" ")
      .append(PlaceText(f.pos))
      .append(" ")
      .append(f.text)
      .append(" ")
      .append(f.function_name)
      .append(" ")
      .append(f.symbol)
      .append(f.in_group ? " in group" : "");
  // Printed only when the flag is set, so a leftover place in an unflagged finding makes no
  // difference.
  if (f.has_semicolon_place)
    text.append(" ; at ").append(PlaceText(f.semicolon_place));
  return text;
}

// A line for each FUNCTION, alternative, element, finding and declared name.
inline std::string DescribeModel(const Model& model) {
  std::string text;
  for (const Function& f : model.functions) {
    text.append("F ")
        .append(f.name())
        .append(" ")
        .append(f.symbol())
        .append(" ")
        .append(PlaceText(f.pos))
        .append(f.is_group() ? " group " : " rule ")
        .append(std::to_string(f.rule))
        .append("\n");
    for (const Alternative& a : f.alternatives()) {
      text.append(" A ")
          .append(PlaceText(a.pos()))
          .append(" ")
          .append(std::to_string(static_cast<int>(a.end)))
          .append("\n");
      for (const Element& e : a.elements())
        text.append("  E ")
            .append(std::to_string(static_cast<int>(e.kind())))
            .append(" ")
            .append(e.text())
            .append(" #")
            .append(std::to_string(e.text_id()))
            .append(" ")
            .append(PlaceText(e.pos))
            .append(" ")
            .append(e.suffix() != 0 ? std::string(1, e.suffix()) : "-")
            .append(e.suffix() != 0 ? PlaceText(model.SuffixPos(e)) : "")
            .append(" ")
            .append(std::to_string(e.function))
            .append("\n");
    }
  }
  for (const SyntaxFinding& f : model.findings)
    text.append(DescribeFinding(f)).append("\n");
  for (const std::string& name : model.declared)
    text.append("D ").append(name).append("\n");
  return text;
}

}  // namespace rdgen::testing

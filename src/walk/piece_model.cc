#include "walk/piece_model.h"

#include <vector>

namespace rdgen {

void AppendPieceModel(Model& model, Model&& piece) {
  const int offset = static_cast<int>(model.functions.size());
  // Equal texts of two pieces are one text of the model: the piece's pool
  // goes with the piece.
  const std::vector<TextRef> texts = model.texts.InternAll(piece.texts);
  piece.elements.ForEach([&](Element& element) {
    element.MoveText(texts);
    if (element.kind() == Element::Kind::kGroup) element.function += offset;
  });
  for (Function& function : piece.functions) {
    function.rule += offset;
    function.MoveText(texts);
    model.functions.push_back(std::move(function));
  }
  model.elements.Adopt(std::move(piece.elements));
  model.alternatives.Adopt(std::move(piece.alternatives));
  model.far_suffixes.merge(piece.far_suffixes);
  for (SyntaxFinding& finding : piece.findings)
    model.findings.push_back(InPool(std::move(finding), model.texts));
}

}  // namespace rdgen

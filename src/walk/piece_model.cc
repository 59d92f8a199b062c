#include "walk/piece_model.h"

#include <iterator>

namespace rdgen {

void AppendPieceModel(Model& model, Model&& piece) {
  const int offset = static_cast<int>(model.functions.size());
  piece.elements.ForEach([&](Element& element) {
    if (element.kind == Element::Kind::kGroup) element.function += offset;
  });
  for (Function& function : piece.functions) {
    function.rule += offset;
    model.functions.push_back(std::move(function));
  }
  model.texts.Adopt(std::move(piece.texts));
  model.elements.Adopt(std::move(piece.elements));
  model.alternatives.Adopt(std::move(piece.alternatives));
  model.findings.insert(model.findings.end(),
                        std::make_move_iterator(piece.findings.begin()),
                        std::make_move_iterator(piece.findings.end()));
  piece = Model();
}

}  // namespace rdgen

// The model of a grammar built in pieces: each piece of whole rules is
// walked into a model of its own, and the pieces are joined in source
// order into the model that one walk over the whole grammar builds.
#pragma once

#include "walk/model.h"

namespace rdgen {

// Appends `piece`, a model of the rules that follow `model`'s, to `model`:
// its FUNCTIONs with their group numbers moved past `model`'s, its texts
// into `model`'s pool, its alternatives and elements where they stand, its
// far suffix places, its syntax findings after `model`'s. Names are left
// unresolved, as the walk leaves them. `piece` is left to be destroyed,
// best by another thread than the joining one.
void AppendPieceModel(Model& model, Model&& piece);

}  // namespace rdgen

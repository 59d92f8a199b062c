// The answers that change or colour the text: rename, completion, semantic
// tokens, folding, and the quick fixes, each of which is checked by
// running the checks again on the text it would give.
#pragma once

#include <string>
#include <vector>

#include "lsp/document.h"
#include "lsp/protocol.h"

namespace rdgen::lsp {

// A replacement of the bytes [begin, end) of a document's text.
struct TextEdit {
  std::size_t begin;
  std::size_t end;
  std::string text;
};
// The text with `edits` made; they must not overlap.
std::string Apply(std::string_view text, std::vector<TextEdit> edits);
// A WorkspaceEdit of `edits` to `document`.
Json WorkspaceEditOf(const Document& document,
                     const std::vector<TextEdit>& edits, Encoding encoding);

Json PrepareRename(Document& document, Position position, Encoding encoding);
Json Rename(Document& document, Position position, const std::string& name,
            Encoding encoding);
Json Completion(Document& document, Position position, Encoding encoding);
Json SemanticTokensLegend();
Json SemanticTokens(Document& document, Encoding encoding);
Json FoldingRanges(Document& document);
// The quick fixes for the diagnostics on the lines `range` touches: a
// client may send only its cursor, anywhere on the line.
Json CodeActions(Document& document, Range range, Encoding encoding,
                 bool related_information);

// The edits that rename every use of the rule at `o`, or a message that
// says why the new name does not do.
struct RenameResult {
  std::vector<TextEdit> edits;
  std::string refusal;
};
RenameResult RenameEdits(Document& document, const Occurrence& o,
                         const std::string& name);

}  // namespace rdgen::lsp

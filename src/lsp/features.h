// The answers about one grammar: its diagnostics, where its names are
// defined and used, its outline, and what a name stands for.
#pragma once

#include <map>
#include <string>

#include "lsp/document.h"
#include "lsp/protocol.h"

namespace rdgen::lsp {

// One finding as the protocol's Diagnostic. A client that shows no
// related information gets the notes, with their lines, in the message.
Json DiagnosticOf(Document& document, const Finding& finding, Encoding encoding,
                  bool related_information);
// The parameters of textDocument/publishDiagnostics.
Json DiagnosticsOf(Document& document, Encoding encoding,
                   bool related_information);

Json Definition(Document& document, Position position, Encoding encoding);
Json References(Document& document, Position position, bool with_definition,
                Encoding encoding);
Json Highlights(Document& document, Position position, Encoding encoding);
Json DocumentSymbols(Document& document, Encoding encoding);
Json WorkspaceSymbols(std::map<std::string, Document>& documents,
                      std::string_view query, Encoding encoding);
// The hover in markdown, or in plain text for a client that asks for it.
Json Hover(Document& document, Position position, Encoding encoding,
           bool markdown);

// The call hierarchy of the FUNCTIONs: the item of the rule or group at
// `position` (an empty list elsewhere), and the FUNCTIONs that call the
// item's or that it calls, each with the places of the calls.
Json PrepareCallHierarchy(Document& document, Position position,
                          Encoding encoding);
Json IncomingCalls(Document& document, const Json& item, Encoding encoding);
Json OutgoingCalls(Document& document, const Json& item, Encoding encoding);

// Over each rule, "Try on sample" (rdgen.try on `sample_path`, the file
// beside the grammar, from that rule; none where it is empty) and "Show
// BASIC" (rdgen.translate, opened at the rule's FUNCTION), both shown.
Json CodeLenses(Document& document, const std::string& sample_path,
                Encoding encoding);

// "the reading stops at 4:1 (Missing ";")", for the answers that know
// only the rules read before the stop.
std::string ReadingStopsAt(const Finding& stop);
// The range of the token at `pos` (one character where none starts).
Range TokenRange(Document& document, SourcePos pos, Encoding encoding);
Range OffsetRange(const Document& document, std::size_t begin, std::size_t end,
                  Encoding encoding);

}  // namespace rdgen::lsp

// An open grammar: its text, its settings, and what the server works out
// from them, worked out when first asked for after a change.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lsp/engine.h"
#include "lsp/spans.h"
#include "lsp/text_document.h"

namespace rdgen::lsp {

// A name in the grammar: a rule's definition or a call.
struct Occurrence {
  std::size_t begin;  // byte offsets of the name in the text
  std::size_t end;
  // The FUNCTION of the rule it names (the first rule of that FUNCTION
  // name), or kHost for a host name.
  int target;
  bool definition;
  std::string_view name;  // as written
};

class Document {
 public:
  Document(std::string uri, std::string text, int64_t version)
      : uri_(std::move(uri)), text_(std::move(text)), version_(version) {}

  const std::string& uri() const { return uri_; }
  int64_t version() const { return version_; }
  const TextDocument& text() const { return text_; }
  const Settings& settings() const { return settings_; }

  void Edit(
      int64_t version,
      const std::vector<std::pair<std::optional<Range>, std::string>>& changes,
      Encoding encoding);
  void SetSettings(const Settings& settings);

  // The analysis of the text as it stands: the search's, when an edit
  // brought back the text and settings it searched, so that an unchanged
  // document is never searched again.
  const Analysis& analysis();
  // Whether the searched analysis of the text as it stands is at hand,
  // told from what the document holds, without analysing it.
  bool HoldsSearched() const;
  // Takes an analysis made elsewhere of this very text and settings (the
  // search's).
  void Adopt(std::unique_ptr<Analysis> analysis);
  const std::vector<Span>& spans();
  // In text order. While the reading stops, the names after the last rule
  // read whole count too, by the text's tokens, each pointed at the rule
  // read of its FUNCTION name, if one is.
  const std::vector<Occurrence>& occurrences();
  // Where the text that the reading did not take in whole begins: the end
  // of the last rule read before a stop, or the end of the text.
  std::size_t UnreadFrom();
  const Occurrence* OccurrenceAt(std::size_t offset);

 private:
  void Forget();
  // Before the text or the settings change: keeps a searched analysis
  // for the text it was made of.
  void KeepSearched();
  void AddUnreadNames(const Analysis& analysis, std::vector<Occurrence>& found);

  std::string uri_;
  TextDocument text_;
  int64_t version_;
  Settings settings_;
  std::unique_ptr<Analysis> analysis_;
  std::unique_ptr<Analysis> searched_;
  std::string searched_text_;
  Settings searched_settings_;
  std::optional<std::vector<Span>> spans_;
  std::optional<std::vector<Occurrence>> occurrences_;
};

}  // namespace rdgen::lsp

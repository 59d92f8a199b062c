// What the client says of itself and the settings it sends: the
// capabilities read at initialize, the settings of its
// initializationOptions, of workspace/didChangeConfiguration and of its
// answers to the server's workspace/configuration.
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "lsp/editing.h"
#include "lsp/server.h"

#ifndef RDGEN_VERSION
// Stands in when the build defines no version; Initialize sends it to the client in serverInfo.
#define RDGEN_VERSION "0.0.0"
#endif

namespace rdgen::lsp {
namespace {

// The protocol's number for incremental sync: a change may carry a range and its new text, or no
// range and the whole text, and Document::Edit takes both.
constexpr int kSyncIncremental = 2;
// Used both to ask for settings and to find them in a pushed notification, so the two ways of
// configuring read the same section.
constexpr std::string_view kSettingsSection = "rdgen";

// A capability of the client at `path` in its "capabilities", or null.
const Json* CapabilityAt(const Json& params,
                         std::initializer_list<std::string_view> path) {
  const auto capabilities = params.find("capabilities");
  if (capabilities == params.end()) return nullptr;
  const Json* at = &*capabilities;
  // Each step checks for an object before looking up the key, so a client that sends, say,
  // "workspace": true yields null for workspace.configuration. The value at the end of the path
  // may have any type, which callers must test. The pointer leads into `params` and lasts no
  // longer than it.
  for (const std::string_view key : path) {
    if (!at->is_object()) return nullptr;
    const auto found = at->find(key);
    if (found == at->end()) return nullptr;
    at = &*found;
  }
  return at;
}

// The client's order of preference plays no part: "utf-8" anywhere in the list wins, even after
// "utf-16". Without a list the answer is false, and Initialize falls back to UTF-16, the
// protocol's default.
bool OffersUtf8(const Json& params) {
  const Json* encodings = nullptr;
  if (const auto general = params.find("capabilities");
      general != params.end() && general->is_object())
    if (const auto g = general->find("general");
        g != general->end() && g->is_object())
      if (const auto e = g->find("positionEncodings");
          e != g->end() && e->is_array())
        encodings = &*e;
  if (!encodings) return false;
  for (const Json& e : *encodings)
    if (e == "utf-8") return true;
  return false;
}

// Comparing with true accepts only the JSON boolean, so a string or a number there counts as no.
bool AsksForSettings(const Json& params) {
  const Json* answers = CapabilityAt(params, {"workspace", "configuration"});
  return answers && *answers == true;
}

// Related information is shown only by a client that says it shows it.
bool ShowsRelatedInformation(const Json& params) {
  const Json* shows = CapabilityAt(
      params, {"textDocument", "publishDiagnostics", "relatedInformation"});
  return shows && *shows == true;
}

// Markdown unless the client prefers plain text to it, or takes no
// markdown at all.
bool TakesMarkdown(const Json& params) {
  const Json* formats =
      CapabilityAt(params, {"textDocument", "hover", "contentFormat"});
  // A client that sends no list gets markdown, but an empty list falls through the loop to false.
  // Otherwise the first known format decides: ["plaintext", "markdown"] gives false.
  if (!formats || !formats->is_array()) return true;
  for (const Json& format : *formats) {
    if (format == "markdown") return true;
    if (format == "plaintext") return false;
  }
  return false;
}

bool ShowsDocuments(const Json& params) {
  const Json* shows =
      CapabilityAt(params, {"window", "showDocument", "support"});
  return shows && *shows == true;
}

// The settings in the shape the README documents:
// { "backTrack": true, "startRules": ["program"], "searchBudget": 10000,
//   "dialect": "qb" };
// what is missing or mistyped keeps its value from `base`.
Settings SettingsFrom(const Json& value, Settings base) {
  // Also the path for a null, which callers pass when the client sent nothing.
  if (!value.is_object()) return base;
  if (const auto b = value.find("backTrack");
      b != value.end() && b->is_boolean())
    base.back_track = b->get<bool>();
  // The list replaces the one in `base` instead of adding to it, so an empty array clears the
  // start rules. Entries that are no strings are dropped: ["program", 5] leaves just "program".
  if (const auto s = value.find("startRules");
      s != value.end() && s->is_array()) {
    base.start_rules.clear();
    for (const Json& rule : *s)
      if (rule.is_string()) base.start_rules.push_back(rule.get<std::string>());
  }
  // A negative or fractional number is not unsigned and keeps the budget of `base`.
  if (const auto b = value.find("searchBudget");
      b != value.end() && b->is_number_unsigned())
    base.search_budget = b->get<std::size_t>();
  // Any string other than "qb" selects FreeBASIC, even where `base` had QuickBASIC.
  if (const auto d = value.find("dialect"); d != value.end() && d->is_string())
    base.dialect =
        *d == "qb" ? host::Dialect::kQuickBasic : host::Dialect::kFreeBasic;
  return base;
}

// The encoding announced here must be the one the server converts positions with, or every column
// after a non-ASCII character would be off.
Json Capabilities(Encoding encoding) {
  return {
      {"positionEncoding", encoding == Encoding::kUtf8 ? "utf-8" : "utf-16"},
      {"textDocumentSync",
       {{"openClose", true}, {"change", kSyncIncremental}, {"save", false}}},
      {"definitionProvider", true},
      {"referencesProvider", true},
      {"documentHighlightProvider", true},
      {"documentSymbolProvider", true},
      {"workspaceSymbolProvider", true},
      {"hoverProvider", true},
      {"renameProvider", {{"prepareProvider", true}}},
      {"completionProvider", Json::object()},
      {"semanticTokensProvider",
       {{"legend", SemanticTokensLegend()}, {"full", true}}},
      {"foldingRangeProvider", true},
      {"callHierarchyProvider", true},
      {"codeLensProvider", {{"resolveProvider", false}}},
      {"codeActionProvider", {{"codeActionKinds", Json::array({"quickfix"})}}},
      {"executeCommandProvider", {{"commands", kCommands}}},
  };
}

}  // namespace

// Runs once: a second call throws before it touches what the first one stored.
Json Server::Initialize(const Json& params) {
  if (state_ != State::kStarting)
    throw ResponseError{kInvalidRequest, "the server is initialized already"};
  encoding_ = OffersUtf8(params) ? Encoding::kUtf8 : Encoding::kUtf16;
  asks_for_settings_ = AsksForSettings(params);
  shows_related_ = ShowsRelatedInformation(params);
  takes_markdown_ = TakesMarkdown(params);
  shows_documents_ = ShowsDocuments(params);
  initial_ = SettingsFrom(params.value("initializationOptions", Json()), {});
  if (const Json options = params.value("initializationOptions", Json());
      options.is_object()) {
    // The wait is read here and is no part of Settings, so SettingsFrom never changes it. It is
    // capped before it becomes a duration: 900000 gives 600000 milliseconds, ten minutes.
    if (const auto wait = options.find("searchWait");
        wait != options.end() && wait->is_number_unsigned())
      search_wait_ = std::chrono::milliseconds(
          std::min<std::uint64_t>(wait->get<std::uint64_t>(), 600'000));
  }
  // The two part ways later: `initial_` stays the base for each pushed configuration, while
  // `defaults_` holds the latest result and is the base for a document's own answer.
  defaults_ = initial_;
  state_ = State::kRunning;
  return {{"capabilities", Capabilities(encoding_)},
          {"serverInfo", {{"name", "rdgen"}, {"version", RDGEN_VERSION}}}};
}

// Takes the answer to a request of AskForSettings, matched by its id. An id that was never asked,
// or was answered already, is ignored.
void Server::HandleResponse(const Json& message) {
  const Json& id = *message.find("id");
  if (!id.is_number_integer()) return;
  const auto asked = settings_asked_.find(id.get<int64_t>());
  if (asked == settings_asked_.end()) return;
  // Copied, since erasing the entry ends the iterator's life. The entry goes before the document
  // is looked up, so an answer for a document closed meanwhile leaves nothing behind.
  const std::string uri = asked->second;
  settings_asked_.erase(asked);
  const auto document = documents_.find(uri);
  if (document == documents_.end()) return;
  const Json result = message.value("result", Json());
  // One item was asked for, so the first element is the answer. An error response has no result
  // and an empty array no element; both give null, and the document falls back to `defaults_`.
  const Json& value = result.is_array() && !result.empty() ? result[0] : Json();
  const Settings settings = SettingsFrom(value, defaults_);
  // Settings that change nothing must not mark the document as changed.
  if (settings == document->second.settings()) return;
  document->second.SetSettings(settings);
  changed_.insert(uri);
}

void Server::DidChangeConfiguration(const Json& params) {
  // The settings sent are all there are: a key left out returns to its
  // value from the start.
  const Json settings = params.value("settings", Json());
  // An object without the section resets `defaults_` to `initial_`; settings that are no object
  // leave it alone. The documents are gone through either way.
  if (settings.is_object())
    defaults_ = SettingsFrom(
        settings.value(std::string(kSettingsSection), Json()), initial_);
  for (auto& [uri, document] : documents_) {
    // A client that answers requests may hold different settings for each document, so nothing is
    // applied yet: HandleResponse does it when the answer comes.
    if (asks_for_settings_) {
      AskForSettings(uri);
    } else if (!(document.settings() == defaults_)) {
      document.SetSettings(defaults_);
      changed_.insert(uri);
    }
  }
}

void Server::AskForSettings(const std::string& uri) {
  const int64_t id = next_request_++;
  // Recorded under a fresh id before sending, so that the answer finds its document even when
  // several requests are open.
  settings_asked_[id] = uri;
  Send({{"jsonrpc", "2.0"},
        {"id", id},
        {"method", "workspace/configuration"},
        {"params",
         {{"items", Json::array({{{"scopeUri", uri},
                                  {"section", kSettingsSection}}})}}}});
}

}  // namespace rdgen::lsp

/*
 * Answers an editor's JSON-RPC messages about open grammars and publishes their diagnostics. Serve
 * reads a batch of messages into queue_ through Take, and Work then handles them in order, so
 * several changes to one document lead to one check. Changed documents pass from changed_ to
 * search_due_, and those worth a search also to held_, where their diagnostics wait briefly for
 * its findings. StartSearch and FinishSearch move work to the search thread and back; the
 * documents themselves are touched only by the thread that runs Serve.
 */
#include "lsp/server.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <new>
#include <optional>
#include <sstream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/display_text.h"
#include "base/function_name.h"
#include "lsp/editing.h"
#include "lsp/features.h"
#include "modes/modes.h"

namespace rdgen::lsp {
namespace {

// These numbers are the protocol's message types, and serve window/showMessage as well as
// window/logMessage.
constexpr int kLogError = 1;
constexpr int kLogWarning = 2;
constexpr int kLogInfo = 3;
// A batch of messages that arrived together is read whole before any is
// handled, up to this many and up to the bytes and the JSON values of one
// largest message, so that a cancellation reaches its request and a burst
// of changes is checked once, and memory stays bounded by what is in
// flight.
constexpr std::size_t kLargestBatch = 256;

constexpr std::string_view kFileScheme = "file://";

bool IsFile(std::string_view uri) { return uri.starts_with(kFileScheme); }

// The file a document's URI names, with its %-escapes decoded; a document
// that is no file is "grammar.txt".
std::string PathOf(std::string_view uri) {
  if (!IsFile(uri)) return "grammar.txt";
  uri.remove_prefix(kFileScheme.size());
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    const auto hex = [](char c) {
      return c >= '0' && c <= '9'   ? c - '0'
             : c >= 'a' && c <= 'f' ? c - 'a' + 10
             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                    : -1;
    };
    // Both digits must be present and valid, otherwise the percent sign is kept as it stands. For
    // "%41" the digits give 4 * 16 + 1 = 65, the letter A, and the loop's own step then passes the
    // last digit.
    if (uri[i] == '%' && i + 2 < uri.size() && hex(uri[i + 1]) >= 0 &&
        hex(uri[i + 2]) >= 0) {
      path.push_back(static_cast<char>(hex(uri[i + 1]) * 16 + hex(uri[i + 2])));
      i += 2;
    } else {
      path.push_back(uri[i]);
    }
  }
  return path;
}

// The dump keeps the quotes of a string, so the ids 1 and "1" stay different keys.
std::string IdKey(const Json& id) { return id.dump(); }

// A file: URI of a file's path, with what a URI cannot hold %-escaped.
std::string UriOf(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  if (!path.starts_with('/')) path.insert(path.begin(), '/');
  std::string uri = std::string(kFileScheme);
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : path) {
    // The cast comes first because isalnum is undefined for negative values, and a byte such as
    // 0xC3 must shift down to 12 to give "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) ||
        std::string_view("-._~/:").find(c) != std::string_view::npos) {
      uri.push_back(c);
    } else {
      uri.push_back('%');
      uri.push_back(kHex[byte >> 4]);
      uri.push_back(kHex[byte & 15]);
    }
  }
  return uri;
}

// The 0-based line of the FUNCTION `name` in a translation, if it is there.
std::optional<int64_t> FunctionLine(std::string_view basic,
                                    std::string_view name) {
  // The closing "%(" makes the name match as a whole: a search for Expr does not stop at FUNCTION
  // ExprList%(.
  const std::string head = "FUNCTION " + std::string(name) + "%(";
  int64_t line = 0;
  for (std::size_t at = 0; at < basic.size(); ++line) {
    // The last line may have no line end; find then gives npos, and the minimum cuts it to the end
    // of the text, which also ends the loop.
    const std::size_t end = std::min(basic.find('\n', at), basic.size());
    if (basic.substr(at, end - at).starts_with(head)) return line;
    at = end + 1;
  }
  return std::nullopt;
}

}  // namespace

void Server::Send(const Json& message) {
  WriteMessage(out_, Serialise(message));
}

void Server::Respond(const Json& id, Json result) {
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void Server::RespondError(const Json& id, int code,
                          const std::string& message) {
  Send({{"jsonrpc", "2.0"},
        {"id", id},
        {"error", {{"code", code}, {"message", message}}}});
}

void Server::Notify(const std::string& method, Json params) {
  Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

void Server::Log(int type, const std::string& message) {
  Notify("window/logMessage", {{"type", type}, {"message", message}});
}

void Server::LogProblem(const std::string& problem) {
  Log(kLogWarning, "rdgen: skipped " + problem);
}

std::size_t Server::Take(std::string body) {
  // A body that is not JSON stays in the queue as discarded, so that its
  // parse error is answered in turn.
  ParsedMessage parsed = ParseMessage(body);
  body = std::string();  // memory holds the value, not the text as well
  const Json& message = parsed.message;
  // A cancellation takes effect while the batch is still being read, before the request it names
  // is handled. The message is queued all the same, and HandleNotification later passes over it.
  if (parsed.refusal.empty() && message.is_object() &&
      message.value("method", Json()) == "$/cancelRequest")
    if (const auto params = message.find("params");
        params != message.end() && params->is_object())
      if (const auto id = params->find("id");
          id != params->end() && (id->is_number_integer() || id->is_string()))
        cancelled_.insert(IdKey(*id));
  // Read before the move below, after which parsed, and message with it, may no longer be used.
  const std::size_t values = parsed.values;
  queue_.push_back(std::move(parsed));
  return values;
}

void Server::Work() {
  while (!queue_.empty() && !exited_) {
    // The message is moved out and popped first, so queue_ no longer holds it while it is handled.
    const ParsedMessage message = std::move(queue_.front());
    queue_.pop_front();
    Handle(message);
  }
  // Cancellations hold for one batch only. One that came too late for its request would otherwise
  // cancel a later request that uses the same id.
  cancelled_.clear();
  search_due_.insert(changed_.begin(), changed_.end());
  for (const std::string& uri : changed_) {
    const auto found = documents_.find(uri);
    if (found == documents_.end()) continue;
    // A document that will be searched waits in held_, so that the client gets one list of
    // diagnostics instead of two in quick succession. The others have nothing to wait for and go
    // out now.
    if (SearchDue(found->second))
      held_.insert(uri);
    else
      PublishChecked(uri);
  }
  changed_.clear();
}

void Server::PublishChecked(const std::string& uri) {
  // Erased before anything can return or throw: PublishHeld loops until held_ is empty, and would
  // not end if a closed or failing document stayed in it.
  held_.erase(uri);
  const auto found = documents_.find(uri);
  if (found == documents_.end()) return;
  try {
    Publish(found->second);
  } catch (const std::bad_alloc&) {
    Log(kLogError, "rdgen: out of memory checking " + uri);
  } catch (const RunTimeError& error) {
    Log(kLogError, "rdgen: " + uri + ": " + FormatRunTimeError(error));
  }
}

void Server::PublishHeld() {
  while (!held_.empty()) {
    const std::string uri = *held_.begin();  // a copy: erased as published
    PublishChecked(uri);
  }
}

bool Server::SearchDue(Document& document) {
  // The order matters: size and budget are tested first, because Searched asks for the document's
  // analysis, which can itself run out of memory on a large grammar.
  return document.text().text().size() <= kLongestSearched &&
         document.settings().search_budget != 0 && !Searched(document);
}

void Server::StartSearch() {
  // Due documents are taken until one occupies the worker. Those closed, too long, without a
  // budget or already searched are dropped from the set, and if no thread could be started the
  // worker is not busy and the next document gets its turn.
  while (!search_.Busy() && !search_due_.empty() && !exited_) {
    const std::string uri = *search_due_.begin();
    search_due_.erase(search_due_.begin());
    const auto found = documents_.find(uri);
    if (found == documents_.end()) continue;
    const Document& document = found->second;
    if (document.text().text().size() > kLongestSearched ||
        document.settings().search_budget == 0)
      continue;
    // A document whose text and settings were searched keeps the findings.
    if (Searched(found->second)) continue;
    // The job owns its text and settings, so the document can be edited or closed while the search
    // thread reads them. FinishSearch compares them with the document's own afterwards.
    search_.Start({uri, document.version(), document.text().text(),
                   document.settings(), PathOf(uri)});
  }
}

// A failing analysis counts as searched, which keeps the document out of held_ and off the search
// thread. Work then publishes it directly, and PublishChecked logs the error if it occurs again.
bool Server::Searched(Document& document) {
  try {
    return document.analysis().Searched();
  } catch (const std::bad_alloc&) {
    return true;  // no room to check it, nor to search it
  } catch (const RunTimeError&) {
    return true;
  }
}

bool Server::FinishSearch() {
  std::optional<SearchWorker::Result> result = search_.Take();
  // False means that no search was done; every return below gives true, even when the findings are
  // dropped, since the worker is free again.
  if (!result) return false;
  const auto found = documents_.find(result->job.uri);
  // A failed search leaves its document in held_, if it was there, so PublishHeld still sends the
  // diagnostics of the checks.
  if (found == documents_.end() || !result->analysis) return true;
  Document& document = found->second;
  // Text and settings are compared, not versions: an edit that was undone before the search ended
  // gives a new version but the same text, and the findings still fit.
  if (document.text().text() != result->job.text ||
      !(document.settings() == result->job.settings))
    return true;  // changed since: its own search is due
  document.Adopt(std::move(result->analysis));
  // A held document has sent no diagnostics for this text yet, so it is published even when the
  // search added nothing. One already published is sent again only if there is more to show.
  const bool held = held_.erase(result->job.uri) > 0;
  try {
    if (result->added || held) Publish(document);
  } catch (const std::bad_alloc&) {
    Log(kLogError, "rdgen: out of memory publishing " + result->job.uri);
  }
  return true;
}

void Server::Handle(const ParsedMessage& parsed) {
  if (!parsed.refusal.empty()) return Refuse(parsed.message, parsed.refusal);
  const Json& message = parsed.message;
  if (message.is_discarded()) {
    // The id is null because none could be read from the text.
    RespondError(nullptr, kParseError, "the message is not valid JSON");
    return;
  }
  if (!message.is_object()) {
    RespondError(nullptr, kInvalidRequest, "a message must be a JSON object");
    return;
  }
  const auto method = message.find("method");
  const auto id = message.find("id");
  const bool has_id =
      id != message.end() && (id->is_number_integer() || id->is_string());
  if (method == message.end()) {
    // An id without a method marks the client's reply to a request of the server's own, such as
    // window/showDocument.
    if (has_id) return HandleResponse(message);
    RespondError(nullptr, kInvalidRequest, "a message without a method");
    return;
  }
  if (!method->is_string()) {
    RespondError(has_id ? *id : Json(), kInvalidRequest,
                 "\"method\" must be a string");
    return;
  }
  // Missing params become an empty object, so that a handler reports the member it lacks. Params
  // of another type pass through, and Member refuses them when a handler asks for one.
  const Json params = message.value("params", Json::object());
  // Only a message with no "id" at all is a notification. An id of null or 1.5 is refused here, as
  // no reply could be matched to it.
  if (id != message.end() && !has_id) {
    RespondError(nullptr, kInvalidRequest,
                 "\"id\" must be a number or a string");
    return;
  }
  if (has_id)
    HandleRequest(*id, method->get<std::string>(), params);
  else
    HandleNotification(method->get<std::string>(), params);
}

// A message past the bounds of its JSON: a request gets its error, and
// anything else is named in the client's log.
void Server::Refuse(const Json& head, const std::string& refusal) {
  const auto id = head.find("id");
  const auto method = head.find("method");
  const bool named = method != head.end() && method->is_string();
  if (id != head.end() && (id->is_number_integer() || id->is_string()) && named)
    return RespondError(*id, kInvalidRequest, "the message " + refusal);
  Log(kLogWarning,
      "rdgen: skipped " +
          (named ? "a " + method->get<std::string>() + " notification"
                 : std::string("a message")) +
          " that " + refusal);
}

void Server::HandleRequest(const Json& id, const std::string& method,
                           const Json& params) {
  // This test comes before those of the state, so a cancelled request is answered as cancelled
  // even before initialize or after shutdown.
  if (cancelled_.count(IdKey(id)))
    return RespondError(id, kRequestCancelled, "cancelled");
  if (state_ == State::kStarting && method != "initialize")
    return RespondError(id, kServerNotInitialized,
                        "the server is not initialized yet");
  if (state_ == State::kShutDown)
    return RespondError(id, kInvalidRequest, "the server is shutting down");
  // Whatever a handler throws as one of these types becomes an error response, so the client is
  // not left waiting and the loop goes on. Json::exception and std::bad_alloc derive from
  // std::exception, so their handlers must stay above the last one.
  try {
    Respond(id, Answer(method, params));
  } catch (const ResponseError& error) {
    RespondError(id, error.code, error.message);
  } catch (const Json::exception& error) {
    RespondError(id, kInvalidParams, error.what());
  } catch (const std::bad_alloc&) {
    RespondError(id, kInternalError, "out of memory");
  } catch (const RunTimeError& error) {
    RespondError(id, kInternalError, FormatRunTimeError(error));
  } catch (const std::exception& error) {
    RespondError(id, kInternalError, error.what());
  }
}

// The value returned becomes the "result" of the response, and a thrown ResponseError its "error".
// The null that shutdown returns is therefore a real answer, not a missing one.
Json Server::Answer(const std::string& method, const Json& params) {
  if (method == "initialize") return Initialize(params);
  if (method == "shutdown") {
    state_ = State::kShutDown;
    shut_down_ = true;
    return nullptr;
  }
  if (method == "workspace/symbol")
    return WorkspaceSymbols(documents_, StringMember(params, "query"),
                            encoding_);
  if (method == "workspace/executeCommand") return ExecuteCommand(params);
  using Handler = Json (*)(Document&, const Json&, Encoding);
  // The table holds the methods that need no more than the document, the params and the encoding.
  // Methods that also depend on the client's abilities or on several documents are handled apart.
  // The lambdas must capture nothing, or they would not convert to the plain function pointer
  // Handler.
  static const std::map<std::string, Handler, std::less<>> kOnDocument = {
      {"textDocument/definition",
       [](Document& d, const Json& p, Encoding e) {
         return Definition(d, PositionMember(p, "position"), e);
       }},
      {"textDocument/references",
       [](Document& d, const Json& p, Encoding e) {
         // The context is optional: without it, or without includeDeclaration, the declaration is
         // left out.
         const Json context = p.value("context", Json::object());
         return References(
             d, PositionMember(p, "position"),
             context.is_object() && context.value("includeDeclaration", false),
             e);
       }},
      {"textDocument/documentHighlight",
       [](Document& d, const Json& p, Encoding e) {
         return Highlights(d, PositionMember(p, "position"), e);
       }},
      {"textDocument/documentSymbol",
       [](Document& d, const Json&, Encoding e) {
         return DocumentSymbols(d, e);
       }},
      {"textDocument/prepareRename",
       [](Document& d, const Json& p, Encoding e) {
         return PrepareRename(d, PositionMember(p, "position"), e);
       }},
      {"textDocument/rename",
       [](Document& d, const Json& p, Encoding e) {
         return Rename(d, PositionMember(p, "position"),
                       StringMember(p, "newName"), e);
       }},
      {"textDocument/completion",
       [](Document& d, const Json& p, Encoding e) {
         return Completion(d, PositionMember(p, "position"), e);
       }},
      {"textDocument/semanticTokens/full",
       [](Document& d, const Json&, Encoding e) {
         return SemanticTokens(d, e);
       }},
      {"textDocument/prepareCallHierarchy",
       [](Document& d, const Json& p, Encoding e) {
         return PrepareCallHierarchy(d, PositionMember(p, "position"), e);
       }},
      {"textDocument/foldingRange",
       [](Document& d, const Json&, Encoding) { return FoldingRanges(d); }},
  };
  // An item of the call hierarchy names its document by its "uri".
  if (method == "callHierarchy/incomingCalls" ||
      method == "callHierarchy/outgoingCalls") {
    const Json& item = Member(params, "item");
    // DocumentOf looks for "textDocument" and its "uri", so the item's own uri is wrapped in that
    // shape.
    Document& document =
        DocumentOf({{"textDocument", {{"uri", StringMember(item, "uri")}}}});
    return method == "callHierarchy/incomingCalls"
               ? IncomingCalls(document, item, encoding_)
               : OutgoingCalls(document, item, encoding_);
  }
  if (method == "textDocument/codeLens") {
    Document& document = DocumentOf(params);
    std::string sample;
    if (IsFile(document.uri())) {
      sample = PathOf(document.uri());
      const std::size_t slash = sample.find_last_of('/');
      // The dot counts only after the last slash: /a.b/gram.txt gives /a.b/gram.sample, while
      // /a.b/gram has no extension to lose and gives the same name. A document that is no file
      // leaves the sample path empty.
      const std::size_t dot = sample.find_last_of('.');
      if (dot != std::string::npos &&
          (slash == std::string::npos || dot > slash))
        sample.erase(dot);
      sample += ".sample";
    }
    return CodeLenses(document, sample, encoding_);
  }
  if (method == "textDocument/hover")
    return Hover(DocumentOf(params), PositionMember(params, "position"),
                 encoding_, takes_markdown_);
  if (method == "textDocument/codeAction")
    return CodeActions(DocumentOf(params), RangeMember(params, "range"),
                       encoding_, shows_related_);
  if (const auto handler = kOnDocument.find(method);
      handler != kOnDocument.end())
    return handler->second(DocumentOf(params), params, encoding_);
  throw ResponseError{kMethodNotFound, "no method " + method};
}

void Server::HandleNotification(const std::string& method, const Json& params) {
  // Exit is heeded in every state, and Work leaves the rest of its queue unhandled after it.
  if (method == "exit") {
    exited_ = true;
    return;
  }
  // Before initialize and after shutdown, notifications are dropped in silence, as they have no
  // response that could carry an error.
  if (state_ != State::kRunning) return;
  try {
    if (method == "textDocument/didOpen") return DidOpen(params);
    if (method == "textDocument/didChange") return DidChange(params);
    if (method == "textDocument/didClose") return DidClose(params);
    if (method == "workspace/didChangeConfiguration")
      return DidChangeConfiguration(params);
    // The server reads the text it is sent, never the file saved.
    if (method == "initialized" || method == "textDocument/didSave" ||
        method == "textDocument/willSave" || method.starts_with("$/"))
      return;
    // An unknown notification, like a failed one below, can only be logged: the protocol allows no
    // answer to it. Names beginning with "$/" are optional in the protocol and are passed over
    // above without a warning.
    Log(kLogWarning, "rdgen: no notification " + method);
  } catch (const ResponseError& error) {
    Log(kLogError, "rdgen: " + method + ": " + error.message);
  } catch (const Json::exception& error) {
    Log(kLogError, "rdgen: " + method + ": " + error.what());
  }
}

// A document that is not open ends in an exception, so callers use the reference without a test.
// It points into documents_ and must not be kept past the document's close.
Document& Server::DocumentOf(const Json& params) {
  const std::string uri = StringMember(Member(params, "textDocument"), "uri");
  const auto found = documents_.find(uri);
  if (found == documents_.end())
    throw ResponseError{kInvalidParams, "no open document " + uri};
  return found->second;
}

void Server::DidOpen(const Json& params) {
  const Json& item = Member(params, "textDocument");
  const std::string uri = StringMember(item, "uri");
  const Json& version = Member(item, "version");
  const int64_t number =
      version.is_number_integer() ? version.get<int64_t>() : 0;
  Document document = Reopened(uri, StringMember(item, "text"), number);
  // The defaults apply until the client answers with settings of its own, if it is asked for them
  // below.
  document.SetSettings(defaults_);
  // A second open of the same uri replaces the document instead of failing.
  documents_.insert_or_assign(uri, std::move(document));
  changed_.insert(uri);
  if (asks_for_settings_) AskForSettings(uri);
}

void Server::DidChange(const Json& params) {
  Document& document = DocumentOf(params);
  const Json& version = Member(Member(params, "textDocument"), "version");
  const Json& changes = Member(params, "contentChanges");
  if (!changes.is_array())
    throw ResponseError{kInvalidParams, "\"contentChanges\" must be an array"};
  // All changes are read before the first is applied, so a malformed one throws while the document
  // is still unchanged. A change without a range carries the whole new text.
  std::vector<std::pair<std::optional<Range>, std::string>> edits;
  for (const Json& change : changes) {
    std::optional<Range> range;
    if (change.is_object() && change.contains("range"))
      range = RangeMember(change, "range");
    edits.emplace_back(range, StringMember(change, "text"));
  }
  // A version that is no integer, such as null, keeps the old one; a version that is missing
  // altogether was refused above.
  document.Edit(
      version.is_number_integer() ? version.get<int64_t>() : document.version(),
      edits, encoding_);
  changed_.insert(document.uri());
}

// A document opened again takes its closed self's searched analysis with
// it: the text given replaces the old one as an edit would, and the
// analysis comes back if the text and the settings are the same.
Document Server::Reopened(const std::string& uri, std::string text,
                          int64_t version) {
  const auto closed =
      std::find_if(closed_.begin(), closed_.end(),
                   [&](const Document& d) { return d.uri() == uri; });
  if (closed == closed_.end()) return Document(uri, std::move(text), version);
  // The document leaves closed_ as it is reopened, so it is not held there and in documents_ at
  // the same time.
  Document document = std::move(*closed);
  closed_.erase(closed);
  document.Edit(version, {{std::nullopt, std::move(text)}}, encoding_);
  return document;
}

void Server::KeepClosed(Document document) {
  constexpr std::size_t kMostKept = 4;
  // Only what was searched is worth keeping; a document closed before its
  // analysis is not analysed for that.
  if (document.text().text().size() > kLongestSearched ||
      !document.HoldsSearched())
    return;
  // closed_ is ordered by closing time, and the document closed longest ago makes room for a
  // fifth.
  if (closed_.size() == kMostKept) closed_.pop_front();
  closed_.push_back(std::move(document));
}

void Server::DidClose(const Json& params) {
  const std::string uri = StringMember(Member(params, "textDocument"), "uri");
  const auto open = documents_.find(uri);
  if (open == documents_.end()) return;
  // Moved out before the erase, which destroys what is left in the map.
  KeepClosed(std::move(open->second));
  documents_.erase(open);
  // The uri leaves all three sets, so nothing is published for it after the empty list below. A
  // search of it that is still running is not stopped; FinishSearch drops its result unless the
  // same text is open again by then.
  changed_.erase(uri);
  search_due_.erase(uri);
  held_.erase(uri);
#ifdef __GLIBC__
  // The allocator keeps what a large grammar took; memory is bounded by
  // the open documents only once it gives it back.
  malloc_trim(0);
#endif
  // The closed document's diagnostics go with it.
  Notify("textDocument/publishDiagnostics",
         {{"uri", uri}, {"diagnostics", Json::array()}});
}

// Every command takes one object with the "uri" of an open document.
Json Server::ExecuteCommand(const Json& params) {
  const std::string command = StringMember(params, "command");
  const Json arguments = params.value("arguments", Json::array());
  if (std::find(std::begin(kCommands), std::end(kCommands), command) ==
      std::end(kCommands))
    throw ResponseError{kInvalidParams, "no command " + command};
  if (!arguments.is_array() || arguments.empty() || !arguments[0].is_object())
    throw ResponseError{kInvalidParams,
                        command +
                            " takes one object with the \"uri\" of "
                            "an open document"};
  const Json& argument = arguments[0];
  const std::string uri = StringMember(argument, "uri");
  const auto found = documents_.find(uri);
  if (found == documents_.end())
    throw ResponseError{kInvalidParams, "no open document " + uri};
  Document& document = found->second;
  // With "show", the client is shown the answer too: a lens's command
  // answers a client that shows nothing of it. The page of rdgen.diagram
  // is opened unless "show" is false: a preview shows the page itself.
  const auto show_member = argument.find("show");
  // The two flags are not opposites: when "show" is missing, or is no boolean, such as 1, both are
  // false. Each command then follows its own default.
  const bool show = show_member != argument.end() && *show_member == true;
  const bool hide = show_member != argument.end() && *show_member == false;
  if (command == "rdgen.try") {
    Json answer = TryCommand(document, argument);
    if (show)
      Notify("window/showMessage",
             {{"type", answer["accepted"] == true ? kLogInfo : kLogWarning},
              {"message", answer["output"].get<std::string>() +
                              answer["errors"].get<std::string>()}});
    return answer;
  }
  if (command == "rdgen.diagram") {
    Json answer = DiagramCommand(document, argument);
    if (answer["status"] == 0 && !hide)
      ShowDocument(answer["path"], std::nullopt);
    return answer;
  }
  // A command listed in kCommands without a branch above ends up here, so a new one needs its
  // branch before this line.
  Json answer = TranslateCommand(document);
  if (show) ShowTranslation(document, answer, argument);
  return answer;
}

std::string Server::FileOf(const Document& document) const {
  return files_.file_of_uri_path(PathOf(document.uri()));
}

bool Server::IsFileDocument(const Document& document) {
  return IsFile(document.uri());
}

// Opens a file written for the client, where it can show one.
void Server::ShowDocument(const std::string& path,
                          std::optional<int64_t> line) {
  // The client must have said that it can show documents, and an empty path means there is no file
  // to open.
  if (!shows_documents_ || path.empty()) return;
  Json params = {{"uri", UriOf(path)}, {"takeFocus", true}};
  // With a line, the file opens in the editor with the cursor at the line's start, as the range is
  // empty. Without one, "external" asks for a program outside the editor, which suits a page for
  // the browser.
  if (line)
    params["selection"] = ToJson(Range{{*line, 0}, {*line, 0}});
  else
    params["external"] = true;
  Send({{"jsonrpc", "2.0"},
        {"id", next_request_++},
        {"method", "window/showDocument"},
        {"params", params}});
}

// The translation goes to a file of the temporary folder, opened at the
// FUNCTION of the "rule" asked for; a client that opens no document is
// told the errors only.
void Server::ShowTranslation(Document& document, const Json& answer,
                             const Json& arguments) {
  const std::string basic = answer["output"].get<std::string>();
  // A failed translation, an empty one and a client that cannot show documents all end in a
  // message instead of a file.
  if (answer["status"] != 0 || basic.empty() || !shows_documents_) {
    Notify("window/showMessage",
           {{"type", answer["status"] == 0 ? kLogInfo : kLogError},
            {"message", answer["errors"].get<std::string>() +
                            (shows_documents_ ? ""
                                              : "the BASIC is in the "
                                                "answer of rdgen.translate")}});
    return;
  }
  std::string stem = files_.file_name(FileOf(document));
  if (const std::size_t dot = stem.find_last_of('.'); dot != std::string::npos)
    stem.erase(dot);
  // The UTF-8 form is asked for explicitly, since string() would use the platform's own encoding;
  // it is copied byte by byte because char8_t does not convert to char.
  const std::u8string folder =
      std::filesystem::temp_directory_path().u8string();
  const std::string path = std::string(folder.begin(), folder.end()) + "/" +
                           "rdgen-" + stem + ".bas";
  std::string written;
  try {
    // The file must be written before the client is asked to show it; a failed write is reported
    // and nothing is opened.
    written = files_.write_page(FileOf(document), path, basic);
  } catch (const RunTimeError& error) {
    Notify("window/showMessage",
           {{"type", kLogError}, {"message", FormatRunTimeError(error)}});
    return;
  }
  std::optional<int64_t> line;
  if (const auto rule = arguments.find("rule");
      rule != arguments.end() && rule->is_string())
    line = FunctionLine(basic, FunctionName(rule->get<std::string>()));
  ShowDocument(written, line ? line : std::optional<int64_t>(0));
}

void Server::Publish(Document& document) {
  Notify("textDocument/publishDiagnostics",
         DiagnosticsOf(document, encoding_, shows_related_));
}

int Serve(ByteInput& input, std::ostream& out, Files files) {
  MessageReader reader(input);
  Server server(out, std::move(files));
  std::string body;
  std::string problem;
  bool ended = false;
  while (!ended && !server.exited()) {
    std::size_t taken = 0;
    std::size_t bytes = 0;
    std::size_t values = 0;
    // The first Next may wait for input; another follows only while the reader is ready and all
    // limits hold. They are tested after a message is taken, so a batch just under 64 MiB can
    // still gain one more body of up to 64 MiB. Skipped problems count towards the number too, so
    // a run of them also ends the batch.
    do {
      const auto result = reader.Next(body, problem);
      if (result == MessageReader::Result::kEnd) {
        ended = true;
        break;
      }
      if (!problem.empty()) server.LogProblem(problem);
      if (result == MessageReader::Result::kMessage) {
        // The size is taken before the body is moved away.
        bytes += body.size();
        values += server.Take(std::move(body));
      }
      ++taken;
    } while (taken < kLargestBatch && bytes < kMaxBody && values < kMaxValues &&
             reader.Ready());
    // Also done when the input has ended, so that messages read just before the end are still
    // handled.
    server.Work();
    // A search that answers within the wait is published with the
    // checks, once; a slower one follows them.
    if (server.Holding()) {
      // One deadline covers all held documents, however many searches run before it.
      const auto until = std::chrono::steady_clock::now() + server.SearchWait();
      server.StartSearch();
      while (!server.exited() && server.Holding() && server.Searching() &&
             !reader.Ready()) {
        // Rounded up, so that a rest of 0.3 ms waits 1 ms; rounded down it would be 0 and end the
        // wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        // A true WaitFor means that input has come, and it goes before the wait. A false one means
        // a finished search or a timeout; after a timeout the calls below find nothing done, and
        // the next round ends at the deadline.
        if (left.count() <= 0 || input.WaitFor(server.SearchWakeFd(),
                                               static_cast<int>(left.count())))
          break;
        server.FinishSearch();
        server.StartSearch();
      }
      // Whatever is still held goes out with the findings of the checks alone; FinishSearch
      // publishes again if a search adds to them.
      server.PublishHeld();
    }
    // While no message waits, the search runs and its findings follow.
    while (!ended && !server.exited() && !reader.Ready()) {
      server.StartSearch();
      // With no search running there is nothing to watch, and the next round waits in reader.Next.
      // Otherwise the wait has no time limit and ends with a message or a finished search.
      if (!server.Searching() || input.WaitFor(server.SearchWakeFd(), -1))
        break;
      server.FinishSearch();
    }
    // Takes up a search that finished while messages kept arriving, when the loop above may not
    // have run at all.
    server.FinishSearch();
  }
  return server.ExitStatus();
}

}  // namespace rdgen::lsp

// The language server: the lifecycle of the protocol, the open documents,
// and the dispatch of each message to its handler. It reads messages from
// a ByteInput and writes to an ostream, and touches no file itself: the
// commands run the modes on the documents' texts, and read a sample file
// or write a page through the Files it is given.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "lsp/document.h"
#include "lsp/message_stream.h"
#include "lsp/protocol.h"
#include "lsp/search_worker.h"
#include "modes/modes.h"

namespace rdgen::lsp {

// The commands of workspace/executeCommand, as the server offers them.
inline constexpr const char* kCommands[] = {"rdgen.try", "rdgen.diagram",
                                            "rdgen.translate"};

// What the server's commands need beyond the text of their documents,
// handed over by the command line: the server itself opens no file, and
// runs every mode as a call on the document's text in memory.
struct Files {
  // The bytes of the sample file `path` for rdgen.try; throws the
  // RunTimeError that the command reports.
  std::function<std::string(const std::string& path)> read_sample;
  // Writes the page of rdgen.diagram for the grammar file `grammar` to
  // `path`, or beside the grammar when `path` is empty, whole or not at
  // all; returns where. Throws the RunTimeError that the command reports.
  std::function<std::string(const std::string& grammar, const std::string& path,
                            std::string_view page)>
      write_page;
  // The usage line of the command line's mode `flag`, after a refusal.
  std::function<std::string(std::string_view flag)> usage;
  // The file that the path of a file: URI names ("/c:/g.txt" is "c:/g.txt"
  // on Windows), and a path's file name after its last folder.
  std::function<std::string(const std::string&)> file_of_uri_path;
  std::function<std::string(const std::string&)> file_name;
  modes::Threads threads;
};

class Server {
 public:
  Server(std::ostream& out, Files files)
      : out_(out), files_(std::move(files)) {}

  // Takes one message body into the queue; a $/cancelRequest marks its
  // request at once, so that a request still in the queue is cancelled.
  // Returns what the message holds, in JSON values.
  std::size_t Take(std::string body);
  // Handles the queued messages in order, then publishes the diagnostics
  // of the documents they changed.
  void Work();
  // The search's turn, while no message waits: starts the search of a
  // document whose text or settings changed, unless one runs.
  void StartSearch();
  bool Searching() const { return search_.Busy(); }
  // Whether checked documents wait for their search before they are
  // published, and their publication without it once the wait is over.
  bool Holding() const { return !held_.empty(); }
  // How long checked documents wait for their search: 50 ms, or the
  // client's `searchWait` (milliseconds) from its initialization options.
  std::chrono::milliseconds SearchWait() const { return search_wait_; }
  void PublishHeld();
  int SearchWakeFd() const { return search_.WakeFd(); }
  // Takes the search that is done, if one is, and publishes its findings
  // when the document is still as it was searched; true when one was done.
  bool FinishSearch();
  // Reports a fault of the framing to the client's log.
  void LogProblem(const std::string& problem);

  bool exited() const { return exited_; }
  // The exit status: 0 after shutdown and exit, 1 otherwise.
  int ExitStatus() const { return shut_down_ && exited_ ? 0 : 1; }

 private:
  // Whether the document as it stands has its search's findings; a
  // document whose analysis cannot be made is not searched either.
  static bool Searched(Document& document);
  // Whether the document's search is yet to run.
  static bool SearchDue(Document& document);
  void PublishChecked(const std::string& uri);
  enum class State { kStarting, kRunning, kShutDown };

  void Handle(const ParsedMessage& parsed);
  void Refuse(const Json& head, const std::string& refusal);
  void HandleRequest(const Json& id, const std::string& method,
                     const Json& params);
  void HandleNotification(const std::string& method, const Json& params);
  void HandleResponse(const Json& message);
  Json Answer(const std::string& method, const Json& params);

  Json Initialize(const Json& params);
  void DidOpen(const Json& params);
  void DidChange(const Json& params);
  void DidClose(const Json& params);
  Document Reopened(const std::string& uri, std::string text, int64_t version);
  void KeepClosed(Document document);
  void DidChangeConfiguration(const Json& params);
  void AskForSettings(const std::string& uri);
  Json ExecuteCommand(const Json& params);
  Json TryCommand(Document& document, const Json& arguments);
  Json DiagramCommand(Document& document, const Json& arguments);
  Json TranslateCommand(Document& document);
  void ShowDocument(const std::string& path, std::optional<int64_t> line);
  void ShowTranslation(Document& document, const Json& answer,
                       const Json& arguments);
  // The grammar file that a document stands for, in the commands' messages.
  std::string FileOf(const Document& document) const;
  static bool IsFileDocument(const Document& document);

  Document& DocumentOf(const Json& params);
  void Publish(Document& document);
  void Send(const Json& message);
  void Respond(const Json& id, Json result);
  void RespondError(const Json& id, int code, const std::string& message);
  void Notify(const std::string& method, Json params);
  void Log(int type, const std::string& message);

  std::ostream& out_;
  Files files_;
  State state_ = State::kStarting;
  bool shut_down_ = false;
  bool exited_ = false;
  Encoding encoding_ = Encoding::kUtf16;
  bool asks_for_settings_ = false;
  bool shows_related_ = false;
  bool takes_markdown_ = true;
  bool shows_documents_ = false;
  std::chrono::milliseconds search_wait_{50};
  Settings initial_;   // from initializationOptions
  Settings defaults_;  // and the last didChangeConfiguration
  std::map<std::string, Document> documents_;
  // The last few documents closed that were searched, newest last: an
  // editor that closes a grammar and opens it again unchanged (a reload,
  // a switch of buffers) gets its findings without a new search.
  std::deque<Document> closed_;
  std::set<std::string> changed_;     // documents whose diagnostics are due
  std::set<std::string> search_due_;  // documents not yet searched
  // Documents checked whose publication waits briefly for their search,
  // so that a change is published once where the search is fast.
  std::set<std::string> held_;
  std::deque<ParsedMessage> queue_;
  std::set<std::string> cancelled_;  // ids, as their JSON text
  // The server's own requests still unanswered: workspace/configuration
  // for the document of that URI.
  std::map<int64_t, std::string> settings_asked_;
  int64_t next_request_ = 1;
  // Last, so that a search still running ends before the documents go.
  SearchWorker search_;
};

// Reads messages until the exit notification or the end of the input;
// returns the exit status.
int Serve(ByteInput& input, std::ostream& out, Files files);

}  // namespace rdgen::lsp

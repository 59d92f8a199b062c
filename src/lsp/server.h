// The language server: the lifecycle of the protocol, the open documents,
// and the dispatch of each message to its handler. It reads messages from
// a ByteInput and writes to an ostream, and touches no file itself: the
// commands that write files go through the runner it is given.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "lsp/document.h"
#include "lsp/message_stream.h"
#include "lsp/protocol.h"
#include "lsp/search_worker.h"

namespace rdgen::lsp {

// Runs a mode of rdgen as its command line would, on a grammar text that
// may be unsaved: `flag` picks the mode ("--try", "--diagram", "" for the
// translation); `grammar` stands in for the grammar file named `path`.
struct ModeRun {
  std::string flag;
  std::string path;
  std::string grammar;
  std::vector<std::string> options;  // after the grammar file
  std::string sample;                // for --try: the sample's text
  std::string sample_path = {};      // or the sample's file, when set
  // The mode's output file, read back into ModeResult::out: the runner
  // names a file of its own with -o.
  bool read_output = false;
};
struct ModeResult {
  int status = 0;
  std::string out;
  std::string err;
  // The page of --diagram: the -o given, or beside the document as the
  // mode names it.
  std::string page = {};
};
using ModeRunner = std::function<ModeResult(const ModeRun&)>;

class Server {
 public:
  Server(std::ostream& out, ModeRunner runner)
      : out_(out), runner_(std::move(runner)) {}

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
  void DidChangeConfiguration(const Json& params);
  void AskForSettings(const std::string& uri);
  Json ExecuteCommand(const Json& params);
  Json TryCommand(Document& document, const Json& arguments);
  Json DiagramCommand(Document& document, const Json& arguments);
  Json TranslateCommand(Document& document);

  Document& DocumentOf(const Json& params);
  void Publish(Document& document);
  void Send(const Json& message);
  void Respond(const Json& id, Json result);
  void RespondError(const Json& id, int code, const std::string& message);
  void Notify(const std::string& method, Json params);
  void Log(int type, const std::string& message);

  std::ostream& out_;
  ModeRunner runner_;
  State state_ = State::kStarting;
  bool shut_down_ = false;
  bool exited_ = false;
  Encoding encoding_ = Encoding::kUtf16;
  bool asks_for_settings_ = false;
  Settings defaults_;
  std::map<std::string, Document> documents_;
  std::set<std::string> changed_;     // documents whose diagnostics are due
  std::set<std::string> search_due_;  // documents not yet searched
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
int Serve(ByteInput& input, std::ostream& out, ModeRunner runner);

}  // namespace rdgen::lsp

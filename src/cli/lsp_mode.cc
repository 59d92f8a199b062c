#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "cli/command_line.h"
#include "cli/file_sink.h"
#include "cli/files.h"
#include "cli/grammar_input.h"
#include "cli/modes.h"
#include "cli/option_help.h"
#include "cli/options.h"
#include "cli/thread_budget.h"
#include "lsp/server.h"

namespace rdgen {
namespace {

const Mode& LspMode() { return FindMode(ModeId::kLsp); }

// The largest sample file rdgen.try reads: far more than a sample tried
// by hand, and bounded, so that no file makes the server run out of
// memory.
constexpr int64_t kLargestSample = int64_t{64} << 20;

RunTimeError Refused(const std::string& what, const std::string& path,
                     const std::string& why) {
  return {kPathAccessError, why, "opening " + what + " \"" + path + "\""};
}

RunTimeError NoRegularFile(const std::string& path) {
  return Refused("sample file", path,
                 "not a regular file: the server reads a sample only from a "
                 "regular file");
}

// What `path` names, without opening it: a FIFO opened would wait for a
// writer, and a socket (the server's own input, through /dev/stdin)
// cannot be opened at all.
std::filesystem::file_type TypeOf(const std::string& path) {
  std::error_code failed;
  return std::filesystem::status(PathOfUtf8(path), failed).type();
}

bool NamesNoRegularFile(const std::string& path) {
  const std::filesystem::file_type type = TypeOf(path);
  return type != std::filesystem::file_type::not_found &&
         type != std::filesystem::file_type::regular &&
         type != std::filesystem::file_type::directory &&
         type != std::filesystem::file_type::none;
}

// The server reads its messages from standard input: a sample is read only
// from a regular file of bounded size, never from a FIFO, a device or a
// terminal, which could block the server or never end.
std::string ReadSample(const std::string& path) {
  const std::string what = "sample file";
  if (path == kStandardStream)
    throw Refused(what, path,
                  "the server reads a sample only from a regular file, and "
                  "its standard input holds its messages");
  CheckFileName(what, path);
  if (NamesNoRegularFile(path)) throw NoRegularFile(path);
  std::error_code failed;
  const auto size = std::filesystem::file_size(PathOfUtf8(path), failed);
  if (!failed && size > static_cast<std::uintmax_t>(kLargestSample))
    throw Refused(what, path, "larger than 64 MiB");
  // Opening it reports a missing file or a folder as --try does.
  const WholeFile sample(path, what, path);
  if (static_cast<int64_t>(sample.bytes().size()) > kLargestSample)
    throw Refused(what, path, "larger than 64 MiB");
  return std::string(sample.bytes());
}

// True when `path` is the server's own standard output through a link
// such as /dev/stdout or /dev/fd/1, the grammar file, or anything but a
// regular file or a new one.
bool IsOwnOutput(const std::string& path) {
  if (path == kStandardStream || NamesNoRegularFile(path)) return true;
  if (TypeOf(path) != std::filesystem::file_type::regular) return false;
  try {
    return FileSource(path).IsSameRegularFile(STDOUT_FILENO);
  } catch (const RunTimeError&) {
    return false;  // opening it for the page says why
  }
}

bool IsSameFile(const std::string& one, const std::string& other) {
  std::error_code failed;
  return std::filesystem::equivalent(PathOfUtf8(one), PathOfUtf8(other),
                                     failed) &&
         !failed;
}

// The server writes nothing but messages to its standard output: a page
// goes only to a regular file, whole or not at all.
std::string WritePage(const std::string& grammar, const std::string& path,
                      std::string_view page) {
  const std::string where = path.empty() ? DefaultPagePath(grammar) : path;
  if (IsOwnOutput(where))
    throw Refused("page file", where,
                  "not a regular file: the server writes a page only to a "
                  "regular file, and its standard output holds its "
                  "messages");
  if (IsSameFile(where, grammar))
    throw Refused("page file", where,
                  "the page would overwrite the grammar file");
#ifndef _WIN32
  // The output layer holds the ending signals back once a file is in
  // place; the server goes on serving, and must still end by them.
  sigset_t before;
  pthread_sigmask(SIG_SETMASK, nullptr, &before);
  struct RestoredMask {
    const sigset_t& mask;
    ~RestoredMask() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restored{before};
#endif
  FileSink sink(where, FileSink::Writer::kNone);
  try {
    sink.Write(page);
    sink.Close();
  } catch (const RunTimeError&) {
    sink.Discard();
    throw;
  }
  return where;
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of(kDirectorySeparators);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Usage(std::string_view flag) {
  for (const Mode& mode : Modes())
    if (ModeFlag(mode.id) == flag)
      return "usage: " + Synopsis(mode.id) + "  (see rdgen --help)\n";
  return {};
}

}  // namespace

ExitCode RunLsp(std::vector<std::string>& arguments, const Console& console) {
  std::string error;
  for (std::size_t i = 0; i < arguments.size(); ++i)
    if (!ReadOption(ModeId::kLsp, arguments, i, error))
      return ReportBadCommand(
          console, LspMode(),
          UnknownOption(ModeId::kLsp, arguments[i], "argument"));
  lsp::Files files{ReadSample, WritePage, Usage, FromUriPath, FileNameOf, {}};
  // The server's threads take no part in the signals: none is held back
  // for them.
  files.threads.jobs = JobsWithinAddressSpace(DefaultJobs());
  files.threads.batch = BatchThreads();
  lsp::FdInput input(STDIN_FILENO);
  const int status = lsp::Serve(input, console.out, std::move(files));
  return status == 0 ? kExitSuccess : kExitFault;
}

}  // namespace rdgen

// Where an output goes and how it ends: an output file is replaced whole,
// never half written, and what the run created is all that a signal
// removes.
#pragma once

#include <signal.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "base/diagnostics.h"

namespace rdgen {

// An output opened for writing. A regular file (also one reached through
// links) is written to a new file beside it that takes its place, with its
// mode, when the run finishes it; until then the old file stays as it was,
// concurrent runs cannot mix their bytes, and an interrupting signal
// removes the new file. A device, a FIFO or a socket is written as it is,
// and so are standard output and a link to an open file of the run's
// (/dev/stdout, /dev/fd/N): they are never emptied, cut back or removed.
// A file whose directory takes no new file but that may be written itself
// is emptied and written where it stands, and so is a file whose owner or
// group a new file of the run's could not have.
class OutputFile {
 public:
  explicit OutputFile(const std::string& path);
  // Standard output, named `name` in messages; left open at the end.
  OutputFile(int fd, std::string name);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  int fd() const { return fd_; }
  const std::string& name() const { return path_; }
  // True for a file of this run's, new or emptied: one that a failure may
  // cut back to the last rule it holds whole.
  bool MayCutBack() const {
    return kind_ == Kind::kReplacing || kind_ == Kind::kInPlace;
  }
  // Closes the file. With `keep` a new file takes the old one's place;
  // without, the new file is dropped and the old stays. Returns the failure
  // to close or to replace, if any.
  std::optional<RunTimeError> Finish(bool keep);

 private:
  enum class Kind {
    kStandardOutput,  // the caller's, left open
    kDevice,          // a device, FIFO or socket: written as it is
    kOpenFile,        // one of the run's open files, through /proc/self/fd
    kInPlace,         // a file emptied where it stands
    kReplacing,       // a new file that replaces the old at the end
  };

  void Open();
  void OpenInPlace();
  bool TakeModeOf(const struct stat* old);
  void DropTemporary();

  std::string path_;
  int fd_ = -1;
  Kind kind_ = Kind::kReplacing;
  std::string target_;     // the file that a replacing output replaces
  std::string temporary_;  // the new file, until it replaces the target
  bool finished_ = false;
};

// Holds the signals that end a run (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
// SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2) back while it lives. A thread started
// meanwhile keeps them held for good, so that they are handled on the
// thread that opens outputs, which holds them back only while it creates a
// new file and arms its removal.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t before_;
};

// Makes the signals that end a run remove the new file that an OutputFile
// writes, then end the process by the same signal.
void RemoveOutputOnSignals();

// Makes SIGPIPE and SIGXFSZ failures of the write that met them, so that a
// reader that goes away or a file-size limit ends the run with an error
// number instead of killing it mid-line.
void TurnWriteSignalsIntoErrors();

}  // namespace rdgen

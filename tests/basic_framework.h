// The seam between the executor of the emitted FUNCTIONs and the host
// framework they call: the framework is either the built-in one over a word
// list or a host program in BASIC run beside the emitted code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rdgen::testing {

// Thrown when a run meets a cap: the code would not end.
struct Cap {};

// What StoreBeginning saves in a FUNCTION's Word2$, WordPos2% and
// NextWord2$, which BackTrack puts back.
struct SavedState {
  std::string word;
  int64_t position = 0;
  std::string next;
};

// The locals of one call of an emitted FUNCTION, as its action lines see
// them: a variable the host does not share lives here, so each call starts
// with its own, as in BASIC.
class ActionScope {
 public:
  virtual ~ActionScope() = default;
};

class Framework {
 public:
  virtual ~Framework() = default;
  virtual std::string Word() = 0;  // Word$
  virtual void GetWord() = 0;
  // A FUNCTION that the emitted code calls and does not define.
  virtual bool Test(const std::string& name) = 0;
  virtual void StoreBeginning(SavedState& state) = 0;
  virtual void BackTrack(SavedState& state) = 0;
  virtual void Errormsg(const std::string& message) = 0;
  // An action line: the user's BASIC, copied into the FUNCTION. `scope` is
  // the calling FUNCTION's, made on its first action. A framework without
  // a program of its own skips the line.
  virtual void Action(const std::string& /*line*/,
                      std::unique_ptr<ActionScope>& /*scope*/) {}
};

// The emitted FUNCTIONs, as the host program sees them.
class EmittedCode {
 public:
  virtual ~EmittedCode() = default;
  virtual bool Defines(const std::string& name) const = 0;
  virtual int Call(const std::string& name) = 0;
};

}  // namespace rdgen::testing

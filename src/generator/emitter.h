// The emitter: the walk's listener that writes the BASIC FUNCTIONs. Each
// FUNCTION's lines go into its own buffer; when the rule's walk ends, the
// buffers go to the sink in order, each followed by one line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/byte_io.h"
#include "base/diagnostics.h"
#include "base/host_names.h"
#include "generator/output_buffers.h"
#include "grammar/token_store.h"
#include "walk/walk.h"

namespace rdgen {

// Where one FUNCTION lies in the output: from its FUNCTION line to the line
// end after its END FUNCTION, as byte offsets from the output's start.
struct FunctionSpan {
  std::size_t begin;
  std::size_t end;
};

// A test of the current word that does not consume it: a quoted terminal or
// the host's Identifier%. The emitted code moves on with GetWord after it.
bool NeedsWordAdvance(std::string_view Condition, bool IsTerminal);

class Emitter {
 public:
  Emitter(const TokenStore& tokens, Sink& output, bool back_track,
          host::Dialect dialect = host::Dialect::kFreeBasic)
      : TokenList(tokens),
        output_(output),
        BackTrackMode(back_track),
        dialect_(dialect) {}

  // The next walk is of the rule whose FUNCTION name is `name`, which stays
  // unchanged until the walk ends.
  void BeginRule(std::string_view name) { RuleName = name; }
  // Writes the message line of a fatal stop after the rules before it.
  void WriteFatalStop(const FatalStop& stop);
  // Notes in `spans` where each FUNCTION written from now on lies, in the
  // order written: a rule's own, then its groups' by their numbers.
  void RecordFunctions(std::vector<FunctionSpan>& spans) { spans_ = &spans; }

  void BeginFunction(int function, int open_paren);
  void BeginAlternative(int function, int alternative);
  void Item(int function, ItemKind kind, int token, std::string_view text,
            int group, char suffix, int suffix_token);
  void CloseItem(int function, char suffix);
  void BeginAction(int function, int brace);
  void ActionToken(int function, int token);
  void EndAlternative(int function, AlternativeEnd why, int token);
  void EndFunction(int function);

 private:
  template <typename... Parts>
  void Emit(int BufferIndex, int indent, const Parts&... parts) {
    OutputBuffers.Emit(BufferIndex, indent, parts...);
  }
  void BeginRuleFunction();
  void BeginGroupFunction(int group);
  void EmitSuccess(int BufferIndex);
  void TranslateOptional(int BufferIndex, bool IsTerminal);
  void TranslateOneOrMore(int BufferIndex, bool IsTerminal);
  void TranslateZeroOrMore(int BufferIndex, bool IsTerminal);
  void EmitLoop(int BufferIndex, bool IsTerminal, std::string_view body);
  void WriteBuffers(int used);

  const TokenStore& TokenList;
  Sink& output_;
  const bool BackTrackMode;
  const host::Dialect dialect_;

  std::string_view RuleName;
  FunctionBuffers OutputBuffers;
  int BufferCount = 1;
  int IndentLevel = 0;
  // The indent of the FUNCTION that each open group interrupts.
  std::vector<int> saved_indents_;
  std::string Condition;
  std::string group_tests_[kLastFunction + 1];
  // The rule FUNCTION's name with "%", which the QuickBASIC form assigns.
  std::string rule_test_;
  std::string ActionLine;
  std::size_t written_ = 0;  // the bytes written to the output so far
  std::vector<FunctionSpan>* spans_ = nullptr;
};

}  // namespace rdgen

/*
 * Translates a group into a FUNCTION in its own buffer, one TranslateSequence call per
 * alternative, and hands its test back in Condition.
 */
#include "generator/generator.h"
#include "host_interface/host_names.h"

namespace rdgen {

void TranslateGroup(RunState& s, std::string& Condition) {
  // Kept for the error position, as the cursor moves on.
  const int open_paren = s.TokenCursor;
  // Held in a local because an inner group raises BufferCount again.
  const int G = ++s.BufferCount;
  Condition.assign(s.RuleName)
      .append(std::to_string(G))
      .append(host::kIntegerSuffix);
  const int saved_indent = s.IndentLevel;

  s.Emit(G, 0, host::kFunctionHead, Condition, host::kFunctionHeadEnd);
  if (s.BackTrackMode) s.Emit(G, 0, host::kGroupStoreBeginning);
  s.IndentLevel = 2;

  bool GroupClosed = false;
  for (int alternative = 1;; ++alternative) {
    bool AlternativeEnded = false;
    if (alternative != 1 && s.BackTrackMode)
      s.Emit(G, s.IndentLevel, host::kBackTrack);
    TranslateSequence(s, AlternativeEnded, GroupClosed, G);
    // The cursor may already be past the last token; the store then gives empty text and the check
    // below decides.
    if (GroupClosed || s.TokenList[s.TokenCursor] == ";") break;
    // An inner group took the rule's ";": nothing is left to close this one.
    if (s.TokenCursor > s.TokenCount())
      throw FatalStop{std::string(kMissingParen), s.TokenList.Pos(open_paren)};
  }

  if (s.BackTrackMode) s.Emit(G, 2, host::kBackTrack);
  s.Emit(G, 0, host::kFunctionEnd);
  s.IndentLevel = saved_indent;
}

}  // namespace rdgen

/*
 * Copies an action block into a FUNCTION's buffer, writing a line at each line end and at the
 * closing brace.
 */
#include "generator/generator.h"

namespace rdgen {

void CopyAction(RunState& s, int BufferIndex) {
  const std::size_t indent = static_cast<std::size_t>(s.IndentLevel);
  std::string ActionLine(indent, ' ');
  for (;;) {
    // Stepping before reading leaves out the "{" the cursor stands on.
    ++s.TokenCursor;
    const std::string_view T = s.TokenList[s.TokenCursor];
    if (T == "\r\n" || T == "}") {
      s.Emit(BufferIndex, 0, ActionLine);
      ActionLine.assign(indent, ' ');
    } else {
      CheckTextLength(ActionLine.size() + T.size() + 1, "an action line");
      ActionLine.append(T).push_back(' ');
    }
    if (T == "}") return;
  }
}

}  // namespace rdgen

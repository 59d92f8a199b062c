// The fixed texts of the emitted BASIC code. Every name here belongs to the
// user's parser framework or to the emitted FUNCTIONs themselves; rdgen only
// writes them, it never defines or checks them.
#pragma once

#include <string_view>

#include "base/function_name.h"

namespace rdgen::host {

// Frame of every emitted FUNCTION.
inline constexpr std::string_view kFunctionHead = "FUNCTION ";
inline constexpr std::string_view kFunctionHeadEnd = "()";
inline constexpr std::string_view kFunctionEnd = "END FUNCTION";
inline constexpr std::string_view kIntegerSuffix = "%";

// The compilers' two ways of giving a FUNCTION's result: FreeBASIC and
// PowerBASIC assign it to FUNCTION, QuickBASIC, QBasic and QB64 to the
// FUNCTION's own name (`Sum% = 1`).
enum class Dialect { kFreeBasic, kQuickBasic };

// Success lines at the innermost level of an alternative; in the
// QuickBASIC form the FUNCTION's name comes before kSucceedAssigned.
inline constexpr std::string_view kSucceed = "FUNCTION = 1";
inline constexpr std::string_view kSucceedAssigned = " = 1";
inline constexpr std::string_view kExitFunction = "EXIT FUNCTION";

// Item tests.
inline constexpr std::string_view kIf = "IF ";
inline constexpr std::string_view kThen = " THEN";
inline constexpr std::string_view kThenGetWord = " THEN GetWord";
inline constexpr std::string_view kEndIf = "END IF";
inline constexpr std::string_view kWordEquals = "Word$ = ";
inline constexpr std::string_view kGetWord = "GetWord";
// The host's identifier test: the one host FUNCTION after which the emitted
// code moves on with GetWord itself.
inline constexpr std::string_view kIdentifier = "Identifier";
inline constexpr std::string_view kIdentifierTest = "Identifier%";
inline constexpr std::string_view kStrayEquals = "Errormsg \": not allowed !\"";

// Loops of the "*" and "+" suffixes.
inline constexpr std::string_view kWhile = "WHILE ";
inline constexpr std::string_view kWend = "WEND";
inline constexpr std::string_view kFoundReset = "Found% = 0";
inline constexpr std::string_view kFoundSet = "Found% = 1";
inline constexpr std::string_view kIfFound = "IF Found% THEN";

// Backtracking frame. The rule FUNCTION's StoreBeginning line has no blank
// after its first comma and the group FUNCTION's line has one; generated
// files in the field carry both spellings, so both stay exactly as they are.
inline constexpr std::string_view kRuleStoreBeginning =
    "  StoreBeginning Word2$,WordPos2%,NextWord2$";
inline constexpr std::string_view kGroupStoreBeginning =
    "  StoreBeginning Word2$, WordPos2%,NextWord2$";
inline constexpr std::string_view kBackTrack =
    "BackTrack Word2$, WordPos2%,NextWord2$";

// The names of the user's framework and of the emitted code's own
// variables, with what they are; the checks and the diagram read them here.
enum class HostKind { kVariable, kStatement, kFunction };
struct HostName {
  std::string_view name;
  HostKind kind;
  // For a statement: the parameters of its DECLARE SUB line, and whether
  // only the /BackTrack code calls it.
  std::string_view parameters = {};
  bool back_track_only = false;
};
inline constexpr HostName kHostNames[] = {
    {"Found", HostKind::kVariable},
    {"GetWord", HostKind::kStatement, "()"},
    {"Errormsg", HostKind::kStatement, "(Message$)"},
    {"StoreBeginning", HostKind::kStatement, "(Word2$, WordPos2%, NextWord2$)",
     true},
    {"BackTrack", HostKind::kStatement, "(Word2$, WordPos2%, NextWord2$)",
     true},
    {"Word", HostKind::kVariable},
    {"Word2", HostKind::kVariable},
    {"WordPos2", HostKind::kVariable},
    {"NextWord2", HostKind::kVariable},
    {kIdentifier, HostKind::kFunction},
};

// The emitted code's own name that a FUNCTION called `name` would take,
// letter case aside, or nullptr.
inline const HostName* ClashingHost(std::string_view name) {
  for (const HostName& host : kHostNames)
    if (SameLetterCaseAside(name, host.name)) return &host;
  return nullptr;
}

}  // namespace rdgen::host

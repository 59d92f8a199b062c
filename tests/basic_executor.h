// A test-only executor of exactly the BASIC forms that rdgen emits, with a
// host framework over a word list: the reference that --try must agree
// with. It is never part of the tool.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rdgen::testing {

struct ExecutionResult {
  // false when a cap was met (the code would not end) or a FUNCTION is
  // defined twice (the code would not compile)
  bool ran = false;
  int value = 0;             // the start FUNCTION's result
  std::size_t position = 0;  // the word the host stands at afterwards
};

// Runs FUNCTION `start` (with "%") of the emitted `program` on `words`,
// after the one GetWord that primes Word$. `keywords` are the grammar's
// terminals without quotes, which Identifier% rejects.
ExecutionResult Execute(std::string_view program, std::string_view start,
                        const std::vector<std::string>& words,
                        const std::set<std::string>& keywords);

struct ProgramResult {
  bool ran = false;  // false when a cap was met or a FUNCTION is doubled
  std::string printed;
};

// Runs the host framework `host`, a whole BASIC program (declarations,
// DATA lines, main program, SUBs and FUNCTIONs), together with the emitted
// FUNCTIONs `emitted`, as one program of both would run. COMMAND$ is
// `command` and OPEN reads `files`.
ProgramResult RunProgram(std::string_view host, std::string_view emitted,
                         std::string_view command,
                         const std::map<std::string, std::string>& files);

}  // namespace rdgen::testing

#include "basic_executor.h"

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "base/function_name.h"

namespace rdgen::testing {
namespace {

// One statement of the emitted code; blocks hold their body.
struct Statement {
  enum class Kind {
    kIf,         // IF cond THEN ... END IF
    kIfGetWord,  // IF cond THEN GetWord
    kWhile,      // WHILE cond ... WEND
    kGetWord,
    kSucceed,     // FUNCTION = 1
    kExit,        // EXIT FUNCTION
    kFoundReset,  // Found% = 0
    kFoundSet,    // Found% = 1
    kStore,       // StoreBeginning Word2$,WordPos2%,NextWord2$
    kBackTrack,   // BackTrack Word2$, WordPos2%,NextWord2$
    kErrormsg,
    kCall,  // a FUNCTION called as a statement
  };
  Kind kind;
  std::string condition;
  std::vector<Statement> body;
};

using Body = std::vector<Statement>;

std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{}
                                         : line.substr(first);
}

struct Cap {};

class Machine {
 public:
  Machine(const std::map<std::string, Body>& functions,
          const std::vector<std::string>& words,
          const std::set<std::string>& keywords)
      : functions_(functions), words_(words), keywords_(keywords) {}

  int Call(const std::string& name) {
    if (++depth_ > 4000 || ++steps_ > 2'000'000) throw Cap{};
    const auto found = functions_.find(name);
    if (found == functions_.end()) throw std::runtime_error("no " + name);
    Locals locals;
    Run(found->second, locals);
    --depth_;
    return locals.value;
  }

  std::size_t position() const { return position_; }

 private:
  struct Locals {
    int value = 0;
    int found = 0;
    std::size_t saved = 0;
    bool exited = false;
  };

  std::string Word() const {
    return position_ < words_.size() ? words_[position_] : std::string();
  }
  void GetWord() {
    if (position_ < words_.size()) ++position_;
  }
  bool IsIdentifier(const std::string& word) const {
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0])))
      return false;
    for (char c : word)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
        return false;
    return keywords_.count(word) == 0;
  }
  // Digits, with an optional fraction: what the default scanner calls a
  // number.
  static bool IsNumber(const std::string& word) {
    std::size_t n = 0;
    while (n < word.size() && std::isdigit(static_cast<unsigned char>(word[n])))
      ++n;
    if (n == 0) return false;
    if (n == word.size()) return true;
    if (word[n] != '.' || n + 1 == word.size()) return false;
    for (++n; n < word.size(); ++n)
      if (!std::isdigit(static_cast<unsigned char>(word[n]))) return false;
    return true;
  }

  // A condition: Word$ = "x", Found%, a host test or a FUNCTION call.
  bool Test(const std::string& condition, Locals& locals) {
    if (++steps_ > 2'000'000) throw Cap{};
    if (condition.starts_with("Word$ = "))
      return Word() == condition.substr(9, condition.size() - 10);
    if (condition == "Found%") return locals.found != 0;
    if (functions_.count(condition)) return Call(condition) != 0;
    if (condition == "Identifier%") return IsIdentifier(Word());
    // A host recogniser consumes the word it accepts.
    if (condition == "Number%" && IsNumber(Word())) {
      GetWord();
      return true;
    }
    return false;
  }

  void Run(const Body& body, Locals& locals) {
    using Kind = Statement::Kind;
    for (const Statement& s : body) {
      if (locals.exited) return;
      switch (s.kind) {
        case Kind::kIf:
          if (Test(s.condition, locals)) Run(s.body, locals);
          break;
        case Kind::kIfGetWord:
          if (Test(s.condition, locals)) GetWord();
          break;
        case Kind::kWhile:
          while (!locals.exited && Test(s.condition, locals)) {
            if (++steps_ > 2'000'000) throw Cap{};
            Run(s.body, locals);
          }
          break;
        case Kind::kGetWord:
          GetWord();
          break;
        case Kind::kSucceed:
          locals.value = 1;
          break;
        case Kind::kExit:
          locals.exited = true;
          return;
        case Kind::kFoundReset:
          locals.found = 0;
          break;
        case Kind::kFoundSet:
          locals.found = 1;
          break;
        case Kind::kStore:
          locals.saved = position_;
          break;
        case Kind::kBackTrack:
          position_ = locals.saved;
          break;
        case Kind::kErrormsg:
          break;
        case Kind::kCall:
          Test(s.condition, locals);
          break;
      }
    }
  }

  const std::map<std::string, Body>& functions_;
  const std::vector<std::string>& words_;
  const std::set<std::string>& keywords_;
  std::size_t position_ = 0;
  int depth_ = 0;
  std::size_t steps_ = 0;
};

// Parses the lines of one FUNCTION body up to its END FUNCTION.
class Parser {
 public:
  explicit Parser(std::string_view program) : rest_(program) {}

  // The program's FUNCTIONs; none when one is defined twice (names are
  // case-insensitive in BASIC), as such a program does not compile.
  std::optional<std::map<std::string, Body>> Functions() {
    std::map<std::string, Body> functions;
    std::set<std::string> upper_names;
    for (std::string_view line; Next(line);) {
      if (!line.starts_with("FUNCTION ")) continue;
      std::string name(line.substr(9, line.size() - 11));
      if (!upper_names.insert(UpperCase(name)).second) return std::nullopt;
      functions[std::move(name)] = Block("END FUNCTION");
    }
    return functions;
  }

 private:
  // A line of the program. A terminal that spans a line end in the
  // grammar holds its CR LF, so its test runs on to the closing quote.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = TestEnd(rest_.find("\r\n"));
    line = Trimmed(rest_.substr(0, end));
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 2);
    return true;
  }

  // Where the line that starts `rest_` ends: at `end`, or past the line
  // ends inside a terminal's test. An action line that merely starts like
  // one keeps its own end.
  std::size_t TestEnd(std::size_t end) const {
    const std::string_view first = Trimmed(rest_.substr(0, end));
    for (std::string_view head : {"IF Word$ = \"", "WHILE Word$ = \""}) {
      if (!first.starts_with(head)) continue;
      const std::size_t close = rest_.find(
          '"',
          static_cast<std::size_t>(first.data() - rest_.data()) + head.size());
      if (close == std::string_view::npos) return end;
      const std::size_t joined = rest_.find("\r\n", close);
      const std::string_view tail = rest_.substr(close, joined - close);
      const bool is_test = head.starts_with("IF")
                               ? tail == "\" THEN" || tail == "\" THEN GetWord"
                               : tail == "\"";
      return is_test ? joined : end;
    }
    return end;
  }

  Body Block(std::string_view closing) {
    using Kind = Statement::Kind;
    Body body;
    for (std::string_view line; Next(line);) {
      if (line == closing) return body;
      if (line.empty()) continue;
      if (line.starts_with("IF ") && line.ends_with(" THEN GetWord")) {
        body.push_back({Kind::kIfGetWord,
                        std::string(line.substr(3, line.size() - 16)),
                        {}});
      } else if (line.starts_with("IF ") && line.ends_with(" THEN")) {
        Statement s{
            Kind::kIf, std::string(line.substr(3, line.size() - 8)), {}};
        s.body = Block("END IF");
        body.push_back(std::move(s));
      } else if (line.starts_with("WHILE ")) {
        Statement s{Kind::kWhile, std::string(line.substr(6)), {}};
        s.body = Block("WEND");
        body.push_back(std::move(s));
      } else if (line == "GetWord") {
        body.push_back({Kind::kGetWord, {}, {}});
      } else if (line == "FUNCTION = 1") {
        body.push_back({Kind::kSucceed, {}, {}});
      } else if (line == "EXIT FUNCTION") {
        body.push_back({Kind::kExit, {}, {}});
      } else if (line == "Found% = 0") {
        body.push_back({Kind::kFoundReset, {}, {}});
      } else if (line == "Found% = 1") {
        body.push_back({Kind::kFoundSet, {}, {}});
      } else if (line.starts_with("StoreBeginning ")) {
        body.push_back({Kind::kStore, {}, {}});
      } else if (line.starts_with("BackTrack ")) {
        body.push_back({Kind::kBackTrack, {}, {}});
      } else if (line.starts_with("Errormsg ")) {
        body.push_back({Kind::kErrormsg, {}, {}});
      } else if (line.ends_with("%") && line.find(' ') == std::string::npos) {
        body.push_back({Kind::kCall, std::string(line), {}});
      }
      // Anything else is an action line: text of the user's, skipped.
    }
    return body;
  }

  std::string_view rest_;
};

}  // namespace

ExecutionResult Execute(std::string_view program, std::string_view start,
                        const std::vector<std::string>& words,
                        const std::set<std::string>& keywords) {
  ExecutionResult result;
  const auto functions = Parser(program).Functions();
  if (!functions) return result;
  Machine machine(*functions, words, keywords);
  try {
    result.value = machine.Call(std::string(start));
    result.ran = true;
  } catch (const Cap&) {
    result.ran = false;
  }
  result.position = machine.position();
  return result;
}

}  // namespace rdgen::testing

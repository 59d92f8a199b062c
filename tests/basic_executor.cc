#include "basic_executor.h"

#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "base/function_name.h"
#include "basic_framework.h"
#include "basic_host.h"

namespace rdgen::testing {
namespace {

// One statement of the emitted code; blocks hold their body.
struct Statement {
  enum class Kind {
    kIf,         // IF cond THEN ... END IF
    kIfGetWord,  // IF cond THEN GetWord
    kWhile,      // WHILE cond ... WEND
    kGetWord,
    kSucceed,     // FUNCTION = 1, or Name% = 1 in the QuickBASIC form
    kExit,        // EXIT FUNCTION
    kFoundReset,  // Found% = 0
    kFoundSet,    // Found% = 1
    kStore,       // StoreBeginning Word2$,WordPos2%,NextWord2$
    kBackTrack,   // BackTrack Word2$, WordPos2%,NextWord2$
    kErrormsg,
    kCall,    // a FUNCTION called as a statement
    kAction,  // a line of the user's, run by the framework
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

// The framework of Execute: words from a list, Identifier% rejecting the
// keywords, Number% a number, and no other host FUNCTION.
class WordListFramework final : public Framework {
 public:
  WordListFramework(const std::vector<std::string>& words,
                    const std::set<std::string>& keywords)
      : words_(words), keywords_(keywords) {}

  std::string Word() override {
    return position_ < words_.size() ? words_[position_] : std::string();
  }
  void GetWord() override {
    if (position_ < words_.size()) ++position_;
  }
  bool Test(const std::string& name) override {
    if (name == "Identifier%") return IsIdentifier(Word());
    // A host recogniser consumes the word it accepts.
    if (name == "Number%" && IsNumber(Word())) {
      GetWord();
      return true;
    }
    return false;
  }
  void StoreBeginning(SavedState& state) override {
    state.position = static_cast<int64_t>(position_);
  }
  void BackTrack(SavedState& state) override {
    position_ = static_cast<std::size_t>(state.position);
  }
  void Errormsg(const std::string&) override {}

  std::size_t position() const { return position_; }

 private:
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

  const std::vector<std::string>& words_;
  const std::set<std::string>& keywords_;
  std::size_t position_ = 0;
};

class Machine final : public EmittedCode {
 public:
  Machine(const std::map<std::string, Body>& functions, Framework& framework)
      : functions_(functions), framework_(framework) {
    for (const auto& [name, body] : functions_)
      by_upper_[UpperCase(name)] = &body;
  }

  // The host calls the FUNCTIONs in any letter case, as BASIC allows.
  bool Defines(const std::string& name) const override {
    return by_upper_.count(UpperCase(name)) != 0;
  }
  int Call(const std::string& name) override {
    const auto found = by_upper_.find(UpperCase(name));
    if (found == by_upper_.end()) throw std::runtime_error("no " + name);
    return Run(*found->second);
  }

 private:
  struct Locals {
    int value = 0;
    int found = 0;
    SavedState saved;
    bool exited = false;
    std::unique_ptr<ActionScope> scope;
  };

  int Run(const Body& function) {
    if (++depth_ > 4000 || ++steps_ > 2'000'000) throw Cap{};
    Locals locals;
    Run(function, locals);
    --depth_;
    return locals.value;
  }

  // A condition: Word$ = "x", Found%, a FUNCTION call or a host test.
  bool Test(const std::string& condition, Locals& locals) {
    if (++steps_ > 2'000'000) throw Cap{};
    if (condition.starts_with("Word$ = "))
      return framework_.Word() == condition.substr(9, condition.size() - 10);
    if (condition == "Found%") return locals.found != 0;
    if (const auto found = functions_.find(condition);
        found != functions_.end())
      return Run(found->second) != 0;
    return framework_.Test(condition);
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
          if (Test(s.condition, locals)) framework_.GetWord();
          break;
        case Kind::kWhile:
          while (!locals.exited && Test(s.condition, locals)) {
            if (++steps_ > 2'000'000) throw Cap{};
            Run(s.body, locals);
          }
          break;
        case Kind::kGetWord:
          framework_.GetWord();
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
          framework_.StoreBeginning(locals.saved);
          break;
        case Kind::kBackTrack:
          framework_.BackTrack(locals.saved);
          break;
        case Kind::kErrormsg:
          framework_.Errormsg(s.condition);
          break;
        case Kind::kCall:
          Test(s.condition, locals);
          break;
        case Kind::kAction:
          framework_.Action(s.condition, locals.scope);
          break;
      }
    }
  }

  const std::map<std::string, Body>& functions_;
  std::map<std::string, const Body*> by_upper_;
  Framework& framework_;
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
      assigned_result_ = name + " = 1";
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

  // The text of `Errormsg "..."`, without its quotes.
  static std::string ErrormsgText(std::string_view line) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    return open < close ? std::string(line.substr(open + 1, close - open - 1))
                        : std::string();
  }

  // The QuickBASIC form of the success line of the FUNCTION being read.
  std::string assigned_result_;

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
      } else if (line == "FUNCTION = 1" || line == assigned_result_) {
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
        body.push_back({Kind::kErrormsg, ErrormsgText(line), {}});
      } else if (line.ends_with("%") && line.find(' ') == std::string::npos) {
        body.push_back({Kind::kCall, std::string(line), {}});
      } else {
        body.push_back({Kind::kAction, std::string(line), {}});
      }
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
  WordListFramework framework(words, keywords);
  Machine machine(*functions, framework);
  try {
    result.value = machine.Call(std::string(start));
    result.ran = true;
  } catch (const Cap&) {
    result.ran = false;
  }
  result.position = framework.position();
  return result;
}

ProgramResult RunProgram(std::string_view host, std::string_view emitted,
                         std::string_view command,
                         const std::map<std::string, std::string>& files) {
  ProgramResult result;
  const auto functions = Parser(emitted).Functions();
  if (!functions) return result;
  std::unique_ptr<HostProgram> program = LoadHostProgram(host, command, files);
  Machine machine(*functions, program->framework());
  program->SetEmittedCode(machine);
  try {
    result.printed = program->Run();
    result.ran = true;
  } catch (const Cap&) {
    result.ran = false;
  }
  return result;
}

}  // namespace rdgen::testing

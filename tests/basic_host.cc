/*
 * Interprets a host program written in a small part of BASIC, so that the emitted FUNCTIONs can
 * run against it. The text is split into lines and tokens, and LineParser and ProgramParser build
 * procedures, a main body and DATA items from them before anything runs. Host then walks that
 * tree: it calls the emitted code through EmittedCode, and that code calls back into the same Host
 * through Framework, so both sides see the same shared variables. Locals live in the current
 * Frame, which is switched for a procedure call or an action and put back afterwards.
 * SetEmittedCode has to come before Run when the program uses emitted FUNCTIONs.
 */
#include "basic_host.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "base/function_name.h"

namespace rdgen::testing {
namespace {

// Statements and loop turns count together over the whole life of a Host, since steps_ is never
// reset; the step after the 20,000,000th throws Cap.
constexpr std::size_t kStepCap = 20'000'000;

// ---- Words of a line ------------------------------------------------------

struct Token {
  enum class Kind { kName, kNumber, kString, kSymbol, kEnd };
  Kind kind = Kind::kEnd;
  std::string text;  // a name as written, a string without its quotes
  // Filled for names and symbols, so that Expect and OperatorAt compare one field for both. It
  // stays empty for strings and numbers, so a quoted "IF" does not pass for the keyword.
  std::string upper;
  int64_t number = 0;
};

bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// The list ends with a kEnd token, on which Peek and Take rely. An apostrophe or REM cuts the line
// short: n%=n%+10 ' add gives n%, =, n%, +, 10 and kEnd.
std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // The program is split at line feeds only, so the carriage return of a CR LF ending arrives
    // here and is skipped like a blank.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '\'') {
      break;
    } else if (c == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos)
        throw std::runtime_error("unclosed string in: " + std::string(line));
      tokens.push_back({Token::Kind::kString,
                        std::string(line.substr(i + 1, close - i - 1)),
                        {},
                        0});
      i = close + 1;
    } else if (IsDigitChar(c)) {
      Token t{Token::Kind::kNumber, {}, {}, 0};
      while (i < line.size() && IsDigitChar(line[i]))
        t.number = t.number * 10 + (line[i++] - '0');
      tokens.push_back(t);
    } else if (IsNameStart(c)) {
      const std::size_t start = i;
      while (i < line.size() && IsNameChar(line[i])) ++i;
      // The type suffix stays part of the name, so a$ and a% are two variables and DefaultFor can
      // tell the type from the last character.
      if (i < line.size() &&
          (line[i] == '$' || line[i] == '%' || line[i] == '&'))
        ++i;
      const std::string text(line.substr(start, i - start));
      // Tested only once the whole name is read, so a name such as REMARK does not start a
      // comment.
      if (UpperCase(text) == "REM") break;
      tokens.push_back({Token::Kind::kName, text, UpperCase(text), 0});
    } else {
      std::string symbol(1, c);
      // Two-character comparisons are tried first; otherwise a<=b would fall apart into < and =.
      // At the last character substr gives a single one, which matches none of them.
      const std::string_view two = line.substr(i, 2);
      if (two == "<>" || two == "<=" || two == ">=") symbol = std::string(two);
      i += symbol.size();
      tokens.push_back({Token::Kind::kSymbol, symbol, symbol, 0});
    }
  }
  tokens.push_back({});
  return tokens;
}

// ---- The program's tree ---------------------------------------------------

struct Expr {
  enum class Kind { kNumber, kString, kName, kUnary, kBinary };
  Kind kind;
  std::string text;  // the name as written, the string or the operator
  std::string upper;
  int64_t number = 0;
  std::vector<Expr> operands;  // a name's arguments, an operator's operands
  // Tells F%() from F%. Neither has operands, but inside FUNCTION F% the first is a recursive call
  // and the second the result being built.
  bool has_arguments = false;
};

struct Stmt {
  enum class Kind {
    kNothing,
    kAssign,  // operands[0] = operands[1]
    kCall,    // a SUB: operands are the arguments
    kIf,      // conditions[i] guards bodies[i]; one more body is the ELSE
    kWhile,
    kFor,  // operands: the variable, from, to
    kPrint,
    kRead,
    kDim,   // operands: names, each with its upper bound as argument
    kOpen,  // operands: file name, number
    kGet,   // operands: number, variable
    kClose,
    kEnd,
    kExit,
  };
  Kind kind = Kind::kNothing;
  std::string name;  // a SUB's name, upper case
  bool shared = false;
  std::vector<Expr> operands;
  std::vector<Expr> conditions;
  std::vector<std::vector<Stmt>> bodies;
};
using Body = std::vector<Stmt>;

struct Procedure {
  std::string name;  // upper case, with its suffix
  bool is_function = false;
  std::vector<std::string> parameters;  // upper case
  Body body;
};

// Reads the tokens of one line.
class LineParser {
 public:
  LineParser(std::vector<Token> tokens, int line)
      : tokens_(std::move(tokens)), line_(line) {}

  // The index is held at the last token, kEnd, so looking past the end goes on answering kEnd
  // instead of reading outside the vector.
  const Token& Peek(std::size_t ahead = 0) const {
    return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
  }
  bool AtEnd() const { return Peek().kind == Token::Kind::kEnd; }
  bool IsWord(std::string_view upper, std::size_t ahead = 0) const {
    return Peek(ahead).kind == Token::Kind::kName && Peek(ahead).upper == upper;
  }
  bool IsSymbol(std::string_view symbol) const {
    return Peek().kind == Token::Kind::kSymbol && Peek().text == symbol;
  }
  // at_ may run past the end of the list; from there each call gives kEnd again, so callers need
  // no check of their own before taking.
  Token Take() { return tokens_[std::min(at_++, tokens_.size() - 1)]; }
  void Expect(std::string_view upper) {
    const Token t = Take();
    if (t.upper != upper) Fail("expected " + std::string(upper));
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("host line " + std::to_string(line_) + ": " +
                             what);
  }

  // OR < AND < NOT < comparison < + - < \ < * < unary minus < primary.
  Expr Expression() { return Binary(0); }

  // Reads one operand. An array element and a FUNCTION call look alike at this point, so both
  // become kName with arguments, and Host::Name decides between them at run time.
  Expr Primary() {
    const Token t = Take();
    switch (t.kind) {
      case Token::Kind::kNumber:
        return {Expr::Kind::kNumber, {}, {}, t.number, {}, false};
      case Token::Kind::kString:
        return {Expr::Kind::kString, t.text, {}, 0, {}, false};
      case Token::Kind::kName: {
        Expr e{Expr::Kind::kName, t.text, t.upper, 0, {}, false};
        if (IsSymbol("(")) {
          Take();
          e.has_arguments = true;
          if (!IsSymbol(")")) e.operands = ExpressionList();
          if (Take().text != ")") Fail("expected )");
        }
        return e;
      }
      case Token::Kind::kSymbol:
        if (t.text == "(") {
          Expr e = Expression();
          if (Take().text != ")") Fail("expected )");
          return e;
        }
        // The minus takes just the next primary, so -2 * 3 is read as (-2) * 3.
        if (t.text == "-") return Unary("-", Primary());
        break;
      case Token::Kind::kEnd:
        break;
    }
    Fail("unexpected '" + t.text + "'");
  }

  std::vector<Expr> ExpressionList() {
    std::vector<Expr> list{Expression()};
    while (IsSymbol(",")) {
      Take();
      list.push_back(Expression());
    }
    return list;
  }

 private:
  static Expr Unary(const std::string& op, Expr operand) {
    Expr e{Expr::Kind::kUnary, op, {}, 0, {}, false};
    e.operands.push_back(std::move(operand));
    return e;
  }

  // The operator at hand if it binds at `level`.
  bool OperatorAt(int level, std::string& op) const {
    // Indexed by the level that Binary passes, loosest binding first. The third entry is empty
    // because NOT is a prefix that Binary handles itself; the gap keeps the later indices in step
    // with the levels.
    static const std::vector<std::vector<std::string>> kLevels = {
        {"OR"},     {"AND"}, {},   {"=", "<>", "<", ">", "<=", ">="},
        {"+", "-"}, {"\\"},  {"*"}};
    const Token& t = Peek();
    if (t.kind != Token::Kind::kName && t.kind != Token::Kind::kSymbol)
      return false;
    for (const std::string& candidate : kLevels[level])
      if (t.upper == candidate) {
        op = candidate;
        return true;
      }
    return false;
  }

  // Takes operands from the next tighter level and folds them to the left while operators of this
  // level follow. At level 4, 10 - 3 - 2 becomes (10 - 3) - 2 = 5; in 2 + 3 * 4 the right operand
  // of + is read from level 5, which takes 3 * 4 as a whole.
  Expr Binary(int level) {
    if (level == 7) return Primary();
    if (level == 2) {
      // NOT covers a whole comparison, so NOT a = b means NOT (a = b). Its operand is read at the
      // same level again, which allows NOT NOT a.
      if (!IsWord("NOT")) return Binary(3);
      Take();
      return Unary("NOT", Binary(2));
    }
    Expr left = Binary(level + 1);
    for (std::string op; OperatorAt(level, op);) {
      Take();
      Expr e{Expr::Kind::kBinary, op, {}, 0, {}, false};
      e.operands.push_back(std::move(left));
      e.operands.push_back(Binary(level + 1));
      left = std::move(e);
    }
    return left;
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
  int line_;
};

// Turns the program's lines into procedures, a main body and DATA items.
class ProgramParser {
 public:
  // The lines are copied, so the text need not outlive the parser. A line feed at the very end
  // adds no empty line.
  explicit ProgramParser(std::string_view text) {
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      lines_.emplace_back(text.substr(0, end));
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
  }

  // Top-level statements join the main body in their order, even when procedures stand between
  // them. Simple and Block advance the same next_ over the lines of a nested block, so this loop
  // resumes after the closer.
  void Parse(Body& main, std::map<std::string, Procedure>& procedures,
             std::vector<std::string>& data) {
    while (next_ < lines_.size()) {
      LineParser line = Line(next_++);
      if (line.IsWord("SUB") || line.IsWord("FUNCTION")) {
        Procedure p = Head(line);
        p.body = Block({p.is_function ? "END FUNCTION" : "END SUB"}, nullptr);
        procedures[p.name] = std::move(p);
      } else if (line.IsWord("DATA")) {
        line.Take();
        while (!line.AtEnd()) {
          const Token t = line.Take();
          if (t.kind == Token::Kind::kSymbol && t.text == ",") continue;
          // Items are kept as text whatever their form; READ converts one to a number when the
          // variable it fills is numeric.
          data.push_back(t.kind == Token::Kind::kNumber
                             ? std::to_string(t.number)
                             : t.text);
        }
      } else {
        main.push_back(Simple(line));
      }
    }
  }

 private:
  // Tokens are made when a line is reached, so an unclosed string is reported only then. The
  // number handed on counts from 1, for the messages of Fail.
  LineParser Line(std::size_t index) const {
    return LineParser(Tokens(lines_[index]), static_cast<int>(index) + 1);
  }

  static Procedure Head(LineParser& line) {
    Procedure p;
    p.is_function = line.Take().upper == "FUNCTION";
    p.name = line.Take().upper;
    if (line.IsSymbol("(")) {
      line.Take();
      while (!line.IsSymbol(")") && !line.AtEnd()) {
        const Token t = line.Take();
        if (t.text != ",") p.parameters.push_back(t.upper);
      }
    }
    return p;
  }

  // The statements up to one of `closers` (a line of those words); the
  // closer that ended the block is left in `closer`.
  Body Block(const std::vector<std::string>& closers, std::string* closer) {
    Body body;
    while (next_ < lines_.size()) {
      LineParser line = Line(next_++);
      // Closers are tested before the line is read as a statement, because Simple would take END
      // IF or END SUB for the END that stops the program.
      for (const std::string& words : closers)
        if (StartsWith(line, words)) {
          if (closer) *closer = words;
          if (words == "ELSEIF") --next_;  // its condition is read again
          return body;
        }
      body.push_back(Simple(line));
    }
    throw std::runtime_error("host program ends inside a block");
  }

  // Compares whole tokens rather than characters, so ELSE does not match an ELSEIF line and END IF
  // needs both words in a row. Anything after them is ignored, which lets NEXT i% close a FOR.
  static bool StartsWith(const LineParser& line, const std::string& words) {
    std::size_t ahead = 0;
    std::size_t from = 0;
    while (from < words.size()) {
      const std::size_t blank = words.find(' ', from);
      const std::string word = words.substr(from, blank - from);
      if (!line.IsWord(word, ahead++)) return false;
      from = blank == std::string::npos ? words.size() : blank + 1;
    }
    return true;
  }

  // Reads one statement. WHILE, FOR and a block IF go on through Block, which calls Simple for the
  // inner lines, so nested blocks are handled by recursion and leave next_ behind their closer.
  Stmt Simple(LineParser& line) {
    using Kind = Stmt::Kind;
    Stmt s;
    // The kNothing returned here does nothing when run, though it still counts as a step.
    if (line.AtEnd() || line.IsWord("DECLARE") || line.IsWord("DATA")) return s;
    const Token head = line.Peek();
    if (head.upper == "IF") return If(line);
    if (head.upper == "WHILE") {
      line.Take();
      s.kind = Kind::kWhile;
      s.conditions.push_back(line.Expression());
      s.bodies.push_back(Block({"WEND"}, nullptr));
      return s;
    }
    if (head.upper == "FOR") {
      line.Take();
      s.kind = Kind::kFor;
      // Primary and not Expression, which would read i% = 1 as a comparison and leave no = for
      // Expect.
      s.operands.push_back(line.Primary());
      line.Expect("=");
      s.operands.push_back(line.Expression());
      line.Expect("TO");
      s.operands.push_back(line.Expression());
      s.bodies.push_back(Block({"NEXT"}, nullptr));
      return s;
    }
    line.Take();
    if (head.upper == "DIM" || head.upper == "REDIM") {
      s.kind = Kind::kDim;
      if (line.IsWord("SHARED")) {
        line.Take();
        s.shared = true;
      }
      s.operands = DimList(line);
      return s;
    }
    if (head.upper == "READ") {
      s.kind = Kind::kRead;
      s.operands = line.ExpressionList();
      return s;
    }
    if (head.upper == "PRINT") {
      s.kind = Kind::kPrint;
      while (!line.AtEnd()) {
        if (line.IsSymbol(";")) {
          line.Take();
          continue;
        }
        s.operands.push_back(line.Expression());
      }
      return s;
    }
    if (head.upper == "END") {
      s.kind = Kind::kEnd;
      return s;
    }
    if (head.upper == "EXIT") {
      s.kind = Kind::kExit;
      // The word after EXIT is taken and dropped: the statement carries no target, and running it
      // ends the body of the current frame.
      line.Take();
      return s;
    }
    if (head.upper == "OPEN") {
      s.kind = Kind::kOpen;
      s.operands.push_back(line.Expression());
      line.Expect("FOR");
      line.Expect("BINARY");
      line.Expect("AS");
      line.Expect("#");
      s.operands.push_back(line.Expression());
      return s;
    }
    if (head.upper == "GET") {
      s.kind = Kind::kGet;
      line.Expect("#");
      s.operands.push_back(line.Expression());
      // The place for the record number between the two commas has to be empty, as in GET #1, ,
      // buffer$.
      line.Expect(",");
      line.Expect(",");
      s.operands.push_back(line.Primary());
      return s;
    }
    if (head.upper == "CLOSE") {
      s.kind = Kind::kClose;
      return s;
    }
    if (head.kind != Token::Kind::kName) line.Fail("unknown statement");
    // An assignment, or a SUB called with its arguments.
    if (line.IsSymbol("=") || line.IsSymbol("(")) {
      // A copy looks ahead, because after a name a bracket may open an array subscript or the
      // first argument of a SUB. For a%(2) = 5 the probe finds the = and its result is used. For
      // Show (x%), y% it finds none, so line, still standing at the bracket, is read again as an
      // argument list.
      LineParser probe = line;
      Expr target{Expr::Kind::kName, head.text, head.upper, 0, {}, false};
      if (probe.IsSymbol("(")) {
        probe.Take();
        target.has_arguments = true;
        target.operands = probe.ExpressionList();
        probe.Expect(")");
      }
      if (probe.IsSymbol("=")) {
        probe.Take();
        s.kind = Kind::kAssign;
        s.operands.push_back(std::move(target));
        s.operands.push_back(probe.Expression());
        return s;
      }
    }
    s.kind = Kind::kCall;
    s.name = head.upper;
    if (!line.AtEnd()) s.operands = line.ExpressionList();
    return s;
  }

  // Names, each with "(LAST)" or "(0 TO LAST)" when it is an array; the
  // array's one operand is LAST.
  static std::vector<Expr> DimList(LineParser& line) {
    std::vector<Expr> names;
    for (;;) {
      const Token t = line.Take();
      Expr e{Expr::Kind::kName, t.text, t.upper, 0, {}, false};
      if (line.IsSymbol("(")) {
        line.Take();
        e.has_arguments = true;
        e.operands.push_back(line.Expression());
        if (line.IsWord("TO")) {
          line.Take();
          if (e.operands[0].kind != Expr::Kind::kNumber ||
              e.operands[0].number != 0)
            line.Fail("arrays start at 0 here");
          e.operands[0] = line.Expression();
        }
        line.Expect(")");
      }
      names.push_back(std::move(e));
      // Returning at the first token that is not a comma leaves an AS clause unread; the name's
      // suffix alone decides the type.
      if (!line.IsSymbol(",")) return names;
      line.Take();
    }
  }

  // IF cond THEN statement, or a block with ELSEIF and ELSE parts.
  Stmt If(LineParser& line) {
    Stmt s;
    s.kind = Stmt::Kind::kIf;
    line.Take();
    s.conditions.push_back(line.Expression());
    line.Expect("THEN");
    if (!line.AtEnd()) {
      // The one-line form gets an empty ELSE body as well, so that bodies is one longer than
      // conditions, as Statement expects.
      s.bodies.push_back({Simple(line)});
      s.bodies.push_back({});
      return s;
    }
    for (;;) {
      std::string closer;
      s.bodies.push_back(Block({"ELSEIF", "ELSE", "END IF"}, &closer));
      if (closer == "END IF") {
        // Without an ELSE there are as many bodies as conditions here, so an empty one is added.
        // IF, ELSEIF, END IF gives two conditions and three bodies, and bodies.back() is then the
        // ELSE part in each form.
        if (s.bodies.size() == s.conditions.size()) s.bodies.push_back({});
        return s;
      }
      if (closer == "ELSE") {
        s.bodies.push_back(Block({"END IF"}, nullptr));
        return s;
      }
      LineParser elseif = Line(next_++);
      elseif.Take();
      s.conditions.push_back(elseif.Expression());
      elseif.Expect("THEN");
    }
  }

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// ---- Running it -------------------------------------------------------------

struct Value {
  // Selects which of the two fields below counts. Numbers are held in 64 bits whatever the suffix,
  // so no narrower INTEGER range is enforced.
  bool is_text = false;
  int64_t number = 0;
  std::string text;
};

Value Number(int64_t n) { return {false, n, {}}; }
Value Text(std::string s) { return {true, 0, std::move(s)}; }
Value DefaultFor(const std::string& upper) {
  return upper.ends_with("$") ? Text("") : Number(0);
}

// Thrown by END and caught in Run, so that END stops the program from within nested blocks and
// calls.
struct EndOfProgram {};

// The state of one running body: the main program, one procedure call, or the actions of one
// emitted call. Names map to pointers so that a parameter can stand for a variable of the caller.
struct Frame {
  std::map<std::string, Value*> names;  // parameters and locals
  std::map<std::string, std::vector<Value>> arrays;
  // Owns the locals that names points to. It has to be a deque: emplace_back leaves its elements
  // where they are, while a growing vector would move them and break the pointers.
  std::deque<Value> storage;
  const Procedure* procedure = nullptr;
  Value result;
  // Set by EXIT. Execute and the loops test it, so that all nested blocks of this frame unwind
  // while the caller's frame goes on.
  bool exited = false;
};

// The locals of an emitted FUNCTION's call, which its action lines use.
struct ActionFrame final : ActionScope {
  Frame frame;
};

class Host final : public HostProgram, public Framework {
 public:
  Host(std::string_view program, std::string_view command,
       const std::map<std::string, std::string>& files)
      : command_(command), files_(files) {
    ProgramParser(program).Parse(main_, procedures_, data_);
  }

  Framework& framework() override { return *this; }
  // Only the address is kept, so the code has to outlive the run that calls it.
  void SetEmittedCode(EmittedCode& code) override { emitted_ = &code; }

  // Runs the main body in a frame without a procedure, where its unshared variables live. END
  // finishes normally, while Cap and errors pass to the caller. Nothing is reset beforehand, so a
  // second call would go on with the first one's shared variables, DATA position and output.
  std::string Run() override {
    Frame module;
    frame_ = &module;
    try {
      Execute(main_);
    } catch (const EndOfProgram&) {
    }
    return printed_;
  }

  // The framework that the emitted code calls.
  std::string Word() override { return Shared("WORD$").text; }
  // GETWORD has to exist without parameters, or CallProcedure throws. What it reads reaches the
  // emitted code through the shared WORD$, which Word returns.
  void GetWord() override { CallProcedure("GETWORD", {}); }
  // Procedures are stored in upper case with their suffix, so the name is converted first. As in
  // BASIC, any result other than 0 is true; a FUNCTION that never sets its result gives 0 and so
  // false.
  bool Test(const std::string& name) override {
    const std::string upper = UpperCase(name);
    if (!procedures_.count(upper))
      throw std::runtime_error("the host defines no FUNCTION " + name);
    return CallProcedure(upper, {}).number != 0;
  }
  void StoreBeginning(SavedState& state) override {
    Saving("STOREBEGINNING", state);
  }
  void BackTrack(SavedState& state) override { Saving("BACKTRACK", state); }
  void Errormsg(const std::string& message) override {
    Value text = Text(message);
    CallProcedure("ERRORMSG", {&text});
  }
  // An action runs as a statement of the emitted FUNCTION would: shared
  // variables are the program's, any other is the call's own.
  void Action(const std::string& line,
              std::unique_ptr<ActionScope>& scope) override {
    // The frame belongs to the emitted call and not to this one, so a local set by one action line
    // is still there for the next one in the same call.
    if (!scope) scope = std::make_unique<ActionFrame>();
    Frame* caller = frame_;
    frame_ = &static_cast<ActionFrame&>(*scope).frame;
    // The previous frame is put back on an exception too; frame_ would otherwise go on pointing
    // into the scope, which may be destroyed while the exception unwinds.
    try {
      Execute(ActionBody(line));
    } catch (...) {
      frame_ = caller;
      throw;
    }
    frame_ = caller;
  }

 private:
  const Body& ActionBody(const std::string& line) {
    auto found = actions_.find(line);
    if (found == actions_.end()) {
      Body body;
      std::map<std::string, Procedure> procedures;
      std::vector<std::string> data;
      ProgramParser(line).Parse(body, procedures, data);
      if (!procedures.empty() || !data.empty())
        throw std::runtime_error(
            "an action line defines a procedure or DATA: " + line);
      // The reference returned below has to survive later insertions, since an action may reach
      // emitted code whose own actions are added while this body still runs. A std::map keeps its
      // elements in place, so it does.
      found = actions_.emplace(line, std::move(body)).first;
    }
    return found->second;
  }

  // Passes the saved state by reference in the order word, position, next, and copies all three
  // back afterwards. The SUB must take three parameters in that order; the same path serves
  // storing and going back.
  void Saving(const std::string& sub, SavedState& state) {
    Value word = Text(state.word);
    Value position = Number(state.position);
    Value next = Text(state.next);
    CallProcedure(sub, {&word, &position, &next});
    state = {word.text, position.number, next.text};
  }

  void Step() {
    if (++steps_ > kStepCap) throw Cap{};
  }

  Value& Shared(const std::string& upper) {
    auto found = shared_.find(upper);
    if (found == shared_.end())
      found = shared_.emplace(upper, DefaultFor(upper)).first;
    return found->second;
  }

  bool IsShared(const std::string& upper) const {
    return shared_names_.count(upper) != 0;
  }

  // Parameters and locals come first, so a parameter hides a shared variable of the same name. A
  // name found nowhere becomes a new local with its default value, as BASIC needs no declaration.
  Value& Variable(const std::string& upper) {
    if (const auto own = frame_->names.find(upper); own != frame_->names.end())
      return *own->second;
    if (IsShared(upper)) return Shared(upper);
    Value* local = &frame_->storage.emplace_back(DefaultFor(upper));
    frame_->names[upper] = local;
    return *local;
  }

  // Unlike a plain variable, an array is never made on first use: it has to be DIMmed before, in
  // this frame or as SHARED.
  std::vector<Value>& Array(const std::string& upper) {
    if (const auto own = frame_->arrays.find(upper);
        own != frame_->arrays.end())
      return own->second;
    const auto shared = shared_arrays_.find(upper);
    if (shared == shared_arrays_.end())
      throw std::runtime_error("no array " + upper);
    return shared->second;
  }

  // Where an assignment, READ, GET or a by-reference argument writes.
  Value& Place(const Expr& e) {
    if (e.kind != Expr::Kind::kName) throw std::runtime_error("not a place");
    // Inside a FUNCTION its bare name is the result, so F% = 5 sets what the call returns instead
    // of making a local.
    if (frame_->procedure && frame_->procedure->is_function &&
        e.upper == frame_->procedure->name && !e.has_arguments)
      return frame_->result;
    if (!e.has_arguments) return Variable(e.upper);
    std::vector<Value>& array = Array(e.upper);
    const int64_t index = Evaluate(e.operands.at(0)).number;
    if (index < 0 || index >= static_cast<int64_t>(array.size()))
      throw std::runtime_error("subscript out of range: " + e.text);
    return array[static_cast<std::size_t>(index)];
  }

  void Execute(const Body& body) {
    for (const Stmt& s : body) {
      // Checked before each statement, so whatever follows an EXIT in this block and in the blocks
      // around it is skipped.
      if (frame_->exited) return;
      Step();
      Statement(s);
    }
  }

  void Statement(const Stmt& s) {
    using Kind = Stmt::Kind;
    switch (s.kind) {
      case Kind::kNothing:
        break;
      case Kind::kAssign:
        // C++ evaluates the right side of an assignment first, so the place is looked up only once
        // the value is known. A FUNCTION called in the value may therefore REDIM the array without
        // leaving a stale reference.
        Place(s.operands[0]) = Evaluate(s.operands[1]);
        break;
      case Kind::kCall:
        CallSub(s);
        break;
      case Kind::kIf:
        for (std::size_t i = 0; i < s.conditions.size(); ++i)
          if (Evaluate(s.conditions[i]).number != 0)
            return Execute(s.bodies[i]);
        Execute(s.bodies.back());
        break;
      case Kind::kWhile:
        while (!frame_->exited && Evaluate(s.conditions[0]).number != 0) {
          // Loop turns are counted on their own, because a loop with an empty body runs no
          // statements and would otherwise never meet the cap.
          Step();
          Execute(s.bodies[0]);
        }
        break;
      case Kind::kFor: {
        // The limit is evaluated once, before the variable is set. FOR i% = 1 TO 3 runs three
        // times and leaves i% at 4; FOR i% = 5 TO 3 does not run and leaves 5. After an EXIT the
        // variable is not raised again.
        const int64_t last = Evaluate(s.operands[2]).number;
        Place(s.operands[0]) = Evaluate(s.operands[1]);
        while (!frame_->exited && Place(s.operands[0]).number <= last) {
          Step();
          Execute(s.bodies[0]);
          if (!frame_->exited) ++Place(s.operands[0]).number;
        }
        break;
      }
      case Kind::kPrint:
        for (const Expr& e : s.operands) printed_ += Shown(Evaluate(e));
        printed_ += '\n';
        break;
      case Kind::kRead:
        for (const Expr& e : s.operands) {
          if (next_data_ == data_.size())
            throw std::runtime_error("out of DATA");
          Value& place = Place(e);
          const std::string& item = data_[next_data_++];
          // The type already in the place, given by the suffix, decides the conversion. An item
          // that does not start with a number makes std::stoll throw when the variable is numeric.
          place = place.is_text ? Text(item) : Number(std::stoll(item));
        }
        break;
      case Kind::kDim:
        Dim(s);
        break;
      case Kind::kOpen:
        Open(s);
        break;
      case Kind::kGet: {
        std::string& file = open_files_.at(Evaluate(s.operands[0]).number);
        Value& place = Place(s.operands[1]);
        // The present length of the variable says how many bytes to read. With four blanks in it
        // and abcdef in the file it becomes abcd and ef is left; the next GET gives just ef. The
        // erase uses the new length, which is what was really taken.
        place.text = file.substr(0, place.text.size());
        file.erase(0, place.text.size());
        break;
      }
      case Kind::kClose:
        open_files_.clear();
        break;
      case Kind::kEnd:
        throw EndOfProgram{};
      case Kind::kExit:
        frame_->exited = true;
        break;
    }
  }

  void Dim(const Stmt& s) {
    for (const Expr& e : s.operands) {
      if (s.shared) shared_names_.insert(e.upper);
      if (!e.has_arguments) continue;
      const int64_t last = Evaluate(e.operands.at(0)).number;
      // The bound is the last index and not the count: DIM a%(10) makes 11 elements, 0 to 10, each
      // set to the default for the suffix.
      std::vector<Value> array(static_cast<std::size_t>(last + 1),
                               DefaultFor(e.upper));
      if (s.shared)
        shared_arrays_[e.upper] = std::move(array);
      else
        frame_->arrays[e.upper] = std::move(array);
    }
  }

  void Open(const Stmt& s) {
    const std::string name = Evaluate(s.operands[0]).text;
    const auto file = files_.find(name);
    if (file == files_.end()) throw std::runtime_error("no file " + name);
    // The content is copied, since GET removes what it reads; opening the same name again starts
    // from the beginning.
    open_files_[Evaluate(s.operands[1]).number] = file->second;
  }

  void CallSub(const Stmt& s) {
    if (!procedures_.count(s.name))
      throw std::runtime_error("no SUB " + s.name);
    std::vector<Value> temporaries;
    // Argument returns pointers into this vector, so it must not grow later. Each operand adds at
    // most one temporary, which makes this size enough.
    temporaries.reserve(s.operands.size());
    std::vector<Value*> arguments;
    for (const Expr& e : s.operands)
      arguments.push_back(Argument(e, temporaries));
    CallProcedure(s.name, arguments);
  }

  // A variable goes by reference, anything else as a value of its own.
  Value* Argument(const Expr& e, std::vector<Value>& temporaries) {
    // A name without brackets may still be a FUNCTION call, so names defined by the host or the
    // emitted code are ruled out. A variable hands over its own Value, and what the procedure
    // assigns to the parameter shows in the caller.
    const bool variable = e.kind == Expr::Kind::kName && !e.has_arguments &&
                          !procedures_.count(e.upper) &&
                          !(emitted_ && emitted_->Defines(e.text));
    if (variable) return &Place(e);
    temporaries.push_back(Evaluate(e));
    return &temporaries.back();
  }

  // Runs a procedure in a frame of its own and returns its result; for a SUB that value is unused.
  // The arguments must stay alive during the call, because the parameters point straight at them.
  Value CallProcedure(const std::string& upper,
                      const std::vector<Value*>& arguments) {
    const auto found = procedures_.find(upper);
    if (found == procedures_.end())
      throw std::runtime_error("the host defines no " + upper);
    const Procedure& p = found->second;
    if (p.parameters.size() != arguments.size())
      throw std::runtime_error("wrong number of arguments for " + upper);
    // Each BASIC call nests C++ calls, so endless recursion is cut off by depth as well as by
    // steps.
    if (++depth_ > 4000) throw Cap{};
    Frame frame;
    frame.procedure = &p;
    frame.result = DefaultFor(p.name);
    for (std::size_t i = 0; i < arguments.size(); ++i)
      frame.names[p.parameters[i]] = arguments[i];
    Frame* caller = frame_;
    frame_ = &frame;
    try {
      Execute(p.body);
    } catch (...) {
      frame_ = caller;
      throw;
    }
    frame_ = caller;
    --depth_;
    return frame.result;
  }

  // A number shows with a blank before it for its sign (none when it is
  // negative) and one after it.
  static std::string Shown(const Value& v) {
    if (v.is_text) return v.text;
    // PRINT shows 5 as a blank, 5 and a blank, and -5 as -5 and a blank. STR$ uses Signed alone
    // and so has no blank at the end.
    std::string shown = Signed(v.number);
    shown.push_back(' ');
    return shown;
  }
  static std::string Signed(int64_t n) {
    std::string shown(n < 0 ? "" : " ");
    shown.append(std::to_string(n));
    return shown;
  }

  // True is -1, all bits set, so that the bitwise NOT, AND and OR also work as logical operators
  // on comparisons.
  static Value Truth(bool b) { return Number(b ? -1 : 0); }

  Value Evaluate(const Expr& e) {
    switch (e.kind) {
      case Expr::Kind::kNumber:
        return Number(e.number);
      case Expr::Kind::kString:
        return Text(e.text);
      case Expr::Kind::kName:
        return Name(e);
      case Expr::Kind::kUnary: {
        const Value v = Evaluate(e.operands[0]);
        // NOT flips each bit: NOT -1 is 0 and NOT 0 is -1, but NOT 5 is -6, which still counts as
        // true.
        return Number(e.text == "-" ? -v.number : ~v.number);
      }
      case Expr::Kind::kBinary:
        return Binary(e.text, Evaluate(e.operands[0]), Evaluate(e.operands[1]));
    }
    return {};
  }

  static Value Binary(const std::string& op, const Value& a, const Value& b) {
    if (a.is_text != b.is_text)
      throw std::runtime_error("type mismatch at " + op);
    if (op == "+")
      return a.is_text ? Text(a.text + b.text) : Number(a.number + b.number);
    if (op == "-") return Number(a.number - b.number);
    if (op == "*") return Number(a.number * b.number);
    if (op == "\\") {
      if (b.number == 0) throw std::runtime_error("division by zero");
      return Number(a.number / b.number);
    }
    if (op == "AND") return Number(a.number & b.number);
    if (op == "OR") return Number(a.number | b.number);
    const int order = a.is_text ? a.text.compare(b.text) : 0;
    // Text and numbers are both reduced to -1, 0 or 1, so the comparisons below serve either type.
    // Text is compared character by character, upper and lower case being different.
    const int sign = a.is_text ? (order > 0) - (order < 0)
                               : (a.number > b.number) - (a.number < b.number);
    if (op == "=") return Truth(sign == 0);
    if (op == "<>") return Truth(sign != 0);
    if (op == "<") return Truth(sign < 0);
    if (op == ">") return Truth(sign > 0);
    if (op == "<=") return Truth(sign <= 0);
    return Truth(sign >= 0);
  }

  // A name in an expression: a FUNCTION of the host or of the emitted code,
  // a built-in FUNCTION, an array element or a variable.
  Value Name(const Expr& e) {
    // A host FUNCTION wins over an emitted one, a built-in or a variable of the same name. The
    // exception is the bare name of the running FUNCTION, which normally falls through to Place
    // and reads the result so far; with brackets it is a call.
    if (procedures_.count(e.upper) &&
        !(frame_->procedure && frame_->procedure->name == e.upper &&
          !e.has_arguments)) {
      std::vector<Value> temporaries;
      temporaries.reserve(e.operands.size());
      std::vector<Value*> arguments;
      for (const Expr& a : e.operands)
        arguments.push_back(Argument(a, temporaries));
      return CallProcedure(e.upper, arguments);
    }
    if (emitted_ && emitted_->Defines(e.text))
      return Number(emitted_->Call(e.text));
    if (std::optional<Value> v = BuiltIn(e)) return *v;
    return Place(e);
  }

  // Gives no value when the name is not a built-in, and Name then tries an array element or a
  // variable. Apart from COMMAND$, a built-in needs brackets, so a plain variable named LEN is
  // possible.
  std::optional<Value> BuiltIn(const Expr& e) {
    const std::string& f = e.upper;
    if (f == "COMMAND$") return Text(command_);
    if (!e.has_arguments) return std::nullopt;
    // The arguments are evaluated before the name is matched. A built-in given too few of them
    // throws from at().
    std::vector<Value> a;
    for (const Expr& operand : e.operands) a.push_back(Evaluate(operand));
    const auto text = [&](std::size_t i) -> const std::string& {
      return a.at(i).text;
    };
    const auto number = [&](std::size_t i) { return a.at(i).number; };
    if (f == "VAL") return Number(Val(text(0)));
    if (f == "UCASE$") {
      std::string upper = text(0);
      for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      return Text(upper);
    }
    if (f == "LEN") return Number(static_cast<int64_t>(text(0).size()));
    if (f == "CHR$") return Text(std::string(1, static_cast<char>(number(0))));
    if (f == "STR$") return Text(Signed(number(0)));
    if (f == "SPACE$")
      return Text(std::string(static_cast<std::size_t>(number(0)), ' '));
    if (f == "LTRIM$") {
      const std::size_t first = text(0).find_first_not_of(' ');
      return Text(first == std::string::npos ? "" : text(0).substr(first));
    }
    if (f == "RTRIM$") {
      const std::size_t last = text(0).find_last_not_of(' ');
      return Text(last == std::string::npos ? "" : text(0).substr(0, last + 1));
    }
    if (f == "MID$")
      return Mid(text(0), number(1), a.size() > 2 ? number(2) : -1);
    if (f == "INSTR") {
      // The start is optional and comes first, so the two strings are counted from the end of the
      // list. Positions begin at 1 and 0 means not found: INSTR("ABCB", "B") is 2 and INSTR(3,
      // "ABCB", "B") is 4.
      const int64_t start = a.size() == 3 ? number(0) : 1;
      const std::string& haystack = text(a.size() - 2);
      if (start < 1) throw std::runtime_error("INSTR before the start");
      const std::size_t at = haystack.find(text(a.size() - 1),
                                           static_cast<std::size_t>(start - 1));
      return Number(at == std::string::npos ? 0 : static_cast<int64_t>(at) + 1);
    }
    if (f == "LOF")
      return Number(static_cast<int64_t>(open_files_.at(number(0)).size()));
    return std::nullopt;
  }

  // VAL of whole numbers: blanks, a sign and digits; it stops at the first
  // other character, so a fraction is dropped where BASIC would keep it.
  static int64_t Val(const std::string& s) {
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    const bool negative = s[i] == '-';
    if (s[i] == '-' || s[i] == '+') ++i;
    int64_t n = 0;
    for (; i < s.size() && IsDigitChar(s[i]); ++i) n = n * 10 + (s[i] - '0');
    return negative ? -n : n;
  }

  // MID$ as BASIC has it: 1-based, empty past the end; a start below 1 is
  // an error there.
  static Value Mid(const std::string& s, int64_t start, int64_t length) {
    if (start < 1) throw std::runtime_error("MID$ before the start");
    // MID$("HELLO", 2, 3) starts at index 1 and gives ELL. A length of -1 stands for a call
    // without one and takes the rest of the string.
    const std::size_t from = static_cast<std::size_t>(start - 1);
    if (from >= s.size()) return Text("");
    return Text(length < 0 ? s.substr(from)
                           : s.substr(from, static_cast<std::size_t>(length)));
  }

  Body main_;
  std::map<std::string, Procedure> procedures_;
  std::map<std::string, Body> actions_;  // parsed once per text
  std::vector<std::string> data_;
  std::size_t next_data_ = 0;
  std::string command_;
  // A reference and not a copy: the caller's map has to live as long as this Host.
  const std::map<std::string, std::string>& files_;
  std::map<int64_t, std::string> open_files_;
  std::map<std::string, Value> shared_;
  std::set<std::string> shared_names_;
  std::map<std::string, std::vector<Value>> shared_arrays_;
  // The frame in which names are looked up now. Run sets it first; CallProcedure and Action
  // replace it and put the earlier one back.
  Frame* frame_ = nullptr;
  EmittedCode* emitted_ = nullptr;
  std::string printed_;
  std::size_t steps_ = 0;
  int depth_ = 0;
};

}  // namespace

// The whole program is parsed here, so errors of syntax are thrown before anything runs. The
// program and command texts are copied, but files is only referred to and has to outlive the
// result.
std::unique_ptr<HostProgram> LoadHostProgram(
    std::string_view program, std::string_view command,
    const std::map<std::string, std::string>& files) {
  return std::make_unique<Host>(program, command, files);
}

}  // namespace rdgen::testing

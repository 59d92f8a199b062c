#include "trial/runner.h"

#include <pthread.h>

#include <algorithm>
#include <exception>
#include <new>
#include <unordered_map>

#include "base/display_text.h"
#include "base/function_name.h"

namespace rdgen::trial {
namespace {

using Kind = Element::Kind;

constexpr std::string_view kEndOfInput = "the end of the input";

struct Stop {
  std::string message;
  SourcePos pos;
};

class Runner {
 public:
  Runner(const Model& m, const std::vector<Word>& words, const Hosts& hosts,
         const TrialOptions& o)
      : m_(m),
        words_(words),
        hosts_(hosts),
        o_(o),
        active_(m.functions.size()) {}

  TrialResult Run() {
    TrialResult result;
    try {
      result.start_succeeded = Call(o_.start);
      result.consumed = pos_;
      result.kind = result.start_succeeded && pos_ == words_.size()
                        ? TrialResult::Kind::kAccepted
                        : TrialResult::Kind::kRejected;
    } catch (Stop& stop) {
      result.kind = TrialResult::Kind::kStopped;
      result.stop_message = std::move(stop.message);
      result.stop_pos = stop.pos;
      result.consumed = pos_;
    }
    if (result.start_succeeded && pos_ < words_.size()) ExpectEndAt(pos_);
    result.furthest = furthest_;
    result.expected = std::move(expected_);
    result.chain = std::move(chain_);
    result.test_pos = test_pos_;
    if (result.kind == TrialResult::Kind::kAccepted && o_.tree)
      result.tree = TreeText();
    return result;
  }

 private:
  struct Frame {
    int function;
    std::size_t pos;
  };
  struct Node {
    int function;
    int depth;
    std::size_t begin, end;
  };

  const Function& F(int f) const { return m_.functions[f]; }
  std::string Name(int f) const { return Shown(F(f).name) + "%"; }
  const Word* Current() const {
    return pos_ < words_.size() ? &words_[pos_] : nullptr;
  }
  void GetWord() {
    if (pos_ < words_.size()) ++pos_;
  }

  std::string Place(std::size_t pos) const {
    if (pos >= words_.size()) return "the end";
    const Word& w = words_[pos];
    return std::to_string(w.pos.line) + ":" + std::to_string(w.pos.column) +
           " \"" + Shown(w.text, 40) + "\"";
  }

  // --- the furthest failure ---

  void Missed(const Element& e, std::string what) {
    if (pos_ < furthest_) return;
    if (pos_ > furthest_ || !have_failure_) {
      furthest_ = pos_;
      have_failure_ = true;
      expected_.clear();
      chain_.clear();
      for (auto frame = stack_.rbegin(); frame != stack_.rend(); ++frame)
        chain_.push_back(frame->function);
      test_pos_ = e.pos;
    }
    if (std::find(expected_.begin(), expected_.end(), what) == expected_.end())
      expected_.push_back(std::move(what));
  }

  // Words left after the start FUNCTION: the end of the input was expected
  // there, unless some test reached further.
  void ExpectEndAt(std::size_t pos) {
    if (have_failure_ && furthest_ > pos) return;
    if (!have_failure_ || furthest_ < pos) {
      furthest_ = pos;
      expected_.clear();
      chain_.clear();
    }
    have_failure_ = true;
    expected_.emplace_back(kEndOfInput);
  }

  void Step() {
    if (++steps_ > kMaxSteps)
      throw Stop{"gave up after " + std::to_string(kMaxSteps) +
                     " tests: the recogniser backtracks too much on this "
                     "sample",
                 F(stack_.back().function).pos};
  }

  // --- the emitted forms ---

  // The item's test with its word advance: `IF cond THEN GetWord` for a
  // terminal and Identifier%, a call otherwise.
  bool Test(const Element& e) {
    Step();
    switch (e.kind) {
      case Kind::kTerminal: {
        const std::string_view terminal = e.text.substr(1, e.text.size() - 2);
        const Word* word = Current();
        const bool equal = word ? word->text == terminal : terminal.empty();
        if (!equal) {
          Missed(e, Shown(e.text, 40));
          return false;
        }
        GetWord();
        return true;
      }
      case Kind::kGroup:
        return Call(e.function);
      case Kind::kNonTerminal:
        return TestName(e);
      default:
        return true;
    }
  }

  bool TestName(const Element& e) {
    const bool advance = IsIdentifierTest(e.text);
    if (e.function != kHost) {
      if (!Call(e.function)) return false;
      if (advance) GetWord();
      return true;
    }
    const Word* word = Current();
    if (advance) {
      if (word && word->kind == Word::Kind::kIdentifier &&
          !IsKeyword(word->text)) {
        GetWord();
        return true;
      }
      Missed(e, "an identifier");
      return false;
    }
    if (word && Recogniser(e).Accepts(*word)) {
      GetWord();
      return true;
    }
    Missed(e, Shown(FunctionName(e.text)) + "%");
    return false;
  }

  bool IsKeyword(const std::string& text) {
    if (!terminals_ready_) {
      terminals_ = Terminals(m_);
      terminals_ready_ = true;
    }
    return terminals_.count(text) > 0;
  }

  const Hosts::Recogniser& Recogniser(const Element& e) {
    auto [it, added] = recognisers_.try_emplace(e.text.data());
    if (added) it->second = hosts_.Find(e.text);
    return it->second;
  }

  // A loop whose item succeeded without consuming a word never ends.
  void CheckProgress(const Element& e, std::size_t before) {
    if (pos_ != before) return;
    throw Stop{"the loop of '" + Shown(e.text, 40) + "' " + e.suffix + " in " +
                   Name(stack_.back().function) +
                   " succeeds without consuming a word at " + Place(pos_) +
                   ": the emitted WHILE would never end",
               e.suffix_pos};
  }

  bool RunAlternative(const Alternative& a) {
    for (const Element& e : a.elements) {
      switch (e.kind) {
        case Kind::kAction:
          if (o_.trace) *o_.trace << "action {" << e.text << "}\n";
          continue;
        case Kind::kStrayEquals:
          if (o_.trace) *o_.trace << "Errormsg \": not allowed !\"\n";
          return false;
        default:
          break;
      }
      switch (e.suffix) {
        case '?':
          Test(e);
          break;
        case '*':
          for (std::size_t before = pos_; Test(e); before = pos_)
            CheckProgress(e, before);
          break;
        case '+': {
          bool found = false;
          for (std::size_t before = pos_; Test(e); before = pos_) {
            CheckProgress(e, before);
            found = true;
          }
          if (!found) return false;
          break;
        }
        default:
          if (!Test(e)) return false;
      }
    }
    return a.end != AlternativeEnd::kEquals &&
           a.end != AlternativeEnd::kPastEnd;
  }

  // A FUNCTION entered again at the same word, with nothing consumed in
  // between, would recurse for ever.
  void CheckEntry(int f) {
    if (stack_.size() >= static_cast<std::size_t>(kMaxDepth))
      throw Stop{"calls nested deeper than " + std::to_string(kMaxDepth) +
                     " at " + Place(pos_),
                 F(f).pos};
    if (active_[f].empty() || active_[f].back() != pos_) return;
    std::string cycle = Name(f);
    for (auto frame = stack_.rbegin(); frame != stack_.rend(); ++frame) {
      cycle = Name(frame->function) + " -> " + cycle;
      if (frame->function == f) break;
    }
    throw Stop{"left recursion: " + cycle + " at " + Place(pos_) +
                   " calls itself again before consuming a word",
               F(f).pos};
  }

  bool Call(int f) {
    CheckEntry(f);
    stack_.push_back({f, pos_});
    active_[f].push_back(pos_);
    if (o_.trace)
      *o_.trace << "enter " << Name(f) << " at " << Place(pos_) << '\n';
    const std::size_t saved = pos_;
    const std::size_t node = nodes_.size();
    if (o_.tree)
      nodes_.push_back({f, static_cast<int>(stack_.size()) - 1, pos_, pos_});
    bool result = false;
    const auto& alternatives = F(f).alternatives;
    for (std::size_t i = 0; i < alternatives.size() && !result; ++i) {
      if (i > 0 && o_.back_track) BackTrack(saved);
      result = RunAlternative(alternatives[i]);
      if (!result && o_.tree) nodes_.resize(node + 1);
    }
    if (!result && o_.back_track) BackTrack(saved);
    if (o_.tree) {
      if (result)
        nodes_[node].end = pos_;
      else
        nodes_.resize(node);
    }
    if (o_.trace)
      *o_.trace << "leave " << Name(f) << " = " << (result ? 1 : 0) << " at "
                << Place(pos_) << '\n';
    active_[f].pop_back();
    stack_.pop_back();
    return result;
  }

  void BackTrack(std::size_t saved) {
    if (o_.trace && pos_ != saved)
      *o_.trace << "BackTrack to " << Place(saved) << '\n';
    pos_ = saved;
  }

  std::string TreeText() const {
    std::string text;
    for (const Node& node : nodes_) {
      text.append(static_cast<std::size_t>(node.depth) * 2, ' ');
      text += Name(node.function);
      std::string consumed;
      for (std::size_t i = node.begin; i < node.end && consumed.size() < 60;
           ++i)
        consumed += ' ' + words_[i].text;
      if (consumed.size() >= 60) consumed += " ...";
      text += consumed + '\n';
    }
    return text;
  }

  const Model& m_;
  const std::vector<Word>& words_;
  const Hosts& hosts_;
  const TrialOptions& o_;

  std::size_t pos_ = 0;
  std::size_t steps_ = 0;
  std::vector<Frame> stack_;
  // The word positions at which each FUNCTION is active, innermost last.
  std::vector<std::vector<std::size_t>> active_;
  std::vector<Node> nodes_;

  bool have_failure_ = false;
  std::size_t furthest_ = 0;
  std::vector<std::string> expected_;
  std::vector<int> chain_;
  SourcePos test_pos_;

  bool terminals_ready_ = false;
  std::set<std::string, std::less<>> terminals_;
  std::unordered_map<const char*, Hosts::Recogniser> recognisers_;
};

}  // namespace

namespace {

// The runner recurses as the emitted FUNCTIONs do, up to kMaxDepth calls
// deep; it runs on a thread whose stack holds that depth whatever the
// build (sanitizers make frames large, 64 MiB holds them).
constexpr std::size_t kStackBytes = std::size_t{64} << 20;

struct Job {
  Runner* runner;
  TrialResult result;
  std::exception_ptr failure;  // e.g. out of memory, raised in the caller
};

extern "C" void* RunJob(void* job) {
  auto* j = static_cast<Job*>(job);
  try {
    j->result = j->runner->Run();
  } catch (...) {
    j->failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

TrialResult RunTrial(const Model& model, const std::vector<Word>& words,
                     const Hosts& hosts, const TrialOptions& options) {
  Runner runner(model, words, hosts, options);
  Job job{&runner, {}, nullptr};
  pthread_attr_t attributes;
  pthread_t thread;
  bool started = pthread_attr_init(&attributes) == 0;
  started = started &&
            pthread_attr_setstacksize(&attributes, kStackBytes) == 0 &&
            pthread_create(&thread, &attributes, RunJob, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) throw std::bad_alloc();
  pthread_join(thread, nullptr);
  if (job.failure) std::rethrow_exception(job.failure);
  return std::move(job.result);
}

}  // namespace rdgen::trial

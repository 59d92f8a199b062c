// The grammar's own answer on a sample beside the recogniser's: the words as
// the reference recogniser reads them, a log of the run's calls, and the
// step of the run where it parted from the grammar.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "language/recogniser.h"
#include "trial/hosts.h"
#include "trial/runner.h"
#include "trial/words.h"
#include "walk/model.h"

namespace rdgen::trial {

// The grammar's word classes other than `identifier`, each with the host
// recogniser that gives it its words: looked up once for many samples.
class WordClasses {
 public:
  WordClasses(const language::Grammar& grammar, const Hosts& hosts);
  struct Class {
    int test;
    Hosts::Recogniser recogniser;
  };
  const std::vector<Class>& All() const { return classes_; }

 private:
  std::vector<Class> classes_;
};

// The sample's words as the language's input, each passing its terminal
// and the classes it belongs to: `identifier` for an identifier that is no
// terminal, a host name for a word its recogniser accepts.
class ReferenceInput {
 public:
  // How a message names a word's place: by line and column, or, for an
  // input made of words rather than typed, by the word's number.
  enum class Places { kLineAndColumn, kWordNumbers };
  ReferenceInput(const language::Grammar& grammar, const WordScanner& words,
                 const Hosts& hosts, Places places = Places::kLineAndColumn);
  // With the classes of `grammar` looked up before.
  ReferenceInput(const language::Grammar& grammar, const WordScanner& words,
                 const WordClasses& classes,
                 Places places = Places::kLineAndColumn);
  const language::Input& Input() const { return input_; }
  // The word with this index (the end of the input for the number of
  // words).
  Word At(std::size_t index) const;
  // The place of a word in the sample, as the report counts columns.
  SourcePos PosOf(std::size_t index) const;
  // "1:2" or "word 2", or "the end".
  std::string Place(std::size_t index) const;
  // The words [begin, end) quoted, at most a few of them.
  std::string Quoted(std::size_t begin, std::size_t end) const;

 private:
  const WordScanner& words_;
  Places places_;
  language::Input input_;
  std::vector<std::size_t> offsets_;  // each word's, then the end's
};

// "expected X", or "expected one of X, Y" with at most a few dozen of them.
std::string ExpectedText(const std::vector<std::string>& expected);

// Where the grammar stops on a sample it does not derive: "the grammar
// stops at \";\" (expected \"c\")".
std::string StopText(const language::Grammar& grammar,
                     const language::Answer& answer,
                     const ReferenceInput& words);

// The calls of a run, and the FUNCTIONs that consumed words, failed, and
// whose caller went on: the steps where the emitted code leaves the
// grammar's reading.
class RunLog final : public RunObserver {
 public:
  explicit RunLog(std::size_t functions) : functions_(functions) {}

  struct Call {
    std::size_t reached = 0, exit = 0;
    int alternative = -1;
    // The first alternative that consumed words before it failed, where
    // the next one went on after them.
    int lossy = -1;
    std::size_t lossy_begin = 0, lossy_reached = 0;
  };
  // The last call of `function` at word `entry`, if any.
  const Call* Find(int function, std::size_t entry) const;

  // The calls that failed keeping words, inside calls that all succeeded:
  // in an accepted run, the steps no derivation takes (what a run keeps
  // itself with TrialOptions::keep_losses).
  const std::vector<Loss>& LostOnTheWay() const { return lost_; }

  void Entered(int function, std::size_t entry) override;
  void NextAlternative(int function, int alternative, std::size_t begin,
                       std::size_t reached) override;
  void Left(int function, std::size_t entry, std::size_t reached,
            std::size_t exit, int alternative) override;

 private:
  std::size_t functions_;
  std::unordered_map<std::size_t, Call> calls_;
  std::vector<Loss> lost_;
  struct Frame {
    int function;
    std::size_t lost;              // lost_.size() on entry
    std::size_t alternative_lost;  // and when its alternative began
    Call call;
  };
  std::vector<Frame> frames_;
};

// The step of the run that decides a disagreement: its message and its
// place in the grammar.
struct DecisiveStep {
  // What the run did there: the shapes that one cause repeats at several
  // places, and the rest.
  enum class Kind {
    kAlternativeLost,  // an alternative consumed words and failed; the next
                       // went on after them
    kCallLost,         // a call consumed words and failed; its caller went
                       // on without it
    kOther,
  };
  DecisiveStep(std::string message_, SourcePos pos_, int function_,
               int matched_ = -1, int needed_ = -1, Kind kind_ = Kind::kOther,
               std::string element_ = {})
      : message(std::move(message_)),
        pos(pos_),
        function(function_),
        matched(matched_),
        needed(needed_),
        kind(kind_),
        element(std::move(element_)) {}
  std::string message;
  SourcePos pos;
  int function = 0;  // the FUNCTION it is in
  // For an alternative that matched first and hid the one the grammar's
  // parse takes: the two (0-based).
  int matched = -1, needed = -1;
  Kind kind = Kind::kOther;
  // For a step that lost words, the first of them as the message quotes
  // it.
  std::string element;
};

// For a run that accepted a sample the grammar does not derive, which
// stops at word `stop`: `lost` are the run's losses on the way.
std::optional<DecisiveStep> AcceptingStep(const Model& model,
                                          const std::vector<Loss>& lost,
                                          const ReferenceInput& words,
                                          std::size_t stop);

// For a run that rejected a sample the grammar derives: where the run leaves
// the grammar's derivation (`recogniser` holds the chart of the sample).
std::optional<DecisiveStep> RejectingStep(
    const Model& model, const language::Grammar& grammar,
    const language::Recogniser& recogniser, const RunLog& log,
    const ReferenceInput& words, bool back_track);

// The grammar's derivation of the sample that `recogniser` derives, each
// FUNCTION with the number of the alternative it takes when it has more
// than one: `t%2( r%1( "c" "-" ) )`; at most about `limit` characters.
std::string DerivationText(const Model& model, const language::Grammar& grammar,
                           const language::Recogniser& recogniser,
                           const ReferenceInput& words, std::size_t limit);

}  // namespace rdgen::trial

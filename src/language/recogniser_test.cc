// The reference recogniser: a table of grammars whose language is known by
// hand, and random grammars checked against the sentences a bounded
// fixpoint over the model enumerates, with the stop place and the
// derivations it gives.
#include "language/recogniser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>
#include <sstream>

#include "base/function_name.h"
#include "test_support.h"

namespace rdgen::language {
namespace {

// Words separated by blanks: a terminal of the grammar, else "#Name" for a
// word of the class Name, else an identifier.
Input InputOf(const Grammar& g, std::string_view text) {
  // A word's position in the text becomes its index in the input, so the stop places in the cases
  // below count words from zero: in "n + + n" the second "+" is word 2.
  Input input;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    std::vector<int> tests;
    if (const int t = g.FindTerminal(word); t >= 0) tests.push_back(t);
    if (word[0] == '#') {
      // Class names are looked up in upper case, so "#Number" asks for NUMBER. A name that the
      // grammar lacks adds no test.
      if (const int c = g.FindClass(UpperCase(word.substr(1))); c >= 0)
        tests.push_back(c);
    } else if (tests.empty() && g.IdentifierClass() >= 0 &&
               std::isalpha(static_cast<unsigned char>(word[0]))) {
      // Reached only by a word that is no terminal, so "if" stays a terminal even where the
      // grammar wants an identifier. The cast in the condition matters because std::isalpha is
      // undefined for negative char values.
      tests.push_back(g.IdentifierClass());
    }
    // A word with no tests is added too. It keeps the later indices right and is a word no grammar
    // can take: "1x" in "a := 1x" is neither a terminal nor starts with a letter, so the run has
    // to stop at word 2.
    input.Add(tests);
  }
  return input;
}

// Every node of a derivation spells its span, down to the words.
void ExpectDerivation(const Recogniser& r, const Grammar& g, const Input& in,
                      const Node& node, std::vector<int> avoid, int depth) {
  // Bounds the recursion, so that a derivation that goes round fails the test instead of
  // overflowing the stack. An ASSERT here returns from this call alone; the calls above it go on
  // with their next child.
  ASSERT_LT(depth, 200) << "the derivation does not end";
  const Production& p = g.Productions()[node.production];
  ASSERT_EQ(p.lhs, node.nt);
  // The avoid list has to be the one the node was expanded with, since the choice of children
  // depends on it. The recursion below therefore hands the same list to Expand and to the next
  // call.
  const std::vector<Child> children = r.Children(node, avoid);
  ASSERT_EQ(static_cast<int>(children.size()), p.size);
  std::size_t at = node.begin;
  for (int i = 0; i < p.size; ++i) {
    const Child& c = children[i];
    ASSERT_EQ(c.symbol, g.SymbolsOf(p)[i]);
    // The children must tile the span: each begins where the one before it ended, and the check
    // after the loop makes the last one end at node.end. For a production without symbols that
    // check demands an empty span.
    ASSERT_EQ(c.begin, at);
    at = c.end;
    // The end test takes no word, so its child is an empty span after the last word. It has to be
    // handled before the branch for ordinary tests, which demands a span of exactly one word.
    if (IsTest(c.symbol) && TestOf(c.symbol) == g.EndTest()) {
      ASSERT_EQ(c.begin, in.size());
      ASSERT_EQ(c.end, c.begin);
      continue;
    }
    if (IsTest(c.symbol)) {
      ASSERT_EQ(c.end, c.begin + 1);
      EXPECT_TRUE(in.Passes(c.begin, TestOf(c.symbol)));
      continue;
    }
    std::vector<int> inner;
    // The list is carried down only while the span stays the same, since a shorter span is
    // progress and may use any non-terminal again. With e = e "+" t | t over "n + n + n", the
    // child e over [0, 3) starts afresh with {e}, while t below e over [0, 1) gets {e, t}.
    if (c.begin == node.begin && c.end == node.end) inner = avoid;
    inner.push_back(c.symbol);
    const auto child = r.Expand(c.symbol, c.begin, c.end, inner);
    ASSERT_TRUE(child.has_value());
    ExpectDerivation(r, g, in, *child, inner, depth + 1);
  }
  EXPECT_EQ(at, node.end);
}

// Walks the derivation of the whole input from the start symbol, which is put on the avoid list at
// once so that it cannot come back as its own child over the full span.
void ExpectDerivationOfAll(const Recogniser& r, const Grammar& g,
                           const Input& in) {
  const auto root = r.Expand(g.StartSymbol(), 0, in.size(),
                             std::vector<int>{g.StartSymbol()});
  ASSERT_TRUE(root.has_value());
  ExpectDerivation(r, g, in, *root, {g.StartSymbol()}, 0);
}

// One row of the table: a grammar, a sample and the answer worked out by hand. For a sample in the
// language `stop` and `expected` are not compared, so those rows leave them at 0 and empty.
struct Case {
  std::string_view name;
  std::string_view grammar;
  std::string_view sample;
  bool derives;
  std::size_t stop;  // for a sample outside the language
  // Has to be written in sorted order, because the test sorts only the recogniser's side. Quoted
  // terminals come first, then "Number%", then "an identifier", by their first characters.
  std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// where it would otherwise dump the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.name;
}

class LanguageTest : public ::testing::TestWithParam<Case> {};

// A sample in the language is checked by walking its derivation, one outside it by its stop place
// and expected tests. The input stays alive to the end of the body, as Expand still reads it after
// the run.
TEST_P(LanguageTest, AnswersAsTheGrammarReads) {
  const Case& c = GetParam();
  const Model model = testing::ModelOf(c.grammar);
  const Grammar g(model, {0});
  Recogniser r(g);
  const Input input = InputOf(g, c.sample);
  const Answer answer = r.Recognise(input);
  EXPECT_EQ(answer.derives, c.derives);
  if (c.derives) {
    ExpectDerivationOfAll(r, g, input);
    return;
  }
  EXPECT_EQ(answer.stop, c.stop);
  std::vector<std::string> expected;
  // Turned into their shown form and sorted, so that the order in which the recogniser collects
  // the tests does not matter.
  for (int t : answer.expected) expected.push_back(g.Shown(t));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, c.expected);
}

using testing::ExpressionGrammar;

// Two cases use this grammar. In "a := #Number ; b := #Number + ;" the last semicolon is word 8,
// where an operand is still due, so the stop is 8 and the expected tests are those that start an
// operand.
constexpr std::string_view kStatements = R"g(
program = statement* ;
statement = identifier ":=" expression ";" ;
expression = operand ( "+" operand )* ;
operand = identifier | Number ;
)g";

// The lambda at the end turns each case's name into the test's suffix, so the names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageTest,
    ::testing::Values(
        Case{"LeftRecursion",
             R"g(e = e "+" t | t ; t = "n" ;)g",
             "n + n + n",
             true,
             0,
             {}},
        Case{"LeftRecursionEndsEarly",
             R"g(e = e "+" t | t ; t = "n" ;)g",
             "n + + n",
             false,
             2,
             {"\"n\""}},
        Case{"Ambiguous", R"g(e = e "+" e | "n" ;)g", "n + n + n", true, 0, {}},
        Case{"HiddenLeftRecursion",
             R"g(s = a s "x" | "y" ; a = "a"? ;)g",
             "y x x",
             true,
             0,
             {}},
        Case{"NullableEverywhere",
             R"g(s = a b "x" ; a = "a"? ; b = ( "b" )* ;)g",
             "x",
             true,
             0,
             {}},
        Case{"NullableTaken",
             R"g(s = a b "x" ; a = "a"? ; b = ( "b" )* ;)g",
             "a b b x",
             true,
             0,
             {}},
        Case{"EmptySample", R"g(s = "a"* ;)g", "", true, 0, {}},
        Case{"EmptySampleRejected", R"g(s = "a"+ ;)g", "", false, 0, {"\"a\""}},
        Case{"OrderOfAlternativesIrrelevant",
             R"g(t = "c" | r ; r = "c" "-" | "+" ;)g",
             "c -",
             true,
             0,
             {}},
        Case{"OptionalPrefixGivenBack",
             R"g(r = ( "a" "b" )? "a" "b" ;)g",
             "a b",
             true,
             0,
             {}},
        Case{"ListShorthand",
             R"g(l = "[" e% "]" ; e = "n" ;)g",
             "[ n , n ]",
             true,
             0,
             {}},
        Case{"ListShorthandDanglingComma",
             R"g(l = "[" e% "]" ; e = "n" ;)g",
             "[ n , ]",
             false,
             3,
             {"\"n\""}},
        Case{"StrayEqualsCutsItsAlternative",
             R"g(s = "a" = "b" | "c" ;)g",
             "a",
             false,
             0,
             {"\"b\"", "\"c\""}},
        Case{"StrayEqualsLeavesTheRest",
             R"g(s = "a" = "b" | "c" ;)g",
             "b",
             true,
             0,
             {}},
        Case{
            "ActionsDeriveNothing", R"g(s = {x} "a" {y} ;)g", "a", true, 0, {}},
        Case{"UnproductiveAlternative",
             R"g(s = "a" x | "b" ; x = x "c" ;)g",
             "a",
             false,
             0,
             {"\"b\""}},
        Case{"TerminalIsNoIdentifier",
             R"g(s = identifier ; t = "if" ;)g",
             "if",
             false,
             0,
             {"an identifier"}},
        Case{"HostClass",
             R"g(s = Number "+" Number ;)g",
             "#Number + #Number",
             true,
             0,
             {}},
        Case{"HostClassMissing",
             R"g(s = Number "+" Number ;)g",
             "#Number + +",
             false,
             2,
             {"Number%"}},
        Case{"ExprOpenCall",
             ExpressionGrammar(),
             "f (",
             false,
             2,
             {"\"(\"", "\")\"", "\"+\"", "\"-\"", "Number%", "an identifier"}},
        Case{"ExprDanglingPlus",
             ExpressionGrammar(),
             "a +",
             false,
             2,
             {"\"(\"", "\"+\"", "\"-\"", "Number%", "an identifier"}},
        Case{"ExprCall",
             ExpressionGrammar(),
             "f ( a , #Number ^ b )",
             true,
             0,
             {}},
        Case{"StatementStopsAtItsWord",
             kStatements,
             "a := 1x ; b := #Number + ;",
             false,
             2,
             {"Number%", "an identifier"}},
        // `""` is the word the emitted code sees after the last one: it
        // consumes nothing and holds only at the end.
        Case{"EmptyTerminalAtTheEnd", R"g(s = "a" "" ;)g", "a", true, 0, {}},
        Case{"EmptyTerminalBeforeAWord",
             R"g(s = "a" "" "b" ;)g",
             "a b",
             false,
             1,
             {"\"\""}},
        Case{"EmptyTerminalIsNoEmptyDerivation",
             R"g(s = e "a" ; e = "" ;)g",
             "a",
             false,
             0,
             {"\"\""}},
        Case{"EmptyTerminalOfAnEmptyInput",
             R"g(s = e ; e = "" | "a" ;)g",
             "",
             true,
             0,
             {}},
        Case{"EmptyTerminalEndsALoop",
             R"g(s = ( "a" | e )* ; e = "" ;)g",
             "a a",
             true,
             0,
             {}},
        Case{"StatementStopsAtTheSemicolon",
             kStatements,
             "a := #Number ; b := #Number + ;",
             false,
             8,
             {"Number%", "an identifier"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- random grammars against a bounded enumeration of their sentences ---

constexpr int kMaxLength = 4;
using Sentence = std::vector<std::string>;
using Sentences = std::set<Sentence>;

// The sentences of at most kMaxLength words that each FUNCTION of the
// model derives, by a fixpoint over its alternatives as written. `""`
// holds at the end of the input alone: a sentence that reached it ends
// with kEnd, which counts as no word, and nothing but `""` may follow.
class Enumeration {
  static inline const std::string kEnd;
  // A sentence such as {"a", kEnd} has size 2 but counts one word. Callers use that difference,
  // Words(s) < s.size(), to tell that a sentence has reached the end of the input.
  static std::size_t Words(const Sentence& s) {
    return s.size() - (!s.empty() && s.back() == kEnd ? 1 : 0);
  }

 public:
  // Starts from empty sets and recomputes them until a whole pass changes nothing, so recursive
  // FUNCTIONs need no special care. It ends because the sets only grow and the length limit leaves
  // finitely many sentences.
  explicit Enumeration(const Model& m) : of_(m.functions.size()) {
    const auto terminals = Terminals(m);
    // Must run before the fixpoint, which reads identifiers_. It mirrors InputOf over the sample
    // alphabet: "," is left out because an identifier has to start with a letter.
    for (const char* word : {"a", "b", "x"})
      if (!terminals.count(word)) identifiers_.insert({word});
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t f = 0; f < m.functions.size(); ++f) {
        Sentences next;
        for (const Alternative& a : m.functions[f].alternatives())
          for (const Sentence& s : OfAlternative(a)) next.insert(s);
        // Comparing sizes is enough: a larger set of parts never yields fewer sentences, so `next`
        // contains the old set and differs from it only by being larger.
        if (next.size() != of_[f].size()) {
          of_[f] = std::move(next);
          changed = true;
        }
      }
    }
  }
  // The sentences of FUNCTION f, without their kEnd.
  Sentences Of(int f) const {
    // A sentence found both with and without kEnd becomes one entry here, so the result compares
    // directly with plain samples.
    Sentences out;
    for (Sentence s : of_[f]) {
      if (Words(s) < s.size()) s.pop_back();
      out.insert(std::move(s));
    }
    return out;
  }

 private:
  // Joins each sentence of `a` to each of `b` and drops results past the length limit. An empty
  // set on either side gives an empty set, while the set holding just the empty sentence leaves
  // the other side as it is.
  static Sentences Concatenated(const Sentences& a, const Sentences& b) {
    Sentences out;
    for (const Sentence& x : a)
      for (const Sentence& y : b) {
        if (Words(x) + Words(y) > kMaxLength) continue;
        // When x has already reached the end, a y without words leaves it unchanged, so kEnd is
        // not doubled, and a y with words is dropped. That is why "a" "" "b" derives nothing.
        if (Words(x) < x.size()) {
          // Past the end only `""` holds.
          if (Words(y) == 0) out.insert(x);
          continue;
        }
        Sentence s = x;
        s.insert(s.end(), y.begin(), y.end());
        out.insert(s);
      }
    return out;
  }
  Sentences OfItem(const Element& e) const {
    switch (e.kind()) {
      case Element::Kind::kTerminal:
        return {{std::string(e.text().substr(1, e.text().size() - 2))}};
      case Element::Kind::kGroup:
        return of_[e.function];
      case Element::Kind::kNonTerminal:
        // A non-terminal marked kHost has no rule in the model to enumerate, so the identifier
        // words stand for it.
        if (e.function != kHost) return of_[e.function];
        return identifiers_;
      default:
        // One empty sentence, which leaves a concatenation unchanged; an empty set would wipe out
        // the whole alternative.
        return {{}};
    }
  }
  Sentences OfElement(const Element& e) const {
    const Sentences item = OfItem(e);
    if (e.suffix() == 0) return item;
    Sentences out;
    // Of the suffixes, '+' alone does not add the empty sentence by itself; it still appears if
    // the item can be empty.
    if (e.suffix() != '+') out.insert(Sentence{});
    Sentences power = item;
    // Pass i adds the item repeated i + 1 times. Four repeats already reach the word limit with
    // one-word items; the fifth lets kEnd follow four words, as in ( "a" | e )* with e = "".
    const int powers = e.suffix() == '?' ? 1 : kMaxLength + 1;
    for (int i = 0; i < powers; ++i) {
      out.insert(power.begin(), power.end());
      power = Concatenated(power, item);
    }
    return out;
  }
  Sentences OfAlternative(const Alternative& a) const {
    // An alternative cut off in either way derives nothing, not even the empty sentence: for s =
    // "a" = "b" | "c" the sample "a" is rejected and "b" and "c" remain.
    if (a.end == AlternativeEnd::kEquals || a.end == AlternativeEnd::kPastEnd)
      return {};
    // Begins with the single empty sentence, so an alternative without elements derives the empty
    // input. Beginning with an empty set would make each concatenation empty.
    Sentences out = {{}};
    for (const Element& e : a.elements()) {
      if (e.kind() == Element::Kind::kAction) continue;
      if (e.kind() == Element::Kind::kStrayEquals) return {};
      out = Concatenated(out, OfElement(e));
    }
    return out;
  }

  // Collects from the whole model, reachable or not, to match InputOf: a terminal used in one rule
  // bars that word as an identifier in the others.
  static std::set<std::string> Terminals(const Model& m) {
    std::set<std::string> terminals;
    m.ForEachElement([&](const Element& e) {
      if (e.kind() == Element::Kind::kTerminal)
        terminals.emplace(e.text().substr(1, e.text().size() - 2));
    });
    return terminals;
  }

  std::vector<Sentences> of_;
  Sentences identifiers_;
};

// Every sample of up to kMaxLength words over the alphabet.
std::vector<Sentence> AllSamples() {
  const std::vector<std::string> alphabet = {"a", "b", ",", "x"};
  std::vector<Sentence> all = {{}};
  // The vector grows while it is walked, which gives the samples shortest first: 1 + 4 + 16 + 64 +
  // 256 = 341. The index and the copy of all[i] are needed because push_back may move the
  // elements.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].size() < kMaxLength)
      for (const std::string& w : alphabet) {
        Sentence s = all[i];
        s.push_back(w);
        all.push_back(s);
      }
  return all;
}

std::string Joined(const Sentence& s) {
  std::string text;
  for (const std::string& w : s) text += (text.empty() ? "" : " ") + w;
  return text;
}

// One recogniser serves all 341 samples of a grammar, so state left over from an earlier run would
// show up as a wrong answer. The trace prints the grammar's text, from which a failure can be
// repeated.
TEST(LanguageProperty, AgreesWithTheEnumerationOnRandomGrammars) {
  const std::vector<Sentence> samples = AllSamples();
  for (unsigned seed = 1; seed <= 400; ++seed) {
    const std::string text = testing::RandomGrammarText(seed, seed > 200);
    SCOPED_TRACE(text);
    const Model model = testing::ModelOf(text);
    const Grammar g(model, {0});
    Recogniser r(g);
    const Enumeration enumeration(model);
    const Sentences sentences = enumeration.Of(0);
    // The prefixes of the sentences, to check where a sample is stopped.
    std::set<Sentence> prefixes;
    // Runs up to and including n == s.size(), so that the empty prefix and the whole sentence are
    // both in the set.
    for (const Sentence& s : sentences)
      for (std::size_t n = 0; n <= s.size(); ++n)
        prefixes.insert(Sentence(s.begin(), s.begin() + n));
    for (const Sentence& sample : samples) {
      const Input input = InputOf(g, Joined(sample));
      const Answer answer = r.Recognise(input);
      const bool in_language = sentences.count(sample) > 0;
      ASSERT_EQ(answer.derives, in_language) << Joined(sample);
      if (in_language) {
        SCOPED_TRACE(Joined(sample));
        ExpectDerivationOfAll(r, g, input);
        continue;
      }
      // No sentence goes on past the stop; every shorter prefix is a
      // prefix of some sentence, as far as sentences this short show.
      if (answer.stop < sample.size()) {
        // The sample up to and including the stopping word. With "a b x" stopped at 1 this is "a
        // b", and no enumerated sentence may begin with it.
        const Sentence through(sample.begin(),
                               sample.begin() + answer.stop + 1);
        EXPECT_EQ(prefixes.count(through), 0u) << Joined(sample);
      }
      // Looks for a stop that comes too early: the run must get at least as far as the longest
      // prefix some short sentence shares. The test is >= and not equality because a sentence of
      // more than kMaxLength words may carry the run further.
      if (prefixes.count(sample) == 0) {
        std::size_t longest = 0;
        while (longest < sample.size() &&
               prefixes.count(
                   Sentence(sample.begin(), sample.begin() + longest + 1)))
          ++longest;
        EXPECT_GE(answer.stop, longest) << Joined(sample);
      }
    }
  }
}

// --- Leo's items against the plain algorithm ---

// The two give the same answer, the same derivable spans and the same
// derivation, node for node, whatever Leo's items hid.
void ExpectSameDerivation(const Recogniser& leo, const Recogniser& plain,
                          const Grammar& g, const Node& node,
                          const std::vector<int>& avoid, int depth) {
  // The bound is higher than in ExpectDerivation because the samples here are longer, up to 40
  // words, and right recursion nests deeper with each word.
  ASSERT_LT(depth, 2000) << "the derivation does not end";
  const std::vector<Child> children = leo.Children(node, avoid);
  const std::vector<Child> expected = plain.Children(node, avoid);
  ASSERT_EQ(children.size(), expected.size());
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Child& c = children[i];
    ASSERT_EQ(c.symbol, expected[i].symbol);
    ASSERT_EQ(c.begin, expected[i].begin);
    ASSERT_EQ(c.end, expected[i].end);
    if (IsTest(c.symbol)) continue;
    std::vector<int> inner;
    if (c.begin == node.begin && c.end == node.end) inner = avoid;
    inner.push_back(c.symbol);
    const auto child = leo.Expand(c.symbol, c.begin, c.end, inner);
    const auto plain_child = plain.Expand(c.symbol, c.begin, c.end, inner);
    // Either recogniser may find no child under this avoid list, provided the other finds none as
    // well. Once the productions are equal too, the one node can be handed to both charts.
    ASSERT_EQ(child.has_value(), plain_child.has_value());
    if (!child) continue;
    ASSERT_EQ(child->production, plain_child->production);
    ExpectSameDerivation(leo, plain, g, *child, inner, depth + 1);
  }
}

// Compares the two algorithms in stages: first the answers, then every non-terminal over every
// span up to the stop, and last the full derivation of an accepted sample. Each recogniser keeps
// its own chart, so both runs must come before the queries.
void ExpectLeoAgrees(const Grammar& g, Recogniser& leo, Recogniser& plain,
                     const Input& input, const std::string& sample) {
  SCOPED_TRACE(sample);
  const Answer a = leo.Recognise(input);
  const Answer b = plain.Recognise(input);
  ASSERT_EQ(a.derives, b.derives);
  ASSERT_EQ(a.stop, b.stop);
  ASSERT_EQ(a.expected, b.expected);
  ASSERT_EQ(a.end_allowed, b.end_allowed);
  // Leo's items may leave completed items out of the chart but must not make it larger.
  ASSERT_LE(leo.ItemCount(), plain.ItemCount());
  const int nts = static_cast<int>(g.NonTerminals().size());
  for (std::size_t end = 0; end <= a.stop; ++end)
    for (std::size_t begin = 0; begin <= end; ++begin)
      for (int nt = 0; nt < nts; ++nt) {
        // Asks about spans inside the input as well, where a completed item may be hidden from the
        // chart and has to be found again by the query.
        ASSERT_EQ(leo.Derives(nt, begin, end), plain.Derives(nt, begin, end))
            << "non-terminal " << nt << " over [" << begin << ", " << end
            << ")";
        const std::vector<int> avoid{nt};
        const auto node = leo.Expand(nt, begin, end, avoid);
        const auto plain_node = plain.Expand(nt, begin, end, avoid);
        ASSERT_EQ(node.has_value(), plain_node.has_value());
        if (node) {
          ASSERT_EQ(node->production, plain_node->production);
        }
      }
  if (!a.derives) return;
  const std::vector<int> avoid{g.StartSymbol()};
  const auto root = leo.Expand(g.StartSymbol(), 0, input.size(), avoid);
  ASSERT_TRUE(root.has_value());
  ExpectSameDerivation(leo, plain, g, *root, avoid, 0);
}

// Samples of a grammar: every one of up to three words, and longer ones
// made of a word repeated or of random words, where chains of right
// recursion grow.
std::vector<std::string> SamplesFor(std::mt19937& rng) {
  // Gives 121 samples: 85 of up to three words, four of one word repeated 12 times, two of 40
  // words and 30 random ones. The generator comes by reference, so each grammar gets different
  // random samples.
  const std::vector<std::string> alphabet = {"a", "b", ",", "x"};
  std::vector<std::string> samples;
  for (const Sentence& s : AllSamples())
    if (s.size() <= 3) samples.push_back(Joined(s));
  for (const std::string& w : alphabet) {
    std::string text;
    for (int n = 0; n < 12; ++n) text += w + " ";
    samples.push_back(text);
  }
  // Sets of an ambiguous grammar past the size where they are grouped
  // before they are sorted.
  std::string longer, mixed;
  for (int n = 0; n < 40; ++n) {
    longer += "a ";
    // Puts a comma at every seventh word, n = 6, 13, 20, 27 and 34, which breaks the run of "a"
    // into pieces.
    mixed += n % 7 == 6 ? ", " : "a ";
  }
  samples.push_back(longer);
  samples.push_back(mixed);
  for (int k = 0; k < 30; ++k) {
    std::string text;
    // The length, 4 to 14 words, is drawn once in the loop's initialiser. The upper bound 3 of the
    // inner draw is the last index of the alphabet and must follow its size.
    for (int n = std::uniform_int_distribution<int>(4, 14)(rng); n > 0; --n)
      text +=
          alphabet[std::uniform_int_distribution<std::size_t>(0, 3)(rng)] + " ";
    samples.push_back(text);
  }
  return samples;
}

void ExpectLeoAgreesOn(std::string_view text, std::mt19937& rng) {
  SCOPED_TRACE(text);
  const Model model = testing::ModelOf(text);
  const Grammar g(model, {0});
  // Both recognisers hold a reference to the same grammar, so `g` must outlive them. Passing false
  // selects the plain algorithm.
  Recogniser leo(g), plain(g, false);
  for (const std::string& sample : SamplesFor(rng))
    ExpectLeoAgrees(g, leo, plain, InputOf(g, sample), sample);
}

TEST(LeoItems, AgreeWithThePlainAlgorithmOnRightRecursion) {
  constexpr std::string_view kShapes[] = {
      R"g(s = v ; v = "a" | "a" v ;)g",
      R"g(s = v ; v = "a" v? ;)g",
      R"g(s = v ; v = "a" ( "," v | "b" v )? ;)g",
      R"g(s = v* ; v = "a" | "a" v ;)g",
      R"g(l = "a" ( "," l )? ;)g",
      R"g(e = "a" | "a" "b" e | "x" e ;)g",
      R"g(s = "a" s | ;)g",
      R"g(s = "a" s s | ;)g",
      R"g(a = "a" b | "a" ; b = "b" a | "b" ;)g",
      R"g(s = "a" s | "" ;)g",
      R"g(s = "a" s "" | "b" ;)g",
      R"g(a = b | "a" ; b = a | "b" | "x" a ;)g",
      R"g(s = "a" t ; t = s | "b" | u ; u = t ;)g",
      R"g(s = x "b" | x ; x = "a" x | "a" ;)g",
      R"g(s = ( "a" s )? ;)g",
      R"g(f = "x" ( "a" f )? | "(" f ")" ;)g",
  };
  // The seed is fixed to make failures repeatable. One generator runs through all the shapes in
  // turn, so a shape inserted in the middle changes the random samples of those after it.
  std::mt19937 rng(7);
  for (std::string_view shape : kShapes) ExpectLeoAgreesOn(shape, rng);
}

TEST(LeoItems, AgreeWithThePlainAlgorithmOnRandomGrammars) {
  std::mt19937 rng(11);
  for (unsigned seed = 1; seed <= 300; ++seed)
    ExpectLeoAgreesOn(testing::RandomGrammarText(seed, seed > 150), rng);
}

// Past its steps the run gives up, and an ambiguous grammar takes many
// more of them than an unambiguous one.
TEST(LeoItems, RightRecursionTakesStepsInProportionToTheInput) {
  for (const std::string_view text :
       {R"g(s = v ; v = "a" | "a" v ;)g", R"g(s = v ; v = "a" v? ;)g",
        R"g(l = "a" ( "," l )? ;)g"}) {
    SCOPED_TRACE(text);
    const Model model = testing::ModelOf(text);
    const Grammar g(model, {0});
    Recogniser r(g);
    std::vector<std::size_t> steps;
    // Both counts are odd on purpose: the list grammar gets "a" at even indices and "," at odd
    // ones, and has to end with "a" to be accepted. The other two grammars have no "," and get "a"
    // throughout.
    for (const int words : {1001, 2001}) {
      Input input;
      for (int i = 0; i < words; ++i)
        input.Add(
            {g.FindTerminal(i % 2 && g.FindTerminal(",") >= 0 ? "," : "a")});
      ASSERT_TRUE(r.Recognise(input).derives);
      steps.push_back(r.Steps());
      // Bounds the chart to a constant number of items per word. Keeping each completed item of a
      // right recursion would add about one more per set with every word and exceed it.
      EXPECT_LE(r.ItemCount(), 8u * words);
    }
    // Twice the words may take about twice the steps, with 16 to spare for fixed costs. Quadratic
    // growth would give about four times as many.
    EXPECT_LE(steps[1], 2 * steps[0] + 16);
  }
}

TEST(LeoItems, AnAmbiguousGrammarGivesUpPastItsSteps) {
  const Model model = testing::ModelOf(R"g(s = "a" s s | ;)g");
  const Grammar g(model, {0});
  Recogniser r(g);
  Input input;
  for (int i = 0; i < 200; ++i) input.Add({g.FindTerminal("a")});
  const Answer whole = r.Recognise(input);
  EXPECT_TRUE(whole.derives);
  EXPECT_FALSE(whole.gave_up);
  const std::size_t steps = r.Steps();
  // More than 40,000 steps for 200 words shows that this grammar's cost is beyond linear, which
  // makes half of it a limit the next run is sure to hit.
  EXPECT_GT(steps, 200u * 200u);
  const Answer cut = r.Recognise(input, steps / 2);
  EXPECT_TRUE(cut.gave_up);
  EXPECT_FALSE(cut.derives);
  // Lets the run pass its limit slightly before it stops, by at most a twentieth of the full run's
  // steps.
  EXPECT_LE(r.Steps(), steps / 2 + steps / 20);
  // The same limit again gives the same answer: steps, not time.
  EXPECT_TRUE(r.Recognise(input, steps).derives);
  // A limit equal to the steps needed is enough, since only steps beyond it count as too many. It
  // also shows that a run that gave up leaves nothing behind to spoil the next one.
  EXPECT_FALSE(r.Recognise(input, steps).gave_up);
}

}  // namespace
}  // namespace rdgen::language

// The rewrites of a rule keep the grammar's language: on random grammars,
// every rewrite of every rule (the loop for left recursion, the list
// shorthand, and each alternative moved before each earlier one) is held
// to the reference recogniser of the grammar as written, on every input of
// a few words, from every rule.
#include "search/rewrite.h"

#include <gtest/gtest.h>

#include "base/function_name.h"
#include "language/recogniser.h"
#include "test_support.h"

namespace rdgen::search {
namespace {

struct Built {
  bool done = false;
  Model model;
};

Built Build(std::string_view text) {
  StringSource source(text);
  ModelOutcome built = BuildModel(source);
  return {built.outcome.kind == Outcome::Kind::kDone, std::move(built.model)};
}

// A word as both grammars know it: a terminal's text, or a class by its
// test's name (`identifier` among them).
struct Word {
  bool is_class;
  std::string text;
};

std::vector<Word> AlphabetOf(const language::Grammar& grammar) {
  std::vector<Word> words;
  for (const language::WordTest& t : grammar.Tests())
    if (t.is_class || !t.text.empty()) words.push_back({t.is_class, t.text});
  return words;
}

language::Input InputOf(const language::Grammar& grammar,
                        const std::vector<Word>& alphabet,
                        const std::vector<int>& letters) {
  language::Input input;
  for (int letter : letters) {
    const Word& w = alphabet[letter];
    const int test = w.is_class ? grammar.FindClass(UpperCase(w.text))
                                : grammar.FindTerminal(w.text);
    std::vector<int> passed;
    if (test >= 0) passed.push_back(test);
    input.Add(passed);
  }
  return input;
}

// The first input of up to `longest` words on which the two grammars,
// each read from rule `rule`, differ, as text; empty when none does.
std::string Difference(const Model& written, const Model& rewritten,
                       std::string_view rule, std::size_t longest) {
  const language::Grammar before(written, {written.FindRule(rule)});
  const language::Grammar after(rewritten, {rewritten.FindRule(rule)});
  language::Recogniser recognise_before(before), recognise_after(after);
  const std::vector<Word> alphabet = AlphabetOf(before);
  std::vector<std::vector<int>> inputs = {{}};
  for (std::size_t length = 0; length <= longest; ++length) {
    std::vector<std::vector<int>> longer;
    for (const std::vector<int>& letters : inputs) {
      const language::Input in_before = InputOf(before, alphabet, letters);
      const language::Input in_after = InputOf(after, alphabet, letters);
      const bool derived = recognise_before.Recognise(in_before).derives;
      if (derived != recognise_after.Recognise(in_after).derives) {
        std::string text = derived ? "no longer derives" : "now derives";
        for (int letter : letters) text += " " + alphabet[letter].text;
        return text;
      }
      for (int letter = 0; letter < static_cast<int>(alphabet.size());
           ++letter) {
        longer.push_back(letters);
        longer.back().push_back(letter);
      }
    }
    inputs = std::move(longer);
  }
  return "";
}

TEST(RewriteProperty, EveryRewriteKeepsTheLanguage) {
  enum { kLoop, kList, kFactor, kMove, kKinds };
  int rewrites[kKinds] = {};
  // A few that the random grammars seldom are, then the random ones.
  std::vector<std::string> grammars = {
      "s = u \"c\" ;\nu = \"c\" | ;\n",
      "xs = x | x \",\" xs ;\nx = \"n\" | ;\n",
      "s = xs \";\" ;\nxs = x \",\" xs | x ;\nx = \"n\" ;\n",
      "e = e \"+\" t | t | e \"-\" t ;\nt = \"n\" | ;\n",
      "e = e \"+\" | \"n\" | ;\n",
      "s = a \"x\" | a | a \"y\" a ;\na = \"p\" | ;\n"};
  for (unsigned seed = 1; seed <= 300; ++seed)
    grammars.push_back(testing::RandomGrammarText(seed));
  for (const std::string& text : grammars) {
    const Built written = Build(text);
    if (!written.done) continue;
    const Model& model = written.model;
    for (int rule = 0; rule < static_cast<int>(model.functions.size());
         ++rule) {
      const Function& f = model.functions[rule];
      if (f.is_group()) continue;
      std::vector<std::pair<int, std::optional<Rewrite>>> all = {
          {kLoop, LoopForLeftRecursion(model, text, rule)},
          {kList, ListShorthand(model, text, rule)},
          {kFactor, LeftFactoring(model, text, rule)}};
      const int alternatives = static_cast<int>(f.alternatives().size());
      for (int needed = 1; needed < alternatives; ++needed)
        for (int matched = 0; matched < needed; ++matched)
          all.push_back(
              {kMove, MovedBefore(model, text, rule, matched, needed)});
      for (const auto& [kind, r] : all) {
        if (!r) continue;
        ++rewrites[kind];
        const std::string changed =
            text.substr(0, r->begin) + r->text + text.substr(r->end);
        const Built rewritten = Build(changed);
        ASSERT_TRUE(rewritten.done) << text << "rewritten as " << r->text;
        for (const Function& start : model.functions) {
          if (start.is_group()) continue;
          const std::string difference =
              Difference(model, rewritten.model, start.name(), 3);
          EXPECT_EQ(difference, "") << text << "rewritten as `" << r->text
                                    << "`, read from " << start.name();
        }
      }
    }
  }
  // The random grammars reach every kind of rewrite.
  for (const int count : rewrites) EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace rdgen::search

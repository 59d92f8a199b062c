// The splitter cuts only where the tokenizer ends a rule or stands between
// rules, and gives each piece the place the tokenizer would be at: the
// tokens of the pieces, each read from its own place, are those of the
// whole grammar, under every shape of line end and in every lexical mode.
// The line-end rule's three shapes agree with each other.
#include "grammar/splitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "grammar/line_ends.h"
#include "grammar/tokenizer.h"

namespace rdgen {
namespace {

// Every token of every rule read from `source`, as "line:column text", and
// a fatal stop as its message and place.
std::vector<std::string> TokensFrom(ByteSource& source, LinePlace place) {
  GrammarReader reader(source);
  reader.place = place;
  std::vector<std::string> tokens;
  try {
    do {
      reader.TokenList.Clear();
      reader.RuleEnded = false;
      reader.input_exhausted = false;
      ReadRule(reader);
      for (int i = 1; i <= reader.TokenCount(); ++i) {
        const SourcePos pos = reader.TokenList.Pos(i);
        tokens.push_back(std::to_string(pos.line) + ":" +
                         std::to_string(pos.column) + " " +
                         std::string(reader.TokenList[i]));
      }
    } while (!reader.input_exhausted);
  } catch (const FatalStop& stop) {
    tokens.push_back("stop " + stop.message + " " +
                     std::to_string(stop.pos.line) + ":" +
                     std::to_string(stop.pos.column));
  }
  return tokens;
}

std::vector<std::string> TokensOfPieces(const std::string& grammar,
                                        std::size_t piece_bytes) {
  StringSource source(grammar);
  Splitter splitter(source, {}, piece_bytes);
  std::vector<std::string> tokens;
  for (GrammarPiece piece; splitter.Next(piece);) {
    StringSource text(piece.text);
    // Position 1 of the piece is at the piece's column of its line.
    const auto more = TokensFrom(text, {piece.line, 2 - piece.column, 0});
    tokens.insert(tokens.end(), more.begin(), more.end());
    if (!more.empty() && more.back().starts_with("stop ")) break;
  }
  return tokens;
}

// Bytes of every lexical mode, with the bytes that end or open one inside
// the others, and line ends of every shape.
std::string RandomGrammar(std::mt19937& rng) {
  static const char* const kParts[] = {
      "r = x ;",
      "a",
      " ",
      "\t",
      "\r",
      "\n",
      "\r\n",
      "\n\r",
      ";",
      "\"q ; } { ' \"",
      "{ a ; \" ' }",
      "}",
      "' c ; \" { \r\n",
      "( b | c )*",
      "=",
      "\"open\r\nline\"",
      "{\r\n;\r}",
      "' x \r",
      "%",
      "\x1A",
      "x%",
  };
  std::string grammar;
  const int parts = static_cast<int>(rng() % 40);
  for (int i = 0; i < parts; ++i) {
    // The end mark and a stray "%" end the input or the run: rarely.
    const std::size_t part = rng() % std::size(kParts);
    if ((part == 18 || part == 19) && rng() % 4 != 0) continue;
    grammar += kParts[part];
  }
  return grammar;
}

TEST(SplitterTest, PiecesTokenizeAsTheWholeGrammar) {
  std::mt19937 rng(2412);
  for (int round = 0; round < 3000; ++round) {
    const std::string grammar = RandomGrammar(rng);
    StringSource whole(grammar);
    const std::vector<std::string> expected = TokensFrom(whole, {});
    for (const std::size_t piece_bytes : {1, 5, 1 << 16}) {
      EXPECT_EQ(TokensOfPieces(grammar, piece_bytes), expected)
          << "piece " << piece_bytes << "\n"
          << grammar;
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Blank and comment lines between rules are cut through, not held.
TEST(SplitterTest, NoPieceHoldsAStretchBetweenRules) {
  std::string grammar = "a = x ;";
  for (int i = 0; i < 20000; ++i) grammar += i % 3 ? "\r\n" : "' a ; comment\n";
  grammar += "b = y ;\r\n";
  StringSource source(grammar);
  Splitter splitter(source, {}, 64);
  std::vector<GrammarPiece> pieces;
  for (GrammarPiece piece; splitter.Next(piece);) pieces.push_back(piece);
  for (const GrammarPiece& piece : pieces) EXPECT_LE(piece.text.size(), 64u);
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces.back().text, "b = y ;\r\n");
  EXPECT_EQ(pieces.back().line, 20001);
}

// The four shapes of the line-end rule number every byte alike: counting
// at positions, stepping over bytes (in two calls split anywhere), reading
// line by line, and the offsets of the lines' starts.
TEST(LineEndsTest, EveryShapeNumbersTheSameLines) {
  std::mt19937 rng(1224);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int size = static_cast<int>(rng() % 30);
    for (int i = 0; i < size; ++i) text += "\r\nx"[rng() % 3];
    LinePlace place;
    SourcePos stepped{1, 1};
    char previous = 0;
    const std::size_t split = text.empty() ? 0 : rng() % text.size();
    const std::vector<std::size_t> starts = LineStarts(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int64_t position = static_cast<int64_t>(i) + 1;
      EXPECT_EQ(place.PosAt(position), stepped) << i << " of " << text;
      const auto line = std::upper_bound(starts.begin(), starts.end(), i) - 1;
      // The LF of a CR LF starts the next line to the counters, and ends
      // the last to the starts: only the line ends' own places differ.
      if (!IsLineEnd(text[i])) {
        EXPECT_EQ((SourcePos{line - starts.begin() + 1,
                             static_cast<int64_t>(i - *line) + 1}),
                  stepped)
            << i << " of " << text;
      }
      if (IsLineEnd(text[i])) place.NoteLineEnd(text[i], position);
      StepOver(std::string_view(text).substr(i, 1), stepped, previous);
    }
    SourcePos at_once{1, 1};
    char before = 0;
    StepOver(std::string_view(text).substr(0, split), at_once, before);
    StepOver(std::string_view(text).substr(split), at_once, before);
    EXPECT_EQ(at_once, stepped) << text;
    StringSource source(text);
    int64_t lines = 1;
    for (int c; (c = source.Read()) != ByteSource::kEnd;)
      if (IsLineEnd(c)) {
        FinishLineEnd(source, c);
        ++lines;
      }
    EXPECT_EQ(lines, place.line) << text;
    EXPECT_EQ(static_cast<int64_t>(starts.size()), lines) << text;
    // Each line without its line end holds no line-end byte.
    for (std::size_t k = 1; k < starts.size(); ++k) {
      const std::size_t end = starts[k] - LineEndBytesBefore(text, starts[k]);
      const std::string_view line =
          std::string_view(text).substr(starts[k - 1], end - starts[k - 1]);
      EXPECT_EQ(line.find_first_of("\r\n"), std::string_view::npos) << text;
    }
  }
}

}  // namespace
}  // namespace rdgen

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/display_text.h"
#include "lsp/message_stream.h"
#include "lsp/protocol.h"
#include "lsp/spans.h"
#include "lsp/text_document.h"

namespace rdgen::lsp {
namespace {

std::string Framed(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         std::string(body);
}

// What the reader makes of a stream: each message's body, or "!" and the
// problem.
std::vector<std::string> Read(const std::string& bytes) {
  StringInput input(bytes);
  MessageReader reader(input);
  std::vector<std::string> got;
  std::string body;
  std::string problem;
  for (;;) {
    const auto result = reader.Next(body, problem);
    if (!problem.empty()) got.push_back("!" + problem);
    if (result == MessageReader::Result::kEnd) return got;
    if (result == MessageReader::Result::kMessage) got.push_back(body);
  }
}

TEST(MessageReaderTest, FindsEveryMessageAgainAfterBadBytes) {
  const std::string huge = std::to_string(kMaxBody + 1);
  struct Case {
    std::string bytes;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {Framed("{}") + Framed("[1]"), {"{}", "[1]"}},
      // Header names are compared without case; other headers are ignored.
      {"content-length: 2\r\nContent-Type: x\r\n\r\n{}", {"{}"}},
      {"Content-Length: 2\n\n{}", {"{}"}},
      {"\r\n\r\n" + Framed("{}"), {"{}"}},
      {"Content-Type: x\r\n\r\n" + Framed("{}"),
       {"!a message header without Content-Length", "{}"}},
      {"Content-Length: two\r\n\r\n" + Framed("{}"),
       {"!a Content-Length that is not a number of bytes", "{}"}},
      {"junk" + Framed("{}"),
       {"!bytes that are no message before a header", "{}"}},
      {"Content-Length: " + huge + "\r\n\r\n" + std::string(kMaxBody + 1, 'x') +
           Framed("{}"),
       {"!a message of " + huge +
            " bytes, more than the 64 MiB a message "
            "may have",
        "{}"}},
      {std::string(kMaxHeaderLine + 1, 'h') + "\r\n\r\n" + Framed("{}"),
       {"!a header line longer than 4096 bytes", "{}"}},
      // The input ends inside a body or a header: no message.
      {"Content-Length: 9\r\n\r\n{}", {}},
      {"Content-Len", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Read(c.bytes), c.expected) << c.bytes.substr(0, 60);
}

std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// A request whose params are `params`, which the message object itself
// nests one deeper.
std::string Request(const std::string& params) {
  return R"({"id":7,"method":"m","params":)" + params + "}";
}

TEST(ParseMessageTest, RefusesAMessagePastItsBoundsKeepingItsIdAndMethod) {
  const std::string deep = "nests arrays and objects more than " +
                           std::to_string(kMaxNesting) + " deep";
  const std::string many =
      "holds more than " + std::to_string(kMaxValues) + " JSON values";
  // Params of one value short of the bound: with the message object and
  // "id", "method" and "params" with their values, 7 values and keys.
  std::string zeros = "[0";
  for (std::size_t i = 1; i < kMaxValues - 8; ++i) zeros += ",0";
  struct Case {
    std::string body;
    std::string refusal;
  };
  const Case cases[] = {
      {Request(Nested(kMaxNesting - 1)), ""},
      {Request(Nested(kMaxNesting)), deep},
      {R"({"method":"m","params":)" + Nested(kMaxNesting) + R"(,"id":7})",
       deep},
      {Request(R"([{"a":)" + Nested(kMaxNesting - 3) + "}]"), ""},
      {Request(R"([{"a":)" + Nested(kMaxNesting - 2) + "}]"), deep},
      // Brackets in strings are text, whatever the escapes before them.
      {Request("\"" + std::string(200, '[') + "\""), ""},
      {Request(R"("\\\")" + std::string(200, '[') + "\""), ""},
      {Request(R"(["\\",)" + Nested(kMaxNesting) + "]"), deep},
      {Request(zeros + ",0]"), ""},
      {Request(zeros + ",[ \n ]]"), ""},
      {Request(zeros + ",0,0]"), many},
      {Request(zeros + ",[0]]"), many},
  };
  for (const Case& c : cases) {
    const ParsedMessage parsed = ParseMessage(c.body);
    EXPECT_EQ(parsed.refusal, c.refusal) << c.body.substr(0, 60);
    if (c.refusal.empty()) {
      EXPECT_EQ(parsed.message, Json::parse(c.body)) << c.body.substr(0, 60);
    } else {
      EXPECT_EQ(parsed.message, (Json{{"id", 7}, {"method", "m"}}))
          << c.body.substr(0, 60);
    }
  }
  // Text that is no JSON stays a parse error, past the bounds too.
  for (const std::string& body :
       {std::string("{\"id\":"), "[" + Nested(kMaxNesting) + ","}) {
    const ParsedMessage parsed = ParseMessage(body);
    EXPECT_TRUE(parsed.message.is_discarded()) << body.substr(0, 60);
    EXPECT_EQ(parsed.refusal, "");
  }
}

std::size_t ValuesAndKeys(const Json& value) {
  std::size_t count = 1;
  if (value.is_object())
    for (const auto& [key, member] : value.items())
      count += 1 + ValuesAndKeys(member);
  else if (value.is_array())
    for (const Json& element : value) count += ValuesAndKeys(element);
  return count;
}

Json RandomJson(std::mt19937& random, int depth) {
  const std::string texts[] = {"", "[", "{\"a\":[", "\\", "\"", ",:"};
  switch (depth > 4 ? random() % 3 : random() % 5) {
    case 0:
      return texts[random() % std::size(texts)];
    case 1:
      return static_cast<int>(random() % 100);
    case 2:
      return nullptr;
    case 3: {
      Json array = Json::array();
      for (int i = random() % 4; i > 0; --i)
        array.push_back(RandomJson(random, depth + 1));
      return array;
    }
    default: {
      Json object = Json::object();
      for (int i = random() % 4; i > 0; --i)
        object[texts[random() % std::size(texts)]] =
            RandomJson(random, depth + 1);
      return object;
    }
  }
}

// The cost is counted from the bytes before any value is made; on valid
// JSON it must be the very count of the values and keys that parsing makes.
TEST(ParseMessageTest, CountsTheValuesAndKeysParsingMakes) {
  std::mt19937 random(5);
  for (int round = 0; round < 500; ++round) {
    const Json value = RandomJson(random, 0);
    for (int indent : {-1, 1}) {
      const std::string text = value.dump(indent);
      EXPECT_EQ(ParseMessage(text).values, ValuesAndKeys(value)) << text;
    }
  }
}

TEST(TextDocumentTest, CountsCodeUnitsAsTheEncodingDoes) {
  // "é" is 2 UTF-8 bytes and 1 UTF-16 unit; the emoji 4 bytes and 2 units.
  const TextDocument text(
      "a\xC3\xA9"
      "b\r\n\xF0\x9F\x98\x80"
      "c\rd\ne\xE9z");
  struct Case {
    Position position;
    Encoding encoding;
    std::size_t offset;
    bool clamped = false;  // a position past its line or past the text
  };
  const Case cases[] = {
      {{0, 2}, Encoding::kUtf16, 3},
      {{0, 3}, Encoding::kUtf8, 3},
      {{0, 9}, Encoding::kUtf16, 4, true},
      {{1, 2}, Encoding::kUtf16, 10},
      {{1, 4}, Encoding::kUtf8, 10},
      {{2, 0}, Encoding::kUtf16, 12},
      {{3, 0}, Encoding::kUtf16, 14},
      {{9, 0}, Encoding::kUtf16, 17, true},
      // A line that is not UTF-8 counts each byte as its code-page-437
      // character: 0xE9 is one UTF-16 unit and two UTF-8 bytes.
      {{3, 2}, Encoding::kUtf16, 16},
      {{3, 3}, Encoding::kUtf8, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text.Offset(c.position, c.encoding), c.offset)
        << c.position.line << ":" << c.position.character;
    if (!c.clamped) {
      EXPECT_EQ(text.PositionOf(c.offset, c.encoding), c.position) << c.offset;
    }
  }
  EXPECT_EQ(text.SourcePosOf(10), (SourcePos{2, 5}));
  EXPECT_EQ(text.OffsetOf({2, 5}), 10u);
  EXPECT_EQ(text.Line(1),
            "\xF0\x9F\x98\x80"
            "c");
}

// Offsets and positions are two maps that must undo each other at every
// character boundary, whatever the text.
TEST(TextDocumentTest, PositionsAndOffsetsAgreeOnRandomText) {
  const std::string pieces[] = {
      "a",    " ",        "\r",           "\n",
      "\r\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
      "\xFF"};
  std::mt19937 random(23);
  for (int round = 0; round < 200; ++round) {
    std::string bytes;
    std::vector<std::size_t> boundaries = {0};
    for (int i = random() % 30; i > 0; --i) {
      bytes += pieces[random() % std::size(pieces)];
      boundaries.push_back(bytes.size());
    }
    const TextDocument text(bytes);
    for (Encoding encoding : {Encoding::kUtf16, Encoding::kUtf8})
      for (std::size_t offset : boundaries) {
        const Position position = text.PositionOf(offset, encoding);
        const std::size_t back = text.Offset(position, encoding);
        // Inside a CR LF and inside a line that is not UTF-8 only whole
        // characters count; elsewhere the offset comes back.
        const bool mid_line_end = offset > 0 && offset < bytes.size() &&
                                  bytes[offset - 1] == '\r' &&
                                  bytes[offset] == '\n';
        if (!mid_line_end && IsValidUtf8(text.Line(position.line))) {
          EXPECT_EQ(back, offset) << round;
        }
      }
  }
}

TEST(TextDocumentTest, ReplacesARangeAndIndexesTheLinesAgain) {
  TextDocument text("a = b ;\nb = c ;\n");
  text.Replace({{0, 4}, {1, 4}}, "x ;\nx = ", Encoding::kUtf16);
  EXPECT_EQ(text.text(), "a = x ;\nx = c ;\n");
  text.Replace({{2, 0}, {2, 0}}, "c = \"\xC3\xA9\" ;", Encoding::kUtf16);
  EXPECT_EQ(text.Line(2), "c = \"\xC3\xA9\" ;");
  EXPECT_EQ(text.LineCount(), 3);
}

TEST(SpansTest, CutsTheTextAsTheTokenizerDoes) {
  using K = Span::Kind;
  const std::string text =
      "%token A\r\n\r\n%token B\r\n' note\r\nr = \"a;'\" ( x% | y )* {z;'} ;";
  std::vector<std::pair<K, std::string>> got;
  for (const Span& s : ScanSpans(text))
    got.emplace_back(s.kind, text.substr(s.begin, s.end - s.begin));
  const std::vector<std::pair<K, std::string>> expected = {
      {K::kHeader, "%token A"}, {K::kHeader, "%token B"},
      {K::kComment, "' note"},  {K::kName, "r"},
      {K::kName, "="},          {K::kTerminal, "\"a;'\""},
      {K::kPunctuation, "("},   {K::kName, "x"},
      {K::kPunctuation, "%"},   {K::kPunctuation, "|"},
      {K::kName, "y"},          {K::kPunctuation, ")"},
      {K::kPunctuation, "*"},   {K::kAction, "{z;'}"},
      {K::kPunctuation, ";"},
  };
  EXPECT_EQ(got, expected);
  EXPECT_EQ(SpanAt(ScanSpans(text), 8), nullptr);  // the CR of line 1
  // The end mark ends the grammar, inside a terminal too.
  const std::string cut = "a = \"x\x1Ay\" ;";
  const std::vector<Span> spans = ScanSpans(cut);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(cut.substr(spans[2].begin, spans[2].end - spans[2].begin), "\"x");
  EXPECT_EQ(RuleEndFrom(cut, 0), cut.size());
  EXPECT_EQ(RuleEndFrom(text, text.find("r =")), text.size());
}

}  // namespace
}  // namespace rdgen::lsp

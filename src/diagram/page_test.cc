// The layout of railroad diagrams on small grammars: which boxes, which
// links, how many parallel tracks and loops; and the page around them.
#include "diagram/page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "diagram/checked_mode.h"
#include "test_support.h"

namespace rdgen::diagram {
namespace {

// Two boxes compare equal by kind, label and link alone; the position and size in DrawnBox are
// left out, so a case states what is drawn and not where.
struct ShownBox {
  BoxKind kind;
  std::string label;
  std::string href;
  bool operator==(const ShownBox&) const = default;
};

// gtest prints a box through this when a comparison fails; the kind appears as its number in the
// enum.
std::ostream& operator<<(std::ostream& out, const ShownBox& b) {
  return out << static_cast<int>(b.kind) << " " << b.label << " " << b.href;
}

using rdgen::testing::ModelOf;

// One grammar and what its first rule must draw. `tracks` counts the branches of choices, so a
// rule without a choice has 0 and not 1, and `a?` has 2: the item and the bypass. `loops` counts
// the ways back.
struct LayoutCase {
  std::string_view name;
  std::string_view grammar;
  std::vector<ShownBox> boxes;
  int tracks;
  int loops;
};

std::ostream& operator<<(std::ostream& out, const LayoutCase& c) {
  return out << c.name;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Draws FUNCTION 0, the first rule of the grammar. The model is a temporary that is gone after
// this statement, so what the drawing holds must not refer back into it.
TEST_P(LayoutTest, DrawsTheseBoxesTracksAndLoops) {
  const RuleDrawing drawing = DrawRule(ModelOf(GetParam().grammar), 0);
  std::vector<ShownBox> boxes;
  for (const DrawnBox& box : drawing.canvas.boxes())
    boxes.push_back({box.kind, box.label, box.href});
  // The order counts too: boxes are expected in the order they are drawn, from left to right and
  // from the first alternative down.
  EXPECT_EQ(boxes, GetParam().boxes);
  EXPECT_EQ(drawing.canvas.tracks(), GetParam().tracks);
  EXPECT_EQ(drawing.canvas.loops(), GetParam().loops);
}

constexpr BoxKind T = BoxKind::kTerminal;
constexpr BoxKind R = BoxKind::kRule;
constexpr BoxKind H = BoxKind::kHost;
constexpr BoxKind A = BoxKind::kAction;
constexpr BoxKind X = BoxKind::kError;

// Rule links count FUNCTIONs from 0, so `b`, the second rule, is "#rule-1"; host links count names
// alphabetically from 1, so an undefined `a` is "#host-1". `a*` is a loop inside a choice with a
// bypass (2 tracks, 1 loop), while `a+` is the loop alone (0 tracks). Labels are expected as
// escaped for the page, and an empty terminal keeps its quotes, since there is nothing between
// them to show.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    ::testing::Values(
        LayoutCase{"SequenceLinksToRules",
                   "r = \"a\" b ;\nb = \"x\" ;",
                   {{T, "a", ""}, {R, "b", "#rule-1"}},
                   0,
                   0},
        LayoutCase{"AlternativesAreTracks",
                   "r = \"a\" | \"b\" | c ;",
                   {{T, "a", ""}, {T, "b", ""}, {H, "c", "#host-1"}},
                   3,
                   0},
        LayoutCase{
            "OptionalIsABypass", "r = a? ;", {{H, "a", "#host-1"}}, 2, 0},
        LayoutCase{
            "StarIsALoopWithABypass", "r = a* ;", {{H, "a", "#host-1"}}, 2, 1},
        LayoutCase{"PlusIsALoop", "r = a+ ;", {{H, "a", "#host-1"}}, 0, 1},
        LayoutCase{"ListLoopsThroughAComma",
                   "r = a% ;",
                   {{H, "a", "#host-1"}, {T, ",", ""}},
                   0,
                   1},
        LayoutCase{"GroupsNestAndActionsAreMarkers",
                   "r = ( ( \"x\" ) | \"y\" ) {n = 1} ;",
                   {{T, "x", ""}, {T, "y", ""}, {A, "{...}", ""}},
                   2,
                   0},
        LayoutCase{
            "StrayEqualsIsAnErrorBox",
            "r = a = b ;",
            {{H, "a", "#host-1"}, {X, "= Errormsg", ""}, {H, "b", "#host-2"}},
            2,
            0},
        LayoutCase{"EmptyTerminalAndOddBytes",
                   "r = \"\" \"a<\x01\" ;",
                   {{T, "&quot;&quot;", ""}, {T, "a&lt;\\x01", ""}},
                   0,
                   0}));

TEST(LayoutTest, LongAlternativesWrapIntoRows) {
  std::string grammar = "r =";
  for (int i = 0; i < 30; ++i) grammar += " a_long_name_" + std::to_string(i);
  const RuleDrawing drawing = DrawRule(ModelOf(grammar + " ;"), 0);
  // All boxes here are single names in one alternative, so the distinct values of `y` count the
  // rows.
  std::set<double> rows;
  double right = 0;
  for (const DrawnBox& box : drawing.canvas.boxes()) {
    rows.insert(box.y);
    right = std::max(right, box.x + box.width);
  }
  EXPECT_GT(rows.size(), 3u);
  // Rows are cut at about 900; the bound leaves some room for what stands before and after the
  // row.
  EXPECT_LT(right, 1000);
}

// The coordinates written at once, whole numbers and quarters, read as
// the general conversion writes them; so do all others.
TEST(LayoutTest, CoordinatesAreWrittenAsTheShortestDecimal) {
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 random(7);
  // Edge cases of the quick way for quarters: both zeros, signs, and sizes around 1e15, where a
  // double still holds quarters exactly (its step there is an eighth); then values far too large
  // or too small for it, and 0.1 and 12.125, which are no quarters.
  std::vector<double> values = {0.0,  -0.0,  0.25,   0.5,  0.75,
                                1,    -1,    -0.25,  1e15, 1e15 - 0.25,
                                4e15, 1e300, 1e-300, 0.1,  12.125};
  for (int k = 0; k < 20000; ++k) {
    // Up to 3999999 quarters, so values up to 999999.75, in both signs. The thirds below are
    // mostly no quarters and have long fractions, and the scaled integers run over powers of two
    // from -40 to 39.
    const double quarters = static_cast<double>(random() % 4000000);
    values.push_back(quarters / 4);
    values.push_back(-quarters / 4);
    values.push_back(quarters / 3);
    values.push_back(std::ldexp(static_cast<double>(random() % 100000),
                                static_cast<int>(random() % 80) - 40));
  }
  for (const double value : values) {
    // Fixed notation of the extremes is long: 1e300 has 301 digits and 1e-300 takes 302
    // characters, so 400 are enough for each value above.
    char text[400];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
            .ptr;
    // After text already written, as on the page.
    std::string written = "x", expected = "x";
    AppendNumber(written, value);
    expected.append(text, end);
    EXPECT_EQ(written, expected) << value;
  }
}

TEST(LayoutTest, ActionTextAndLongLabelsShowOnHover) {
  // The box of an action shows only "{...}", so its text can be read nowhere but in the title.
  const RuleDrawing drawing = DrawRule(ModelOf("r = {Count = Count + 1} ;"), 0);
  EXPECT_NE(drawing.svg.find("<title>Count = Count + 1</title>"),
            std::string::npos);
  // Sixty characters are more than a label shows: it is cut to 40 and an ellipsis, and the title
  // carries the whole name.
  const std::string name(60, 'n');
  const RuleDrawing long_name = DrawRule(ModelOf("r = " + name + " ;"), 0);
  // Fatal on failure, since the next check indexes the first box.
  ASSERT_EQ(long_name.canvas.boxes().size(), 1u);
  EXPECT_EQ(long_name.canvas.boxes()[0].label,
            std::string(40, 'n') + "\xE2\x80\xA6");
  EXPECT_NE(long_name.svg.find("<title>" + name + "</title>"),
            std::string::npos);
}

TEST(PageTest, EveryLinkHasItsAnchorAndFaultsHaveBadges) {
  // `expr` starts with itself, which gives the error for the badge, and `number` has no rule,
  // which gives a name for the host section.
  const Model model = ModelOf(
      "expr = expr \"+\" term | term ;\nterm = number | \"(\" expr \")\" ;");
  const auto diagnostics = check::RunChecks(model, {});
  StringSink page;
  WritePage(model, diagnostics, "g.txt", page);
  const std::string& html = page.text;
  // The anchors are collected over the whole page first, because the contents link forward to
  // sections that come later.
  std::set<std::string> ids;
  const std::regex id("id=\"([^\"]+)\""), href("href=\"#([^\"]+)\"");
  for (auto m = std::sregex_iterator(html.begin(), html.end(), id);
       m != std::sregex_iterator(); ++m)
    ids.insert((*m)[1]);
  int links = 0;
  for (auto m = std::sregex_iterator(html.begin(), html.end(), href);
       m != std::sregex_iterator(); ++m, ++links)
    EXPECT_TRUE(ids.count((*m)[1])) << (*m)[1];
  // Keeps the loop above from passing on too few links: the contents alone have three (two rules
  // and the host section), so more than four shows that boxes in the diagrams link as well.
  EXPECT_GT(links, 4);
  EXPECT_NE(html.find("<p class=\"badge\">error: left recursion"),
            std::string::npos);
  EXPECT_NE(html.find("Host framework must supply"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
}

// The rail down to the alternatives is shared; each alternative below the
// first must have its own arrowhead between the row above it and its own
// row, also in a long choice.
TEST(LayoutTest, EveryAlternativeHasItsOwnArrowhead) {
  for (const int count : {2, 3, 15}) {
    std::string grammar = "r = \"a0\"";
    // Each alternative is a single terminal, so there is one box per row and the boxes come in row
    // order from the top.
    for (int i = 1; i < count; ++i)
      grammar += " | \"a" + std::to_string(i) + "\"";
    const RuleDrawing drawing = DrawRule(ModelOf(grammar + " ;"), 0);
    std::vector<double> rows, arrows;
    // The track of an alternative runs through the middle of its box, so that height stands for
    // the row.
    for (const DrawnBox& box : drawing.canvas.boxes())
      rows.push_back(box.y + box.height / 2);
    for (const Canvas::DrawnArrow& arrow : drawing.canvas.arrows())
      if (arrow.direction == Canvas::Direction::kDown)
        arrows.push_back(arrow.y);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(count));
    for (std::size_t row = 1; row < rows.size(); ++row)
      EXPECT_EQ(std::count_if(arrows.begin(), arrows.end(),
                              [&](double y) {
                                // Strictly between two neighbouring rows: with 3 alternatives, one
                                // arrow lies between rows 0 and 1 and one between rows 1 and 2. An
                                // arrow for row 2 placed above row 1 would fail both counts.
                                return rows[row - 1] < y && y < rows[row];
                              }),
                1)
          << count << " alternatives, row " << row;
    // The rows alone would not notice a downward arrow above the first row or below the last; the
    // total does.
    EXPECT_EQ(arrows.size(), rows.size() - 1) << count << " alternatives";
  }
}

struct MarkCase {
  std::string_view name;
  std::string_view grammar;
  // What the marks' texts on hover hold, in drawing order; and the flags
  // by the heading, on the page.
  std::vector<std::string_view> marks;
  // Each entry is a part of the text expected, in page order and escaped as in the title
  // attribute. The number of entries must match exactly, so an empty list means none at all.
  std::vector<std::string_view> flags;
};

std::ostream& operator<<(std::ostream& out, const MarkCase& c) {
  return out << c.name;
}

class MarkTest : public ::testing::TestWithParam<MarkCase> {};

// Marks are read from the drawing and flags from the page. A warning ends up as one or the other:
// drawing the rule takes out the warnings it marks, and the flags are written from what is left.
TEST_P(MarkTest, EveryWarningIsMarkedWithItsText) {
  const Model model = ModelOf(GetParam().grammar);
  const auto diagnostics = check::RunChecks(model, {});
  const RuleDrawing drawing = DrawRule(model, 0, diagnostics);
  std::vector<std::string> titles;
  for (const DrawnMark& mark : drawing.canvas.marks())
    titles.push_back(mark.title);
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(titles.size(), GetParam().marks.size()) << drawing.svg;
  for (std::size_t i = 0; i < titles.size(); ++i)
    EXPECT_NE(titles[i].find(GetParam().marks[i]), std::string::npos)
        << titles[i];
  StringSink page;
  WritePage(model, diagnostics, "g.txt", page);
  const std::string& html = page.text;
  // The contents refer to the rule with href and not id, so the first match is the section itself.
  // Rule 0 is drawn first, so the first closing tag on the page ends its section.
  const std::string section =
      html.substr(html.find("id=\"rule-0\""),
                  html.find("</section>") - html.find("id=\"rule-0\""));
  std::vector<std::string> flags;
  // Quotes inside a title are escaped as &quot;, so the match runs to the real end of the
  // attribute, across the line breaks before notes too.
  const std::regex flag("<span class=\"flag\" title=\"([^\"]*)\">");
  for (auto m = std::sregex_iterator(section.begin(), section.end(), flag);
       m != std::sregex_iterator(); ++m)
    flags.push_back((*m)[1]);
  ASSERT_EQ(flags.size(), GetParam().flags.size()) << section;
  for (std::size_t i = 0; i < flags.size(); ++i)
    EXPECT_NE(flags[i].find(GetParam().flags[i]), std::string::npos)
        << flags[i];
}

// In the conflict case only one mark is expected, on the second "a". The warning inside a group is
// found while drawing rule 0, since a group's body is drawn with the warnings of its rule. The one
// about `type` points at the rule's name, where no item stands, and so becomes a flag. Left
// recursion is an error and goes to a badge, leaving both lists empty.
INSTANTIATE_TEST_SUITE_P(
    Marks, MarkTest,
    ::testing::Values(
        MarkCase{"NoWarningNoMark", "r = \"a\" | \"b\" ;", {}, {}},
        MarkCase{"ConflictMarksTheLaterAlternative",
                 "r = \"a\" \"b\" | \"a\" \"c\" ;",
                 {"warning: alternatives 1 and 2 of rule 'r' can both start "
                  "with &quot;a&quot;"},
                 {}},
        MarkCase{"WarningInAGroupMarksItsItem",
                 "r = \"x\" ( \"b\" | \"b\" \"c\" ) ;",
                 {"group r2% of rule 'r'"},
                 {}},
        MarkCase{"WarningAtTheNameIsAFlag",
                 "type = \"a\" ;",
                 {},
                 {"warning: FUNCTION name 'Type%' is the BASIC keyword TYPE "
                  "[-Wbasic-name] (line 1)"}},
        MarkCase{"ErrorsAreNoMarks", "r = r \"a\" | \"b\" ;", {}, {}}));

// The explicit group is r2% and the list `x%` is r3%. The repetition inside the list is a group of
// its own, but it is drawn as the loop through the comma and gets no label.
TEST(LayoutTest, GroupsAreLabelledWithTheirFunctionName) {
  const RuleDrawing drawing =
      DrawRule(ModelOf("r = ( \"a\" | \"b\" )? x% \"c\" ;"), 0);
  std::vector<std::string> labels;
  const std::regex label("<text class=\"group\"[^>]*>([^<]*)</text>");
  for (auto m =
           std::sregex_iterator(drawing.svg.begin(), drawing.svg.end(), label);
       m != std::sregex_iterator(); ++m)
    labels.push_back((*m)[1]);
  EXPECT_EQ(labels, (std::vector<std::string>{"r2%", "r3%"}));
  const RuleDrawing plain = DrawRule(ModelOf("r = \"a\" | \"b\" ;"), 0);
  EXPECT_EQ(plain.svg.find("class=\"group\""), std::string::npos);
}

// Every track must lead from the entry to the exit: the ends of the drawn
// paths and of the boxes are the junctions of a graph, and every box must
// be in the part of it that joins the entry to the exit.
class Junctions {
 public:
  // Gives the junction at a point, adding it if it is new. Coordinates are rounded to hundredths,
  // so ends that were computed by different sums still meet: 10.001 and 10.004 both become 1000. A
  // new junction's number is its index in `up_`, where it starts as its own root.
  int At(double x, double y) {
    const auto key = std::pair(std::lround(x * 100), std::lround(y * 100));
    const auto [it, added] =
        ids_.try_emplace(key, static_cast<int>(up_.size()));
    if (added) up_.push_back(it->second);
    return it->second;
  }
  // Links root to root, so all junctions joined to `a` so far come along. Joining two that are
  // already joined changes nothing.
  void Join(int a, int b) { up_[Root(a)] = Root(b); }
  bool Joined(int a, int b) { return Root(a) == Root(b); }

 private:
  // Follows the links to the junction that is its own parent, and points each junction it stops at
  // to its grandparent on the way, which shortens later searches. With 0 -> 1 -> 2 -> 3, Root(0)
  // links 0 to 2, moves to 2, then reaches 3.
  int Root(int a) {
    while (up_[a] != a) a = up_[a] = up_[up_[a]];
    return a;
  }
  std::map<std::pair<long, long>, int> ids_;
  // The parent of each junction in a union-find forest; a root is its own parent.
  std::vector<int> up_;
};

// An SVG path of M, H, V, L and A commands: its first and last point, and
// its horizontal stretches, on which boxes may sit.
struct Track {
  std::pair<double, double> from, to;
  // Kept with x1 <= x2 whichever way the line was drawn, so that a way back running left can be
  // compared with a box like any other.
  struct Stretch {
    double y, x1, x2;
  };
  std::vector<Stretch> stretches;
};

// Follows the pen through absolute commands. "M 10 20 H 30 V 40" gives from (10, 20), to (30, 40)
// and one stretch at y 20 from 10 to 30. Letters and numbers are read by stream extraction, so
// numbers must be separated by blanks.
Track Parse(const std::string& path) {
  std::istringstream in(path);
  char op;
  double x = 0, y = 0;
  Track track;
  bool first = true;
  while (in >> op) {
    double a, b, flags[3];
    const double old_x = x;
    switch (op) {
      case 'M':
      case 'L':
        in >> x >> y;
        break;
      case 'H':
        in >> x;
        track.stretches.push_back({y, std::min(old_x, x), std::max(old_x, x)});
        break;
      case 'V':
        in >> y;
        break;
      // An arc has two radii, a rotation and two flags before its end point; all five must be read
      // to reach that point, but only the pen's new place matters here.
      case 'A':
        in >> a >> b >> flags[0] >> flags[1] >> flags[2] >> x >> y;
        break;
      default:
        break;
    }
    // The first command is the M that sets the pen down, so the place after it is where the path
    // starts.
    if (first) track.from = {x, y};
    first = false;
  }
  track.to = {x, y};
  return track;
}

TEST(ConnectivityTest, EveryBoxIsOnATrackFromEntryToExit) {
  // Together the grammars cover a long row of terminals, wrapping inside a group, wrapping in the
  // last alternative, and loops, options and lists side by side; the examples add whole grammars.
  std::string sixteen = "r =";
  for (int i = 0; i < 16; ++i) sixteen += " \"t" + std::to_string(i) + "\"";
  sixteen += " ;";
  std::string in_group = "r = (";
  // As many items as the translation allows in one FUNCTION.
  for (int i = 0; i < 40; ++i) in_group += " item_" + std::to_string(i);
  in_group += " ) ;";
  std::string long_last = "r = \"a\" | \"b\"";
  for (int i = 0; i < 40; ++i) long_last += " word_" + std::to_string(i);
  long_last += " ;";
  const std::string grammars[] = {sixteen,
                                  in_group,
                                  long_last,
                                  "r = ( \"a\" \"b\" )* \"c\"? d+ x% ;",
                                  testing::ReadExample("expr.txt"),
                                  testing::ReadExample("stmt.txt")};
  for (const std::string& grammar : grammars) {
    const Model model = ModelOf(grammar);
    for (int f = 0; f < static_cast<int>(model.functions.size()); ++f) {
      // A group is drawn within its rule, so it is checked there.
      if (model.functions[f].is_group()) continue;
      const RuleDrawing drawing = DrawRule(model, f);
      const auto& lines = drawing.canvas.lines();
      // Fatal on failure, since the four marks are skipped and `lines[4]` is read below.
      ASSERT_GT(lines.size(), 5u);
      Junctions junctions;
      // The first four paths are the start and end marks.
      std::vector<Track> tracks;
      for (std::size_t i = 4; i < lines.size(); ++i) {
        tracks.push_back(Parse(lines[i]));
        // A path connects its two ends whatever lies between them; other paths meet it only where
        // their ends fall on the same point.
        junctions.Join(
            junctions.At(tracks.back().from.first, tracks.back().from.second),
            junctions.At(tracks.back().to.first, tracks.back().to.second));
      }
      for (const DrawnBox& box : drawing.canvas.boxes()) {
        const double y = box.y + box.height / 2;
        // The track enters a box at the middle of its left side and leaves at the middle of its
        // right side, so the box itself bridges these two junctions.
        const int left = junctions.At(box.x, y);
        junctions.Join(left, junctions.At(box.x + box.width, y));
        // A box on the stretch of a track (the way back of a loop) is on
        // that track.
        for (const Track& track : tracks)
          for (const Track::Stretch& stretch : track.stretches)
            if (std::abs(stretch.y - y) < 0.01 && stretch.x1 <= box.x &&
                box.x + box.width <= stretch.x2)
              junctions.Join(left,
                             junctions.At(track.from.first, track.from.second));
      }
      // Relies on the drawing order: the line from the entry comes right after the marks and the
      // line to the exit comes last. A change of that order must be followed here.
      const auto entry = Parse(lines[4]).from;
      const auto exit = Parse(lines.back()).to;
      const int in = junctions.At(entry.first, entry.second);
      EXPECT_TRUE(junctions.Joined(in, junctions.At(exit.first, exit.second)))
          << grammar.substr(0, 60) << " rule " << f;
      // The left side is enough, because both sides of each box were joined above.
      for (const DrawnBox& box : drawing.canvas.boxes())
        EXPECT_TRUE(
            junctions.Joined(in, junctions.At(box.x, box.y + box.height / 2)))
            << grammar.substr(0, 60) << ": box " << box.label;
      // No diagram is much wider than a row, so it stays readable.
      const std::size_t at = drawing.svg.find("width=\"") + 7;
      // The first width in the SVG is taken as that of the whole diagram; the conversion stops at
      // the closing quote. The bound is looser than for a plain alternative, since nested groups
      // and loops add to the width of a row.
      EXPECT_LT(std::stod(drawing.svg.substr(at)), 1300)
          << grammar.substr(0, 60) << " rule " << f;
    }
  }
}

// A random grammar of many batches, with warnings to mark: the page drawn
// on threads is the serial page, also when each batch's rules are checked
// as it is drawn.
TEST(PageTest, ThreadsDrawTheSerialPage) {
  std::mt19937 random(5);
  // Plain remainders instead of a standard distribution: the generator's numbers are fixed by the
  // standard and a distribution's results are not, so this grammar is the same with each library.
  // `n` must be above 0.
  const auto pick = [&](int n) { return static_cast<int>(random() % n); };
  std::string grammar;
  const auto number = [&](int n) { grammar.append(std::to_string(pick(n))); };
  for (int rule = 0; rule < 3000; ++rule) {
    grammar.append("r").append(std::to_string(rule)).append(" =");
    // Counts down to 0, which gives one to three alternatives; the bar further down is written
    // after each but the last.
    for (int alternative = pick(3); alternative >= 0; --alternative) {
      for (int item = 1 + pick(4); item > 0; --item) {
        switch (pick(4)) {
          case 0:
            grammar.append(" \"t");
            number(5);
            grammar.append("\"");
            break;
          case 1:
            // Refers to rules 0 to `rule`, so the name is always defined and may be the rule
            // itself, which brings in left recursion and its errors. The few terminals and host
            // names repeat often, which makes conflicts to mark likely.
            grammar.append(" r");
            number(rule + 1);
            break;
          case 2:
            grammar.append(" ( \"g\" | h");
            number(9);
            grammar.append(" )");
            break;
          default:
            grammar.append(" x");
            number(9);
            grammar.append("%");
        }
        // Picks one character of the literal: a blank, meaning no suffix, or one of the three
        // suffixes.
        grammar.push_back(" ?*+"[pick(4)]);
      }
      if (alternative > 0) grammar.append(" |");
    }
    grammar.append(" ;\n");
  }
  const Model model = ModelOf(grammar);
  const auto diagnostics = check::RunChecks(model, {});
  StringSink serial, parallel;
  // The diagnostics are const, so each call gets its own copy; WritePage empties the one it is
  // given while sorting the findings by rule.
  WritePage(model, diagnostics, "g.txt", serial, 1);
  WritePage(model, diagnostics, "g.txt", parallel, 4);
  // More than 4 MiB of page: at about a megabyte per batch, the threads have several batches to
  // put in order.
  EXPECT_GT(serial.text.size(), std::size_t{1} << 22);
  // Without a mark on the page, the comparison below would say nothing about warnings.
  EXPECT_NE(serial.text.find("class=\"mark\""), std::string::npos);
  // Compared as a bool, so a failure does not print two texts of several megabytes.
  EXPECT_TRUE(serial.text == parallel.text);
  for (const int threads : {1, 4}) {
    // A new run for each page, since the findings of a range are taken from it and each range is
    // asked for once.
    check::CheckRun checks(model, {});
    StringSink streamed;
    WritePage(
        model,
        [&](int first, int end) {
          return checks.TakeFindingsOfRules(first, end);
        },
        "g.txt", streamed, threads);
    EXPECT_TRUE(streamed.text == serial.text) << threads << " threads";
  }
}

// The findings of a mode handed out by batch, from several threads, make
// the page that all of that mode's findings at once make: the search's
// among the checks' in every batch, at one place after them.
TEST(PageTest, TheModesFindingsByBatchDrawThePageOfAllOfThem) {
  std::string grammar;
  for (int k = 0; k < 2000; ++k) {
    const std::string n = std::to_string(k);
    grammar += "s" + n + " = x" + n + " \"c" + n + "\" | x" + n + " \"d" + n +
               "\" ;\nx" + n + " = \"a" + n + "\" | \"a" + n + "\" \"b" + n +
               "\" ;\n";
  }
  const Model model = ModelOf(grammar);
  for (const bool back_track : {false, true}) {
    CheckedMode mode;
    mode.back_track = back_track;
    // Starts spread over the grammar, so that the search has findings to hand out in batches far
    // apart.
    mode.start_rules = {"s0", "s700", "s1400", "s1999"};
    mode.search_budget = 400;
    mode.grammar_label = "g.txt";
    // These options and the search's below must match what CheckedFindings derives from the mode;
    // a setting added there has to be added here, or the two pages differ.
    check::CheckOptions options;
    options.back_track = back_track;
    options.start_rules = mode.start_rules;
    std::vector<check::Diagnostic> all = check::RunChecks(model, options);
    search::SearchOptions searched;
    searched.back_track = back_track;
    searched.start_rules = mode.start_rules;
    searched.budget = mode.search_budget;
    searched.grammar_label = mode.grammar_label;
    const std::vector<check::Diagnostic> found = search::FindingDiagnostics(
        model, searched, search::Search(model, searched),
        search::Grouping::kEachPlace);
    // Findings in the last start's rule, which the last batch draws.
    EXPECT_TRUE(std::any_of(
        found.begin(), found.end(),
        [](const check::Diagnostic& d) { return d.pos.line > 3990; }))
        << back_track;
    // The search's findings go in behind the checks', and the stable sort keeps them behind at
    // equal places, as the merge in TakeFindingsOfRules does.
    all.insert(all.end(), found.begin(), found.end());
    std::stable_sort(all.begin(), all.end(),
                     [](const check::Diagnostic& a,
                        const check::Diagnostic& b) { return a.pos < b.pos; });
    StringSink at_once;
    WritePage(model, all, "g.txt", at_once);
    // Only a finding of the search carries a replay, so this shows that its findings reached the
    // page.
    EXPECT_NE(at_once.text.find("note: replay: printf"), std::string::npos);
    for (const int threads : {1, 4}) {
      mode.threads = threads;
      // Built anew for each number of threads, because taking a batch moves the search's findings
      // out.
      CheckedFindings findings(model, mode);
      StringSink by_batch;
      WritePage(
          model,
          [&](int first, int end) {
            return findings.TakeFindingsOfRules(first, end);
          },
          "g.txt", by_batch, threads);
      EXPECT_TRUE(by_batch.text == at_once.text)
          << back_track << ", " << threads << " threads";
    }
  }
}

TEST(PageTest, BlanksAndControlCharactersInTerminalsAreVisible) {
  const RuleDrawing drawing = DrawRule(ModelOf("r = \" \" \"\t\" ;"), 0);
  ASSERT_EQ(drawing.canvas.boxes().size(), 2u);
  // The three bytes are the open box in UTF-8, which stands in for the blank; the TAB below is
  // spelled out as four visible characters.
  EXPECT_EQ(drawing.canvas.boxes()[0].label, "\xE2\x90\xA3");
  EXPECT_EQ(drawing.canvas.boxes()[1].label, "\\x09");
}

}  // namespace
}  // namespace rdgen::diagram

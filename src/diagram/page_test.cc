// The layout of railroad diagrams on small grammars: which boxes, which
// links, how many parallel tracks and loops; and the page around them.
#include "diagram/page.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "test_support.h"

namespace rdgen::diagram {
namespace {

struct ShownBox {
  BoxKind kind;
  std::string label;
  std::string href;
  bool operator==(const ShownBox&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownBox& b) {
  return out << static_cast<int>(b.kind) << " " << b.label << " " << b.href;
}

using rdgen::testing::ModelOf;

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

TEST_P(LayoutTest, DrawsTheseBoxesTracksAndLoops) {
  const RuleDrawing drawing = DrawRule(ModelOf(GetParam().grammar), 0);
  std::vector<ShownBox> boxes;
  for (const DrawnBox& box : drawing.canvas.boxes())
    boxes.push_back({box.kind, box.label, box.href});
  EXPECT_EQ(boxes, GetParam().boxes);
  EXPECT_EQ(drawing.canvas.tracks(), GetParam().tracks);
  EXPECT_EQ(drawing.canvas.loops(), GetParam().loops);
}

constexpr BoxKind T = BoxKind::kTerminal;
constexpr BoxKind R = BoxKind::kRule;
constexpr BoxKind H = BoxKind::kHost;
constexpr BoxKind A = BoxKind::kAction;
constexpr BoxKind X = BoxKind::kError;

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
  std::set<double> rows;
  double right = 0;
  for (const DrawnBox& box : drawing.canvas.boxes()) {
    rows.insert(box.y);
    right = std::max(right, box.x + box.width);
  }
  EXPECT_GT(rows.size(), 3u);
  EXPECT_LT(right, 1000);
}

TEST(LayoutTest, ActionTextAndLongLabelsShowOnHover) {
  const RuleDrawing drawing = DrawRule(ModelOf("r = {Count = Count + 1} ;"), 0);
  EXPECT_NE(drawing.svg.find("<title>Count = Count + 1</title>"),
            std::string::npos);
  const std::string name(60, 'n');
  const RuleDrawing long_name = DrawRule(ModelOf("r = " + name + " ;"), 0);
  ASSERT_EQ(long_name.canvas.boxes().size(), 1u);
  EXPECT_EQ(long_name.canvas.boxes()[0].label,
            std::string(40, 'n') + "\xE2\x80\xA6");
  EXPECT_NE(long_name.svg.find("<title>" + name + "</title>"),
            std::string::npos);
}

TEST(PageTest, EveryLinkHasItsAnchorAndFaultsHaveBadges) {
  const Model model = ModelOf(
      "expr = expr \"+\" term | term ;\nterm = number | \"(\" expr \")\" ;");
  const auto diagnostics = check::RunChecks(model, {});
  StringSink page;
  WritePage(model, diagnostics, "g.txt", page);
  const std::string& html = page.text;
  std::set<std::string> ids;
  const std::regex id("id=\"([^\"]+)\""), href("href=\"#([^\"]+)\"");
  for (auto m = std::sregex_iterator(html.begin(), html.end(), id);
       m != std::sregex_iterator(); ++m)
    ids.insert((*m)[1]);
  int links = 0;
  for (auto m = std::sregex_iterator(html.begin(), html.end(), href);
       m != std::sregex_iterator(); ++m, ++links)
    EXPECT_TRUE(ids.count((*m)[1])) << (*m)[1];
  EXPECT_GT(links, 4);
  EXPECT_NE(html.find("<p class=\"badge\">error: left recursion"),
            std::string::npos);
  EXPECT_NE(html.find("Host framework must supply"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
}

}  // namespace
}  // namespace rdgen::diagram

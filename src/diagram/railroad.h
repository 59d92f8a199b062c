// Railroad diagrams: a small layout tree of boxes, sequences, choices and
// loops that measures itself and draws itself as SVG.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rdgen::diagram {

enum class BoxKind { kTerminal, kRule, kHost, kAction, kError };

// What a drawing holds, for the page and for tests.
struct DrawnBox {
  BoxKind kind;
  double x, y, width, height;
  std::string label;  // as shown, HTML-escaped
  std::string href;
};

// A mark on an item that a warning points at; `title` (HTML-escaped) is
// its text, shown on hover.
struct DrawnMark {
  double x, y;
  std::string title;
};

class Canvas {
 public:
  // `records`: whether the boxes, tracks, arrows and marks are kept besides
  // their SVG, for what reads a drawing (the tests); a page needs only the
  // SVG.
  explicit Canvas(bool records = true) : records_(records) {}
  // A track: its SVG path data is appended to what BeginLine returns,
  // then EndLine closes it.
  std::string& BeginLine();
  void EndLine();
  // A box of `kind` at (x, y), `width` by `height`; `label` and `title` are
  // shown HTML-escaped.
  void Box(BoxKind kind, double x, double y, double width, double height,
           std::string_view label, std::string_view href,
           std::string_view title);
  // An arrowhead on a track, centred at (x, y), pointing the way it runs.
  enum class Direction { kLeft, kUp, kDown };
  struct DrawnArrow {
    double x, y;
    Direction direction;
  };
  void Arrow(double x, double y, Direction direction);
  // A group's FUNCTION name, `label` HTML-escaped, starting at (x, y).
  void Label(double x, double y, const std::string& label);
  // A warning's mark centred at (x, y).
  void Mark(double x, double y, std::string_view title);
  void CountTrack() { ++tracks_; }
  void CountLoop() { ++loops_; }

  const std::vector<DrawnBox>& boxes() const { return boxes_; }
  const std::vector<DrawnArrow>& arrows() const { return arrows_; }
  const std::vector<DrawnMark>& marks() const { return marks_; }
  // The tracks as SVG path data, in the order drawn.
  const std::vector<std::string>& lines() const { return lines_; }
  int tracks() const { return tracks_; }
  int loops() const { return loops_; }
  // The drawing as SVG elements, after `svg`: lines first, boxes over them.
  void AppendElements(std::string& svg) const;
  // Empty again, for the next drawing, with the room it had.
  void Clear();

 private:
  bool records_;
  std::vector<std::string> lines_;
  std::vector<DrawnBox> boxes_;
  std::vector<DrawnArrow> arrows_;
  std::vector<DrawnMark> marks_;
  std::string lines_svg_, arrows_svg_, boxes_svg_, labels_svg_;
  std::size_t line_start_ = 0;  // of the path data of the track being drawn
  int tracks_ = 0;
  int loops_ = 0;
};

class Node {
 public:
  virtual ~Node() = default;
  // Draws the node with the left end of its main line at (x, y).
  virtual void Draw(double x, double y, Canvas& canvas) const = 0;

  double width = 0;
  double up = 0;    // extent above the main line
  double down = 0;  // extent below it
};

using NodePtr = std::unique_ptr<Node>;

// Text as shown on the page, HTML-escaped, through the one conversion of
// grammar text (UTF-8 as such, other bytes by code page 437, control
// characters as \xNN), cut with an ellipsis after `limit` characters unless
// it is 0. `characters` is set to the width shown, in characters.
std::string ShownText(std::string_view bytes, std::size_t& characters,
                      std::size_t limit);
// A text shown on hover, the same way, each line on its own: its line ends
// are kept.
std::string ShownTitle(std::string_view bytes);
std::string EscapeHtml(std::string_view text);

// A coordinate as the SVG has it, after `out`: the shortest plain decimal
// that reads back as `value` (std::to_chars in fixed form), exact however
// wide the diagram.
void AppendNumber(std::string& out, double value);

NodePtr Skip();
// A box showing `text`, linking to `href` if given, with `title` as the
// text shown on hover (an action's full text, say).
NodePtr MakeBox(BoxKind kind, std::string_view text, std::string href = {},
                std::string_view title = {});
NodePtr Sequence(std::vector<NodePtr> children);
// The first alternative runs on the main line, the others below it.
NodePtr Choice(std::vector<NodePtr> alternatives);
// `body` on the main line, `back` on the way back below it.
NodePtr Loop(NodePtr body, NodePtr back);
// A group's drawing with its FUNCTION name above it.
NodePtr Labelled(NodePtr body, std::string_view label);
// An item with the mark of the warnings at it; `title` is their text.
NodePtr Marked(NodePtr item, std::string_view title);
// A sequence cut into rows no wider than `max_width`.
NodePtr Wrapped(std::vector<NodePtr> children, double max_width);

// A whole diagram: start and end marks around `body`, as an <svg>, after
// `svg`.
void AppendSvg(std::string& svg, const Node& body, Canvas& canvas,
               std::string_view label);
std::string Svg(const Node& body, Canvas& canvas, std::string_view label);

}  // namespace rdgen::diagram

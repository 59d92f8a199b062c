/*
 * Lays out railroad diagrams of a grammar and writes them as SVG. A tree of nodes is built from
 * the leaves up, and each constructor works out its node's width and its reach above (`up`) and
 * below (`down`) the main line from children that are already measured. Drawing then goes from the
 * root down: Draw gets the point where the line enters, and the node has to bring the line out at
 * the same height, `width` further right. The canvas gathers tracks, arrows, boxes and labels in
 * separate strings, which AppendSvg joins inside the `<svg>` element once the body is drawn. It
 * doesn't empty the canvas first, so a canvas used again needs Clear between diagrams.
 */
#include "diagram/railroad.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/display_text.h"

namespace rdgen::diagram {
namespace {

constexpr double kBoxHeight = 24;
constexpr double kCharWidth = 9;  // 14px monospace is at most 8.5px wide
constexpr double kTextPadding = 12;
constexpr double kGap = 14;     // between boxes of a sequence
constexpr double kRadius = 10;  // of the turns
// Room for two quarter turns side by side: one off the line into the vertical, one back onto a
// line.
constexpr double kRail = 2 * kRadius;
constexpr double kVerticalGap = 12;
constexpr double kMargin = 14;
// In characters as shown, not bytes; MakeBox passes it to ShownText as the limit.
constexpr std::size_t kLongestLabel = 40;
constexpr double kLabelHeight = 16;    // a group's name above it
constexpr double kLabelCharWidth = 8;  // 12px monospace
constexpr double kMarkRadius = 7;

// An SVG path, appended to `d` as it is built: Move first, then lines and
// turns.
class Path {
 public:
  // Keeps a reference, so the string must outlive the path.
  explicit Path(std::string& d) : path_data_(d) {}
  Path& Move(double x, double y) { return Add("M", x, y); }
  Path& H(double x) { return Add(" H", x); }
  Path& V(double y) { return Add(" V", y); }
  Path& Line(double x, double y) { return Add(" L", x, y); }
  // A quarter turn to (x, y); `clockwise` as seen on the page.
  Path& Turn(double x, double y, bool clockwise) {
    Add(" A", kRadius, kRadius);
    // After the two radii come the rotation, the large-arc flag and the sweep flag. As y grows
    // down the page, a sweep of 1 is clockwise to the viewer.
    path_data_.append(clockwise ? " 0 0 1 " : " 0 0 0 ");
    return Add("", x, y);
  }

 private:
  Path& Add(std::string_view op, double a) {
    path_data_.append(op);
    AppendNumber(path_data_, a);
    return *this;
  }
  Path& Add(std::string_view op, double a, double b) {
    path_data_.append(op);
    AppendNumber(path_data_, a);
    path_data_.push_back(' ');
    AppendNumber(path_data_, b);
    return *this;
  }
  std::string& path_data_;
};

// A track of `canvas`, drawn by `draw` on its path.
template <typename Draw>
void Track(Canvas& canvas, Draw draw) {
  // The path writes straight into the canvas's own string, between the opening that BeginLine
  // writes and the closing quote from EndLine. `draw` must therefore not start another track,
  // which would land inside the same attribute.
  Path path(canvas.BeginLine());
  draw(path);
  canvas.EndLine();
}

// Draws nothing when the length is zero or less, so callers can join up widths without first
// checking whether they differ.
void Straight(Canvas& canvas, double x1, double x2, double y) {
  if (x2 > x1) Track(canvas, [&](Path& path) { path.Move(x1, y).H(x2); });
}

// Takes up no ink: the parent's own tracks meet at its place, so an empty alternative of a choice
// shows as a plain line.
class SkipNode final : public Node {
 public:
  void Draw(double, double, Canvas&) const override {}
};

class BoxNode final : public Node {
 public:
  BoxNode(BoxKind kind, std::string label, std::size_t characters,
          std::string href, std::string title)
      : kind_(kind),
        label_(std::move(label)),
        href_(std::move(href)),
        title_(std::move(title)) {
    // The count is passed in because `label` is already escaped: "&amp;" is five bytes but one
    // character on the page. Three characters give 3 * 9 + 2 * 12 = 51.
    width = static_cast<double>(characters) * kCharWidth + 2 * kTextPadding;
    up = down = kBoxHeight / 2;
  }
  void Draw(double x, double y, Canvas& canvas) const override {
    // Draw gets a point on the main line, Box the top left corner, hence the shift up by half the
    // height.
    canvas.Box(kind_, x, y - kBoxHeight / 2, width, kBoxHeight, label_, href_,
               title_);
  }

 private:
  BoxKind kind_;
  std::string label_, href_, title_;
};

// Children stand side by side on one line, so widths add up while `up` and `down` take the
// largest. Boxes of 51 and 60 make 51 + 14 + 60 = 125.
class SequenceNode final : public Node {
 public:
  explicit SequenceNode(std::vector<NodePtr> children)
      : children_(std::move(children)) {
    for (const NodePtr& child : children_) {
      width += child->width;
      up = std::max(up, child->up);
      down = std::max(down, child->down);
    }
    // Without this check an empty sequence would compute 0 - 1 in an unsigned type and get an
    // enormous width.
    if (children_.size() > 1)
      width += kGap * static_cast<double>(children_.size() - 1);
  }
  void Draw(double x, double y, Canvas& canvas) const override {
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (i > 0) {
        Straight(canvas, x, x + kGap, y);
        x += kGap;
      }
      children_[i]->Draw(x, y, canvas);
      x += children_[i]->width;
    }
  }

 private:
  std::vector<NodePtr> children_;
};

// The first alternative stays on the main line and the others hang below it in order, each leaving
// by a shared rail on the left and coming back by one on the right. At least one alternative is
// required, since the constructor reads front().
class ChoiceNode final : public Node {
 public:
  explicit ChoiceNode(std::vector<NodePtr> alternatives)
      : alternatives_(std::move(alternatives)) {
    double inner = 0;
    for (const NodePtr& a : alternatives_) inner = std::max(inner, a->width);
    width = inner + 2 * kRail;
    up = alternatives_.front()->up;
    // The lowest edge so far, measured from the main line; the next alternative is placed under
    // it.
    double below = alternatives_.front()->down;
    offsets_.push_back(0);
    for (std::size_t i = 1; i < alternatives_.size(); ++i) {
      // Keeps a gap below the previous alternative, and at least two radii between lines so that
      // the turn down and the turn out fit one above the other. Two boxes give 12 + 12 + 12 = 36,
      // above the minimum of 20.
      const double offset =
          std::max(below + kVerticalGap + alternatives_[i]->up,
                   offsets_.back() + 2 * kRadius);
      offsets_.push_back(offset);
      below = offset + alternatives_[i]->down;
    }
    down = below;
  }
  void Draw(double x, double y, Canvas& canvas) const override {
    const double right = x + width;
    for (std::size_t i = 0; i < alternatives_.size(); ++i) {
      const Node& a = *alternatives_[i];
      const double yi = y + offsets_[i];
      canvas.CountTrack();
      if (i == 0) {
        // The main line needs no turns, so the first alternative is reached straight across the
        // rail.
        Straight(canvas, x, x + kRail, y);
      } else {
        Track(canvas, [&](Path& path) {
          path.Move(x, y)
              .Turn(x + kRadius, y + kRadius, true)
              .V(yi - kRadius)
              .Turn(x + kRail, yi, false);
        });
      }
      a.Draw(x + kRail, yi, canvas);
      // A track below the main line runs left to right, also when it is
      // empty (the bypass of "?" and "*"). The rail down is shared: its
      // arrowhead sits on the stretch that leads only to this alternative
      // and those below it, so that each has its own.
      if (i > 0) {
        // The stretch of rail starts where the first turn ends or where the previous alternative
        // branches off. With offsets 0, 36 and 72 the arrows sit at y + 18, between 10 and 26, and
        // at y + 44, between 26 and 62.
        const double from =
            i == 1 ? y + kRadius : y + offsets_[i - 1] - kRadius;
        canvas.Arrow(x + kRadius, (from + yi - kRadius) / 2,
                     Canvas::Direction::kDown);
      }
      if (i == 0) {
        // A first alternative narrower than the widest is left-aligned, and this line fills the
        // rest of the width as well as the right rail.
        Straight(canvas, x + kRail + a.width, right, y);
      } else {
        Track(canvas, [&](Path& path) {
          path.Move(x + kRail + a.width, yi)
              .H(right - kRail)
              .Turn(right - kRadius, yi - kRadius, false)
              .V(y + kRadius)
              .Turn(right, y, true);
        });
      }
    }
  }

 private:
  std::vector<NodePtr> alternatives_;
  std::vector<double> offsets_;
};

// The body sits on the main line and `back`, what comes between two rounds, on a return line below
// it. The narrower of the two is centred over the width of the wider.
class LoopNode final : public Node {
 public:
  LoopNode(NodePtr body, NodePtr back)
      : body_(std::move(body)), back_(std::move(back)) {
    inner_ = std::max(body_->width, back_->width);
    width = inner_ + 2 * kRail;
    up = body_->up;
    // Same spacing as in a choice: clear of the body, and never less than the two turns at each
    // end need.
    back_offset_ =
        std::max(body_->down + kVerticalGap + back_->up, 2 * kRadius);
    down = back_offset_ + back_->down;
  }
  void Draw(double x, double y, Canvas& canvas) const override {
    canvas.CountLoop();
    const double left = x + kRail, right = x + kRail + inner_;
    const double yb = y + back_offset_;
    Straight(canvas, x, left, y);
    body_->Draw(left + (inner_ - body_->width) / 2, y, canvas);
    Straight(canvas, left, left + (inner_ - body_->width) / 2, y);
    // Starts at the right edge of the centred body and runs through to the exit. With an inner
    // width of 100 and a body of 60, the body covers 20 to 80 and this line begins at 80.
    Straight(canvas, left + (inner_ + body_->width) / 2, x + width, y);
    Track(canvas, [&](Path& path) {
      // One stroke from the body's right end down, leftwards along the whole return line and up to
      // the body's left end. It passes under whatever `back` draws, which works because boxes are
      // written after tracks and so lie on top.
      path.Move(right, y)
          .Turn(right + kRadius, y + kRadius, true)
          .V(yb - kRadius)
          .Turn(right, yb, true)
          .H(left)
          .Turn(left - kRadius, yb - kRadius, true)
          .V(y + kRadius)
          .Turn(left, y, true);
    });
    back_->Draw(left + (inner_ - back_->width) / 2, yb, canvas);
    // The way back runs right to left: an arrow says so, beside what is
    // on it.
    canvas.Arrow(left + kRadius, yb, Canvas::Direction::kLeft);
  }

 private:
  NodePtr body_, back_;
  double inner_ = 0;
  double back_offset_ = 0;
};

class LabelledNode final : public Node {
 public:
  LabelledNode(NodePtr body, std::string label, std::size_t characters)
      : body_(std::move(body)), label_(std::move(label)) {
    // A name longer than the body widens the node, so that it can't run into the next one. A body
    // of 51 under a name of ten characters becomes 80 wide, and Draw extends the line by the
    // missing 29.
    width = std::max(body_->width,
                     static_cast<double>(characters) * kLabelCharWidth);
    up = body_->up + kLabelHeight;
    down = body_->down;
  }
  void Draw(double x, double y, Canvas& canvas) const override {
    body_->Draw(x, y, canvas);
    Straight(canvas, x + body_->width, x + width, y);
    // The y of SVG text is its baseline; a quarter of the label height keeps the letters off the
    // body's top.
    canvas.Label(x, y - body_->up - kLabelHeight / 4, label_);
  }

 private:
  NodePtr body_;
  std::string label_;
};

// The mark sits on the item's top right corner, over the gap after it.
class MarkedNode final : public Node {
 public:
  MarkedNode(NodePtr item, std::string title)
      : item_(std::move(item)), title_(std::move(title)) {
    // The mark adds nothing to the width: its radius of 7 fits in the gap of 14 that a sequence
    // leaves after the item. Only `up` grows, for the half of the circle above the corner.
    width = item_->width;
    up = item_->up + kMarkRadius;
    down = item_->down;
  }
  void Draw(double x, double y, Canvas& canvas) const override {
    item_->Draw(x, y, canvas);
    canvas.Mark(x + width, y - item_->up, title_);
  }

 private:
  NodePtr item_;
  std::string title_;
};

// Rows of a long sequence, each joined to the next by a line that runs back
// to the left below it.
class StackNode final : public Node {
 public:
  explicit StackNode(std::vector<NodePtr> rows) : rows_(std::move(rows)) {
    for (const NodePtr& row : rows_) inner_ = std::max(inner_, row->width);
    // A rail on each side for the turns between rows, and one more on the
    // right for the way up from the last row to the exit.
    width = inner_ + 3 * kRail;
    up = rows_.front()->up;
    offsets_.push_back(0);
    for (std::size_t i = 1; i < rows_.size(); ++i) {
      // Two vertical gaps, since the line running back passes between the rows with one gap on
      // either side. Two rows of boxes lie 12 + 24 + 12 = 48 apart.
      const double offset = offsets_.back() + rows_[i - 1]->down +
                            2 * kVerticalGap + rows_[i]->up;
      // Four turns lie between two rows, two on the right and two on the left, and together take
      // four radii in height.
      offsets_.push_back(std::max(offset, offsets_.back() + 4 * kRadius));
    }
    down = offsets_.back() + rows_.back()->down;
  }
  void Draw(double x, double y, Canvas& canvas) const override {
    const double turn = x + kRail + inner_;  // the rail between rows
    const double exit = turn + kRail;        // the rail up to the exit
    Straight(canvas, x, x + kRail, y);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      const double yi = y + offsets_[i];
      rows_[i]->Draw(x + kRail, yi, canvas);
      const double end = x + kRail + rows_[i]->width;
      if (i + 1 == rows_.size()) {
        Track(canvas, [&](Path& path) {
          // The last row leaves along the outermost rail, to the right of the turns between rows,
          // so the way up to the exit crosses none of them. The exit is back at the height of the
          // first row, as parents expect.
          path.Move(end, yi)
              .H(exit)
              .Turn(exit + kRadius, yi - kRadius, false)
              .V(y + kRadius)
              .Turn(exit + kRail, y, true);
        });
        canvas.Arrow(exit + kRadius, (yi + y) / 2, Canvas::Direction::kUp);
        break;
      }
      const double next = y + offsets_[i + 1];
      // Halfway between the bottom of this row and the top of the next, not between their main
      // lines. For two rows of boxes 48 apart that is (12 + 48 - 12) / 2 = 24 below the first
      // line.
      const double middle = (yi + rows_[i]->down + next - rows_[i + 1]->up) / 2;
      Track(canvas, [&](Path& path) {
        path.Move(end, yi)
            .H(turn)
            .Turn(turn + kRadius, yi + kRadius, true)
            .V(middle - kRadius)
            .Turn(turn, middle, true)
            .H(x + kRail)
            .Turn(x + kRadius, middle + kRadius, false)
            .V(next - kRadius)
            .Turn(x + kRail, next, false);
      });
      canvas.Arrow((x + kRail + turn) / 2, middle, Canvas::Direction::kLeft);
    }
  }

 private:
  std::vector<NodePtr> rows_;
  std::vector<double> offsets_;
  double inner_ = 0;
};

// The names are CSS classes, so a style sheet depends on them. The final return covers a value
// outside the enumerators.
const char* BoxClass(BoxKind kind) {
  switch (kind) {
    case BoxKind::kTerminal:
      return "terminal";
    case BoxKind::kRule:
      return "rule";
    case BoxKind::kHost:
      return "host";
    case BoxKind::kAction:
      return "action";
    case BoxKind::kError:
      return "error";
  }
  return "rule";
}

}  // namespace

namespace {

// Copies unchanged runs whole and puts entities between them: "a<b" is appended as "a", "&lt;",
// "b". Single quotes are left alone, so attributes filled from this must use double quotes.
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t plain = 0;  // the start of the run not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view entity;
    switch (text[i]) {
      case '&':
        entity = "&amp;";
        break;
      case '<':
        entity = "&lt;";
        break;
      case '>':
        entity = "&gt;";
        break;
      case '"':
        entity = "&quot;";
        break;
      default:
        continue;
    }
    out.append(text.substr(plain, i - plain)).append(entity);
    plain = i + 1;
  }
  out.append(text.substr(plain));
}

// Printable ASCII, and line ends where `line_ends`: text that is shown as
// it stands, one character a byte, as most grammar text is.
bool ShownAsItStands(std::string_view bytes, bool line_ends) {
  return std::all_of(bytes.begin(), bytes.end(), [&](char c) {
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // '~'.
    return (c >= ' ' && c <= '~') || (line_ends && c == '\n');
  });
}

}  // namespace

// Writes the shortest decimal that reads back as the same value, never with an exponent. The quick
// way for quarters must give the same text as the general one, which is why negative zero, though
// it passes `value >= 0`, is kept out by its sign bit.
void AppendNumber(std::string& out, double value) {
  // Nearly every coordinate is a whole number or a quarter of one, which
  // is written at once: the general conversion would cost a quarter of the
  // drawing. Below 2^40 a double is exact to far less than a twentieth, so
  // that no shorter decimal reads back as a quarter.
  if (value >= 0 && value < 0x1p40 && !std::signbit(value)) {
    // Multiplying by four is exact in binary, so the comparison below finds true quarters only.
    // 18.25 becomes 73: 73 % 4 picks ".25" and 73 / 4 gives 18.
    const double quarters = value * 4;
    const auto whole = static_cast<std::uint64_t>(quarters);
    if (static_cast<double>(whole) == quarters) {
      constexpr std::string_view kQuarters[] = {"", ".25", ".5", ".75"};
      char text[24];
      // Filled from the end backwards, as digits come out last one first. Below 2^40 there are at
      // most 13 digits and three characters of fraction.
      char* const end = text + sizeof text;
      const std::string_view fraction = kQuarters[whole % 4];
      char* first = end - fraction.size();
      fraction.copy(first, fraction.size());
      std::uint64_t integer = whole / 4;
      // Runs at least once, so that zero is written as "0".
      do {
        *--first = static_cast<char>('0' + integer % 10);
        integer /= 10;
      } while (integer != 0);
      out.append(first, static_cast<std::size_t>(end - first));
      return;
    }
  }
  // Ample for fixed notation: the largest double has 309 digits, and the smallest takes about 326
  // characters.
  char text[400];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
          .ptr;
  out.append(text, end);
}

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  AppendEscaped(escaped, text);
  return escaped;
}

// Returns escaped HTML and sets `characters` to the number of characters shown, which the caller
// needs for the width. A limit of 0 means no limit.
std::string ShownText(std::string_view bytes, std::size_t& characters,
                      std::size_t limit) {
  if (ShownAsItStands(bytes, false) && (limit == 0 || bytes.size() <= limit)) {
    characters = bytes.size();
    return EscapeHtml(bytes);
  }
  const DisplayText whole = Display(bytes, false);
  characters = whole.pad.size();
  if (limit > 0 && characters > limit) {
    // One more than the limit, which both reserves room for a character after the cut and tells
    // MakeBox that the text was shortened.
    characters = limit + 1;
    return EscapeHtml(Shown(bytes, limit));
  }
  return EscapeHtml(whole.text);
}

std::string ShownTitle(std::string_view bytes) {
  if (ShownAsItStands(bytes, true)) return EscapeHtml(bytes);
  std::string shown;
  // Each line on its own, so that a title keeps its line breaks.
  while (!bytes.empty()) {
    // A "\r\n", a lone "\r" and a lone "\n" each end one line and come out as one "\n". So
    // "a\r\nb\rc" gives three lines.
    const std::size_t end = bytes.find_first_of("\r\n");
    shown += Shown(bytes.substr(0, end));
    if (end == std::string_view::npos) break;
    shown += '\n';
    bytes.remove_prefix(bytes.substr(end).starts_with("\r\n") ? end + 2
                                                              : end + 1);
  }
  return EscapeHtml(shown);
}

std::string& Canvas::BeginLine() {
  lines_svg_.append("<path d=\"");
  // An offset rather than a pointer, because the string may move as the path grows.
  line_start_ = lines_svg_.size();
  return lines_svg_;
}

void Canvas::EndLine() {
  // Copied before the closing quote is added, so the record holds the path data alone.
  if (records_) lines_.push_back(lines_svg_.substr(line_start_));
  lines_svg_.append("\"/>");
}

// Empties the drawing and its counts but leaves `records_` as it was.
void Canvas::Clear() {
  lines_.clear();
  boxes_.clear();
  arrows_.clear();
  marks_.clear();
  lines_svg_.clear();
  arrows_svg_.clear();
  boxes_svg_.clear();
  labels_svg_.clear();
  tracks_ = loops_ = 0;
}

// `label` and `title` go in as they are and must already be escaped, as ShownText and ShownTitle
// return them; `href` is taken raw and escaped here.
void Canvas::Box(BoxKind kind, double x, double y, double width, double height,
                 std::string_view label, std::string_view href,
                 std::string_view title) {
  const bool rounded = kind == BoxKind::kTerminal;
  std::string& svg = boxes_svg_;
  svg.append("<g class=\"").append(BoxClass(kind)).append("\">");
  if (!href.empty()) {
    svg.append("<a href=\"");
    AppendEscaped(svg, href);
    svg.append("\">");
  }
  if (!title.empty()) svg.append("<title>").append(title).append("</title>");
  svg.append("<rect x=\"");
  AppendNumber(svg, x);
  svg.append("\" y=\"");
  AppendNumber(svg, y);
  svg.append("\" width=\"");
  AppendNumber(svg, width);
  svg.append("\" height=\"");
  AppendNumber(svg, height);
  svg.append("\" rx=\"");
  // Half the height turns the short sides of a terminal into half circles; other kinds get
  // slightly rounded corners.
  AppendNumber(svg, rounded ? height / 2 : 3);
  svg.append("\"/><text x=\"");
  // The centre of the box; no anchor is set here, so centring the text rests on the styles in
  // force.
  AppendNumber(svg, x + width / 2);
  svg.append("\" y=\"");
  AppendNumber(svg, y + height / 2 + 5);
  svg.append("\">").append(label).append("</text>");
  if (!href.empty()) svg.append("</a>");
  svg.append("</g>");
  // The record keeps the label in its escaped form, but the link as it was given.
  if (records_)
    boxes_.push_back(
        {kind, x, y, width, height, std::string(label), std::string(href)});
}

void Canvas::Arrow(double x, double y, Direction direction) {
  // A small filled triangle with its tip at (x, y) plus half its length.
  constexpr double kLength = 7, kHalf = 4;
  arrows_svg_.append("<path d=\"");
  Path path(arrows_svg_);
  switch (direction) {
    // The tip comes first, then the two corners of the base. At (100, 50) the tip is at 96.5 and
    // the base at 103.5, from y 46 to 54.
    case Direction::kLeft:
      path.Move(x - kLength / 2, y)
          .Line(x + kLength / 2, y - kHalf)
          .Line(x + kLength / 2, y + kHalf);
      break;
    case Direction::kUp:
      path.Move(x, y - kLength / 2)
          .Line(x - kHalf, y + kLength / 2)
          .Line(x + kHalf, y + kLength / 2);
      break;
    case Direction::kDown:
      path.Move(x, y + kLength / 2)
          .Line(x - kHalf, y - kLength / 2)
          .Line(x + kHalf, y - kLength / 2);
      break;
  }
  arrows_svg_.append(" Z\"/>");
  if (records_) arrows_.push_back({x, y, direction});
}

// Expects an escaped label, and unlike boxes, arrows and marks leaves no record.
void Canvas::Label(double x, double y, const std::string& label) {
  labels_svg_.append("<text class=\"group\" x=\"");
  AppendNumber(labels_svg_, x);
  labels_svg_.append("\" y=\"");
  AppendNumber(labels_svg_, y);
  labels_svg_.append("\">").append(label).append("</text>");
}

// Goes into the same string as the labels, which is written after the boxes. The title must
// already be escaped.
void Canvas::Mark(double x, double y, std::string_view title) {
  std::string& svg = labels_svg_;
  svg.append("<g class=\"mark\"><title>")
      .append(title)
      .append("</title><circle cx=\"");
  AppendNumber(svg, x);
  svg.append("\" cy=\"");
  AppendNumber(svg, y);
  svg.append("\" r=\"");
  AppendNumber(svg, kMarkRadius);
  svg.append("\"/><text x=\"");
  AppendNumber(svg, x);
  svg.append("\" y=\"");
  AppendNumber(svg, y + 4);
  svg.append("\">!</text></g>");
  if (records_) marks_.push_back({x, y, std::string(title)});
}

// SVG paints in document order, so this order decides what covers what: tracks lowest, then
// arrows, then boxes.
void Canvas::AppendElements(std::string& svg) const {
  svg.append("<g class=\"track\">")
      .append(lines_svg_)
      .append("</g><g class=\"arrow\">")
      .append(arrows_svg_)
      .append("</g>")
      .append(boxes_svg_)
      // Marks over the boxes whose corners they sit on.
      .append(labels_svg_);
}

NodePtr Skip() { return std::make_unique<SkipNode>(); }

NodePtr MakeBox(BoxKind kind, std::string_view text, std::string href,
                std::string_view title) {
  std::size_t characters = 0;
  // Comes before the choice of title, which depends on the count it sets. A text of 50 characters
  // counts as 41 here, giving a box of 41 * 9 + 24 = 393.
  std::string label = ShownText(text, characters, kLongestLabel);
  // A label cut short shows its whole text on hover.
  if (title.empty() && characters > kLongestLabel) title = text;
  std::string full_title = ShownTitle(title);
  return std::make_unique<BoxNode>(kind, std::move(label), characters,
                                   std::move(href), std::move(full_title));
}

// A single child is handed back as it is, without a wrapper; no children give a sequence that
// draws nothing.
NodePtr Sequence(std::vector<NodePtr> children) {
  if (children.size() == 1) return std::move(children.front());
  return std::make_unique<SequenceNode>(std::move(children));
}

// Needs at least one alternative. A single one is returned without rails, as there is nothing to
// choose.
NodePtr Choice(std::vector<NodePtr> alternatives) {
  if (alternatives.size() == 1) return std::move(alternatives.front());
  return std::make_unique<ChoiceNode>(std::move(alternatives));
}

// Neither may be null: a loop with nothing on the way back takes Skip().
NodePtr Loop(NodePtr body, NodePtr back) {
  return std::make_unique<LoopNode>(std::move(body), std::move(back));
}

NodePtr Labelled(NodePtr body, std::string_view label) {
  std::size_t characters = 0;
  // No limit: a group's name is shown in full, and LabelledNode widens to hold it.
  std::string shown = ShownText(label, characters, 0);
  return std::make_unique<LabelledNode>(std::move(body), std::move(shown),
                                        characters);
}

NodePtr Marked(NodePtr item, std::string_view title) {
  return std::make_unique<MarkedNode>(std::move(item), ShownTitle(title));
}

// Fills rows greedily, in order. With a limit of 150 and three children of 60, the first two take
// 134 and the third would make 208, so it starts a new row. The limit is for the rows alone;
// StackNode adds three rails to it.
NodePtr Wrapped(std::vector<NodePtr> children, double max_width) {
  std::vector<NodePtr> rows, row;
  double width = 0;
  for (NodePtr& child : children) {
    // The check for an empty row lets a child wider than the limit have a row to itself, and keeps
    // empty rows from being added.
    if (!row.empty() && width + kGap + child->width > max_width) {
      rows.push_back(Sequence(std::move(row)));
      // A vector that was moved from has unspecified contents, so it is cleared before it is
      // filled again.
      row.clear();
      width = 0;
    }
    width += (row.empty() ? 0 : kGap) + child->width;
    row.push_back(std::move(child));
  }
  // With no children at all this still adds one empty sequence, so that front() below is valid.
  if (!row.empty() || rows.empty()) rows.push_back(Sequence(std::move(row)));
  // StackNode is built for two rows or more; its way up to the exit assumes that the last row lies
  // below the first.
  if (rows.size() == 1) return std::move(rows.front());
  return std::make_unique<StackNode>(std::move(rows));
}

void AppendSvg(std::string& svg, const Node& body, Canvas& canvas,
               std::string_view label) {
  constexpr double kMark = 6;  // the start and end marks
  // Each side takes 14 + 6 + 14 = 34 for the margin, the mark and a gap. A single box of 51 gives
  // a width of 119, a height of 24 + 28 = 52 and a main line at y 26.
  const double width = body.width + 2 * (kMargin + kMark + kGap);
  const double height = body.up + body.down + 2 * kMargin;
  const double y = kMargin + body.up;
  const double x = kMargin + kMark + kGap;
  // Two upright strokes at each end, 3 apart: at 14 and 17, and at 102 and 105 in a diagram 119
  // wide.
  for (double mark : {kMargin, kMargin + kMark / 2, width - kMargin - kMark / 2,
                      width - kMargin})
    Track(canvas, [&](Path& path) { path.Move(mark, y - kMark).V(y + kMark); });
  Straight(canvas, kMargin, x, y);
  body.Draw(x, y, canvas);
  Straight(canvas, x + body.width, width - kMargin, y);
  svg.append(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"diagram\" "
      "role=\"img\" aria-label=\"");
  // The label arrives raw and is made displayable first, then escaped for the attribute.
  AppendEscaped(svg, Shown(label));
  svg.append("\" width=\"");
  AppendNumber(svg, width);
  svg.append("\" height=\"");
  AppendNumber(svg, height);
  svg.append("\" viewBox=\"0 0 ");
  AppendNumber(svg, width);
  svg.push_back(' ');
  AppendNumber(svg, height);
  svg.append("\">");
  canvas.AppendElements(svg);
  svg.append("</svg>");
}

std::string Svg(const Node& body, Canvas& canvas, std::string_view label) {
  std::string svg;
  AppendSvg(svg, body, canvas, label);
  return svg;
}

}  // namespace rdgen::diagram

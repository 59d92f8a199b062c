#include "lsp/protocol.h"

#include <algorithm>
#include <cstring>

namespace rdgen::lsp {
namespace {

// The index of the quote that ends the string whose text begins at
// `begin`, or the end of `text`. The quotes are found with memchr, which
// long strings (a grammar's whole text) pass through fast.
std::size_t StringEnd(std::string_view text, std::size_t begin) {
  for (std::size_t at = begin; at < text.size();) {
    const void* found = std::memchr(text.data() + at, '"', text.size() - at);
    if (!found) break;
    const std::size_t quote =
        static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    std::size_t backslashes = 0;
    while (quote - backslashes > begin && text[quote - backslashes - 1] == '\\')
      ++backslashes;
    if (backslashes % 2 == 0) return quote;
    at = quote + 1;
  }
  return text.size();
}

// What a JSON text would cost as a value, from its bytes alone. Outside
// the strings, a value or a key begins after each "," and ":" and after
// each "[" or "{" that is not closed at once: their count, and the one
// value the text is, bound its values and keys from above.
struct JsonCost {
  std::size_t values = 1;
  int deepest = 0;
};

bool ClosesAtOnce(std::string_view text, std::size_t open) {
  const std::size_t next = text.find_first_not_of(" \t\r\n", open + 1);
  return next != std::string_view::npos &&
         (text[next] == ']' || text[next] == '}');
}

JsonCost CostOf(std::string_view text) {
  JsonCost cost;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '"':
        i = StringEnd(text, i + 1);
        break;
      case '[':
      case '{':
        cost.deepest = std::max(cost.deepest, ++depth);
        if (!ClosesAtOnce(text, i)) ++cost.values;
        break;
      case ']':
      case '}':
        --depth;
        break;
      case ',':
      case ':':
        ++cost.values;
        break;
      default:
        break;
    }
  }
  return cost;
}

// A pass over a message's JSON that builds nothing and keeps only the
// message's own "id" and "method", where they are scalars: what a message
// too costly to be read is answered or named by.
class MessageHead final : public Json::json_sax_t {
 public:
  bool null() override { return Scalar(nullptr); }
  bool boolean(bool value) override { return Scalar(value); }
  bool number_integer(Json::number_integer_t value) override {
    return Scalar(value);
  }
  bool number_unsigned(Json::number_unsigned_t value) override {
    return Scalar(value);
  }
  bool number_float(Json::number_float_t value,
                    const Json::string_t&) override {
    return Scalar(value);
  }
  bool string(Json::string_t& value) override { return Scalar(value); }
  bool binary(Json::binary_t&) override { return Scalar(nullptr); }
  bool start_object(std::size_t) override { return Open(); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool key(Json::string_t& name) override {
    if (depth_ == 1) member_ = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception&) override {
    return false;
  }

  const Json& head() const { return head_; }
  // True once the message named both: the reading stops there.
  bool found() const { return head_.size() == 2; }

 private:
  template <typename Value>
  bool Scalar(const Value& value) {
    if (depth_ == 1 && (member_ == "id" || member_ == "method"))
      head_[member_] = value;
    member_.clear();
    return head_.size() < 2;
  }
  bool Open() {
    member_.clear();
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
  std::string member_;  // the key of the message's member being read
  Json head_ = Json::object();
};

[[noreturn]] void BadParams(std::string_view name, std::string_view wanted) {
  throw ResponseError{kInvalidParams, "\"" + std::string(name) + "\" must be " +
                                          std::string(wanted)};
}

int64_t NumberMember(const Json& object, std::string_view name) {
  const Json& value = Member(object, name);
  // A float such as 2.0 is refused, and so is a number from 2^63 up, which turns negative as
  // int64_t.
  if (!value.is_number_integer() || value.get<int64_t>() < 0)
    BadParams(name, "a number from 0 up");
  return value.get<int64_t>();
}

}  // namespace

ParsedMessage ParseMessage(std::string_view body) {
  const JsonCost cost = CostOf(body);
  std::string refusal;
  if (cost.deepest > kMaxNesting)
    refusal = "nests arrays and objects more than " +
              std::to_string(kMaxNesting) + " deep";
  else if (cost.values > kMaxValues)
    refusal = "holds more than " + std::to_string(kMaxValues) + " JSON values";
  if (refusal.empty())
    return {Json::parse(body, nullptr, false), "", cost.values};
  MessageHead head;
  if (!Json::sax_parse(body, &head) && !head.found())
    return {Json(Json::value_t::discarded), "", cost.values};
  return {head.head(), std::move(refusal), cost.values};
}

std::string Serialise(const Json& message) {
  // Without the replace handler dump would throw on a byte that is not UTF-8; -1 asks for compact
  // output on one line.
  return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(Position position) {
  return {{"line", position.line}, {"character", position.character}};
}

Json ToJson(Range range) {
  return {{"start", ToJson(range.start)}, {"end", ToJson(range.end)}};
}

// The reference points into the given object, which must outlive it.
const Json& Member(const Json& object, std::string_view name) {
  if (!object.is_object()) BadParams("params", "an object");
  const auto found = object.find(name);
  if (found == object.end())
    throw ResponseError{kInvalidParams,
                        "\"" + std::string(name) + "\" is missing"};
  return *found;
}

std::string StringMember(const Json& object, std::string_view name) {
  const Json& value = Member(object, name);
  if (!value.is_string()) BadParams(name, "a string");
  return value.get<std::string>();
}

Position PositionMember(const Json& object, std::string_view name) {
  const Json& value = Member(object, name);
  return {NumberMember(value, "line"), NumberMember(value, "character")};
}

Range RangeMember(const Json& object, std::string_view name) {
  const Json& value = Member(object, name);
  return {PositionMember(value, "start"), PositionMember(value, "end")};
}

}  // namespace rdgen::lsp

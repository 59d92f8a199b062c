/*
 * Converts positions and ranges to JSON and reads them back out of a request's parameters. The
 * readers all go through Member, so a missing or mistyped value leaves as a thrown ResponseError,
 * and callers get only values of the right type.
 */
#include "lsp/protocol.h"

namespace rdgen::lsp {
namespace {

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

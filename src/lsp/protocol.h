// The JSON of the protocol's messages, read and written by nlohmann's
// library, and the error codes of its responses.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "lsp/text_document.h"

namespace rdgen::lsp {

using Json = nlohmann::json;

enum ErrorCode : int {
  kParseError = -32700,
  kInvalidRequest = -32600,
  kMethodNotFound = -32601,
  kInvalidParams = -32602,
  kInternalError = -32603,
  kServerNotInitialized = -32002,
  kRequestFailed = -32803,
  kRequestCancelled = -32800,
};

// A request that cannot be answered with a result; the server answers it
// with this error instead.
struct ResponseError {
  int code;
  std::string message;
};

// What one message's JSON may cost. Every copy, comparison and dump of a
// value recurses through its arrays and objects, so a nesting past
// kMaxNesting would take the stack; and each value costs some 50 to 100
// bytes held, whatever few bytes it was written in, so a message of more
// than kMaxValues values (an object's keys count too) would hold far more
// than its text.
inline constexpr int kMaxNesting = 128;
inline constexpr std::size_t kMaxValues = std::size_t{1} << 20;

// A message body read as JSON. A body past the bounds above is never made
// into a value: `message` then holds only its "id" and "method" as found,
// so that a request is answered and a notification named, and `refusal`
// says which bound it passed. A body that is no JSON is a discarded value.
struct ParsedMessage {
  Json message;
  std::string refusal;
  // Its cost: an upper bound of its values and keys, counted before it
  // was made.
  std::size_t values = 0;
};
ParsedMessage ParseMessage(std::string_view body);

// The texts the server writes go out valid UTF-8 whatever the grammar's
// bytes: a byte that is no UTF-8 becomes U+FFFD.
std::string Serialise(const Json& message);

Json ToJson(Position position);
Json ToJson(Range range);

// The members of `params`; a missing or mistyped one is kInvalidParams.
const Json& Member(const Json& object, std::string_view name);
std::string StringMember(const Json& object, std::string_view name);
Position PositionMember(const Json& object, std::string_view name);
Range RangeMember(const Json& object, std::string_view name);

}  // namespace rdgen::lsp

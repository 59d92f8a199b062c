// The JSON of the protocol's messages, read and written by nlohmann's
// library, and the error codes of its responses.
#pragma once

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

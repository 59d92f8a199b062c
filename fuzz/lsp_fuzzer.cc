// Fuzzes the language server from its message reader on. The first byte
// picks how the rest is read:
//  - even: as the bytes of the input stream, framing and all;
//  - odd: cut at each NUL byte into message bodies, each framed with its
//    right Content-Length after an initialize request, so that the JSON
//    reader and every handler get what a client could send.
// Checks, beyond the absence of crashes and hangs: the server's output is
// a series of whole messages that its own reader takes without a problem,
// each a JSON object of JSON-RPC 2.0; no message ever makes it write
// anything else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "lsp/message_stream.h"
#include "lsp/protocol.h"
#include "lsp/server.h"

namespace {

void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "invariant: %s: %.*s\n", what,
               static_cast<int>(std::min<std::size_t>(detail.size(), 200)),
               detail.data());
  std::abort();
}

std::string Framed(std::string_view body) {
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         std::string(body);
}

std::string Stream(const uint8_t* data, size_t size) {
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1,
                              size - 1);
  if ((data[0] & 1) == 0) return std::string(rest);
  std::string stream = Framed(
      R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":{}}})");
  for (std::size_t at = 0; at <= rest.size();) {
    std::size_t end = rest.find('\0', at);
    if (end == std::string_view::npos) end = rest.size();
    stream += Framed(rest.substr(at, end - at));
    at = end + 1;
  }
  return stream;
}

void CheckOutput(const std::string& output) {
  rdgen::lsp::StringInput input(output);
  rdgen::lsp::MessageReader reader(input);
  std::string body;
  std::string problem;
  for (;;) {
    const auto result = reader.Next(body, problem);
    if (!problem.empty()) Fail("the output is not framed", problem);
    if (result == rdgen::lsp::MessageReader::Result::kEnd) return;
    const auto message = rdgen::lsp::Json::parse(body, nullptr, false);
    if (message.is_discarded() || !message.is_object() ||
        message.value("jsonrpc", "") != "2.0")
      Fail("a message out is no JSON-RPC object", body);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string stream = Stream(data, size);
  rdgen::lsp::StringInput input(stream);
  std::ostringstream out;
  // The commands run in memory; the files they would touch all fail alike.
  const auto refuse = [](auto&&...) -> std::string {
    throw rdgen::RunTimeError{2, "no files while fuzzing", "fuzzing"};
  };
  const auto same = [](const std::string& path) { return path; };
  rdgen::lsp::Serve(input, out,
                    {refuse,
                     refuse,
                     [](std::string_view) { return std::string("usage\n"); },
                     same,
                     same,
                     {}});
  CheckOutput(out.str());
  return 0;
}

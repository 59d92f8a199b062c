#include "trial/hosts.h"

#include "base/function_name.h"
#include "base/host_names.h"

#ifdef RDGEN_HAVE_RE2
#include <re2/re2.h>
#endif

namespace rdgen::trial {
namespace {

std::string Key(std::string_view name) { return UpperCase(FunctionName(name)); }

enum class Default { kNone, kNumber, kString };

Default DefaultOf(const std::string& key) {
  if (key == "NUMBER" || key == "INTEGER" || key == "DIGITS")
    return Default::kNumber;
  if (key == "STRING" || key == "TEXT") return Default::kString;
  return Default::kNone;
}

#ifdef RDGEN_HAVE_RE2
class Re2Pattern final : public WordPattern {
 public:
  explicit Re2Pattern(std::string_view pattern)
      : re_(re2::StringPiece(pattern.data(), pattern.size()), Options()) {}
  bool ok() const { return re_.ok(); }
  const std::string& error() const { return re_.error(); }
  bool Matches(std::string_view word) const override {
    return re2::RE2::FullMatch(re2::StringPiece(word.data(), word.size()), re_);
  }

 private:
  static re2::RE2::Options Options() {
    re2::RE2::Options options;
    options.set_log_errors(false);
    options.set_encoding(re2::RE2::Options::EncodingLatin1);
    options.set_max_mem(8 << 20);
    return options;
  }
  re2::RE2 re_;
};
#endif

}  // namespace

bool IsIdentifierTest(std::string_view name) {
  return FunctionName(name) == host::kIdentifier;
}

std::unique_ptr<WordPattern> CompilePattern(std::string_view pattern,
                                            std::string& error) {
#ifdef RDGEN_HAVE_RE2
  auto compiled = std::make_unique<Re2Pattern>(pattern);
  if (compiled->ok()) return compiled;
  error = "bad pattern '" + std::string(pattern) + "': " + compiled->error();
#else
  (void)pattern;
  error =
      "this rdgen was built without RE2, so --host patterns are not "
      "available";
#endif
  return nullptr;
}

bool Hosts::Define(std::string_view definition, std::string& error) {
  const std::size_t equals = definition.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    error = "--host needs NAME=PATTERN, not '" + std::string(definition) + "'";
    return false;
  }
  auto pattern = CompilePattern(definition.substr(equals + 1), error);
  if (!pattern) return false;
  patterns_[Key(definition.substr(0, equals))] = std::move(pattern);
  return true;
}

Hosts::Recogniser Hosts::Find(std::string_view name) const {
  using Kind = Recogniser::Kind;
  const std::string key = Key(name);
  const auto pattern = patterns_.find(key);
  if (pattern != patterns_.end())
    return {Kind::kPattern, pattern->second.get()};
  switch (DefaultOf(key)) {
    case Default::kNumber:
      return {Kind::kNumber, nullptr};
    case Default::kString:
      return {Kind::kString, nullptr};
    case Default::kNone:
      break;
  }
  return {};
}

bool Hosts::Recogniser::Accepts(const Word& word, std::string_view text) const {
  switch (kind) {
    case Kind::kNumber:
      return word.kind == Word::Kind::kNumber;
    case Kind::kString:
      return word.kind == Word::Kind::kString;
    case Kind::kPattern:
      return pattern->Matches(text);
    case Kind::kNothing:
      break;
  }
  return false;
}

}  // namespace rdgen::trial

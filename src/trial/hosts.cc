/*
 * Decides whether a word of the sample counts as what a host FUNCTION reads. Both Define overloads
 * fill one map under an upper-cased key; Find looks a name up there, falls back on a few built-in
 * names, and returns a small Recogniser whose Accepts judges one word at a time. Prepare must run
 * before Find, once the sample's encoding is known, because it replaces the compiled patterns that
 * a Recogniser only points to. Warnings uses the same patterns to compare the definitions with the
 * grammar.
 */
#include "trial/hosts.h"

#include <set>

#include "base/display_text.h"
#include "base/function_name.h"
#include "base/host_names.h"

#ifdef RDGEN_HAVE_RE2
#include <re2/re2.h>
#endif

namespace rdgen::trial {
namespace {

using Kind = Hosts::Recogniser::Kind;

// Definitions, calls and look-ups go through this key, so names that differ only in case meet in
// one entry.
std::string Key(std::string_view name) { return UpperCase(FunctionName(name)); }

// The hosts that mean a class of the scanner without a definition.
Kind DefaultOf(const std::string& key) {
  if (key == "NUMBER" || key == "INTEGER" || key == "DIGITS")
    return Kind::kNumber;
  if (key == "STRING" || key == "TEXT") return Kind::kString;
  return Kind::kNothing;
}

// The scanner's classes by the names a definition gives them.
Kind ClassNamed(std::string_view value) {
  if (value == "identifier") return Kind::kIdentifier;
  if (value == "number") return Kind::kNumber;
  if (value == "string") return Kind::kString;
  return Kind::kPattern;
}

// At most this many terminals are named in a warning.
constexpr std::size_t kTerminalsNamed = 12;

#ifdef RDGEN_HAVE_RE2
class Re2Pattern final : public WordPattern {
 public:
  Re2Pattern(std::string_view pattern, bool utf8)
      : re_(re2::StringPiece(pattern.data(), pattern.size()), Options(utf8)) {}
  bool ok() const { return re_.ok(); }
  const std::string& error() const { return re_.error(); }
  bool Matches(std::string_view word) const override {
    // FullMatch anchors the pattern at both ends, so a+ takes aaa but not aab.
    return re2::RE2::FullMatch(re2::StringPiece(word.data(), word.size()), re_);
  }

 private:
  static re2::RE2::Options Options(bool utf8) {
    re2::RE2::Options options;
    options.set_log_errors(false);
    options.set_encoding(utf8 ? re2::RE2::Options::EncodingUTF8
                              : re2::RE2::Options::EncodingLatin1);
    options.set_max_mem(8 << 20);
    return options;
  }
  re2::RE2 re_;
};
#endif

}  // namespace

std::string LiteralPattern(std::string_view text, bool utf8_sample) {
  static constexpr std::string_view kSpecial = "\\.+*?()|[]{}^$";
  // Read as UTF-8, the bytes of such a text would be no pattern at all.
  if (utf8_sample && !IsValidUtf8(text)) return "[^\\x00-\\x{10FFFF}]";
  std::string pattern;
  for (char c : text) {
    // Where char is signed, a byte such as 0xC3 would be negative, pass the test for below 0x20
    // and be escaped as a control character.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      // A control character as an escape (the same code in both
      // readings); any other byte as it is, which both read as the sample
      // holds it.
      static constexpr char kHex[] = "0123456789ABCDEF";
      pattern += "\\x";
      pattern += kHex[byte >> 4];
      pattern += kHex[byte & 0xF];
      continue;
    }
    if (kSpecial.find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

std::string HostDefinition(std::string_view name, std::string_view pattern) {
  std::string definition;
  // Unquoted, the name a=b with the pattern x would read back as name a and pattern b=x; quoted,
  // it is "a=b"=x.
  if (name.find('=') != std::string_view::npos)
    definition.append("\"").append(name).append("\"");
  else
    definition.append(name);
  return definition.append("=").append(pattern);
}

bool IsIdentifierTest(std::string_view name) {
  return FunctionName(name) == host::kIdentifier;
}

std::unique_ptr<WordPattern> CompilePattern(std::string_view pattern, bool utf8,
                                            std::string& error) {
#ifdef RDGEN_HAVE_RE2
  auto compiled = std::make_unique<Re2Pattern>(pattern, utf8);
  if (compiled->ok()) return compiled;
  error = "bad pattern '" + std::string(pattern) + "': " + compiled->error();
#else
  (void)pattern;
  (void)utf8;
  error =
      "this rdgen was built without RE2, so --host patterns are not "
      "available";
#endif
  return nullptr;
}

bool Hosts::Define(std::string_view definition, bool never_terminal,
                   std::string& error) {
  // No name of the grammar begins with a double quote: one there quotes
  // a name that holds "=".
  const bool quoted = definition.starts_with('"');
  // ID=[a-z]+ gives name_end 2; "a=b"=x gives 4, the closing quote, and then equals is 5.
  const std::size_t name_end =
      quoted ? definition.find('"', 1) : definition.find('=');
  // With no closing quote name_end is npos, and adding 1 would wrap it to 0; kept as npos, it
  // fails the size test below.
  const std::size_t equals =
      quoted && name_end != std::string_view::npos ? name_end + 1 : name_end;
  // Also refuses an empty name, as in =x or ""=x, where name_end is at the first place it can be.
  if (equals >= definition.size() || definition[equals] != '=' ||
      name_end == (quoted ? 1 : 0)) {
    error = "--host and --token need NAME=PATTERN, not '" +
            std::string(definition) + "'";
    return false;
  }
  Definition d;
  d.written = definition;
  d.name = definition.substr(quoted ? 1 : 0, quoted ? name_end - 1 : name_end);
  d.pattern_text = definition.substr(equals + 1);
  d.kind = ClassNamed(d.pattern_text);
  d.never_terminal = never_terminal;
  if (d.kind == Kind::kPattern) {
    // A pattern must read as UTF-8 characters or as bytes; which one the
    // run uses depends on the sample (Prepare), and until it is read the
    // warnings take it as most samples are, UTF-8.
    std::string as_bytes;
    d.pattern = CompilePattern(d.pattern_text, true, error);
    // The second attempt writes its message elsewhere, so that when both fail the caller gets the
    // one for UTF-8.
    if (!d.pattern &&
        !(d.pattern = CompilePattern(d.pattern_text, false, as_bytes)))
      return false;
    error.clear();
  }
  // Key reads the name before the assignment moves d away. A later definition with the same key
  // replaces the earlier one.
  definitions_[Key(d.name)] = std::move(d);
  return true;
}

void Hosts::Define(std::string_view name,
                   std::unique_ptr<WordPattern> pattern) {
  // pattern_text stays empty, which is how Prepare knows to leave this one alone. The kind is
  // kPattern by default, so the pattern given must not be null.
  Definition d;
  d.written = name;
  d.name = name;
  d.pattern = std::move(pattern);
  definitions_[Key(d.name)] = std::move(d);
}

bool Hosts::Prepare(bool utf8, std::string& error) {
  for (auto& [key, d] : definitions_) {
    if (d.kind != Kind::kPattern || d.pattern_text.empty()) continue;
    d.pattern = CompilePattern(d.pattern_text, utf8, error);
    // The failing definition is left without a pattern, so a caller that gets false must not go on
    // to match with it.
    if (!d.pattern) {
      error = "--host " + d.written + ": " + error + " (the sample is " +
              (utf8 ? "UTF-8, so the pattern matches characters)"
                    : "not UTF-8, so the pattern matches bytes)");
      return false;
    }
  }
  return true;
}

std::vector<std::string> Hosts::Warnings(const Model& model) const {
  std::set<std::string> called;
  model.ForEachHostCall([&](const Element& e) {
    if (!IsIdentifierTest(e.text())) called.insert(Key(e.text()));
  });
  const auto terminals = Terminals(model);
  std::vector<std::string> warnings;
  for (const auto& [key, d] : definitions_) {
    const std::string option = "--host " + Shown(d.written) + ": ";
    // Tested first: calls of the identifier test are kept out of the called set, so such a
    // definition would otherwise be reported as one the grammar does not call.
    if (IsIdentifierTest(d.name)) {
      warnings.push_back(option +
                         "Identifier% is the framework's identifier test, "
                         "which takes an identifier that is no terminal; "
                         "the definition is not used");
      continue;
    }
    if (model.FindRule(d.name) != kHost) {
      warnings.push_back(option + "the grammar has a rule " + Shown(d.name) +
                         ", which the run calls instead");
      continue;
    }
    if (!called.count(key)) {
      warnings.push_back(option + "the grammar calls no host FUNCTION " +
                         Shown(FunctionName(d.name)) + "%");
      continue;
    }
    if (d.kind != Kind::kPattern || d.never_terminal) continue;
    std::string taken;
    std::size_t count = 0;
    for (const std::string& t : terminals) {
      if (!d.pattern->Matches(t)) continue;
      // Counts past the limit but names only the first 12: with 15 matches the text ends in "and 3
      // more".
      if (++count <= kTerminalsNamed)
        taken += (count > 1 ? ", \"" : "\"") + Shown(t, 40) + "\"";
    }
    if (count == 0) continue;
    if (count > kTerminalsNamed)
      taken += " and " + std::to_string(count - kTerminalsNamed) + " more";
    warnings.push_back(option + "the pattern also takes the grammar's " +
                       (count > 1 ? "terminals " : "terminal ") + taken +
                       "; --token " + Shown(d.written) +
                       " leaves them to the grammar");
  }
  return warnings;
}

Hosts::Recogniser Hosts::Find(std::string_view name) const {
  const std::string key = Key(name);
  const auto found = definitions_.find(key);
  // A definition wins over the built-in meaning, so NUMBER can be given a pattern. The pattern is
  // only lent: it stays valid until Prepare or a new definition of that name replaces it.
  if (found != definitions_.end())
    return {found->second.kind, found->second.never_terminal,
            found->second.pattern.get()};
  return {DefaultOf(key), false, nullptr};
}

bool Hosts::Recogniser::Accepts(const Word& word, std::string_view text) const {
  if (never_terminal && word.terminal) return false;
  switch (kind) {
    case Kind::kIdentifier:
      // This class refuses terminals whatever never_terminal says; the number and string classes
      // leave that to the flag.
      return word.kind == Word::Kind::kIdentifier && !word.terminal;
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

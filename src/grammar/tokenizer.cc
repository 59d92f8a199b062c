#include "grammar/tokenizer.h"

namespace rdgen {
namespace {

using namespace delimiter;

// The next byte of the grammar, or kEnd once the input is exhausted.
int ReadChar(GrammarReader& reader) {
  const int c = reader.grammar.Read();
  if (c == ByteSource::kEnd) {
    reader.RuleEnded = true;
    reader.input_exhausted = true;
    return c;
  }
  if (IsLineEnd(c)) [[unlikely]]
    reader.place.NoteLineEnd(static_cast<char>(c),
                             reader.grammar.Position() - 1);
  return c;
}

bool IsNameByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return FindChar(byte) == kOrdinary && byte != ByteSource::kEndOfFileMark;
}

// Inside a quoted terminal or an action block: everything up to the closing
// byte, except the line ends, which go the slow way for the line count.
template <char kClose>
bool IsPlainTextByte(char c) {
  return c != kClose && !IsLineEnd(c) &&
         c != static_cast<char>(ByteSource::kEndOfFileMark);
}

// Appends the next bytes of the grammar to the open token, in bulk, as long
// as `belongs` holds for them. None of them may be a line end.
template <bool (*belongs)(char)>
void AppendRun(GrammarReader& reader) {
  for (;;) {
    const std::string_view window = reader.grammar.Window();
    std::size_t n = 0;
    while (n < window.size() && belongs(window[n])) ++n;
    if (n > 0) {
      reader.TokenList.AppendToToken(window.substr(0, n));
      reader.grammar.Skip(n);
    }
    if (n < window.size() || window.empty()) return;
  }
}

// The list shorthand `N%` stands for the group `( N ( "," N )* )`. The
// name N is the open token.
void StoreListSuffix(GrammarReader& reader, SourcePos name_pos,
                     SourcePos percent_pos) {
  const std::string name(reader.TokenList.OpenText());
  reader.TokenList.DropToken();
  reader.TokenList.Store("(", name_pos);
  reader.TokenList.Store(name, name_pos);
  reader.TokenList.Store("(", percent_pos);
  reader.TokenList.Store("\",\"", percent_pos);
  reader.TokenList.Store(name, percent_pos);
  reader.TokenList.Store(")", percent_pos);
  reader.TokenList.Store("*", percent_pos);
  reader.TokenList.Store(")", percent_pos);
}

// A token that the end of the input cut short is dropped; the rule driver
// reports the rule it belonged to.
void DropUnfinished(GrammarReader& reader, SourcePos start) {
  reader.token_pending = true;
  reader.pending_pos = start;
  reader.TokenList.DropToken();
}

// After the opening quote at `start`: the terminal up to the next quote.
void ScanQuotedTerminal(GrammarReader& reader, SourcePos start) {
  TokenStore& tokens = reader.TokenList;
  tokens.OpenToken();
  tokens.AppendToToken('"');
  for (;;) {
    AppendRun<IsPlainTextByte<'"'>>(reader);
    const int c = ReadChar(reader);
    if (c == ByteSource::kEnd) {
      reader.pending_is_quote = true;
      return DropUnfinished(reader, start);
    }
    tokens.AppendToToken(static_cast<char>(c));
    if (c == '"') return tokens.CommitToken(start);
  }
}

// After the "{": the action text up to the next "}", then the "}".
void ScanActionText(GrammarReader& reader) {
  TokenStore& tokens = reader.TokenList;
  const SourcePos start = reader.ReadPos();
  tokens.OpenToken();
  for (;;) {
    AppendRun<IsPlainTextByte<'}'>>(reader);
    const int64_t position = reader.grammar.Position();
    const int c = ReadChar(reader);
    if (c == ByteSource::kEnd) return tokens.DropToken();
    if (c == '}') {
      tokens.CommitToken(start);
      return tokens.Store("}", reader.PosAt(position));
    }
    tokens.AppendToToken(static_cast<char>(c));
  }
}

// After the apostrophe: everything up to and including the next CR or LF.
// A comment inside a rule whose text begins like a terminal in apostrophes
// ("'+' term") is most likely one; the messages of the rule point at it.
void NoteQuoteLikeComment(GrammarReader& reader, SourcePos apostrophe) {
  if (reader.quote_like_comment) return;
  const std::string_view text = reader.grammar.Window().substr(0, 9);
  const std::size_t close = text.find('\'');
  if (close == 0 || close == std::string_view::npos ||
      text.substr(0, close).find_first_of(" \t\r\n") != std::string_view::npos)
    return;
  reader.quote_like_comment = true;
  reader.quote_like_comment_pos = apostrophe;
}

void SkipComment(GrammarReader& reader) {
  for (;;) {
    const std::string_view window = reader.grammar.Window();
    const std::size_t end = window.find_first_of(kLineEndOrEndMark);
    reader.grammar.Skip(end == std::string_view::npos ? window.size() : end);
    if (end != std::string_view::npos || window.empty()) {
      ReadChar(reader);
      return;
    }
  }
}

// One lexical step: a name, a punctuation token, a quoted terminal, an
// action block, a list suffix, a comment, the rule's ";", or the end of the
// input. Every step starts with nothing pending. Names, quoted terminals
// and action texts are built in place as the open token of the token list.
void ScanToken(GrammarReader& reader) {
  TokenStore& tokens = reader.TokenList;
  SourcePos start;
  bool InToken = false;
  auto store_pending_name = [&] {
    if (InToken) tokens.CommitToken(start);
    InToken = false;
  };

  for (;;) {
    // Only bytes that are not line ends ask for their place, so the line
    // cannot have changed in between.
    const int64_t position = reader.grammar.Position();
    auto at = [&] { return reader.PosAt(position); };
    const int c = ReadChar(reader);
    if (c == ByteSource::kEnd) {
      if (InToken) DropUnfinished(reader, start);
      return;
    }
    switch (FindChar(static_cast<unsigned char>(c))) {
      case kOrdinary:
        if (!InToken) {
          start = at();
          tokens.OpenToken();
          InToken = true;
        }
        reader.grammar.Unread();
        AppendRun<IsNameByte>(reader);
        continue;
      case kQuote:
        store_pending_name();
        return ScanQuotedTerminal(reader, at());
      case kColon:
      case kBar:
      case kOpenParen:
      case kCloseParen:
      case kQuestion:
      case kPlus:
      case kStar: {
        store_pending_name();
        const char punctuation = static_cast<char>(c);
        return tokens.Store(std::string_view(&punctuation, 1), at());
      }
      case kBlank:
      case kCarriageReturn:
      case kLineFeed:
      case kTab:
        if (InToken) return store_pending_name();
        continue;
      case kSemicolon:
        store_pending_name();
        tokens.Store(";", at());
        reader.RuleEnded = true;
        return;
      case kPercent:
        if (!InToken) throw FatalStop{std::string(kMissingNonTerminal), at()};
        return StoreListSuffix(reader, start, at());
      case kApostrophe:
        store_pending_name();
        if (tokens.TokenCount() > 0) NoteQuoteLikeComment(reader, at());
        return SkipComment(reader);
      case kOpenBrace:
      case kCloseBrace:
        // A "}" outside an action block opens one just as "{" does.
        store_pending_name();
        tokens.Store("{", at());
        return ScanActionText(reader);
    }
  }
}

}  // namespace

void ReadRule(GrammarReader& reader) {
  do ScanToken(reader);
  while (!reader.RuleEnded);
}

}  // namespace rdgen

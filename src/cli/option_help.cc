/*
 * Turns the option tables into the wording of the usage lines, the help text and the manual page.
 * Synopsis and ManPageSynopsis walk a mode's options through FirstUses, which gives an option once
 * even when it has several help rows, while PrintOptionHelp walks the rows themselves and so
 * prints each one that has text. The small helpers above them decide how one option looks, mainly
 * by the form of its value. Nothing is stored between calls, and the order of the output is the
 * order of the tables.
 */
#include "cli/option_help.h"

#include <algorithm>

namespace rdgen {
namespace {

// Puts `last` before the final part and `comma` before the others: with ", " and " and ", three
// parts give "a, b and c", two give "a and b", and one stands alone.
std::string Joined(const std::vector<std::string>& parts,
                   std::string_view comma, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? last : comma;
    text += parts[i];
  }
  return text;
}

// The spelling and its value as the help names the option: "-o FILE".
std::string Named(const OptionInfo& option) {
  // The first spelling is the one shown, so the order of an option's spellings in the table
  // matters. A joined value follows without a space, as in "-Wno-NAME".
  std::string named(option.spellings.front());
  if (option.placeholder.empty()) return named;
  if (option.form != ValueForm::kJoined) named += ' ';
  return named + std::string(option.placeholder);
}

// The same separator goes in both places of Joined, so the last word is set off like the others:
// "qb|fb".
std::string WordsShown(const OptionInfo& option, std::string_view bar) {
  std::vector<std::string> names;
  for (const ValueWord& word : option.words) names.emplace_back(word.name);
  return Joined(names, bar, bar);
}

// The value as the synopsis shows it: the words it may be, or its name.
std::string ValueShown(const OptionInfo& option) {
  return option.words.empty() ? std::string(option.placeholder)
                              : WordsShown(option, "|");
}

// Examples from the table are "-o FILE", "--dialect qb|fb", "-Wno-NAME" and "--tree[=words]". The
// caller adds the outer brackets.
std::string SynopsisOf(const OptionInfo& option) {
  const std::string spelling(option.spellings.front());
  switch (option.form) {
    case ValueForm::kNone:
      return spelling;
    case ValueForm::kSeparate:
    case ValueForm::kDigits:
      return spelling + (option.shown_with_equals ? "=" : " ") +
             ValueShown(option);
    case ValueForm::kJoined:
      return spelling + std::string(option.placeholder);
    case ValueForm::kOptional:
      return spelling + "[=" + WordsShown(option, "|") + "]";
  }
  return spelling;
}

// A plain "-" is a hyphen to roff and may be typeset as one; "\-" gives the minus sign that a
// reader can copy into a shell.
std::string Roff(std::string_view text) {
  std::string roff;
  for (char c : text) {
    if (c == '-') roff += '\\';
    roff += c;
  }
  return roff;
}

// The option as one or two lines of the manual page's SYNOPSIS, its
// literal parts in bold and its placeholders in italics.
std::string RoffSynopsisOf(const OptionInfo& option, std::string_view more) {
  const std::string spelling = Roff(option.spellings.front());
  std::string placeholder = Roff(option.placeholder);
  // Spaces around the "=" split NAME=PATTERN into three macro arguments, so .IR sets NAME and
  // PATTERN in italics and the "=" in roman.
  if (const std::size_t equals = placeholder.find('=');
      equals != std::string::npos)
    placeholder.replace(equals, 1, " = ");
  // `more` touches the bracket, so "]..." is one macro argument and stays in the roman font.
  const std::string close = " ]" + std::string(more);
  switch (option.form) {
    case ValueForm::kNone:
      return ".RB [ " + spelling + close;
    case ValueForm::kSeparate:
    case ValueForm::kDigits:
      if (option.words.empty())
        return ".RB [ " + spelling + "\n.IR " + placeholder + close;
      // The fonts of .RB alternate by argument: "[" is roman, the spelling with "=" and the first
      // word is bold, and each "|" is roman again. The spaces in " | " are what make the bars
      // separate arguments.
      if (option.shown_with_equals)
        return ".RB [ " + spelling + "=" + Roff(WordsShown(option, " | ")) +
               close;
      return ".RB [ " + spelling + "\n.BR " + Roff(WordsShown(option, " | ")) +
             close;
    // The "\c" stops roff from putting a space between this line and the next, so that the bold
    // spelling and the italic placeholder read as one word.
    case ValueForm::kJoined:
      return ".RB [ " + spelling + "\\c\n.IR " + placeholder + close;
    case ValueForm::kOptional:
      return ".RB [ " + spelling + " [ =" + Roff(WordsShown(option, " | ")) +
             " ]]" + std::string(more);
  }
  return {};
}

std::string_view Repeat(const OptionUse& use) {
  return (use.flags & kRepeatable) ? "..." : "";
}

}  // namespace

// For --declares this gives "/BackTrack, -o FILE and --dialect NAME".
std::string OptionList(ModeId mode) {
  std::vector<std::string> names;
  for (const OptionUse* use : FirstUses(mode))
    names.push_back(Named(Option(*use->option)));
  return Joined(names, ", ", " and ");
}

// The translation has no flag and appears as plain "rdgen": for the output option the result is
// "rdgen, rdgen --diagram and rdgen --declares".
std::string ModesTaking(OptionId id) {
  std::vector<std::string> modes;
  for (const ModeLine& line : ModeLines())
    for (const OptionUse* use : FirstUses(line.mode))
      if (use->option == id)
        modes.push_back(std::string("rdgen")
                            .append(line.flag.empty() ? "" : " ")
                            .append(line.flag));
  return Joined(modes, ", ", " and ");
}

// For --declares this gives "rdgen --declares InFile [/BackTrack] [-o FILE] [--dialect qb|fb]"; a
// repeatable option has "..." after its bracket.
std::string Synopsis(ModeId mode) {
  const ModeLine& line = LineOf(mode);
  std::string synopsis = "rdgen";
  if (!line.flag.empty()) synopsis.append(" ").append(line.flag);
  synopsis += line.before;
  for (const OptionUse* use : FirstUses(mode))
    synopsis += " [" + SynopsisOf(Option(*use->option)) + "]" +
                std::string(Repeat(*use));
  return synopsis + std::string(line.after);
}

std::string ManPageSynopsis() {
  std::string page;
  for (const ModeLine& line : ModeLines()) {
    if (!page.empty()) page += "\n.br\n";
    page += ".B rdgen";
    if (!line.flag.empty()) page.append(" ").append(Roff(line.flag));
    page += line.roff_before;
    for (const OptionUse* use : FirstUses(line.mode))
      page.append("\n").append(
          RoffSynopsisOf(Option(*use->option), Repeat(*use)));
    page += line.roff_after;
  }
  page += "\n.br\n.B rdgen";
  for (const EveryModeUse& use : EveryModeUses()) {
    // Comparing addresses finds the first entry, which needs no bar before it since "rdgen"
    // already opened the line.
    if (&use != EveryModeUses().data()) page += "\n|\n.B";
    page.append(" ").append(Roff(Option(use.option).spellings.front()));
  }
  return page + "\n";
}

void PrintOptionHelp(ModeId mode, std::ostream& out) {
  constexpr std::string_view kIndent = "      ";
  constexpr std::string_view kHelpColumn = "                   ";
  constexpr std::size_t kLongestInline = 12;
  for (const OptionUse& use : OptionUses()) {
    // A row with neither help nor label is there for the synopsis and for reading the option, so
    // it gets no line here.
    if (use.mode != mode || (use.help.empty() && use.label.empty())) continue;
    std::string_view help = use.help;
    // Cuts the first line off `help` and returns it without its line break. The last line has no
    // break, and there the whole rest is removed, which ends the loops below.
    const auto next_line = [&help] {
      const std::size_t end = help.find('\n');
      const std::string_view line = help.substr(0, end);
      help.remove_prefix(end == std::string_view::npos ? help.size() : end + 1);
      return line;
    };
    // A row without an option is prose about the mode, written at the labels' indent instead of in
    // the help column.
    if (!use.option) {
      while (!help.empty()) out << kIndent << next_line() << '\n';
      continue;
    }
    std::string label(use.label.empty() ? Named(Option(*use.option))
                                        : std::string(use.label));
    // A label of up to 12 characters, such as "--dialect qb", is padded to 13 and shares its line
    // with the help. With the indent of 6 the text starts at column 19, the width of kHelpColumn;
    // a longer label takes a line of its own.
    if (label.size() <= kLongestInline) {
      label.resize(kLongestInline + 1, ' ');
      out << kIndent << label << next_line() << '\n';
    } else {
      out << kIndent << label << '\n';
    }
    while (!help.empty()) out << kHelpColumn << next_line() << '\n';
  }
}

void PrintEveryModeHelp(std::ostream& out) {
  constexpr std::size_t kHelpColumn = 17;
  for (const EveryModeUse& use : EveryModeUses()) {
    std::string named = "rdgen " + std::string(Option(use.option).spellings[0]);
    // "rdgen --help" has 12 characters and is padded to 17. Taking the larger width keeps one
    // space after a longer name, which a plain resize to 17 would cut.
    named.resize(std::max(kHelpColumn, named.size() + 1), ' ');
    out << "  " << named << use.help << '\n';
  }
}

}  // namespace rdgen

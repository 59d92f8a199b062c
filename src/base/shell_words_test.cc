#include "base/shell_words.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/display_text.h"

namespace rdgen {
namespace {

namespace fs = std::filesystem;

// Every byte (NUL only where a line may hold it), beside what printf and
// the shell read in a word, and bytes that are no UTF-8.
std::vector<std::string> HostileWords(bool with_nul) {
  std::vector<std::string> words;
  for (int byte = with_nul ? 0 : 1; byte < 256; ++byte) {
    // A digit after the byte, which an escape must not take in.
    std::string word = "a";
    word += static_cast<char>(byte);
    word += '7';
    words.push_back(std::move(word));
  }
  for (const char* word :
       {"", "'", "''", "\\", "\\c", "\\0101", "%s", "%b", "$HOME", "`id`",
        "$(id)", "\xC3\xA9\xFF", "\xC2\x85", "-n", "\xE2\x80\xAE"})
    words.emplace_back(word);
  return words;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What bash writes for `command`, run from a script file.
std::string BashOutput(const std::string& command) {
  const fs::path dir =
      fs::temp_directory_path() / ("rdgen-shell-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.sh", std::ios::binary) << command << '\n';
  const std::string run =
      "cd '" + dir.string() + "' && HOME=/nonexistent bash script.sh >out 2>&1";
  const int status = std::system(run.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0) << command;
  std::string out = Read(dir / "out");
  fs::remove_all(dir);
  return out;
}

TEST(ShellWordsTest, TheShellPassesEveryWordAsItIs) {
  const std::vector<std::string> words = HostileWords(false);
  std::string command = "printf '%s\\0'";
  std::string expected;
  for (const std::string& word : words) {
    command += ' ' + ShellWord(word);
    expected += word + '\0';
  }
  EXPECT_EQ(BashOutput(command), expected);
  // What the report prints shows as it is.
  EXPECT_TRUE(IsValidUtf8(command));
  for (std::size_t i = 0; i < command.size(); i += PrintableAt(command, i))
    ASSERT_NE(PrintableAt(command, i), 0u) << i << " in " << command;
}

TEST(ShellWordsTest, PrintfWritesEveryLineAsItIs) {
  for (const std::vector<std::string>& lines :
       {HostileWords(true), std::vector<std::string>{"plain", "it's"},
        std::vector<std::string>{}}) {
    std::string expected;
    for (const std::string& line : lines) expected += line + '\n';
    const std::string command = PrintfLines(lines);
    EXPECT_EQ(BashOutput(command), expected) << command;
    for (std::size_t i = 0; i < command.size(); i += PrintableAt(command, i))
      ASSERT_NE(PrintableAt(command, i), 0u) << i << " in " << command;
  }
  // Printable lines keep the plain form.
  EXPECT_EQ(PrintfLines({"x", "("}), "printf '%s\\n' 'x' '('");
  EXPECT_EQ(ShellWord("it's"), "'it'\\''s'");
}

}  // namespace
}  // namespace rdgen

#include "base/display_text.h"

#include <gtest/gtest.h>

namespace rdgen {
namespace {

struct ShownCase {
  std::string_view bytes;
  std::string_view shown;
};

TEST(DisplayTextTest, ShowsBytesAsAReaderSeesThem) {
  const ShownCase cases[] = {
      {"plain", "plain"},
      {"\xC3\xBCn\xC3\xAF"
       "code",
       "\xC3\xBCn\xC3\xAF"
       "code"},  // UTF-8 as is
      // Not UTF-8: every byte as its code-page-437 letter.
      {"w\x84rt \xE4", "w\xC3\xA4rt \xCE\xA3"},
      {std::string_view("a\x00"
                        "b\x01\xFF\xC3",
                        6),
       "a\\x00b\\x01\xC2\xA0\xE2\x94\x9C"},
      {"\x1B[2J", "\\x1B[2J"},
      {"tab\there", "tab\\x09here"},
      {"\xC2\x85", "\\x85"},  // a C1 control in UTF-8
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(Shown(c.bytes), c.shown) << c.bytes;
    EXPECT_TRUE(IsValidUtf8(Shown(c.bytes))) << c.bytes;
  }
  EXPECT_EQ(Shown("abcdef", 3), "abc\xE2\x80\xA6");
  EXPECT_EQ(Shown("\xC3\xA4\xC3\xA4\xC3\xA4", 2),
            "\xC3\xA4\xC3\xA4\xE2\x80\xA6");
  // The whole text decides how it is read, the cut-off part included: a
  // stray byte past the cut makes every byte a code-page-437 letter.
  EXPECT_EQ(Shown("\xC3\xA4\xC3\xA4\xFF", 2),
            "\xE2\x94\x9C\xC3\xB1\xE2\x80\xA6");  // "├ñ…"
}

TEST(DisplayTextTest, CountsCharactersAndPadsCarets) {
  const DisplayText line = Display("\xC3\xA4\t\x01x");
  EXPECT_EQ(line.text, "\xC3\xA4\t\\x01x");
  // Byte offsets 0..5: the two bytes of the letter are one character.
  EXPECT_EQ(line.characters, (std::vector<std::size_t>{0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(line.pad.substr(0, line.pad_end[4]), " \t    ");
}

}  // namespace
}  // namespace rdgen

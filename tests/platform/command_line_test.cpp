// The Windows command line taken apart: the documented examples of the C
// runtime's rules, the program's name, empty and quoted parameters, and
// lines that end inside a quote.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Encoding.h"

namespace {

using Args = std::vector<std::u16string>;

TEST(CommandLine, SplitsByTheRuntimesRules) {
  const struct {
    std::u16string line;
    Args args;
  } cases[] = {
      {u"m517.exe 4", {u"m517.exe", u"4"}},
      {u"\"C:\\Program Files\\m517.exe\" 1 30", {u"C:\\Program Files\\m517.exe", u"1", u"30"}},
      {u"\"C:\\a b\\\"m517.exe 2", {u"C:\\a b\\m517.exe", u"2"}},  // no escapes in the name
      {u"m517.exe", {u"m517.exe"}},
      {u"m517.exe   \t ", {u"m517.exe"}},
      {u"", {u""}},
      // The runtime's documented examples.
      {u"p \"a b c\" d e", {u"p", u"a b c", u"d", u"e"}},
      {u"p \"ab\\\"c\" \"\\\\\" d", {u"p", u"ab\"c", u"\\", u"d"}},
      {u"p a\\\\\\b d\"e f\"g h", {u"p", u"a\\\\\\b", u"de fg", u"h"}},
      {u"p a\\\\\\\"b c d", {u"p", u"a\\\"b", u"c", u"d"}},
      {u"p a\\\\\\\\\"b c\" d e", {u"p", u"a\\\\b c", u"d", u"e"}},
      {u"p a\"b\"\" c d", {u"p", u"ab\"", u"c", u"d"}},
      // Empty, blank and unfinished parameters.
      {u"p \"\" x", {u"p", u"", u"x"}},
      {u"p \"  \"", {u"p", u"  "}},
      {u"p \"open to the end", {u"p", u"open to the end"}},
      {u"p 線色 ｱ", {u"p", u"線色", u"ｱ"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::SplitCommandLine(c.line), c.args) << platform::Utf16ToUtf8(c.line);
  }
}

}  // namespace

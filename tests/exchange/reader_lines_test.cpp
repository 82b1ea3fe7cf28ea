// Line splitting of decoded exchange text: CR LF, lone CR and lone LF end a
// line, a NUL unit ends the text, and a break at the very end adds no line.
#include "exchange/reader_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/exchange/reader_feed.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

Lines SplitLines(std::u16string_view text) {
  Lines lines;
  ForEachLine(text,
              [&](std::u16string_view line) { lines.push_back(U8(line)); });
  return lines;
}

TEST(ReaderLines, SplitsAtEveryKindOfBreak) {
  struct Case {
    std::u16string text;
    Lines lines;
  };
  const Case cases[] = {
      {u"", {}},
      {u"a", {"a"}},
      {u"a\r\n", {"a"}},
      {u"a\r\nb", {"a", "b"}},
      {u"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {u"a\n\rb", {"a", "", "b"}},       // LF then CR: two breaks
      {u"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {u"\r", {""}},
      {u"a\r\nb\0c\r\nd"s, {"a", "b"}},  // NUL ends the text
      {u"\0a"s, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.text));
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

TEST(ReaderLines, ParseTextStopsAtNul) {
  TJGdata jg;
  jg.ParseText(u"ci 0 0 1\r\nci 0 0 2\0\r\nci 0 0 3\r\n"s);
  EXPECT_EQ(jg.EntCircN, 2);
}

}  // namespace

// The output buffer: order across the blocks the lines are kept in (4 KB
// first, each next one twice as large up to a megabyte), discarding, the
// comment and area lines, and that no text can split its line in the
// exchange file.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "tests/support/encoded_bytes.h"
#include "tests/support/exchange_fixtures.h"

namespace {

// A thousand short lines, about 10 KB, fill the first block and run into
// the second: each reads back in its place, those at the seam included.
TEST(OutputBuffer, KeepsOrderAcrossTheFirstBlocks) {
  TJGdata jg;
  for (int i = 1; i <= 1001; ++i) jg.SendMem(u"line" + IntStr(i));
  EXPECT_EQ(jg.t_MemN, 1001);
  for (int i = 1; i <= 1001; ++i) ASSERT_EQ(jg.t_Mem[i - 1], u"line" + IntStr(i)) << i;
}

// Some megabytes of lines, a line longer than a block, and lines dropped back
// into an earlier block: each line reads back, and the bytes written are the
// lines in order, whatever blocks they were kept in.
TEST(OutputBuffer, LinesReadBackAcrossBlocks) {
  TJGdata jg;
  jg.MojiCode = true;
  std::string expected = "\xEF\xBB\xBF";
  const auto send = [&](const std::u16string& line) {
    jg.SendMem(line);
    expected += U8(line) + "\r\n";
  };
  for (int i = 0; i < 150000; ++i) send(u"line " + IntStr(i) + u" \u7DDA");
  const std::u16string long_line(700000, u'\u7DDA');  // 2.1 MB in UTF-8
  send(long_line);
  send(u"after");
  EXPECT_EQ(jg.t_Mem[0], u"line 0 \u7DDA");
  EXPECT_EQ(jg.t_Mem[149999], u"line 149999 \u7DDA");
  EXPECT_EQ(jg.t_Mem[150000], long_line);
  EXPECT_EQ(jg.t_Mem[150001], u"after");
  EXPECT_EQ(EncodeOutput(jg), expected);

  jg.t_MemN = 3;  // the count rules: the next line follows line 2
  jg.SendMem(u"fourth");
  EXPECT_EQ(EncodeOutput(jg),
            "\xEF\xBB\xBFline 0 \xE7\xB7\x9A\r\nline 1 \xE7\xB7\x9A\r\n"
            "line 2 \xE7\xB7\x9A\r\nfourth\r\n");
  EXPECT_EQ(jg.t_Mem.size(), 4u);
}

TEST(OutputBuffer, StopDiscardsLinesButKeepsThePen) {
  TJGdata jg;
  jg.S_Init();
  jg.S_LGrp(3);
  jg.S_Line(0, 0, 1, 1);
  jg.StopJwwGaibu();
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_TRUE(jg.t_Mem.empty());
  EXPECT_EQ(EncodeOutput(jg), "hq\r\n");
  jg.S_LGrp(3);
  EXPECT_EQ(jg.t_MemN, 0);
  jg.S_Lay(0);
  EXPECT_EQ(BufferedLines(jg), LineList{"ly0"});
}

TEST(OutputBuffer, CommentAndAreaLines) {
  TJGdata jg;
  jg.AreaX1 = -10.5;
  jg.AreaY1 = 0;
  jg.AreaX2 = 1189;
  jg.AreaY2 = 841;
  jg.S_Comment(u" two  words ");
  jg.S_Comment(u"");
  jg.S_Area();
  EXPECT_EQ(BufferedLines(jg),
            (LineList{"h# two  words ", "h#", "hn -10.5 0 1189 841"}));
}

// Regression: a NaN or infinity must never reach the host.
TEST(OutputBuffer, AreaWithNonFiniteCornerWritesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double TJGdata::*corner : {&TJGdata::AreaX1, &TJGdata::AreaY1,
                                  &TJGdata::AreaX2, &TJGdata::AreaY2}) {
    for (double bad : {nan, inf, -inf}) {
      TJGdata jg;
      jg.*corner = bad;
      jg.S_Area();
      EXPECT_EQ(jg.t_MemN, 0);
    }
  }
}

struct Injection {
  const char* name;
  std::function<void(TJGdata&)> call;
  std::string bytes;  // the whole file
};

// Regression: CR, LF or NUL inside a text would end its line early and let the
// host carry out the rest of the text as a command.
TEST(OutputBuffer, LineBreaksInsideTextsCannotSplitTheLine) {
  const std::u16string nul(1, u'\0');
  const Injection cases[] = {
      {"raw line", [](TJGdata& jg) { jg.SendMem(u"a\r\nhd"); },
       "a  hd\r\n"},
      {"text", [](TJGdata& jg) { jg.S_Text(1, 0, 0, 1, 0, u"x\nhd"); },
       "cv 0 0 1 0 \"x hd\r\n"},
      {"dimension",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"5\rhd"); },
       "msg\r\n0 0 3 4\r\ncs 0 0 1 0 \"5 hd\r\n"},
      {"font", [](TJGdata& jg) { jg.S_Font(u"F\r\nhd"); },
       "cn\"$F  hd\r\n"},
      {"comment",
       [nul](TJGdata& jg) { jg.S_Comment(u"c" + nul + u"hd\n\n"); },
       "h#c hd  \r\n"},
  };
  for (const Injection& c : cases) {
    TJGdata jg;
    c.call(jg);
    EXPECT_EQ(EncodeOutput(jg), c.bytes) << c.name;
  }
}

// Regression: a text that is one of the buffer's own lines was read after
// the buffer had moved it (the dimension writes two lines before its text,
// the font kept its name after writing). Each call grows the buffer.
TEST(OutputBuffer, TextsTakenFromTheBufferItselfSurviveItsGrowth) {
  const Injection cases[] = {
      {"dimension", [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 0, 0, 1, 0, jg.t_Mem[0]); },
       "own line\r\nmsg\r\n0 0 3 4\r\ncs 0 0 1 0 \"own line\r\n"},
      {"font", [](TJGdata& jg) { jg.S_Font(jg.t_Mem[0]); },
       "own line\r\ncn\"$own line\r\n"},
      {"comment", [](TJGdata& jg) { jg.S_Comment(jg.t_Mem[0]); },
       "own line\r\nh#own line\r\n"},
      {"text", [](TJGdata& jg) { jg.S_Text(0, 0, 0, 1, 0, jg.t_Mem[0]); },
       "own line\r\nch 0 0 1 0 \"own line\r\n"},
  };
  for (const Injection& c : cases) {
    TJGdata jg;
    jg.SendMem(u"own line");
    c.call(jg);
    EXPECT_EQ(EncodeOutput(jg), c.bytes) << c.name;
  }
}

}  // namespace

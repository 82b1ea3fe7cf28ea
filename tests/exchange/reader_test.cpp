// Reading the exchange file: the encodings by byte-order mark and MojiCode,
// the result of OpenTempFile, missing files and folders, the NUL that ends
// the text, and bad input that must neither stop the reader nor take it
// outside its tables.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/Files.h"
#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"
#include "tests/support/scratch.h"

namespace {

using P = TJGdataProbe;

std::string Utf16Bytes(std::u16string_view text, bool big_endian) {
  std::string out;
  for (const char16_t c : text) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out.push_back(big_endian ? hi : lo);
    out.push_back(big_endian ? lo : hi);
  }
  return out;
}

// Writes bytes as JWC_TEMP.TXT in a fresh folder and reads it into jg.
bool ReadFile(TJGdata& jg, std::string_view bytes) {
  ScratchDir dir;
  const std::u16string name = dir.Path(u"JWC_TEMP.TXT");
  EXPECT_TRUE(platform::WriteFileReplacing(name, bytes));
  return jg.OpenTempFile(name);
}

const char16_t kContent[] =
    u"lc5\r\nch 0 0 1 0 \"\u30C6\u30AD\u30B9\u30C8 \uFF71\uFF72\uFF73\r\n"
    u"ci 1 2 3\r\n";
const char16_t kText[] = u"\u30C6\u30AD\u30B9\u30C8 \uFF71\uFF72\uFF73";
// The same text in the Japanese ANSI code page (CP932).
const char kTextCp932[] = "\x83\x65\x83\x4C\x83\x58\x83\x67 \xB1\xB2\xB3";

TEST(ReaderFile, DecodesByByteOrderMark) {
  const std::string utf8 = platform::Utf16ToUtf8(kContent);
  const std::string ansi = "lc5\r\nch 0 0 1 0 \"" + std::string(kTextCp932) +
                           "\r\nci 1 2 3\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool moji_code;
    std::u16string text;
  };
  const Case cases[] = {
      {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8, true, kText},
      {"UTF-16 LE with mark", "\xFF\xFE" + Utf16Bytes(kContent, false), false,
       kText},
      {"UTF-16 BE with mark", "\xFE\xFF" + Utf16Bytes(kContent, true), false,
       kText},
      {"no mark: ANSI code page", ansi, false,
       platform::AnsiToUtf16(kTextCp932)},
      {"UTF-8 without mark is read as ANSI", utf8, false,
       platform::AnsiToUtf16(platform::Utf16ToUtf8(kText))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    EXPECT_TRUE(ReadFile(jg, c.bytes));
    EXPECT_EQ(jg.MojiCode, c.moji_code);
    EXPECT_EQ(jg.CurCol, 5);
    ASSERT_EQ(jg.EntCircN, 1);
    EXPECT_EQ(jg.EntCirc[0].cr, 3);
    ASSERT_EQ(jg.EntTextN, 1);
    EXPECT_EQ(U8(jg.EntText[0].st), U8(c.text));
  }
#ifndef _WIN32
  // Off Windows the ANSI code page is CP932.
  EXPECT_EQ(U8(platform::AnsiToUtf16(kTextCp932)), U8(kText));
#endif
}

TEST(ReaderFile, MissingFileOrFolderLeavesDefaults) {
  ScratchDir dir;
  ASSERT_TRUE(dir.MakeDir(u"JWC_TEMP.TXT"));
  const std::u16string names[] = {dir.Path(u"missing.txt"),
                                  dir.Path(u"JWC_TEMP.TXT"), u""};
  for (const std::u16string& name : names) {
    SCOPED_TRACE(U8(name));
    TJGdata jg;
    jg.MojiCode = true;
    EXPECT_FALSE(jg.OpenTempFile(name));
    EXPECT_FALSE(jg.MojiCode);
    EXPECT_EQ(jg.EntN, 0);
  }
}

TEST(ReaderFile, EmptyFileIsReadAndHoldsNothing) {
  TJGdata jg;
  EXPECT_TRUE(ReadFile(jg, ""));
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_TRUE(P::w_FlgCol(jg));
}

std::string Repeat(std::string_view unit, int count) {
  std::string out;
  out.reserve(unit.size() * static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) out += unit;
  return out;
}

std::string Values(int first, int last) {
  std::string out;
  for (int k = first; k <= last; ++k) out += " " + std::to_string(k);
  return out;
}

// Each file is read whole under the sanitizers; none may stop the reader
// before the lines that follow the bad part.
TEST(ReaderFile, BadInputIsReadSafely) {
  struct Case {
    const char* name;
    std::string bytes;
    std::function<void(TJGdata&)> check;
  };
  const auto one_circle = [](TJGdata& jg) {
    ASSERT_EQ(jg.EntCircN, 1);
    EXPECT_EQ(jg.EntCirc[0].cr, 1);
  };
  const Case cases[] = {
      {"truncated UTF-8 mark", "\xEF\xBB\r\nci 0 0 1\r\n",
       [&](TJGdata& jg) {
         EXPECT_FALSE(jg.MojiCode);
         one_circle(jg);
       }},
      {"a lone FF", "\xFF", [](TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
      {"a lone FE", "\xFE", [](TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
      {"UTF-16 LE of odd length",
       "\xFF\xFE" + Utf16Bytes(u"ci 0 0 1\r\n", false) + "A", one_circle},
      {"UTF-16 BE of odd length",
       "\xFE\xFF" + Utf16Bytes(u"ci 0 0 1\r\n", true) + "A", one_circle},
      {"invalid UTF-8 is replaced, not fatal",
       "\xEF\xBB\xBF" "ch 0 0 1 0 \"a\xFF\xC3z\r\nci 0 0 1\r\n\xF0\x9F",
       [&](TJGdata& jg) {
         ASSERT_EQ(jg.EntTextN, 1);
         EXPECT_EQ(U8(jg.EntText[0].st), "a\uFFFD\uFFFDz");
         one_circle(jg);
       }},
      {"invalid CP932 is replaced, not fatal",
       "ch 0 0 1 0 \"a\x81\r\nci 0 0 1\r\n\x81",
       [&](TJGdata& jg) {
         ASSERT_EQ(jg.EntTextN, 1);
         EXPECT_EQ(jg.EntText[0].st.substr(0, 1), u"a");
         one_circle(jg);
       }},
      {"NUL bytes end the text", std::string("ci 0 0 1\r\n\0ci 0 0 2", 20),
       one_circle},
      {"a line of a million units",
       "ch 0 0 1 0 \"" + Repeat("x", 1000000) + "\r\n" + Repeat("y", 1000000) +
           "\r\nci 0 0 1",
       [&](TJGdata& jg) {
         ASSERT_EQ(jg.EntTextN, 1);
         EXPECT_EQ(jg.EntText[0].st.size(), 1000000u);
         one_circle(jg);
       }},
      {"a line of 10 000 tokens",
       Repeat("1 ", 10000) + "\r\nlyn" + Values(1, 10000) + "\r\nci 0 0 1",
       [&](TJGdata& jg) {
         EXPECT_EQ(jg.EntLineN, 0);
         EXPECT_EQ(U8(jg.LayName[0]), Values(1, 399));
         one_circle(jg);
       }},
      {"hrgb of 1000 values stores 356",
       "hrgb" + Values(1, 1000) + "\r\nci 0 0 1",
       [&](TJGdata& jg) {
         EXPECT_EQ(jg.RGB[1], 1);
         EXPECT_EQ(jg.RGB[356], 356);
         // The fields after the table are untouched.
         EXPECT_FALSE(jg.Zusun);
         EXPECT_EQ(jg.AreaX1, 0);
         one_circle(jg);
       }},
      {"reals beyond a double read as 0",
       "hk 1e400\nhzs -0 1e400\nci 1e400 -1e400 1e-400",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.Jikukaku, 0);
         EXPECT_EQ(jg.ZumenXsize, 0);
         EXPECT_EQ(jg.ZumenYsize, 0);
         ASSERT_EQ(jg.EntCircN, 1);
         EXPECT_EQ(jg.EntCirc[0].cx, 0);
         EXPECT_EQ(jg.EntCirc[0].cy, 0);
         EXPECT_EQ(jg.EntCirc[0].cr, 0);
       }},
      {"integers beyond 32 bits read as 0", "lc99999999999\nlw-0\n",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.CurCol, 0);
         EXPECT_EQ(jg.CurWid, 0);
       }},
      {"layer digits outside 0..F", "lgG 5\nly\xEF\xBC\xA1 6\nly-1 7",
       [](TJGdata& jg) {
         EXPECT_EQ(P::w_LGrp(jg), 0);
         EXPECT_EQ(jg.LGrpStat[0], 5);
         EXPECT_EQ(jg.LayStat[0], 7);
       }},
      {"point numbers outside 1..99",
       "hp$FFFFFFFF 1 2\nhp2147483648 1 2\nhp100 1 2\nhp0ln 1 2",
       [](TJGdata& jg) { EXPECT_EQ(jg.IPointN, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    EXPECT_TRUE(ReadFile(jg, c.bytes));
    c.check(jg);
  }
}

// Lines are split and numbers read in the file's bytes; the text read must
// still be exactly that of the decoded line. In CP932 letters can be trail
// bytes, and a character never spans a quote, in any encoding.
TEST(ReaderFile, BytesReadAsTheDecodedText) {
  struct Case {
    const char* name;
    bool cp932;  // needs the ANSI code page to be CP932
    std::string bytes;
    std::function<void(TJGdata&)> check;
  };
  const auto text_is = [](std::u16string want) {
    return [want](TJGdata& jg) {
      ASSERT_EQ(jg.EntTextN, 1);
      EXPECT_EQ(jg.EntText[0].st, want);
    };
  };
  const Case cases[] = {
      // "デile=": the bytes hold "file=", the text does not.
      {"a trail byte f before ile=", true, "\x83\x66ile=C:\\a.jww\r\nci 0 0 1\r\n",
       [](TJGdata& jg) {
         EXPECT_EQ(U8(jg.ZumenFile), "");
         EXPECT_EQ(jg.EntCircN, 1);
       }},
      {"a text character before file=", true, "\x83\x66" "file=C:\\a.jww\r\n",
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.ZumenFile), "=C:\\a.jww"); }},
      // A lead byte before the quote is replaced; the byte after it starts
      // a character of its own.
      {"CP932 lead byte, quote, trail byte", true, "ch 0 0 1 0 ab\x83\"\x66g\r\n",
       text_is(u"ab\uFFFDfg")},
      {"UTF-8 sequence cut by a quote", false, "\xEF\xBB\xBF" "ch 0 0 1 0 a\xE3\x81\"\x82\r\n",
       text_is(u"a\uFFFD\uFFFD\uFFFD")},
      {"a lone surrogate in UTF-16", false,
       "\xFF\xFE" + Utf16Bytes(u"ch 0 0 1 0 \"a", false) + std::string("\x00\xD8", 2) +
           Utf16Bytes(u"b\r\n", false),
       text_is(u"a\xD800" u"b")},
      {"a CP932 name after a quote", true, "lyn\"\x83\x65 \x83\x4C\r\n",
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.LayName[0]), "\u30C6 \u30AD"); }},
      // A full-width digit is no digit: the radius reads as 0.
      {"a full-width digit in a number", true, "ci 1 2 \x82\x54\r\n",
       [](TJGdata& jg) {
         ASSERT_EQ(jg.EntCircN, 1);
         EXPECT_EQ(jg.EntCirc[0].cx, 1);
         EXPECT_EQ(jg.EntCirc[0].cr, 0);
       }},
  };
  const bool cp932 = platform::AnsiToUtf16("\x83\x66") == u"\u30C7";
  for (const Case& c : cases) {
    if (c.cp932 && !cp932) continue;
    SCOPED_TRACE(c.name);
    TJGdata jg;
    EXPECT_TRUE(ReadFile(jg, c.bytes));
    c.check(jg);
  }
}

TEST(ReaderFile, TheFirstNulEndsTheText) {
  TJGdata jg;
  jg.ParseText(std::u16string(u"ci 0 0 1\r\nci 0 0 2\0\r\nci 0 0 3\r\n", 30));
  EXPECT_EQ(jg.EntCircN, 2);
  jg.ParseText(std::u16string(u"\0ci 0 0 1", 10));
  EXPECT_EQ(jg.EntCircN, 2);
}

}  // namespace

// Text encodings. The same tables run in the Linux and the Windows build, so
// a passing pair of runs means both builds read and write the same bytes.
#include "platform/Encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::AnsiToUtf16;
using platform::DecodeByMark;
using platform::Utf16BeToUtf16;
using platform::Utf16LeToUtf16;
using platform::Utf16ToAnsi;
using platform::Utf16ToUtf8;
using platform::Utf8ToUtf16;

// Byte strings with embedded NULs need their length.
template <size_t N>
std::string Bytes(const char (&s)[N]) {
  return std::string(s, N - 1);
}
template <size_t N>
std::u16string Units(const char16_t (&s)[N]) {
  return std::u16string(s, N - 1);
}

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u16string text;
};

struct EncodeCase {
  const char* name;
  std::u16string text;
  std::string bytes;
};

// The ANSI tables are written for code page 932. Elsewhere they are skipped,
// unless M517_EXPECT_ACP=932 says that this run must have it (CI under Wine:
// without the ja_JP locale Wine silently falls back to code page 1252).
class AnsiCodePage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AnsiToUtf16("\x82\xA0") == u"あ") return;
    const char* expected = std::getenv("M517_EXPECT_ACP");
    if (expected && std::string(expected) == "932") {
      FAIL() << "The ANSI code page is not 932. Under Wine: generate the "
                "ja_JP.UTF-8 locale and run with LC_ALL=ja_JP.UTF-8.";
    }
    GTEST_SKIP() << "the ANSI code page is not 932";
  }
};

TEST_F(AnsiCodePage, DecodesCharactersAndReplacesEachBadByte) {
  const std::vector<DecodeCase> cases = {
      {"empty", "", u""},
      {"ASCII with CR LF", "hp3ln 1 2\r\n", u"hp3ln 1 2\r\n"},
      {"NUL inside", Bytes("a\0b"), Units(u"a\0b")},
      {"kanji", "\x90\xFC\x90\x46", u"線色"},
      {"half-width katakana", "\xB1\xDF", u"ｱﾟ"},
      {"backslash and tilde stay ASCII", "\x5C\x7E", u"\\~"},
      {"ideographic space", "\x81\x40", u"\u3000"},
      {"horizontal bar", "\x81\x5C", u"\u2015"},
      {"fullwidth tilde", "\x81\x60", u"\uFF5E"},
      {"NEC special row", "\x87\x40", u"\u2460"},
      {"NEC-selected IBM extension", "\xED\x40", u"\u7E8A"},
      {"IBM extension", "\xFA\x40", u"\u2170"},
      {"user-defined area", "\xF0\x40", u"\uE000"},
      {"lone lead byte at the end", "\x81", u"\uFFFD"},
      {"lead byte at the end after text", "a\x81", u"a\uFFFD"},
      {"lead byte before a space keeps the space", "\x81\x20", u"\uFFFD "},
      {"lead byte before DEL", "\x81\x7F", u"\uFFFD\x7F"},
      {"lead byte before a line feed", "\x81\n\x82\xA0", u"\uFFFD\nあ"},
      {"0x80", "\x80", u"\uFFFD"},
      {"0x80 before a letter", "\x80" "A", u"\uFFFDA"},
      {"0xA0", "\xA0", u"\uFFFD"},
      {"0xFD 0xFE 0xFF", "\xFD\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
      {"unassigned pair", "\x85\x40", u"\uFFFD@"},
      {"unassigned pair with a katakana trail", "\xEB\xA1", u"\uFFFD\uFF61"},
      {"unassigned pair with a bad trail", "\xEB\xA0", u"\uFFFD\uFFFD"},
      {"bad byte between kanji", "\x90\xFC\xFF\x90\x46", u"線\uFFFD色"},
      {"kanji then a cut-off kanji", "\x82\xA0\x82", u"あ\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnsiToUtf16(c.bytes), c.text);
  }
}

TEST_F(AnsiCodePage, EncodesCharactersAndReplacesEachCodePointWithout) {
  const std::vector<EncodeCase> cases = {
      {"empty", u"", ""},
      {"ASCII with CR LF", u"hq\r\n", "hq\r\n"},
      {"NUL inside", Units(u"a\0b"), Bytes("a\0b")},
      {"kanji and half-width katakana", u"線色ｱ", "\x90\xFC\x90\x46\xB1"},
      {"ideographic space", u"\u3000", "\x81\x40"},
      {"horizontal bar", u"\u2015", "\x81\x5C"},
      {"fullwidth tilde", u"\uFF5E", "\x81\x60"},
      {"fullwidth not sign", u"\uFFE2", "\x81\xCA"},
      {"NEC special row", u"\u2460", "\x87\x40"},
      {"IBM extension", u"\u2170", "\xFA\x40"},
      {"user-defined area", u"\uE000", "\xF0\x40"},
      // No best fit: these have a look-alike in the code page, not a character.
      {"e acute", u"\u00E9", "?"},
      {"yen sign", u"\u00A5", "?"},
      {"cent sign", u"\u00A2", "?"},
      {"not sign", u"\u00AC", "?"},
      {"overline", u"\u203E", "?"},
      {"em dash", u"\u2014", "?"},
      {"minus sign", u"\u2212", "?"},
      {"wave dash", u"\u301C", "?"},
      {"replacement character", u"\uFFFD", "?"},
      // Units that code page 932 on Windows gives to undecodable bytes.
      {"U+0080", u"\u0080", "?"},
      {"private units of lone bytes", u"\uF8F0\uF8F3", "??"},
      {"surrogate pair is one character", u"a\U0001F600b", "a?b"},
      {"lone high surrogate", Units(u"\xD83D" u"a"), "?a"},
      {"lone low surrogate", Units(u"\xDE00"), "?"},
      {"reversed pair", Units(u"\xDE00\xD83D"), "??"},
      {"replacement inside a line", u"線\u00E9\r\n色", "\x90\xFC?\r\n\x90\x46"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToAnsi(c.text), c.bytes);
  }
}

TEST_F(AnsiCodePage, JapaneseTextRoundTrips) {
  const std::u16string text = u"線色 ｱｲｳ 接線の作図\r\nhp1 12.5 -3\r\n";
  EXPECT_EQ(AnsiToUtf16(Utf16ToAnsi(text)), text);
  const std::string bytes = "\x90\xFC\x90\x46\xB1\r\n\x81\x40";
  EXPECT_EQ(Utf16ToAnsi(AnsiToUtf16(bytes)), bytes);
}

// Every unit that encodes at all decodes back to itself: no best-fit
// substitutes on either platform.
TEST_F(AnsiCodePage, EveryEncodedUnitDecodesBackToItself) {
  for (uint32_t u = 0x80; u <= 0xFFFF; ++u) {
    const std::u16string unit(1, static_cast<char16_t>(u));
    const std::string bytes = Utf16ToAnsi(unit);
    if (bytes == "?") continue;
    ASSERT_EQ(AnsiToUtf16(bytes), unit) << "U+" << std::hex << u;
  }
}

uint64_t Fnv1a(uint64_t h, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    h ^= (value >> (8 * i)) & 0xFF;
    h *= 0x100000001B3ULL;
  }
  return h;
}

// A whole text encodes as its code points one by one, however often each
// comes: the code page's bytes are learnt once and reused.
TEST_F(AnsiCodePage, TextEncodesAsItsCodePointsOneByOne) {
  std::u16string text;
  std::string want;
  for (int round = 0; round < 2; ++round) {
    for (uint32_t u = 1; u <= 0xFFFF; u += 1 + round) {
      if (u >= 0xD800 && u <= 0xDFFF) continue;  // they would pair up
      const std::u16string unit(1, static_cast<char16_t>(u));
      text += unit;
      want += Utf16ToAnsi(unit);
    }
    text += u"\U0001F600x\xDC00" u"a";  // a pair without a character, a lone unit
    want += "?x?a";
  }
  EXPECT_EQ(Utf16ToAnsi(text), want);
  // AppendUtf8AsAnsi takes the same way without a whole UTF-16 copy, after
  // what its output already holds.
  const std::string utf8 = Utf16ToUtf8(text) + "\xFF\xE3\x81z";
  std::string appended = "kept";
  platform::AppendUtf8AsAnsi(utf8, appended);
  EXPECT_EQ(appended, "kept" + Utf16ToAnsi(Utf8ToUtf16(utf8)));
}

// The exchange reader splits lines into tokens and reads numbers in the
// bytes of a CP932 file before decoding it. What that relies on: a byte
// below 0x40 (controls, space, quote, digits, signs, full stop, equals sign)
// is always its own character, whatever byte stands before it, since CP932's
// trail bytes are 0x40..0x7E and 0x80..0xFC; and a byte at or above 0x80
// never decodes to an ASCII unit, alone, as a lead byte or replaced. (A
// letter may be a trail byte: ASCII bytes from 0x40 on are their own
// characters only where a character starts.)
TEST_F(AnsiCodePage, SyntaxBytesAreNeverPartOfACharacter) {
  for (int first = 0x80; first < 256; ++first) {
    const std::u16string alone = AnsiToUtf16(std::string(1, static_cast<char>(first)));
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_GE(alone[0], 0x80) << first;
    for (int second = 0; second < 256; ++second) {
      const std::u16string text =
          AnsiToUtf16(std::string{static_cast<char>(first), static_cast<char>(second)});
      SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
      if (second < 0x40) {
        ASSERT_EQ(text.size(), 2u);
        EXPECT_EQ(text[1], second);
      }
      for (size_t k = 0; k < text.size(); ++k) {
        // Only a second byte below 0x80 that stands alone may be ASCII.
        const bool own_ascii = k + 1 == text.size() && k > 0 && text[k] == second;
        if (!own_ascii) {
          EXPECT_GE(text[k], 0x80) << "unit " << k;
        }
      }
    }
  }
}

// Fingerprints of the whole code page, replacements included, as this
// project reads and writes it. Both builds must arrive at the same numbers;
// a difference means iconv and Windows disagree somewhere in the table.
TEST_F(AnsiCodePage, WholeTableMatchesTheOtherPlatform) {
  uint64_t decoded = 0xCBF29CE484222325ULL;
  const auto decode = [&](const std::string& bytes) {
    const std::u16string text = AnsiToUtf16(bytes);
    decoded = Fnv1a(decoded, static_cast<uint32_t>(text.size()));
    for (const char16_t u : text) decoded = Fnv1a(decoded, u);
  };
  for (int b = 0; b < 256; ++b) decode(std::string(1, static_cast<char>(b)));
  for (int lead = 0x80; lead < 256; ++lead) {
    for (int trail = 0; trail < 256; ++trail) {
      decode({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  uint64_t encoded = 0xCBF29CE484222325ULL;
  for (uint32_t u = 0; u <= 0xFFFF; ++u) {
    const std::string bytes = Utf16ToAnsi(std::u16string(1, static_cast<char16_t>(u)));
    encoded = Fnv1a(encoded, static_cast<uint32_t>(bytes.size()));
    for (const char b : bytes) encoded = Fnv1a(encoded, static_cast<unsigned char>(b));
  }
  EXPECT_EQ(decoded, 0xA0D7B676B05E3F67ULL);
  EXPECT_EQ(encoded, 0x14BF1452EB78AFBDULL);
}

TEST(Utf8, DecodesAndReplacesEachBadByte) {
  const std::vector<DecodeCase> cases = {
      {"empty", "", u""},
      {"Japanese", "\xE7\xB7\x9A\xE8\x89\xB2\xEF\xBD\xB1", u"線色ｱ"},
      {"four bytes make a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
      {"NUL inside", Bytes("a\0b"), Units(u"a\0b")},
      {"lone continuation byte", "\x80", u"\uFFFD"},
      {"bytes that never occur", "\xFE\xFF", u"\uFFFD\uFFFD"},
      {"cut off at the end", "a\xE7\xB7", u"a\uFFFD\uFFFD"},
      {"cut off before ASCII", "\xE7\xB7z", u"\uFFFD\uFFFDz"},
      {"lead byte alone", "\xC3", u"\uFFFD"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x82\x82\xAC", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"encoded high surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded low surrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"five-byte form", "\xF8\x88\x80\x80\x80",
       u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.text);
  }
}

TEST(Utf8, EncodesAndReplacesLoneSurrogates) {
  const std::vector<EncodeCase> cases = {
      {"Japanese", u"線色ｱ", "\xE7\xB7\x9A\xE8\x89\xB2\xEF\xBD\xB1"},
      {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
      {"two-byte form", u"\u00E9", "\xC3\xA9"},
      {"NUL inside", Units(u"a\0b"), Bytes("a\0b")},
      {"lone high surrogate", Units(u"\xD83D" u"a"), "\xEF\xBF\xBD" "a"},
      {"lone high surrogate at the end", Units(u"\xD83D"), "\xEF\xBF\xBD"},
      {"lone low surrogate", Units(u"\xDE00"), "\xEF\xBF\xBD"},
      {"reversed pair", Units(u"\xDE00\xD83D"), "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToUtf8(c.text), c.bytes);
  }
}

TEST(Utf8, ValidTextRoundTrips) {
  const std::u16string text = u"線色 ｱ 接線の作図 \U0001F600 é\r\n";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
}

TEST(Utf16, ReadsBothByteOrdersAndReplacesAnOddLastByte) {
  EXPECT_EQ(Utf16LeToUtf16(""), u"");
  EXPECT_EQ(Utf16LeToUtf16("\xDA\x7D\x72\x82"), u"線色");
  EXPECT_EQ(Utf16BeToUtf16("\x7D\xDA\x82\x72"), u"線色");
  EXPECT_EQ(Utf16LeToUtf16(Bytes("\x3D\xD8\x00\xDE")), u"\U0001F600");
  EXPECT_EQ(Utf16LeToUtf16("\xDA\x7D\x72"), u"線\uFFFD");
  EXPECT_EQ(Utf16BeToUtf16("\x7D\xDA\x82"), u"線\uFFFD");
  EXPECT_EQ(Utf16BeToUtf16("\x7D"), u"\uFFFD");
  // Lone surrogates pass through as units, as the file holds them.
  EXPECT_EQ(Utf16LeToUtf16(Bytes("\x00\xDC")), Units(u"\xDC00"));
}

// The UTF-16 form of the exchange reader keeps every unit, lone surrogates
// included, and puts nothing but ASCII below 0x80.
TEST(Utf16, ByteFormKeepsEveryUnit) {
  const std::u16string text = Units(u"a\xD800" u"b\xDC00\U0001F600\xDBFF\x7F\x80\xFFFF\0z");
  std::string bytes;
  platform::AppendUtf16Form(text, bytes);
  std::u16string back;
  platform::AppendDecoded(platform::ByteForm::kUtf16, bytes, back);
  EXPECT_EQ(back, text);
  std::string ascii;
  for (const char b : bytes) {
    if (static_cast<unsigned char>(b) < 0x80) ascii.push_back(b);
  }
  EXPECT_EQ(ascii, Bytes("ab\x7F\0z"));
  // So a UTF-16 file decodes to its units, whatever they are.
  bool utf8 = true;
  EXPECT_EQ(DecodeByMark(Bytes("\xFF\xFE\x00\xD8\x0A\x00\x3D\xD8\x00\xDE\x00\xDC"), utf8),
            Units(u"\xD800\n\U0001F600\xDC00"));
}

struct MarkCase {
  const char* name;
  std::string bytes;
  std::u16string text;
  bool utf8;
};

TEST_F(AnsiCodePage, DecodeByMarkPicksTheEncoding) {
  const std::vector<MarkCase> cases = {
      {"UTF-8 mark", "\xEF\xBB\xBF\xE7\xB7\x9A", u"線", true},
      {"UTF-8 mark alone", "\xEF\xBB\xBF", u"", true},
      {"UTF-8 mark, then a bad byte", "\xEF\xBB\xBF\xFFz", u"\uFFFDz", true},
      {"UTF-16 LE mark", "\xFF\xFE\xDA\x7D\x72\x82", u"線色", false},
      {"UTF-16 LE mark alone", "\xFF\xFE", u"", false},
      {"UTF-16 LE mark, odd length", "\xFF\xFE\x41", u"\uFFFD", false},
      {"UTF-16 BE mark", "\xFE\xFF\x7D\xDA", u"線", false},
      {"no mark: ANSI", "\x90\xFC\x90\x46\xB1", u"線色ｱ", false},
      {"empty", "", u"", false},
      {"cut-off UTF-8 mark is ANSI", "\xEF\xBB", u"\uFFFD\uFF7B", false},
      {"first mark byte alone is ANSI", "\xEF", u"\uFFFD", false},
      {"first byte of a UTF-16 mark alone is ANSI", "\xFF", u"\uFFFD", false},
      {"unmarked UTF-8 is read as ANSI", "\xE7\xB7\x9A", u"\u90B1\uFFFD", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool utf8 = !c.utf8;  // the flag must be set either way
    EXPECT_EQ(DecodeByMark(c.bytes, utf8), c.text);
    EXPECT_EQ(utf8, c.utf8);
  }
}

// A large file is decoded piece by piece: whatever the pieces it arrives in,
// the text is the whole file's, and every text passed on but the last ends
// with a line break, so that lines are never cut.
TEST_F(AnsiCodePage, PiecesDecodeAsTheWholeFile) {
  const std::vector<std::string> files = {
      "\xEF\xBB\xBF\xE7\xB7\x9A 1\r\n\xFFz\r\n\xE7\xB7\r\nend",
      std::string("\xFF\xFE\xDA\x7D\x0D\x00\x0A\x00\x41\x00\x0A\x00\x42", 13),
      std::string("\xFE\xFF\x7D\xDA\x00\x0D\x00\x41\x00\x0A", 10),
      // A lone surrogate and a pair, each before a line break.
      std::string("\xFF\xFE\x00\xD8\x0A\x00\x3D\xD8\x00\xDE\x0D\x00\x41\x00", 14),
      "\x90\xFC\x90\x46\r\n\x80\xB1 x\r\n\x90\r\n\x90\xFC",
      "cr only\rlines\rhere\r",
      "no break at all \x90\xFC",
      "",
  };
  for (const std::string& file : files) {
    bool utf8 = false;
    const std::u16string whole = DecodeByMark(file, utf8);
    for (const size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{64}}) {
      SCOPED_TRACE(std::to_string(file.size()) + " bytes in pieces of " + std::to_string(piece));
      std::vector<std::u16string> passed;
      platform::PieceDecoder decoder([&](std::u16string_view text) { passed.emplace_back(text); });
      for (size_t i = 0; i < file.size(); i += piece) decoder.Feed(file.substr(i, piece));
      decoder.Finish();
      std::u16string joined;
      for (size_t k = 0; k < passed.size(); ++k) {
        joined += passed[k];
        if (k + 1 < passed.size()) {
          ASSERT_FALSE(passed[k].empty());
          EXPECT_TRUE(passed[k].back() == u'\n' || passed[k].back() == u'\r');
        }
      }
      EXPECT_EQ(joined, whole);
      EXPECT_EQ(decoder.Utf8(), utf8);
    }
  }
}

}  // namespace

// Zero-based text helpers, unit classes and line splitting: the documented
// results at empty and out-of-range positions, and no reads outside the text
// at the extremes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "JwwGaibu/MyFunc.h"

namespace {

TEST(StrLen, CountsUtf16Units) {
  EXPECT_EQ(StrLen(u""), 0);
  EXPECT_EQ(StrLen(u"abc"), 3);
  EXPECT_EQ(StrLen(u"\u3042\U0001F600"), 3);  // a surrogate pair counts 2
}

// The result is a string, so a position outside the text can be told apart as empty. Positions
// count UTF-16 units: position 1 of the emoji yields its low half DE00 alone, so stepping by
// position can split a pair.
TEST(CharAt, GivesOneUnitAndNothingOutsideTheText) {
  EXPECT_EQ(CharAt(u"abc", 0), u"a");
  EXPECT_EQ(CharAt(u"a\u3042", 1), u"\u3042");
  EXPECT_EQ(CharAt(u"\U0001F600", 1), std::u16string(1, u'\xDE00'));
  EXPECT_EQ(CharAt(u"abc", 3), u"");
  EXPECT_EQ(CharAt(u"abc", -1), u"");
  EXPECT_EQ(CharAt(u"", 0), u"");
  EXPECT_EQ(CharAt(u"abc", INT32_MAX), u"");
}

// pos is the zero-based index of sub in s, or -1 when there is no match.
struct PosCase {
  std::u16string sub, s;
  int32_t pos;
};

// An empty sub gives -1 even in an empty text, whereas std::u16string::find would give 0. Matching
// is case-sensitive, and "b" in "abab" gives 1, not 3.
TEST(StrPos0, FindsTheFirstOccurrence) {
  const PosCase cases[] = {
      {u"ln", u"hp3ln", 3}, {u"x", u"", -1},      {u"", u"abc", -1},
      {u"", u"", -1},       {u"b", u"abab", 1},   {u"abc", u"abc", 0},
      {u"abcd", u"abc", -1}, {u"B", u"abc", -1},  {u"hp", u"hp", 0},
  };
  for (const PosCase& c : cases) {
    EXPECT_EQ(StrPos0(c.sub, c.s), c.pos)
        << std::string(c.sub.begin(), c.sub.end()) << " in "
        << std::string(c.s.begin(), c.s.end());
  }
}

// Shared by the SubStr and SubStrFrom tests; the latter ignores count, so its rows hold 0 there.
struct SliceCase {
  std::u16string s;
  int32_t start, count;
  std::u16string result;
};

// The start is clamped before the count applies: start -1 with count 2 gives "ab", not "a".
// Likewise INT32_MIN with INT32_MAX gives the whole text, where adding the two first would leave a
// negative end and an empty result.
TEST(SubStr, ClampsStartAndCount) {
  const SliceCase cases[] = {
      {u"abcdef", 2, 1, u"c"},
      {u"abc", 5, 1, u""},
      {u"abc", 1, -1, u""},
      {u"abc", -1, 2, u"ab"},  // the start moves to 0, the count stays
      {u"abc", 3, 1, u""},
      {u"abc", 0, 0, u""},
      {u"abc", 1, 10, u"bc"},
      {u"", 0, 1, u""},
      // start + count would overflow a 32-bit integer.
      {u"abc", 1, INT32_MAX, u"bc"},
      {u"abc", INT32_MAX, INT32_MAX, u""},
      {u"abc", INT32_MIN, INT32_MAX, u"abc"},
      {u"abc", 0, INT32_MIN, u""},
  };
  for (const SliceCase& c : cases) {
    EXPECT_EQ(SubStr(c.s, c.start, c.count), c.result)
        << "start " << c.start << " count " << c.count;
  }
}

// A start equal to the length is valid and gives an empty text, as with "ab" at 2.
TEST(SubStrFrom, ClampsStart) {
  const SliceCase cases[] = {
      {u"file=x", 5, 0, u"x"},  {u"ab", 2, 0, u""},
      {u"ab", -3, 0, u"ab"},    {u"ab", INT32_MIN, 0, u"ab"},
      {u"ab", INT32_MAX, 0, u""}, {u"", 0, 0, u""},
  };
  for (const SliceCase& c : cases) {
    EXPECT_EQ(SubStrFrom(c.s, c.start), c.result) << "start " << c.start;
  }
}

// Removal also reaches inside the text, not just its ends: the ideographic space between a and b
// goes too.
TEST(StripSpaces, RemovesSpacesAndControlsOnly) {
  EXPECT_EQ(StripSpaces(u" a\u3000b\t"), u"ab");
  EXPECT_EQ(StripSpaces(u"\u3000 "), u"");
  EXPECT_EQ(StripSpaces(u"\r\n\x01\x1F"), u"");
  // DEL, no-break space, full-width letters and surrogate halves stay.
  const std::u16string kept = u"\x7F\u00A0\uFF21\U0001F600";
  EXPECT_EQ(StripSpaces(u" " + kept + u" "), kept);
  EXPECT_EQ(StripSpaces(std::u16string(1, u'\xD800')), std::u16string(1, u'\xD800'));
}

// The rows sit on both sides of each range end: 1F/20 and 7E/7F for ASCII, FF60/FF61 and FF9F/FFA0
// for katakana.
TEST(IsHalfWidth, PrintableAsciiAndHalfWidthKatakana) {
  struct Case {
    char16_t c;
    bool half;
  } const cases[] = {
      {u' ', true},     {u'~', true},     {u'A', true},      {u'\uFF71', true},
      {u'\uFF61', true}, {u'\uFF9F', true}, {u'\t', false},   {u'\x1F', false},
      {u'\x7F', false}, {u'\u30A2', false}, {u'\uFF21', false}, {u'\uFF60', false},
      {u'\uFFA0', false}, {u'\r', false},  {u'\n', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHalfWidth(c.c), c.half) << "U+" << std::hex << int(c.c);
    // The string overload must agree with the single-unit one for the same unit.
    EXPECT_EQ(IsHalfWidth(std::u16string(1, c.c)), c.half)
        << "U+" << std::hex << int(c.c);
  }
  EXPECT_FALSE(IsHalfWidth(u""));
}

// Kind 1 is a high half (D800 to DBFF), 2 a low half (DC00 to DFFF) and 0 any other unit.
TEST(SurrogateKind, ClassifiesTheFirstUnit) {
  struct Case {
    char16_t c;
    int kind;
  } const cases[] = {
      {u'a', 0},      {u'\uD7FF', 0}, {u'\xD800', 1}, {u'\xDBFF', 1},
      {u'\xDC00', 2}, {u'\xDFFF', 2}, {u'\uE000', 0},
  };
  for (const Case& c : cases) {
    // The appended x must not change the result, since only the first unit counts.
    EXPECT_EQ(SurrogateKind(std::u16string(1, c.c) + u"x"), c.kind)
        << "U+" << std::hex << int(c.c);
  }
  EXPECT_EQ(SurrogateKind(u"\U0001F600"), 1);
}

// Both the exchange file and the settings file are split so; empty lines
// inside count, a final break adds none.
TEST(ForEachLine, SplitsAtEveryKindOfBreak) {
  struct Case {
    std::u16string text;
    std::vector<std::u16string> lines;
  };
  // CR followed by LF is one break, yet an empty text yields no line while a lone CR yields one
  // empty line. In "a\n\rb" the LF ends "a", the CR ends an empty line, and "b" remains as the
  // third.
  const Case cases[] = {
      {u"", {}},
      {u"a", {u"a"}},
      {u"a\r\n", {u"a"}},
      {u"a\r\nb", {u"a", u"b"}},
      {u"a\rb\nc\r\nd", {u"a", u"b", u"c", u"d"}},
      {u"a\n\rb", {u"a", u"", u"b"}},  // LF then CR: two breaks
      {u"a\r\n\r\nb\r\n", {u"a", u"", u"b"}},
      {u"\r", {u""}},
      {u"\t\x0B\x0C\x0E", {u"\t\x0B\x0C\x0E"}},  // other controls stay
  };
  for (const Case& c : cases) {
    std::vector<std::u16string> lines;
    // The callback receives views, so each line is copied into an owned string before the lists
    // are compared.
    ForEachLine(c.text, [&](std::u16string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, c.lines) << c.text.size();
  }
}

}  // namespace

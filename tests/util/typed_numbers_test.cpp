// Numbers typed into the tool: full-width forms and surrounding spaces read
// as the number; anything else that is no number in the exchange syntax
// stays no number.
#include <gtest/gtest.h>

#include <string>

#include "JwwGaibu/MyFunc.h"
#include "platform/Encoding.h"

namespace {

TEST(TypedNumbers, ReadFullWidthFormsAndSurroundingSpaces) {
  const struct {
    std::u16string text;
    double real;
    int32_t integer;
  } cases[] = {
      {u"30", 30, 30},
      {u"３０", 30, 30},
      {u"30 ", 30, 30},
      {u" 30", 30, 30},
      {u"　３０　", 30, 30},
      {u"－１２．５", -12.5, 0},
      {u"−12.5", -12.5, 0},  // U+2212
      {u"＋７", 7, 7},
      {u"１Ｅ３", 1000, 0},
      {u"２ｅ－２", 0.02, 0},
      {u"-0", 0, 0},
      // Still no number: a decimal comma, a space inside, words, nothing.
      {u"30,5", 0, 0},
      {u"３０，５", 0, 0},
      {u"3 0", 0, 0},
      {u"abc", 0, 0},
      {u"ー３０", 0, 0},  // a long-vowel mark is not a minus
      {u"", 0, 0},
      {u"　", 0, 0},
      {u"30\t", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::Utf16ToUtf8(c.text));
    EXPECT_EQ(TypedFloat(c.text), c.real);
    EXPECT_EQ(TypedInt(c.text), c.integer);
  }
  EXPECT_EQ(TypedNumberText(u"　２５　"), u"25");
  EXPECT_EQ(TypedNumberText(u"   "), u"");
}

// A mode number is a whole number in decimal, as typed; the exchange file's
// other integer forms ("$" and "0x" hexadecimal) are no mode.
TEST(TypedNumbers, DecimalIntegersOnly) {
  const struct {
    std::u16string text;
    int32_t value;
  } cases[] = {
      {u"4", 4},         {u"４", 4},      {u" 4 ", 4},      {u"＋４", 4},
      {u"-1", -1},       {u"013", 13},    {u"x4", 0},       {u"$4", 0},
      {u"0x4", 0},       {u"４.０", 0},   {u"4.0", 0},      {u"4e0", 0},
      {u"4 4", 0},       {u"+", 0},       {u"", 0},         {u"2147483648", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedDecimalInt(c.text), c.value) << platform::Utf16ToUtf8(c.text);
  }
}

// An angle may carry its degree sign, as people write it.
TEST(TypedNumbers, AnglesWithADegreeSign) {
  const struct {
    std::u16string text;
    double degrees;
  } cases[] = {
      {u"30°", 30},    {u"３０°", 30},  {u" 30° ", 30},  {u"30゜", 30},
      {u"-12.5°", -12.5}, {u"30", 30},  {u"°", 0},       {u"30°°", 0},
      {u"°30", 0},     {u"30 °", 30},   {u"30,5°", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedAngle(c.text), c.degrees) << platform::Utf16ToUtf8(c.text);
  }
}

}  // namespace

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

}  // namespace

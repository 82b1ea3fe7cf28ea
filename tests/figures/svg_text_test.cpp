// Numbers and text as they go into SVG.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "figures/svg_text.h"

namespace {

// 0.125 is exact in binary and so a true tie: the expected "0.12" pins that it goes to the even
// digit. NaN and infinity must give "0", since SVG has no way to write them as numbers.
TEST(Num, TwoDecimalsAtMostNeverMinusZero) {
  const struct {
    double v;
    const char* text;
  } cases[] = {
      {12.5, "12.5"},   {3, "3"},          {-3.004, "-3"},   {-0.001, "0"},
      {0.125, "0.12"},  {1234.567, "1234.57"}, {-0.0, "0"},  {1e6, "1000000"},
      {std::nan(""), "0"}, {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(figures::Num(c.v), c.text) << c.v;
}

TEST(XmlEscape, EscapesMarkupAndKeepsJapanese) {
  EXPECT_EQ(figures::XmlEscape("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
  EXPECT_EQ(figures::XmlEscape("指示点2"), "指示点2");
}

}  // namespace

// Which picked curves the constructions take: the first circle before any
// arc; for two curves two circles, two arcs, or the first of each.
#include "tool/form/picked_curves.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/exchange_fixtures.h"

namespace {

// Order in the text counts only within a kind: the third row lists an arc of radius 5 ahead of
// circles 3 and 4 and still expects 3, while arcs alone give the first, 5.
TEST(PickedCurves, FirstCircleComesBeforeAnyArc) {
  const struct {
    const char* text;
    bool found;
    double r;
  } cases[] = {
      {"", false, 0},
      {"0 0 1 1", false, 0},
      {"ci 0 0 5 0 90 0.5 10\nci 0 0 3\nci 0 0 4", true, 3},
      {"ci 0 0 5 0 90 0.5 10\nci 0 0 6 0 90 1 0", true, 5},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    Feed(jg, c.text);
    const std::optional<TCurve> curve = FirstPickedCurve(jg);
    ASSERT_EQ(curve.has_value(), c.found) << c.text;
    if (c.found) {
      EXPECT_EQ(curve->r, c.r) << c.text;
    }
  }
}

// A mixed pick beats two of a kind: with arcs 9 and 2 followed by circles 3 and 4, the pair is 3
// and 9, circle first although the arcs were read earlier.
TEST(PickedCurves, PairTakesTwoOfAKindOrTheFirstOfEach) {
  const struct {
    const char* text;
    bool found;
    double r1, r2;
  } cases[] = {
      {"ci 0 0 1", false, 0, 0},
      {"ci 0 0 1 0 90 0.5 0", false, 0, 0},
      {"ci 0 0 1\nci 0 0 2\nci 0 0 3", true, 1, 2},
      {"ci 0 0 1 0 90 0.5 0\nci 0 0 2 0 90 0.5 0", true, 1, 2},
      {"ci 0 0 9 0 90 0.5 0\nci 0 0 2 0 90 0.5 0\nci 0 0 3\nci 0 0 4", true, 3, 9},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    Feed(jg, c.text);
    const std::optional<TCurvePair> pair = PickedCurvePair(jg);
    ASSERT_EQ(pair.has_value(), c.found) << c.text;
    // Rows without a pair stop here, since reading through the empty optional below would be
    // undefined.
    if (!c.found) continue;
    EXPECT_EQ(pair->first.r, c.r1) << c.text;
    EXPECT_EQ(pair->second.r, c.r2) << c.text;
  }
}

}  // namespace

// Which picked curves the constructions take (the first circle before any
// arc; for two curves two circles, two arcs, or the first of each), and
// which curves can be constructed on at all.
#include "tool/picked_curves.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/exchange_fixtures.h"

namespace {

// File order counts only within a kind: in the third row the circle of radius 3 wins although an
// arc of radius 5 stands before it, and the last row, with no full circle, gives its first arc.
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
    TCurve curve;
    ASSERT_EQ(FirstPickedCurve(jg, curve), c.found) << c.text;
    if (c.found) {
      EXPECT_EQ(curve.r, c.r) << c.text;
    }
  }
}

// A mixed pair comes back circle first, whatever the file order. The last row holds two arcs and
// then two circles, yet gives 3 and 9: once both kinds are present, a second of either is ignored.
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
    TCurve a, b;
    ASSERT_EQ(PickedCurvePair(jg, a, b), c.found) << c.text;
    // The zero radii of the rows without a pair are fillers, never compared.
    if (!c.found) continue;
    EXPECT_EQ(a.r, c.r1) << c.text;
    EXPECT_EQ(b.r, c.r2) << c.text;
  }
}

// The limit itself is refused: a radius of 1e-10 fails where 1.01e-10 passes.
TEST(PickedCurves, UsableAboveTheDrawingToleranceAndFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    TCurve curve;
    bool usable;
  } cases[] = {
      {{0, 0, 1, 1, 0}, true},       {{0, 0, 1.01e-10, 1, 0}, true},
      {{0, 0, 1e-10, 1, 0}, false},  {{0, 0, -1, 1, 0}, false},
      {{0, 0, 1, 1e-10, 0}, false},  {{0, 0, 1, -0.5, 0}, false},
      {{inf, 0, 1, 1, 0}, false},    {{0, 0, 1, 0.5, inf}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUsableCurve(c.curve), c.usable) << c.curve.r << " " << c.curve.he;
  }
  // The tolerance is on the flatness around 1, and a tilt of 30 does not matter.
  EXPECT_TRUE(IsCircular({0, 0, 1, 1 + 0.9e-10, 30}));
  EXPECT_FALSE(IsCircular({0, 0, 1, 1 - 1.1e-10, 0}));
}

}  // namespace

// Tangent lines from their contacts and directions: each end one sum in the
// tangent's own precision, the same reach to either side, and no drawing
// where the numbers overflow.
#include "tool/geometry/tangent_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kHalfTurn = std::numbers::pi;

TEST(LineOf, ReachesBothWaysFromTheContact) {
  const TSegment s = LineOf(TangentLineInDoubles(1, 2, 0, kHalfTurn), 10);
  EXPECT_EQ(s.x1, 11);
  EXPECT_EQ(s.y1, 2);
  EXPECT_EQ(s.x2, -9);
  EXPECT_NEAR(s.y2, 2, 1e-14);
  EXPECT_TRUE(IsFinite(s));
}

// A tangent found in doubles keeps the arithmetic it was always drawn with
// (the product rounded, then the sum); a polished one rounds each end once,
// so the digits below a double's contact and direction reach the line.
TEST(LineOf, RoundsEachEndOnceInTheTangentsPrecision) {
  const double x = 0.1, reach = 3;
  const double u = std::cos(1.0), v = std::sin(1.0);
  const TSegment in_doubles = LineOf(TangentLineInDoubles(x, 0, 1.0, 1.0 + kHalfTurn), reach);
  EXPECT_EQ(in_doubles.x1, x + reach * u);
  // The contact 0.1 + 2^-60, which a double cannot hold: the end moves.
  const dd::TDd cx{x, 0x1p-60};
  const TSegment polished =
      LineOf(TangentLineAlong(cx, {0, 0}, {u, 0}, {v, 0}), reach);
  const dd::TDd exact = cx + dd::TwoProduct(u, reach);
  EXPECT_EQ(polished.x1, dd::ToDouble(exact));
  EXPECT_EQ(polished.x2, dd::ToDouble(cx - dd::TwoProduct(u, reach)));
}

TEST(LineOf, OverflowIsNoDrawing) {
  EXPECT_FALSE(IsFinite(LineOf(TangentLineInDoubles(1e308, 0, 0, kHalfTurn), 1e308)));
  // Double-double overflows first: the ends are summed in doubles.
  const TSegment s = LineOf(TangentLineAlong({1e300, 0}, {0, 0}, {1, 0}, {0, 0}), 1e299);
  EXPECT_EQ(s.x1, 1e300 + 1e299);
  EXPECT_EQ(s.x2, 1e300 - 1e299);
}

}  // namespace

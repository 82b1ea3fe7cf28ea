// Plane geometry: exact constants and snapping where the results are exact,
// tolerances where they are only defined up to rounding, and the circle
// intersection's counts, point order and large-coordinate behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "JwwGaibu/MyFunc.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNear = 1e-12;

TEST(RotatePoint, TurnsCounterclockwiseAboutTheCentre) {
  double x = 0, y = 0;
  RotatePointRad(1, 0, 0, 0, kPi / 2, x, y);
  EXPECT_NEAR(x, 0, kNear);
  EXPECT_NEAR(y, 1, kNear);
  RotatePointRad(3, 2, 2, 2, kPi, x, y);
  EXPECT_NEAR(x, 1, kNear);
  EXPECT_NEAR(y, 2, kNear);
  RotatePointDeg(12, 5, 10, 5, 90, x, y);
  EXPECT_NEAR(x, 10, kNear);
  EXPECT_NEAR(y, 7, kNear);
  RotatePointDeg(1, 0, 0, 0, -45, x, y);
  EXPECT_NEAR(x, std::sqrt(0.5), kNear);
  EXPECT_NEAR(y, -std::sqrt(0.5), kNear);
}

TEST(VectorAngle, DirectionInOneTurnWithSnapping) {
  struct Case {
    double dx, dy, angle;
  } const cases[] = {
      {1, 0, 0},
      {0, 1, kPi / 2},
      {-1, 0, kPi},
      {1, 1, kPi / 4},
      {1, -1e-12, 0},   // within 1e-10 of 0: snapped
      {1, 1e-12, 0},
      {1e-15, -1e-15, 0},  // zero vector
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VectorAngle(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
  }
  // Negative directions are lifted by the 15-digit 2*pi, not the exact one.
  EXPECT_EQ(VectorAngle(0, -1), -kPi / 2 + 6.28318530717958);
  EXPECT_DOUBLE_EQ(VectorAngle(-1, -1e-9), std::atan2(-1e-9, -1.0) + 6.28318530717958);
  EXPECT_LT(VectorAngle(1, -1e-9), 2 * kPi);
  // Below 1e-14 in one part only is not a zero vector.
  EXPECT_DOUBLE_EQ(VectorAngle(1e-15, 1), std::atan2(1.0, 1e-15));
}

TEST(NormalizeDeg, BringsDegreesIntoOneTurn) {
  struct Case {
    double in, out;
  } const cases[] = {
      {-30, 330},  {725, 5},     {360, 0},     {360 - 5e-11, 0},
      {-1e-11, 0}, {0, 0},       {-0.0, 0},    {359.5, 359.5},
      {-360, 0},   {-725, 355},  {1e-10, 0},   {2e-10, 2e-10},
      {720.25, 0.25}, {-1e-20, 0},  // rounds up to 360, then one turn off
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeDeg(c.in), c.out) << c.in;
  }
  EXPECT_FALSE(std::signbit(NormalizeDeg(-0.0)));
}

// A loop of whole-turn steps never ends where a step of 360 is absorbed.
TEST(NormalizeDeg, EndsForEveryInput) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(NormalizeDeg(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(NormalizeDeg(inf), 0);
  EXPECT_EQ(NormalizeDeg(-inf), 0);
  for (const double x : {1e300, -1e300, 1e20, -1e20, 9007199254740993.0,
                         std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::lowest()}) {
    const double r = NormalizeDeg(x);
    EXPECT_GE(r, 0) << x;
    EXPECT_LT(r, 360) << x;
    EXPECT_EQ(r, NormalizeDeg(std::fmod(x, 360.0))) << x;
  }
}

TEST(PointDistance, IsEuclidean) {
  EXPECT_EQ(PointDistance(1, 2, 4, 6), 5);
  EXPECT_EQ(PointDistance(-1, -1, -1, -1), 0);
}

TEST(EllipsePoint, ParameterAngleOnTheTiltedEllipse) {
  double x = 0, y = 0;
  EllipsePointDeg(0, 0, 10, 0.5, 90, 90, x, y);
  EXPECT_NEAR(x, -5, kNear);
  EXPECT_NEAR(y, 0, kNear);
  EllipsePointDeg(100, 200, 10, 0.5, 0, 0, x, y);
  EXPECT_NEAR(x, 110, kNear);
  EXPECT_NEAR(y, 200, kNear);
  EllipsePoint(1, 1, 4, 1, 0, kPi / 2, x, y);  // a circle
  EXPECT_NEAR(x, 1, kNear);
  EXPECT_NEAR(y, 5, kNear);
  EllipsePoint(0, 0, 10, 0.5, kPi / 2, 0, x, y);
  EXPECT_NEAR(x, 0, kNear);
  EXPECT_NEAR(y, 10, kNear);
}

TEST(SameReal, ToleranceOf1em10) {
  EXPECT_TRUE(SameReal(2, 2 + 5e-11));
  EXPECT_FALSE(SameReal(2, 2 + 2e-10));
  EXPECT_TRUE(SameReal(-3, -3));
  EXPECT_FALSE(SameReal(0, std::numeric_limits<double>::quiet_NaN()));
}

struct CircleCase {
  const char* name;
  double cx1, cy1, r1, cx2, cy2, r2;
  int32_t n;
  double x1, y1, x2, y2;  // expected points when n > 0
};

TEST(CircleIntersect, CountsAndOrdersThePoints) {
  const CircleCase cases[] = {
      {"crossing", 0, 0, 5, 8, 0, 5, 2, 4, -3, 4, 3},
      {"crossing, swapped", 8, 0, 5, 0, 0, 5, 2, 4, 3, 4, -3},
      {"touching outside", 0, 0, 5, 10, 0, 5, 1, 5, 0, 5, 0},
      {"touching inside", 0, 0, 5, 3, 0, 2, 1, 5, 0, 5, 0},
      // The foot lies beyond centre 1, seen from centre 2.
      {"obtuse at centre 1", 0, 0, 1, 2, 0, 2.5, 2, -0.3125,
       -std::sqrt(1 - 0.3125 * 0.3125), -0.3125,
       std::sqrt(1 - 0.3125 * 0.3125)},
      {"vertical", 0, 0, 5, 0, 8, 5, 2, 3, 4, -3, 4},
      {"apart", 0, 0, 5, 11, 0, 5, 0, 0, 0, 0, 0},
      {"nested", 0, 0, 5, 1, 0, 2, 0, 0, 0, 0, 0},
      {"equal centres", 0, 0, 5, 0, 0, 7, 0, 0, 0, 0, 0},
      {"centres within 1e-10", 0, 0, 5, 5e-11, 0, 5, 0, 0, 0, 0, 0},
  };
  for (const CircleCase& c : cases) {
    double x1 = 99, y1 = 99, x2 = 99, y2 = 99;
    const int32_t n =
        CircleIntersect(c.cx1, c.cy1, c.r1, c.cx2, c.cy2, c.r2, x1, y1, x2, y2);
    EXPECT_EQ(n, c.n) << c.name;
    if (c.n == 0) {  // outputs untouched
      EXPECT_EQ(x1, 99) << c.name;
      EXPECT_EQ(y2, 99) << c.name;
      continue;
    }
    EXPECT_NEAR(x1, c.x1, 1e-9) << c.name;
    EXPECT_NEAR(y1, c.y1, 1e-9) << c.name;
    EXPECT_NEAR(x2, c.x2, 1e-9) << c.name;
    EXPECT_NEAR(y2, c.y2, 1e-9) << c.name;
  }
}

// Points lie on both circles; the first is left of centre 2 -> centre 1.
TEST(CircleIntersect, PointsLieOnBothCirclesInAnyDirection) {
  const double centres[][2] = {{3, 4}, {-7, 2}, {-1, -6}, {5, -5}, {0.5, 9}};
  for (const auto& c : centres) {
    const double cx1 = 1.5, cy1 = -2, r1 = 6;
    const double cx2 = cx1 + c[0], cy2 = cy1 + c[1], r2 = 5;
    double x1, y1, x2, y2;
    ASSERT_EQ(CircleIntersect(cx1, cy1, r1, cx2, cy2, r2, x1, y1, x2, y2), 2);
    for (const double* p : {&x1, &x2}) {
      const double px = *p, py = p == &x1 ? y1 : y2;
      EXPECT_NEAR(PointDistance(cx1, cy1, px, py), r1, 1e-9);
      EXPECT_NEAR(PointDistance(cx2, cy2, px, py), r2, 1e-9);
    }
    const double ux = cx1 - cx2, uy = cy1 - cy2;
    EXPECT_GT(ux * (y1 - cy2) - uy * (x1 - cx2), 0) << c[0] << ", " << c[1];
    EXPECT_LT(ux * (y2 - cy2) - uy * (x2 - cx2), 0) << c[0] << ", " << c[1];
  }
}

// The tangent points of a 300 mm circle seen from a point 1.8 m away: the
// Heron product is ~7e10, i.e. ~7e20 grid steps, beyond any 64-bit integer.
TEST(CircleIntersect, LargeDrawingsDoNotOverflowTheRoundingGrid) {
  const double r = 300, d = 1800;
  const double tangent = std::sqrt(d * d - r * r);
  double x1, y1, x2, y2;
  ASSERT_EQ(CircleIntersect(0, 0, r, d, 0, tangent, x1, y1, x2, y2), 2);
  const double foot = r * r / d;  // 50
  const double height = r * tangent / d;
  EXPECT_NEAR(x1, foot, 1e-6);
  EXPECT_NEAR(y1, -height, 1e-6);
  EXPECT_NEAR(x2, foot, 1e-6);
  EXPECT_NEAR(y2, height, 1e-6);

  // The same far from the origin and turned.
  const double ox = 25000, oy = -40000;
  double px, py;
  RotatePointDeg(d, 0, 0, 0, 30, px, py);
  ASSERT_EQ(CircleIntersect(ox, oy, r, ox + px, oy + py, tangent, x1, y1, x2,
                            y2),
            2);
  double ex, ey;
  RotatePointDeg(foot, height, 0, 0, 30, ex, ey);
  EXPECT_NEAR(x2, ox + ex, 1e-6);
  EXPECT_NEAR(y2, oy + ey, 1e-6);
}

// Centres 2e-10 apart at 1e7 collapse to one coordinate in the turned frame;
// dividing by that zero distance would give NaN points.
TEST(CircleIntersect, CentresUnresolvableInTheFrameGiveNoPoints) {
  double x1 = 99, y1 = 99, x2 = 99, y2 = 99;
  EXPECT_EQ(CircleIntersect(1e7, 0.001, 5, 1e7, 0.0010000002, 5, x1, y1, x2, y2),
            0);
  EXPECT_EQ(x1, 99);
}

}  // namespace

// Tangents from a point to an ellipse (which contact comes first, the
// failures). Contacts are also checked to make tangent lines independently:
// mapped into the ellipse's unit-circle frame, the line P-T lies at
// distance 1 from the centre.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "tool/geometry/tangents_from_point.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Deg(double rad) { return rad * 180 / kPi; }

// Distance from the centre of the line through (x1, y1) and (x2, y2), in the
// frame where the ellipse (ka in radians) is the unit circle.
double UnitFrameDistance(double cx, double cy, double r, double he, double ka,
                         double x1, double y1, double x2, double y2) {
  const auto map = [&](double x, double y, double& u, double& v) {
    x -= cx;
    y -= cy;
    u = (std::cos(ka) * x + std::sin(ka) * y) / r;
    v = (-std::sin(ka) * x + std::cos(ka) * y) / (r * he);
  };
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  map(x1, y1, u1, v1);
  map(x2, y2, u2, v2);
  return std::fabs(u1 * (v2 - v1) - v1 * (u2 - u1)) /
         std::hypot(u2 - u1, v2 - v1);
}

struct PointCase {
  const char* name;
  double r, he, ka, px, py;
  // Expected first and second contacts and parameter angles (degrees).
  double t1x, t1y, alpha, t2x, t2y, beta;
};

TEST(EllipseTangentsFromPoint, FindsBothContactsInOrder) {
  const double w = std::sqrt(93.75);
  const double h = std::sqrt(18.75);
  const PointCase cases[] = {
      // Point below: first contact on the right (alpha = 360 - asin(1/4)).
      {"below", 10, 0.5, 0, 0, -20, w, -1.25, 345.52248781407, -w, -1.25,
       194.47751218593},
      {"right", 10, 0.5, 0, 20, 0, 5, -h, 300, 5, h, 60},
      // The "below" case turned by 90 degrees: contacts turn with it.
      {"tilted", 10, 0.5, kPi / 2, 20, 0, 1.25, w, 345.52248781407, 1.25, -w,
       194.47751218593},
      {"above", 10, 0.5, 0, 0, 20, w, 1.25, 14.47751218593, -w, 1.25,
       165.52248781407},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    TContacts k;
    ASSERT_TRUE(
        EllipseTangentsFromPoint(0, 0, c.r, c.he, c.ka, c.px, c.py, k));
    EXPECT_NEAR(k.t1x, c.t1x, 1e-12);
    EXPECT_NEAR(k.t1y, c.t1y, 1e-12);
    EXPECT_NEAR(Deg(k.alpha), c.alpha, 1e-9);
    EXPECT_NEAR(k.t2x, c.t2x, 1e-12);
    EXPECT_NEAR(k.t2y, c.t2y, 1e-12);
    EXPECT_NEAR(Deg(k.beta), c.beta, 1e-9);
  }
}

TEST(EllipseTangentsFromPoint, LinesTouchTheEllipseInAnyPosition) {
  struct Case {
    double cx, cy, r, he, ka, px, py;
  };
  const Case cases[] = {
      {3, -2, 7, 0.3, 0.7, 15, 9},     {-4, 5, 2, 1.0, 0, -4, 9},
      {0, 0, 5, 0.05, 2.9, 1, 0.9},    {1e6, 2e6, 3e5, 0.6, 4.1, 0, 0},
      {1e-6, 0, 2e-6, 0.5, 1.1, 0, 5e-6}, {0, 0, 10, 2.0, 0.2, -25, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.he << " " << c.ka);
    TContacts k;
    ASSERT_TRUE(
        EllipseTangentsFromPoint(c.cx, c.cy, c.r, c.he, c.ka, c.px, c.py, k));
    EXPECT_NEAR(UnitFrameDistance(c.cx, c.cy, c.r, c.he, c.ka, c.px, c.py,
                                  k.t1x, k.t1y),
                1, 1e-9);
    EXPECT_NEAR(UnitFrameDistance(c.cx, c.cy, c.r, c.he, c.ka, c.px, c.py,
                                  k.t2x, k.t2y),
                1, 1e-9);
    EXPECT_GT(std::hypot(k.t1x - k.t2x, k.t1y - k.t2y), 1e-3 * c.r * c.he);
  }
}

TEST(EllipseTangentsFromPoint, FailsWithoutTouchingOutput) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double r, he, px, py;
  };
  const Case cases[] = {
      {"inside", 10, 0.5, 5, 0},   {"centre", 10, 0.5, 0, 0},
      {"zero flatness", 10, 0, 20, 0}, {"zero radius", 0, 0.5, 20, 0},
      {"NaN point", 10, 0.5, nan, 0},  {"infinite point", 10, 0.5, inf, 1},
      {"NaN radius", nan, 0.5, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TContacts k;
    k.t1x = 42;
    EXPECT_FALSE(EllipseTangentsFromPoint(0, 0, c.r, c.he, 0, c.px, c.py, k));
    EXPECT_EQ(k.t1x, 42);
  }
}

}  // namespace

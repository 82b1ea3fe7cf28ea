// What every tangent construction checks first (usable curves, points
// outside the curve) and the line pieces they share: the tangent direction
// of an ellipse at every accepted size, and the half-turn rule that decides
// which end of a line comes first.
#include "tool/geometry/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Curve, UsableAboveTheDrawingToleranceAndFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    TCurve curve;
    bool usable;
  } cases[] = {
      {{0, 0, 1, 1, 0}, true},       {{0, 0, 1.01e-10, 1, 0}, true},
      {{0, 0, 1e-10, 1, 0}, false},  {{0, 0, -1, 1, 0}, false},
      {{0, 0, 1, 1e-10, 0}, false},  {{0, 0, 1, -1e-10, 0}, false},
      // A negative flatness is the mirrored ellipse, which the writer draws.
      {{0, 0, 1, -0.5, 0}, true},    {{0, 0, 1, -1.01e-10, 0}, true},
      {{inf, 0, 1, 1, 0}, false},    {{0, 0, 1, 0.5, inf}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsUsableCurve(c.curve), c.usable) << c.curve.r << " " << c.curve.he;
  }
  EXPECT_TRUE(IsCircular({0, 0, 1, 1 + 0.9e-10, 30}));
  EXPECT_FALSE(IsCircular({0, 0, 1, 1 - 1.1e-10, 0}));
}

// One rule for circles and ellipses: the point's power with respect to the
// curve (for a circle d^2 - r^2) above the drawing tolerance.
TEST(Curve, PointsOutsideWhenTheirPowerExceedsTheTolerance) {
  const struct {
    const char* name;
    TCurve curve;
    double px, py;
    bool outside;
  } cases[] = {
      {"circle, clear outside", {0, 0, 5, 1, 0}, 0, 20, true},
      {"circle, 1e-12 outside: on it", {0, 0, 5, 1, 0}, 0, 5.000000000001, false},
      {"circle, 1e-9 outside", {0, 0, 5, 1, 0}, 0, 5.000000001, true},
      {"large circle, 5e-11 outside", {0, 0, 100, 1, 0}, 100.00000000005, 0, true},
      {"tiny circle, 1e-8 outside: on it", {0, 0, 1e-6, 1, 0}, 1.01e-6, 0, false},
      {"tiny circle, far outside", {0, 0, 1e-6, 1, 0}, 5e-5, 0, true},
      {"circle, inside", {0, 0, 5, 1, 0}, 1, 1, false},
      {"centre", {3, 4, 5, 0.5, 30}, 3, 4, false},
      {"ellipse, on the minor axis end", {0, 0, 10, 0.5, 0}, 0, 5, false},
      {"ellipse, beside the minor axis end", {0, 0, 10, 0.5, 0}, 0, 5.001, true},
      {"ellipse, inside along the major axis", {0, 0, 10, 0.5, 0}, 9.9, 0, false},
      {"ellipse, 1e-12 beyond the major axis end", {0, 0, 10, 0.5, 0},
       10.000000000001, 0, false},
      {"tilted ellipse, outside", {0, 0, 10, 0.5, 90}, 0, 10.01, true},
      {"tilted ellipse, inside", {0, 0, 10, 0.5, 90}, 4.99, 0, false},
      {"tilted ellipse, beside the minor axis", {0, 0, 10, 0.5, 90}, 5.01, 0, true},
      {"mirrored ellipse, outside", {0, 0, 10, -0.5, 0}, 0, -5.01, true},
      {"mirrored ellipse, inside", {0, 0, 10, -0.5, 0}, 0, -4.99, false},
      {"not a number", {0, 0, 5, 1, 0}, std::nan(""), 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LiesOutside(c.curve, c.px, c.py), c.outside) << c.name;
  }
}

// The direction in the ellipse's frame plus the tilt, taken modulo a half
// turn: the tangent line's direction, the same for every accepted radius.
TEST(EllipseTangentDirection, RunsAlongTheTangentAtAnySize) {
  struct Case {
    const char* name;
    double r, he, ka, t, expected;
  };
  // d/dt (cos t, 0.5 sin t) at t = 1, turned by 0.3.
  const double at_one = std::atan2(0.5 * std::cos(1.0), -std::sin(1.0)) + 0.3;
  const Case cases[] = {
      {"circle at t = 0: vertical", 10, 1, 0, 0, kPi / 2},
      {"top of an ellipse: horizontal", 10, 0.5, 0, kPi / 2, 0},
      {"tilted 30 degrees at t = 0", 10, 0.5, kPi / 6, 0, 2 * kPi / 3},
      // d/dt (10 cos t, 5 sin t) at 45 degrees: (-1, 0.5), 153.43 degrees.
      {"ellipse at 45 degrees", 10, 0.5, 0, kPi / 4, kPi - std::atan(0.5)},
      {"radius 10", 10, 0.5, 0.3, 1.0, at_one},
      // The r^3 vector falls under VectorAngle's zero limit from about 2e-5:
      // the direction must not become the tilt alone.
      {"radius 1e-4", 1e-4, 0.5, 0.3, 1.0, at_one},
      {"radius 1e-6", 1e-6, 0.5, 0.3, 1.0, at_one},
      {"radius 1.01e-10", 1.01e-10, 0.5, 0.3, 1.0, at_one},
      {"radius 1e-6 at t = 0", 1e-6, 0.5, 0, 0, kPi / 2},
      {"radius 1e-6, flatness 1e-9 at t = 0", 1e-6, 1e-9, 0, 0, kPi / 2},
      {"radius 1e-6, mirrored", 1e-6, -0.5, 0.3, -1.0, at_one},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double line = EllipseTangentDirection(c.r, c.he, c.t) + c.ka;
    EXPECT_NEAR(std::remainder(line - c.expected, kPi), 0, 1e-12);
  }
}

// A line within rounding of horizontal always starts at the same end; the
// angle form and the vector form of the rule agree.
TEST(Curve, HalfTurnRuleAgreesForAnglesAndVectors) {
  for (const double dir : {0.0, 1e-11, -1e-11, 1e-9, 1.0, kPi / 2, kPi - 1e-9,
                           kPi - 1e-11, kPi, 3.0, 4.0, 2 * kPi - 1e-11}) {
    SCOPED_TRACE(dir);
    const double reduced = ReducedLineDirection(dir);
    EXPECT_GT(reduced, -1e-10);
    EXPECT_LE(reduced, kPi - 1e-10);
    EXPECT_NEAR(std::remainder(reduced - dir, kPi), 0, 1e-15);
    const bool kept = std::fabs(std::remainder(reduced - dir, 2 * kPi)) < 1;
    EXPECT_EQ(InReducedHalfTurn(std::cos(dir), std::sin(dir)), kept);
  }
}

TEST(Curve, SegmentThroughReachesBothWays) {
  const TSegment s = SegmentThrough(1, 2, 0, kPi, 10);
  EXPECT_EQ(s.x1, 11);
  EXPECT_EQ(s.y1, 2);
  EXPECT_EQ(s.x2, -9);
  EXPECT_NEAR(s.y2, 2, 1e-14);
  EXPECT_TRUE(IsFinite(s));
  EXPECT_FALSE(IsFinite(SegmentThrough(1e308, 0, 0, kPi, 1e308)));
}

}  // namespace

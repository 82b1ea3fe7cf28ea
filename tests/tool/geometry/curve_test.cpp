// What every tangent construction checks first (usable curves, points
// outside the curve) and the line pieces they share: the tangent direction
// of an ellipse at every accepted size, and the half-turn rule that decides
// which end of a line comes first.
#include "tool/geometry/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstdio>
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

// One rule for circles and ellipses at every size: a point is on the curve
// within kOnCurve of the curve's size (measured along the ray from the
// centre), plus the rounding of its numbers. Each case is the same picture
// drawn at sizes from a 0.1 mm hole to 10 km and at 1e7 from the origin, and
// must be judged alike at each: a tolerance of another dimension (the old
// power of a point against a length) called a point ten radii out "on" a
// tiny circle.
TEST(Curve, PlaceOfAPointIsTheSameAtEverySize) {
  using P = TPointPlace;
  // fine: the point lies within 1e-2 of the curve's size (its smaller
  // semi-axis) from it, finer
  // than the rounding of a small curve's numbers far from the origin (a
  // 0.1 mm hole 1e7 from the origin spans 50 000 units in the last place of
  // its coordinates).
  const struct {
    const char* name;
    TCurve curve;  // at size 1
    double px, py;
    P place;
    bool fine;
  } cases[] = {
      {"circle, clear outside", {0, 0, 1, 1, 0}, 0, 4, P::kOutside, false},
      {"circle, 1e-11 r outside", {0, 0, 1, 1, 0}, 0, 1 + 1e-11, P::kOutside, true},
      {"circle, 1e-13 r outside: on it", {0, 0, 1, 1, 0}, 1 + 1e-13, 0, P::kOn, true},
      {"circle, on it", {0, 0, 1, 1, 0}, 0.6, 0.8, P::kOn, true},
      {"circle, 1e-13 r inside: on it", {0, 0, 1, 1, 0}, 0, -(1 - 1e-13), P::kOn, true},
      {"circle, 1e-11 r inside", {0, 0, 1, 1, 0}, 1 - 1e-11, 0, P::kInside, true},
      {"centre", {0.3, 0.4, 0.5, 0.5, 30}, 0.3, 0.4, P::kInside, false},
      {"ellipse, on the minor axis end", {0, 0, 1, 0.5, 0}, 0, 0.5, P::kOn, true},
      {"ellipse, beside the minor axis end", {0, 0, 1, 0.5, 0}, 0, 0.5001,
       P::kOutside, true},
      {"ellipse, inside along the major axis", {0, 0, 1, 0.5, 0}, 0.99, 0,
       P::kInside, false},
      {"ellipse, 1e-13 beyond the major axis end", {0, 0, 1, 0.5, 0}, 1 + 1e-13, 0,
       P::kOn, true},
      {"tilted ellipse, outside", {0, 0, 1, 0.5, 90}, 0, 1.001, P::kOutside, true},
      {"tilted ellipse, inside", {0, 0, 1, 0.5, 90}, 0.499, 0, P::kInside, true},
      {"tilted ellipse, beside the minor axis", {0, 0, 1, 0.5, 90}, 0.501, 0,
       P::kOutside, true},
      {"tilt far beyond a turn", {0, 0, 1, 0.5, 36000090}, 0.501, 0, P::kOutside,
       true},
      {"mirrored ellipse, outside", {0, 0, 1, -0.5, 0}, 0, -0.501, P::kOutside, true},
      {"mirrored ellipse, inside", {0, 0, 1, -0.5, 0}, 0, -0.499, P::kInside, true},
      {"very flat ellipse, beside its middle", {0, 0, 1, 1e-6, 0}, 0, 2e-6,
       P::kOutside, true},
  };
  for (const double size : {1e-4, 0.1, 1.0, 100.0, 1e7}) {
    for (const double shift : {0.0, 1e7}) {
      for (const auto& c : cases) {
        if (c.fine && shift != 0 && size < 1e7) continue;
        SCOPED_TRACE(testing::Message() << c.name << ", size " << size
                                        << ", shifted " << shift);
        TCurve curve = c.curve;
        curve.cx = curve.cx * size + shift;
        curve.cy = curve.cy * size - shift;
        curve.r *= size;
        const double px = c.px * size + shift, py = c.py * size - shift;
        EXPECT_EQ(PlaceOf(curve, px, py), c.place);
        EXPECT_EQ(LiesOutside(curve, px, py), c.place == P::kOutside);
      }
    }
  }
  EXPECT_EQ(PlaceOf({0, 0, 5, 1, 0}, std::nan(""), 0), P::kNowhere);
  EXPECT_FALSE(LiesOutside({0, 0, 5, 1, 0}, std::nan(""), 0));
}

// The host's rounding of a point it computed on a curve far from the origin
// never moves it off: a 0.1 mm hole 1e7 from the origin, its points written
// with 15 digits.
TEST(Curve, PointsOnATinyCurveFarAwayStayOnIt) {
  const TCurve hole{1e7, -3e6, 1e-4, 1, 0};
  for (int i = 0; i < 36; ++i) {
    const double t = i * kPi / 18;
    char text[64];
    std::snprintf(text, sizeof text, "%.15g %.15g", hole.cx + hole.r * std::cos(t),
                  hole.cy + hole.r * std::sin(t));
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(text, "%lf %lf", &x, &y), 2);
    EXPECT_EQ(PlaceOf(hole, x, y), TPointPlace::kOn) << t;
  }
}

TEST(Curve, ReachIsTheSheetInTheFilesUnits) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const struct {
    double width, height, scale, reach;
  } cases[] = {
      {420, 297, 1, 717},      {420, 297, 100, 71700},  {420, 297, 0.5, 358.5},
      {420, 297, 0, 717},      {420, 297, -50, 717},    {420, 297, nan, 717},
      {420, 297, inf, 717},    {0, 0, 100, 0},          {1189, 841, 500, 1015000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TangentReach(c.width, c.height, c.scale), c.reach) << c.scale;
  }
}

TEST(Curve, AnglesAreReducedByWholeTurnsExactly) {
  EXPECT_EQ(ReducedDegrees(30), 30);
  EXPECT_EQ(ReducedDegrees(-30), -30);
  EXPECT_EQ(ReducedDegrees(390), 30);
  EXPECT_EQ(ReducedDegrees(-720), -0.0);
  // 1e15 = 2777777777777 turns and 280 degrees, exactly.
  EXPECT_EQ(ReducedDegrees(1e15), 280);
  EXPECT_TRUE(std::isnan(ReducedDegrees(std::nan(""))));
  EXPECT_EQ(WithReducedTilt({0, 0, 1, 0.5, 1e18}).ka, std::fmod(1e18, 360.0));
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

}  // namespace

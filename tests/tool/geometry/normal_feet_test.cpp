// The feet of the normals in the frame of FootAngles (the ellipse 1 by 0.5,
// e = 0.75, its evolute's cusps at (0.75, 0) and (0, 0.75)): how many there
// are on each side of the evolute, on the axes and at the cusps, that each
// is a zero of G inside its own interval, and that none comes twice.
#include "tool/geometry/normal_feet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kE = 0.75;
constexpr double kZero = 1e-14;

double G(double x, double y, double t) {
  return kE * std::sin(t) * std::cos(t) - x * std::sin(t) + y * std::cos(t);
}

// A point of the evolute: x^(2/3) + y^(2/3) = e^(2/3).
double EvoluteX(double s) { return kE * std::pow(std::cos(s), 3); }
double EvoluteY(double s) { return kE * std::pow(std::sin(s), 3); }

TEST(FootAngles, CountsOnEachSideOfTheEvoluteAndOnItsAxes) {
  const struct {
    const char* name;
    double x, y;
    int feet, merged;
  } cases[] = {
      {"outside the curve", 2, 2, 2, 0},
      {"inside the curve, outside the evolute", 0.6, 0.2, 2, 0},
      {"inside the evolute", 0.2, 0.05, 4, 0},
      {"centre: the ends of both axes", 0, 0, 4, 0},
      {"major axis, inside the evolute", 0.4, 0, 4, 0},
      {"major axis, at the cusp: one triple foot", kE, 0, 2, 0},
      {"major axis, beyond the cusp", 0.9, 0, 2, 0},
      {"minor axis, inside the evolute", 0, 0.3, 4, 0},
      {"minor axis, at the cusp", 0, kE, 2, 0},
      {"minor axis, beyond the cusp", 0, 2, 2, 0},
      {"on the evolute: one double foot", EvoluteX(0.6), EvoluteY(0.6), 3, 1},
      {"on the evolute near a cusp", EvoluteX(0.05), EvoluteY(0.05), 3, 1},
      {"1e-9 inside the evolute", EvoluteX(0.6) * (1 - 1e-9), EvoluteY(0.6) * (1 - 1e-9), 4, 0},
      {"1e-9 outside the evolute", EvoluteX(0.6) * (1 + 1e-9), EvoluteY(0.6) * (1 + 1e-9), 2, 0},
      // Off the axis by a hair at the cusp: the feet at the axis' end part
      // by the cube root of it, one or three of them, never two in one.
      {"a hair off the axis beyond the cusp", kE * (1 + 1e-9), 1e-15, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TFootAngle> feet = FootAngles(kE, c.x, c.y, kZero);
    ASSERT_EQ(static_cast<int>(feet.size()), c.feet);
    int merged = 0;
    for (std::size_t i = 0; i < feet.size(); ++i) {
      const TFootAngle& f = feet[i];
      merged += f.merged;
      EXPECT_LE(std::fabs(std::remainder(f.t - f.centre, 2 * kPi)), f.halfWidth);
      // A double foot is as exact as the square root of the rounding.
      EXPECT_NEAR(G(c.x, c.y, f.t), 0, (f.merged ? 1e-9 : 1e-14) * (1 + c.x + c.y));
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_GT(std::fabs(std::remainder(f.t - feet[j].t, 2 * kPi)), 1e-9)
            << "feet " << j << " and " << i << " are one";
      }
    }
    EXPECT_EQ(merged, c.merged);
  }
}

// Inside the evolute the feet lie on both sides of the ends of the axes
// nearest the point, so every quadrant's feet are found where they lie:
// one in the first quadrant, one in the third, two in the fourth.
TEST(FootAngles, EachQuadrantHoldsItsOwnFeet) {
  const std::vector<TFootAngle> feet = FootAngles(kE, 0.2, 0.05, kZero);
  int first = 0, third = 0, fourth = 0;
  for (const TFootAngle& f : feet) {
    first += f.t > 0 && f.t < kPi / 2;
    third += f.t > -kPi && f.t < -kPi / 2;
    fourth += f.t > -kPi / 2 && f.t < 0;
  }
  EXPECT_EQ(first, 1);
  EXPECT_EQ(third, 1);
  EXPECT_EQ(fourth, 2);
}

}  // namespace

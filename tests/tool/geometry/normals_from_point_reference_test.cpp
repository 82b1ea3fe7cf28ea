// Normals from a point against 50-digit references: every segment mode 12
// prints starts at the point as given and ends within the rounding of the
// printed digits of the exact foot of a normal from the given numbers; the
// feet are all there (two, three where the point lies on the evolute, four
// inside it), each once, nearest first. The reference solves the foot's
// equation (a^2 - b^2) sin t cos t - a X sin t + b Y cos t = 0 in the
// curve's own frame by Newton's method from each printed foot. Layouts
// that make the last digits hard: points a hair inside the evolute, where
// two feet lie close; a point on a cusp of the evolute, where three feet
// are one; points on the curve, whose own foot is drawn as the normal line;
// flat, tilted and mirrored ellipses; tiny and huge curves; curves far from
// the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/tool/geometry/exact_tangents.h"
#include "tool/geometry/normals_from_point.h"

namespace {

using exact::FootEquation;
using exact::Real;
using exact::RefCurve;

// Each foot is one rounding of a double-double foot, printed and read back
// by the host: one rounding (half a unit in the 15th digit) from the
// printing, and half a unit in the last place twice, from the double before
// the printing and from the reading, each at most 0.18 of a rounding.
constexpr double kFootRoundings = 1.36;
// Before the printing: the exact foot rounded once, within a hair.
constexpr double kFootUlps = 0.51;

struct Layout {
  std::string name;
  TCurve c;
  double px, py;
  int feet;  // how many normals pass through the point
};

// The point of the curve's own frame (u, v) in the drawing's frame.
void FromOwnFrame(const TCurve& c, double u, double v, double& x, double& y) {
  const double ka = c.ka / 180 * std::acos(-1.0);
  x = c.cx + std::cos(ka) * u - std::sin(ka) * v;
  y = c.cy + std::sin(ka) * u + std::cos(ka) * v;
}

// The point at (u, v) in the curve's own frame, |he| taken as the flatness.
Layout At(std::string name, const TCurve& c, double u, double v, int feet) {
  Layout l{std::move(name), c, 0, 0, feet};
  FromOwnFrame(c, u, v, l.px, l.py);
  return l;
}

// The point on the curve at parameter angle t, as the host would write it.
Layout OnCurve(std::string name, const TCurve& c, double t, int feet) {
  return At(std::move(name), c, c.r * std::cos(t), c.r * std::fabs(c.he) * std::sin(t),
            feet);
}

std::vector<Layout> Layouts() {
  const TCurve circle{2, -1, 5}, ellipse{3, 1, 10, 0.5, 20};
  const TCurve flat{-4, 2, 10, 0.05, -35}, mirrored{3, 1, 10, -0.5, 20};
  // The evolute of the ellipse 10 x 5 has its cusps at (+-7.5, 0) and
  // (0, +-15), where (a^2 - b^2) / a = 7.5 and (a^2 - b^2) / b = 15.
  std::vector<Layout> l = {
      {"circle, point outside", circle, 40, 25, 2},
      {"circle, point inside", circle, 3, 0.5, 2},
      OnCurve("circle, point on it", circle, 0.7, 2),
      At("ellipse, point outside", ellipse, 14, 9, 2),
      At("ellipse, point inside, outside the evolute", ellipse, 6, 1.5, 2),
      At("ellipse, point inside the evolute", ellipse, 2, 1, 4),
      At("ellipse, point at its centre", ellipse, 0, 0, 4),
      At("ellipse, point on its major axis inside the evolute", ellipse, 4, 0, 4),
      At("ellipse, point on its minor axis beyond the evolute", ellipse, 0, 20, 2),
      At("ellipse, point a hair inside the evolute", ellipse, 4.4, 1.2, 4),
      OnCurve("ellipse, point on it", ellipse, 2.2, 2),
      At("mirrored ellipse", mirrored, 2, 1, 4),
      At("flat ellipse, point inside the evolute", flat, 1, 3, 4),
      At("flat ellipse, point outside", flat, 12, -4, 2),
      // Its evolute reaches beyond it: a point on it near its ends has four.
      OnCurve("flat ellipse, point on it", flat, -1.2, 4),
  };
  // A point inside the evolute just within its edge: the two feet nearest
  // the edge lie close (1 - 1e-6 of the way from the centre to the edge
  // along a ray: (a X)^(2/3) + (b Y)^(2/3) = (a^2 - b^2)^(2/3) there).
  {
    const double a = 10, b = 5, s = 0.6, w = 1 - 1e-6;
    const double big = std::pow(a * a - b * b, 2.0 / 3);
    const double ax = std::pow(big * s, 1.5), by = std::pow(big * (1 - s), 1.5);
    l.push_back(At("ellipse, point 1e-6 inside the evolute", {0, 0, 10, 0.5, 0},
                   w * ax / a, w * by / b, 4));
  }
  for (const double s : {1e-4, 1e-2, 1e3, 1e7}) {
    l.push_back(At("scaled ellipse, inside the evolute", {3 * s, s, 10 * s, 0.5, 20},
                   2 * s, s, 4));
    l.push_back(At("scaled circle, outside", {2 * s, -s, 5 * s}, 40 * s, 25 * s, 2));
  }
  for (const double d : {1e5, 3e7}) {
    l.push_back(At("far ellipse, inside the evolute", {-d, d, 10, 0.5, 20}, 2, 1, 4));
    l.push_back(At("far circle, outside", {d, -0.5 * d, 5}, 9, 4, 2));
  }
  return l;
}

// The exact foot that the printed foot (x, y) stands for, which must be
// another than those found before (added to them); false when there is
// none near it. Its error in units in the last place before the printing
// and in roundings of the printed digits go to ulps and roundings.
bool CheckFoot(const RefCurve& curve, const FootEquation& eq, double x, double y,
               std::vector<Real>& found, double& ulps, double& roundings) {
  Real t;
  if (!exact::SolveFoot(curve, eq, Real(x), Real(y), t)) return false;
  for (const Real& other : found) {
    EXPECT_GT(abs(remainder(t - other, 2 * exact::Pi())), Real(1e-30))
        << "two segments end at the same foot";
  }
  found.push_back(t);
  Real fx, fy;
  exact::FootOf(curve, t, fx, fy);
  ulps = exact::PointErrorInUlps(x, y, fx, fy);
  roundings = exact::PointErrorInRoundings(x, y, fx, fy);
  return true;
}

struct Worst {
  double roundings = 0, ulps = 0;
  std::string what;
  void Keep(double r, double u, const std::string& w) {
    if (r > roundings) roundings = r, what = w;
    ulps = std::fmax(ulps, u);
  }
};

TEST(NormalsFromPointPrecision, EveryFootOnceExactToItsLastDigitsNearestFirst) {
  Worst worst;
  for (const Layout& l : Layouts()) {
    SCOPED_TRACE(l.name);
    const std::vector<TTangentSegment> normals = NormalsFromPoint(l.c, l.px, l.py);
    ASSERT_EQ(static_cast<int>(normals.size()), l.feet);
    const TCurve unmirrored{l.c.cx, l.c.cy, l.c.r, std::fabs(l.c.he), l.c.ka};
    const RefCurve curve = exact::Exact(unmirrored);
    const FootEquation eq = exact::EquationOf(curve, Real(l.px), Real(l.py));
    std::vector<Real> found;
    double previous = -1;
    for (std::size_t i = 0; i < normals.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "foot " << i);
      const TSegment& s = normals[i].segment;
      EXPECT_TRUE(s.x1 == l.px && s.y1 == l.py);
      // A point on the curve is its own foot: that segment has no length and
      // its line, centred on the foot, is drawn instead.
      const bool atPoint = s.x2 == l.px && s.y2 == l.py;
      const double fx = atPoint ? dd::ToDouble(normals[i].line.x) : s.x2;
      const double fy = atPoint ? dd::ToDouble(normals[i].line.y) : s.y2;
      double ulps = 0, error = 0;
      ASSERT_TRUE(CheckFoot(curve, eq, fx, fy, found, ulps, error));
      EXPECT_LE(ulps, kFootUlps);
      EXPECT_LE(error, kFootRoundings);
      worst.Keep(error, ulps, l.name);
      // Nearest first.
      const double distance = std::hypot(fx - l.px, fy - l.py);
      EXPECT_GE(distance, previous * (1 - 1e-12));
      previous = distance;
    }
  }
  std::printf("worst foot error: %.3g roundings (%s), %.3g ulps before printing\n",
              worst.roundings, worst.what.c_str(), worst.ulps);
}

// Points on rays from the centre through the evolute, from well inside it
// to a hair inside, on it, a hair outside and well outside, on ellipses of
// every kind and far from the origin: the count of normals is the exact one
// of the given numbers wherever that is clear of the rounding (by the
// evolute's equation (a X)^(2/3) + (b Y)^(2/3) = (a^2 - b^2)^(2/3) in 50
// digits), two to four within it, no foot twice, and each foot clear of
// another is exact.
TEST(NormalsFromPointPrecision, EveryFootOnceAcrossTheEvolute) {
  const TCurve curves[] = {{0, 0, 10, 0.5, 0},       {3, 1, 10, 0.5, 20},
                           {-4, 2, 10, 0.05, -35},   {1, -2, 10, 1.6, 70},
                           {0, 0, 10, 0.999, 20},    {1e5, -3e4, 10, 0.5, -135}};
  const double scales[] = {1e-3, 1 - 1e-4, 1 - 1e-9, 1, 1 + 1e-9, 1 + 1e-4, 3};
  constexpr int kRays = 48;
  int clear = 0, unclear = 0;
  Worst worst;
  for (const TCurve& c : curves) {
    const double a = c.r, b = c.r * c.he;
    for (int i = 0; i < kRays; ++i) {
      // The evolute's point of the foot at parameter angle s.
      const double s = (i + 0.37) * 2 * std::acos(-1.0) / kRays;
      const double u = (a * a - b * b) / a * std::pow(std::cos(s), 3);
      const double v = -(a * a - b * b) / b * std::pow(std::sin(s), 3);
      for (const double w : scales) {
        Layout l = At("ray", c, u * w, v * w, 0);
        SCOPED_TRACE(testing::Message() << "curve " << c.cx << " " << c.he << " "
                                        << c.ka << ", ray " << i << ", scale " << w);
        const std::vector<TTangentSegment> normals = NormalsFromPoint(c, l.px, l.py);
        const RefCurve curve = exact::Exact(c);
        const FootEquation eq = exact::EquationOf(curve, Real(l.px), Real(l.py));
        // The maximum of G / (a^2 sin t cos t) in the quadrant of two feet,
        // e - (x^(2/3) + y^(2/3))^(3/2), against the tool's rounding.
        const bool wide = curve.a > curve.b;
        const Real big = wide ? curve.a : curve.b, small = wide ? curve.b : curve.a;
        const Real x = (wide ? abs(eq.X) : abs(eq.Y)) / big;
        const Real y = small * (wide ? abs(eq.Y) : abs(eq.X)) / (big * big);
        const Real e = (big - small) * (big + small) / (big * big);
        const Real top = e - pow(pow(x, Real(2) / 3) + pow(y, Real(2) / 3), Real(1.5));
        const double largest = std::fmax(std::fmax(std::fabs(l.px), std::fabs(l.py)),
                                         std::fmax(std::fabs(c.cx), big.convert_to<double>()));
        const double rounding = 2e-14 * largest / big.convert_to<double>();
        const bool isClear = abs(top) > rounding;
        const int feet = static_cast<int>(normals.size());
        std::vector<Real> found;
        for (std::size_t k = 0; k < normals.size(); ++k) {
          const TSegment& n = normals[k].segment;
          for (std::size_t j = 0; j < k; ++j) {
            EXPECT_FALSE(n.x2 == normals[j].segment.x2 && n.y2 == normals[j].segment.y2)
                << "one foot written twice";
          }
          // Within rounding of the evolute a foot may be a double zero of
          // the exact equation, or lie where the exact one has none.
          if (!isClear) continue;
          double ulps = 0, error = 0;
          ASSERT_TRUE(CheckFoot(curve, eq, n.x2, n.y2, found, ulps, error));
          EXPECT_LE(ulps, kFootUlps);
          EXPECT_LE(error, kFootRoundings);
          worst.Keep(error, ulps, "ray");
        }
        if (isClear) {
          ++clear;
          EXPECT_EQ(feet, top > 0 ? 4 : 2);
        } else {
          ++unclear;
          EXPECT_GE(feet, 2);
          EXPECT_LE(feet, 4);
        }
      }
    }
  }
  std::printf("%d points clear of the evolute, %d on it within rounding; worst foot "
              "%.3g roundings, %.3g ulps before printing\n", clear, unclear, worst.roundings,
              worst.ulps);
}

}  // namespace

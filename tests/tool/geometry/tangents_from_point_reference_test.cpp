// Tangents from a point against 50-digit references: each segment mode 9
// prints starts at the point as given and ends within the rounding of the
// printed digits of the exact contact of the tangent from the given numbers,
// in the stated order (mode 3 draws its lines on the same contacts).
// The reference solves n.(C - P) + w(n) = 0, the common tangents' equation
// with the point as a curve of no size, by Newton's method from each
// printed contact. Layouts that make the last digits hard: points a hair
// outside the curve, where the two tangents nearly meet; tiny and huge
// curves, where the contacts of mode 3 carry its rounding grid; very flat
// ellipses; curves far from the origin.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tests/tool/geometry/exact_tangents.h"
#include "tool/geometry/tangents_from_point.h"

namespace {

using exact::Real;

// Each end is one rounding of a double-double contact, printed: half a
// unit in its 15th digit from the printing, and the double's own rounding,
// half a unit in its last place, which is at most 0.22 of the former.
constexpr double kEndRoundings = 1.22;
// Before the printing: the exact contact rounded once, within a hair.
constexpr double kEndUlps = 0.51;

struct Layout {
  const char* name;
  TCurve c;
  double px, py;
};

// A point `out` beyond the curve's point of parameter angle t, along the
// line from the centre (out = 0: on the curve).
Layout Beyond(const char* name, const TCurve& c, double t, double out) {
  const double ka = c.ka / 180 * std::acos(-1.0);
  const double u = c.r * std::cos(t) * (1 + out);
  const double v = c.r * c.he * std::sin(t) * (1 + out);
  return Layout{name, c, c.cx + std::cos(ka) * u - std::sin(ka) * v,
                c.cy + std::sin(ka) * u + std::cos(ka) * v};
}

std::vector<Layout> Layouts() {
  const TCurve circle{2, -1, 5}, ellipse{3, 1, 10, 0.5, 20};
  std::vector<Layout> l = {
      {"circle, point below", {0, 0, 5}, 0, -13},
      {"circle, point far", circle, 400, 250},
      Beyond("circle, point 1e-6 outside", circle, 0.7, 1e-6),
      Beyond("circle, point 1e-11 outside", circle, 2.1, 1e-11),
      {"ellipse, point beside", {0, 0, 10, 0.5, 0}, 20, 0},
      {"tilted ellipse", ellipse, -12, 17},
      {"mirrored ellipse", {3, 1, 10, -0.5, 20}, -12, 17},
      Beyond("ellipse, point 1e-6 outside", ellipse, 1.3, 1e-6),
      Beyond("ellipse, point 1e-11 outside", ellipse, 4.0, 1e-11),
      {"very flat ellipse", {0, 0, 10, 0.001, 30}, 4, 9},
      Beyond("very flat ellipse, point at its end", {0, 0, 10, 0.001, 30}, 0,
             1e-3),
  };
  for (const double s : {1e-6, 1e-3, 1e3, 1e9}) {
    l.push_back({"scaled circle", {2 * s, -s, 5 * s}, 40 * s, 25 * s});
    l.push_back({"scaled ellipse", {3 * s, s, 10 * s, 0.5, 20}, -12 * s,
                 17 * s});
  }
  for (const double d : {1e5, 3e7, 1e9}) {
    l.push_back({"far circle", {d, -0.5 * d, 5}, d + 9, -0.5 * d + 4});
    l.push_back({"far ellipse", {-d, d, 10, 0.5, 20}, -d + 15, d - 2});
  }
  return l;
}

// The normal angle of the curve at its point (x, y), in doubles: where the
// reference starts its Newton steps.
double NormalAt(const TCurve& c, double x, double y) {
  const double ka = c.ka / 180 * std::acos(-1.0);
  const double dx = x - c.cx, dy = y - c.cy;
  const double u = std::cos(ka) * dx + std::sin(ka) * dy;
  const double v = -std::sin(ka) * dx + std::cos(ka) * dy;
  return std::atan2(v / (c.he * c.he), u) + ka;
}

// Whether (x, y) is contact i in the stated order: for a circle the first
// contact lies left of the way from the point to the centre; for an ellipse
// (x, y) lies nearer contact i of EllipseTangentsFromPoint than its other
// one.
bool InStatedOrder(const Layout& l, int i, double x, double y) {
  if (std::fabs(l.c.he) == 1) {
    const double left = (l.c.cx - l.px) * (y - l.py) - (l.c.cy - l.py) * (x - l.px);
    return i == 0 ? left > 0 : left < 0;
  }
  TContacts k;
  const double ka = l.c.ka / 180 * std::acos(-1.0);
  if (!EllipseTangentsFromPoint(l.c.cx, l.c.cy, l.c.r, std::fabs(l.c.he), ka,
                                l.px, l.py, k)) {
    return false;
  }
  const double near = i == 0 ? std::hypot(x - k.t1x, y - k.t1y)
                             : std::hypot(x - k.t2x, y - k.t2y);
  const double far = i == 0 ? std::hypot(x - k.t2x, y - k.t2y)
                            : std::hypot(x - k.t1x, y - k.t1y);
  return near < far;
}

TEST(TangentFromPointPrecision, SegmentEndsAreTheExactContacts) {
  double worst = 0;
  const char* worst_layout = "";
  for (const Layout& l : Layouts()) {
    SCOPED_TRACE(l.name);
    const auto segments = TangentsFromPoint(l.c, l.px, l.py);
    ASSERT_TRUE(segments);
    const TCurve c{l.c.cx, l.c.cy, l.c.r, std::fabs(l.c.he), l.c.ka};
    const exact::RefCurve curve = exact::Exact(c);
    const exact::RefCurve point = exact::Point(l.px, l.py);
    std::vector<Real> found;
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << "segment " << i);
      const TSegment& s = (*segments)[i].segment;
      EXPECT_TRUE(s.x1 == l.px && s.y1 == l.py);
      EXPECT_TRUE(InStatedOrder(l, i, s.x2, s.y2));
      Real phi = NormalAt(c, s.x2, s.y2);
      ASSERT_TRUE(exact::SolveTangent(curve, point, false, phi));
      for (const Real& other : found) {
        EXPECT_GT(abs(remainder(phi - other, 2 * exact::Pi())), Real(1e-30))
            << "both segments end at the same tangent";
      }
      found.push_back(phi);
      Real x, y;
      exact::Contact(curve, phi, x, y);
      EXPECT_LE(exact::PointErrorInUlps(s.x2, s.y2, x, y), kEndUlps);
      const double error = exact::PointErrorInRoundings(s.x2, s.y2, x, y);
      EXPECT_LE(error, kEndRoundings);
      if (error > worst) {
        worst = error;
        worst_layout = l.name;
      }
    }
  }
  std::printf("worst end error: %.3g roundings (%s)\n", worst, worst_layout);
}

}  // namespace

// Common tangents against 50-digit references: every line mode 4 prints,
// for circle pairs and pairs with an elliptic curve, lies within a small
// multiple of the 15-digit rounding of the exact common tangent of the given
// numbers. The reference solves the support-function equation by Newton's
// method in 50-digit arithmetic from each printed line, so it also shows
// that no two printed lines name the same tangent. Layouts that make the last digits hard:
// nearly identical curves, curves nearly touching outside and inside, very
// flat ellipses, sizes from 1e-6 to 1e9 and curves far from the origin.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tool/geometry/common_tangents.h"
#include "util/MyFunc.h"

namespace {

using Real = boost::multiprecision::cpp_bin_float_50;

// A curve in 50 digits: the given doubles exactly, the tilt in radians.
struct RefCurve {
  Real cx, cy, a, b, tilt;
};

RefCurve Exact(const TCurve& c) {
  return RefCurve{Real(c.cx), Real(c.cy), Real(c.r), Real(c.r) * Real(c.he),
                  Real(c.ka) * boost::math::constants::pi<Real>() / 180};
}

// Offset of the curve's tangent with outward normal phi from its centre,
// and its derivative.
void Width(const RefCurve& c, const Real& phi, Real& w, Real& dw) {
  const Real p = phi - c.tilt;
  const Real cp = cos(p), sp = sin(p);
  w = sqrt(c.a * c.a * cp * cp + c.b * c.b * sp * sp);
  dw = (c.b * c.b - c.a * c.a) * sp * cp / w;
}

// F(phi) = n.(C1 - C2) + w1 -+ w2: zero where the line with normal phi
// touching curve 1 on its outer side touches curve 2 on the same side
// (outer) or the other one (inner).
void Mismatch(const RefCurve& c1, const RefCurve& c2, bool inner,
              const Real& phi, Real& f, Real& df) {
  Real w1, dw1, w2, dw2;
  Width(c1, phi, w1, dw1);
  Width(c2, phi, w2, dw2);
  const Real dx = c1.cx - c2.cx, dy = c1.cy - c2.cy;
  const Real sign = inner ? 1 : -1;
  f = cos(phi) * dx + sin(phi) * dy + w1 + sign * w2;
  df = -sin(phi) * dx + cos(phi) * dy + dw1 + sign * dw2;
}

// The exact common tangent nearest to phi: Newton's method; false when it
// does not settle within 1e-6 radians of phi.
bool SolveTangent(const RefCurve& c1, const RefCurve& c2, bool inner,
                  Real& phi) {
  const Real start = phi;
  for (int i = 0; i < 60; ++i) {
    Real f, df;
    Mismatch(c1, c2, inner, phi, f, df);
    if (df == 0) return false;
    const Real step = f / df;
    phi -= step;
    if (abs(step) < Real(1e-32)) return abs(phi - start) < Real(1e-6);
  }
  return false;
}

struct RefLine {
  Real x1, y1, x2, y2;
};

// The line of the common tangent phi as the tool draws it: centred on the
// contact with curve 1, reaching `reach` to either side, its first end on
// the side of `towards` (a direction vector).
RefLine ExactLine(const RefCurve& c, const Real& phi, double reach,
                  double towards_x, double towards_y) {
  const Real p = phi - c.tilt;
  const Real cp = cos(p), sp = sin(p);
  const Real k = 1 / sqrt(c.a * c.a * cp * cp + c.b * c.b * sp * sp);
  const Real u = k * c.a * c.a * cp, v = k * c.b * c.b * sp;
  const Real ct = cos(c.tilt), st = sin(c.tilt);
  const Real x = c.cx + ct * u - st * v, y = c.cy + st * u + ct * v;
  Real tx = -sin(phi), ty = cos(phi);
  if (tx * towards_x + ty * towards_y < 0) {
    tx = -tx;
    ty = -ty;
  }
  return RefLine{x + reach * tx, y + reach * ty, x - reach * tx,
                 y - reach * ty};
}

// What the host reads: the tool's 15-digit text of v.
double Printed(double v) {
  const std::u16string text = FloatStr(v);
  return std::strtod(std::string(text.begin(), text.end()).c_str(), nullptr);
}

// The error of a printed line as a multiple of the rounding an ideal tool
// shows: half a unit in the 15th digit of its largest exact coordinate.
double ErrorInRoundings(const TSegment& s, const RefLine& exact) {
  const Real want[] = {exact.x1, exact.y1, exact.x2, exact.y2};
  const double got[] = {Printed(s.x1), Printed(s.y1), Printed(s.x2),
                        Printed(s.y2)};
  double largest = 0;
  for (const Real& w : want) largest = std::fmax(largest, fabs(w).convert_to<double>());
  const double rounding =
      0.5 * std::pow(10.0, std::floor(std::log10(largest)) - 14);
  double worst = 0;
  for (int i = 0; i < 4; ++i) {
    worst = std::fmax(worst, fabs(Real(got[i]) - want[i]).convert_to<double>());
  }
  return worst / rounding;
}

// The outward normal of curve 1 at the printed line's centre.
double LineNormal(const TCurve& c1, const TSegment& s) {
  const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
  double phi = std::atan2(s.x1 - s.x2, -(s.y1 - s.y2));
  if (std::cos(phi) * (mx - c1.cx) + std::sin(phi) * (my - c1.cy) < 0) {
    phi += std::acos(-1.0);
  }
  return phi;
}

struct Layout {
  const char* kind;  // the class of layout the worst errors are kept by
  const char* name;
  TCurve c1, c2;
  int tangents;
};

// The point of curve c with outward normal phi, in doubles: the layouts
// place a circle against it.
void SupportPoint(const TCurve& c, double phi, double& x, double& y) {
  const double ka = c.ka / 180 * std::acos(-1.0), p = phi - ka;
  const double k = c.r / std::hypot(std::cos(p), c.he * std::sin(p));
  const double u = k * std::cos(p), v = k * c.he * c.he * std::sin(p);
  x = c.cx + std::cos(ka) * u - std::sin(ka) * v;
  y = c.cy + std::sin(ka) * u + std::cos(ka) * v;
}

// A circle of radius r whose centre lies `offset` along the normal phi of
// the ellipse's point there: touching outside for offset = r, inside for
// offset = -r.
TCurve CircleAgainst(const TCurve& e, double phi, double r, double offset) {
  double x = 0, y = 0;
  SupportPoint(e, phi, x, y);
  return TCurve{x + offset * std::cos(phi), y + offset * std::sin(phi), r, 1,
                0};
}

TCurve Scaled(TCurve c, double s) {
  c.cx *= s;
  c.cy *= s;
  c.r *= s;
  return c;
}

TCurve Moved(TCurve c, double dx, double dy) {
  c.cx += dx;
  c.cy += dy;
  return c;
}

std::vector<Layout> Layouts() {
  const TCurve e1{0, 0, 10, 0.5, 0}, e2{30, 5, 6, 0.4, 30};
  const TCurve tilted{1, 2, 3, 0.4, 25};
  std::vector<Layout> l = {
      {"ordinary", "separated", e1, e2, 4},
      {"ordinary", "crossing at four points", {0, 0, 10, 0.4, 0},
       {0, 0, 10, 0.4, 90}, 4},
      {"ordinary", "crossing at two points", {0, 0, 10, 0.5, 20},
       {8, 3, 7, 0.6, -15}, 2},
      {"ordinary", "circle and ellipse", {0, 0, 5, 1, 0},
       {20, 0, 8, 0.25, 30}, 4},
      // Same shapes 1e-6 apart: F is of order 1e-6 everywhere.
      {"nearly identical", "centres 1e-6 apart", {0, 0, 10, 0.5, 20},
       {1e-6, 0.5e-6, 10, 0.5, 20}, 2},
      {"nearly identical", "tilts 1e-6 degrees apart", {3, 1, 10, 0.5, 20},
       {3, 1, 10, 0.5, 20.000001}, 4},
      {"nearly identical", "sizes 1e-6 apart", {3, 1, 10, 0.5, 20},
       {3, 1, 10.00001, 0.49999, 20}, 4},
      {"nearly identical", "all three", {3, 1, 10, 0.5, 20},
       {3.00001, 1, 10.00001, 0.49999, 20.000001}, 4},
      // Two inner tangents about 4e-5 radians apart beside the gap.
      {"nearly touching outside", "circle 1e-9 away",
       tilted, CircleAgainst(tilted, 1.1, 1, 1 + 3e-9), 4},
      {"nearly touching outside", "circle 1e-9 across",
       tilted, CircleAgainst(tilted, 1.1, 1, 1 - 3e-9), 2},
      {"nearly touching outside", "ellipses 1e-9 away", {0, 0, 2, 0.5, 0},
       {4 + 2e-9, 0, 2, 0.5, 0}, 4},
      {"nearly touching outside", "ellipses 1e-9 away, circle first",
       CircleAgainst(tilted, 2.2, 0.7, 0.7 + 3e-9), tilted, 4},
      {"nearly touching inside", "circle poking out by 1e-9", tilted,
       CircleAgainst(tilted, 1.1, 0.2, -0.2 + 3e-9), 2},
      {"nearly touching inside", "circle poking out, circle first",
       CircleAgainst(tilted, 4, 0.2, -0.2 + 3e-9), tilted, 2},
      {"nearly touching inside", "ellipse poking out by 1e-9",
       {0, 0, 2, 0.5, 0}, {1 + 2e-9, 0, 1, 0.3, 0}, 2},
      {"very flat", "separated", {0, 0, 10, 0.001, 0}, {3, 4, 2, 0.5, 10}, 4},
      {"very flat", "crossed by a circle", {0, 0, 10, 1e-6, 30},
       {0, 0.5, 1, 1, 0}, 4},
      {"very flat", "flat pair crossing", {0, 0, 10, 0.002, 0},
       {0, 0, 10, 0.002, 3}, 4},
  };
  // Circle pairs (closed form): the larger circle is curve 1.
  const double gap = std::hypot(2.1, 1.3);
  const std::vector<Layout> circles = {
      {"ordinary", "circles", {0, 0, 10, 1, 0}, {30, 0, 5, 1, 0}, 4},
      {"nearly identical", "circles 1e-6 apart", {0, 0, 10, 1, 0},
       {1e-6, 2e-6, 10.000001, 1, 0}, 2},
      {"nearly touching outside", "circles 1e-9 away", {0, 0, 1, 1, 0},
       {2.1, 1.3, gap - 1 - 3e-9, 1, 0}, 4},
      {"nearly touching inside", "circles poking out by 1e-9",
       {0, 0, 3, 1, 0}, {1.1, 0.7, 3 - std::hypot(1.1, 0.7) + 3e-9, 1, 0}, 2},
      {"far from the origin", "circles", {1e7, 3e7, 10, 1, 0},
       {1e7 + 30, 3e7 + 7, 5, 1, 0}, 4},
  };
  l.insert(l.end(), circles.begin(), circles.end());
  for (const double s : {1e-6, 1e-3, 1e3, 1e6, 1e9}) {
    l.push_back({"scaled", "separated", Scaled(e1, s), Scaled(e2, s), 4});
    l.push_back({"scaled", "crossing", Scaled({0, 0, 10, 0.5, 20}, s),
                 Scaled({8, 3, 7, 0.6, -15}, s), 2});
  }
  for (const double d : {1e5, 3e7, 1e9}) {
    l.push_back({"far from the origin", "separated", Moved(e1, d, -0.5 * d),
                 Moved(e2, d, -0.5 * d), 4});
    l.push_back({"far from the origin", "nearly identical",
                 Moved({3, 1, 10, 0.5, 20}, -d, d),
                 Moved({3, 1, 10.00001, 0.49999, 20}, -d, d), 4});
  }
  return l;
}

// The worst error of a kind of layout and the layout that shows it.
struct Worst {
  double error = 0;
  const char* layout = "";
};

// Checks the printed lines of one layout; keeps the worst error of its kind.
void CheckLayout(const Layout& l, Worst& worst) {
  const double reach = 100 * std::fmax(l.c1.r, l.c2.r);
  const std::vector<TSegment> lines = CommonTangentLines(l.c1, l.c2, reach);
  ASSERT_EQ(static_cast<int>(lines.size()), l.tangents);
  // Circle pairs are drawn on the larger circle (the second when equal).
  const bool swap = l.c1.he == 1 && l.c2.he == 1 && !(l.c1.r > l.c2.r);
  const TCurve& first = swap ? l.c2 : l.c1;
  const RefCurve c1 = Exact(first), c2 = Exact(swap ? l.c1 : l.c2);
  std::vector<std::pair<bool, Real>> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    const TSegment& s = lines[i];
    const Real phi0 = LineNormal(first, s);
    // The kind whose mismatch vanishes at the printed line.
    Real f_out, f_in, df;
    Mismatch(c1, c2, false, phi0, f_out, df);
    Mismatch(c1, c2, true, phi0, f_in, df);
    const bool inner = abs(f_in) < abs(f_out);
    Real phi = phi0;
    ASSERT_TRUE(SolveTangent(c1, c2, inner, phi));
    for (const auto& [k, other] : found) {
      const Real turn =
          abs(remainder(phi - other, 2 * boost::math::constants::pi<Real>()));
      EXPECT_FALSE(k == inner && turn < Real(1e-30))
          << "two lines name the same tangent";
    }
    found.emplace_back(inner, phi);
    const double error =
        ErrorInRoundings(s, ExactLine(c1, phi, reach, s.x1 - s.x2, s.y1 - s.y2));
    EXPECT_LE(error, 10);
    if (error > worst.error) worst = Worst{error, l.name};
  }
}

TEST(CommonTangentPrecision, PrintedLinesMatchTheExactTangents) {
  std::map<std::string, Worst> worst;
  for (const Layout& l : Layouts()) {
    SCOPED_TRACE(testing::Message() << l.kind << ", " << l.name);
    CheckLayout(l, worst[l.kind]);
  }
  for (const auto& [kind, w] : worst) {
    std::printf("worst error, %s: %.3g roundings (%s)\n", kind.c_str(),
                w.error, w.layout);
  }
}

}  // namespace

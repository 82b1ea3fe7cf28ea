// Common tangents against 50-digit references: every line mode 4 prints,
// for circle pairs and pairs with an elliptic curve, lies within a small
// multiple of the 15-digit rounding of the exact common tangent of the given
// numbers, and each end of every segment mode 10 prints within the rounding
// of the exact contact on its curve. The reference solves the support-function equation by Newton's
// method in 50-digit arithmetic from each printed line, so it also shows
// that no two printed lines name the same tangent. Layouts that make the last digits hard:
// nearly identical curves, curves nearly touching outside and inside, very
// flat ellipses, sizes from 1e-6 to 1e9 and curves far from the origin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/tool/geometry/exact_tangents.h"
#include "tool/geometry/common_tangents.h"

namespace {

// Each end of a segment is one rounding of a double-double contact,
// printed: half a unit in its 15th digit from the printing, and the
// double's own rounding, half a unit in its last place, which is at most
// 0.22 of the former.
constexpr double kEndRoundings = 1.22;
// Before the printing: the exact contact rounded once, within a hair.
constexpr double kEndUlps = 0.51;

using exact::Real;
using exact::RefCurve;
using exact::Exact;
using exact::Mismatch;
using exact::SolveTangent;
using exact::Printed;

struct RefLine {
  Real x1, y1, x2, y2;
};

// The line of the common tangent phi as the tool draws it: centred on the
// contact with curve 1, reaching `reach` to either side, its first end on
// the side of `towards` (a direction vector).
RefLine ExactLine(const RefCurve& c, const Real& phi, double reach,
                  double towards_x, double towards_y) {
  Real x, y;
  exact::Contact(c, phi, x, y);
  Real tx = -sin(phi), ty = cos(phi);
  if (tx * towards_x + ty * towards_y < 0) {
    tx = -tx;
    ty = -ty;
  }
  return RefLine{x + reach * tx, y + reach * ty, x - reach * tx,
                 y - reach * ty};
}

// The error of a printed line as a multiple of the rounding an ideal tool
// shows: half a unit in the 15th digit of its largest exact coordinate.
double ErrorInRoundings(const TSegment& s, const RefLine& exact) {
  const Real want[] = {exact.x1, exact.y1, exact.x2, exact.y2};
  const double got[] = {Printed(s.x1), Printed(s.y1), Printed(s.x2),
                        Printed(s.y2)};
  double largest = 0;
  for (const Real& w : want) largest = std::fmax(largest, fabs(w).convert_to<double>());
  const double rounding = exact::Rounding(largest);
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
      {"ordinary", "circles, smaller first", {30, 0, 5, 1, 0}, {0, 0, 10, 1, 0}, 4},
      {"ordinary", "circles crossing", {0, 0, 10, 1, 0}, {12, 5, 6, 1, 0}, 2},
      {"ordinary", "circles of equal radii", {0, 0, 5, 1, 0}, {20, 7, 5, 1, 0}, 4},
      {"ordinary", "circle inside a circle", {0, 0, 10, 1, 0}, {2, 1, 3, 1, 0}, 0},
      {"ordinary", "ellipse inside an ellipse", {0, 0, 10, 0.5, 10},
       {1, 0.5, 4, 0.6, -20}, 0},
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

// The curves as the tool draws on them: circle pairs on the larger circle
// (the second when equal), other pairs on the first curve.
struct DrawnPair {
  bool swapped;
  TCurve first;
  RefCurve c1, c2;
};

DrawnPair Drawn(const Layout& l) {
  const bool swap = l.c1.he == 1 && l.c2.he == 1 && !(l.c1.r > l.c2.r);
  const TCurve& first = swap ? l.c2 : l.c1;
  return DrawnPair{swap, first, Exact(first), Exact(swap ? l.c1 : l.c2)};
}

// The exact common tangent a printed line names: its kind (the one whose
// mismatch vanishes at the line) and its normal on the first curve.
bool SolveLine(const DrawnPair& p, const TSegment& s, bool& inner, Real& phi) {
  phi = LineNormal(p.first, s);
  Real f_out, f_in, df;
  Mismatch(p.c1, p.c2, false, phi, f_out, df);
  Mismatch(p.c1, p.c2, true, phi, f_in, df);
  inner = abs(f_in) < abs(f_out);
  return SolveTangent(p.c1, p.c2, inner, phi);
}

// Checks the printed lines of one layout; keeps the worst error of its kind.
void CheckLayout(const Layout& l, Worst& worst) {
  const double reach = 100 * std::fmax(l.c1.r, l.c2.r);
  const std::vector<TSegment> lines = CommonTangentLines(l.c1, l.c2, reach);
  ASSERT_EQ(static_cast<int>(lines.size()), l.tangents);
  const DrawnPair p = Drawn(l);
  std::vector<std::pair<bool, Real>> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    const TSegment& s = lines[i];
    bool inner = false;
    Real phi;
    ASSERT_TRUE(SolveLine(p, s, inner, phi));
    for (const auto& [k, other] : found) {
      const Real turn =
          abs(remainder(phi - other, 2 * boost::math::constants::pi<Real>()));
      EXPECT_FALSE(k == inner && turn < Real(1e-30))
          << "two lines name the same tangent";
    }
    found.emplace_back(inner, phi);
    const double error =
        ErrorInRoundings(s, ExactLine(p.c1, phi, reach, s.x1 - s.x2, s.y1 - s.y2));
    EXPECT_LE(error, 10);
    if (error > worst.error) worst = Worst{error, l.name};
  }
}

// Checks the segments of one layout: each is the segment of the line in the
// same place, from the exact contact on the first given curve to the one on
// the second, each end within the rounding of the printed digits.
void CheckSegments(const Layout& l, Worst& worst) {
  const double reach = 100 * std::fmax(l.c1.r, l.c2.r);
  const std::vector<TSegment> lines = CommonTangentLines(l.c1, l.c2, reach);
  const std::vector<TTangentSegment> segments = CommonTangentSegments(l.c1, l.c2);
  ASSERT_EQ(segments.size(), lines.size());
  const DrawnPair p = Drawn(l);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "segment " << i);
    const TSegment line = LineOf(segments[i].line, reach);
    EXPECT_TRUE(line.x1 == lines[i].x1 && line.y1 == lines[i].y1 &&
                line.x2 == lines[i].x2 && line.y2 == lines[i].y2);
    bool inner = false;
    Real phi;
    ASSERT_TRUE(SolveLine(p, lines[i], inner, phi));
    Real x1, y1, x2, y2;
    exact::Contact(p.c1, phi, x1, y1);
    exact::Contact(p.c2, inner ? phi + exact::Pi() : phi, x2, y2);
    if (p.swapped) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const TSegment& s = segments[i].segment;
    EXPECT_LE(std::fmax(exact::PointErrorInUlps(s.x1, s.y1, x1, y1),
                        exact::PointErrorInUlps(s.x2, s.y2, x2, y2)),
              kEndUlps);
    const double error =
        std::fmax(exact::PointErrorInRoundings(s.x1, s.y1, x1, y1),
                  exact::PointErrorInRoundings(s.x2, s.y2, x2, y2));
    EXPECT_LE(error, kEndRoundings);
    if (error > worst.error) worst = Worst{error, l.name};
  }
}

// Each layout with each check, and the worst error of each kind printed.
void CheckEveryLayout(void (*check)(const Layout&, Worst&)) {
  std::map<std::string, Worst> worst;
  for (const Layout& l : Layouts()) {
    SCOPED_TRACE(testing::Message() << l.kind << ", " << l.name);
    check(l, worst[l.kind]);
  }
  for (const auto& [kind, w] : worst) {
    std::printf("worst error, %s: %.3g roundings (%s)\n", kind.c_str(),
                w.error, w.layout);
  }
}

TEST(CommonTangentPrecision, PrintedLinesMatchTheExactTangents) {
  CheckEveryLayout(CheckLayout);
}

TEST(CommonTangentPrecision, SegmentEndsAreTheExactContacts) {
  CheckEveryLayout(CheckSegments);
}

}  // namespace

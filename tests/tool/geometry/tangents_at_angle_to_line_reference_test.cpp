// Tangents at an angle to a line against 50-digit references: each contact
// mode 11 draws its line around is, once rounded, the exact contact of the
// tangent of the given curve in the given line's direction turned by the
// given angle, within the rounding of its printed digits; the first lies
// on the right of that direction, and each line runs along it. The
// reference turns the exact differences of the line's ends by the angle in
// 50 digits and takes the curve's points whose outward normals are that
// direction turned by -90 and +90 degrees. Layouts that make the last
// digits hard: very flat ellipses along their major axis, where a tiny turn
// of the direction slides the contact far; lines far from the origin;
// tiny and huge curves; angles of many turns.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/tool/geometry/exact_tangents.h"
#include "tool/geometry/tangents_at_angle_to_line.h"

namespace {

using exact::Real;

// The contact, rounded once from double-double: within half a unit in the
// last place, a hair more from the double-double's own rounding; printed,
// half a unit in the 15th digit more.
constexpr double kContactUlps = 0.51;
constexpr double kContactRoundings = 1.22;
// The line's direction: its unit vector in double-double, rounded, is off
// by a few units of 1e-16 at most.
constexpr double kDirectionError = 1e-15;

struct Layout {
  std::string name;
  TCurve c;
  TSegment line;
  double deg;
};

std::vector<Layout> Layouts() {
  const TCurve circle{2, -1, 5}, ellipse{3, 1, 10, 0.5, 20};
  const TCurve flat{-4, 2, 10, 0.001, -35}, mirrored{3, 1, 10, -0.5, 20};
  std::vector<Layout> l;
  // Every quadrant, both ways along the line, every angle of the table.
  const TSegment lines[] = {{1, 1, 31, 41},   {31, 41, 1, 1},   {0, 0, -30, 40},
                            {-30, 40, 0, 0},  {5, -2, -25, -42}, {-25, -42, 5, -2},
                            {0, 0, 30, -40},  {30, -40, 0, 0}};
  for (const TSegment& s : lines) {
    for (const double deg : {0.0, 90.0, 180.0, -45.0, 390.0}) {
      l.push_back({"circle", circle, s, deg});
      l.push_back({"tilted ellipse", ellipse, s, deg});
      l.push_back({"mirrored ellipse", mirrored, s, deg});
      l.push_back({"flat ellipse", flat, s, deg});
    }
  }
  // Directions a hair from the flat ellipse's major axis, where its
  // contacts slide fastest.
  l.push_back({"flat ellipse along its axis", flat, {0, 0, std::cos(-0.6108652381980153),
                                                     std::sin(-0.6108652381980153)}, 0});
  l.push_back({"flat ellipse across a horizontal line", {0, 0, 10, 0.001, 0}, {0, 0, 1, 0}, 1e-9});
  l.push_back({"huge angle", ellipse, {0, 0, 3, 7}, 1e15 + 30});
  for (const double s : {1e-4, 1e-2, 1e3, 1e7}) {
    l.push_back({"scaled ellipse", {3 * s, s, 10 * s, 0.5, 20}, {0, 0, 3 * s, 7 * s}, 90});
    l.push_back({"scaled circle", {2 * s, -s, 5 * s}, {s, s, -2 * s, 5 * s}, -45});
  }
  for (const double d : {1e5, 3e7}) {
    l.push_back({"far ellipse", {-d, d, 10, 0.5, 20}, {-d, d + 20, -d + 7, d + 21}, 90});
    l.push_back({"far circle", {d, -0.5 * d, 5}, {d + 8, -0.5 * d, d + 8, -0.5 * d + 3}, 0});
  }
  return l;
}

// The line's direction turned by deg, exactly.
void ExactDirection(const TSegment& s, double deg, Real& ux, Real& uy) {
  const Real dx = Real(s.x2) - Real(s.x1), dy = Real(s.y2) - Real(s.y1);
  const Real turn = Real(std::fmod(deg, 360.0)) * exact::Pi() / 180;
  const Real length = sqrt(dx * dx + dy * dy);
  ux = (dx * cos(turn) - dy * sin(turn)) / length;
  uy = (dx * sin(turn) + dy * cos(turn)) / length;
}

TEST(TangentsAtAngleToLinePrecision, ContactsAreTheExactOnesInOrder) {
  double worst = 0, worstUlps = 0;
  std::string worstLayout;
  for (const Layout& l : Layouts()) {
    SCOPED_TRACE(testing::Message() << l.name << ", line " << l.line.x1 << " "
                                    << l.line.y1 << " " << l.line.x2 << " "
                                    << l.line.y2 << ", angle " << l.deg);
    const auto tangents = TangentLinesAtAngleToLine(l.c, l.line, l.deg);
    const TCurve unmirrored{l.c.cx, l.c.cy, l.c.r, std::fabs(l.c.he), l.c.ka};
    const exact::RefCurve curve = exact::Exact(unmirrored);
    Real ux, uy;
    ExactDirection(l.line, l.deg, ux, uy);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(testing::Message() << "tangent " << i);
      const TTangentLine& t = tangents[i];
      // The first touches on the right of the direction: its outward normal
      // is the direction turned by -90 degrees.
      const Real phi = atan2(i == 0 ? -ux : ux, i == 0 ? uy : -uy);
      Real x, y;
      exact::Contact(curve, phi, x, y);
      const double cx = dd::ToDouble(t.x), cy = dd::ToDouble(t.y);
      const double ulps = exact::PointErrorInUlps(cx, cy, x, y);
      EXPECT_LE(ulps, kContactUlps);
      worstUlps = std::fmax(worstUlps, ulps);
      const double error = exact::PointErrorInRoundings(cx, cy, x, y);
      EXPECT_LE(error, kContactRoundings);
      if (error > worst) {
        worst = error;
        worstLayout = l.name;
      }
      // Written from the end in the direction, to the end opposite it.
      EXPECT_LE(fabs(Real(dd::ToDouble(t.u1x)) - ux).convert_to<double>(), kDirectionError);
      EXPECT_LE(fabs(Real(dd::ToDouble(t.u1y)) - uy).convert_to<double>(), kDirectionError);
      EXPECT_LE(fabs(Real(dd::ToDouble(t.u2x)) + ux).convert_to<double>(), kDirectionError);
      EXPECT_LE(fabs(Real(dd::ToDouble(t.u2y)) + uy).convert_to<double>(), kDirectionError);
    }
  }
  std::printf("worst contact error: %.3g roundings (%s), %.3g ulps before printing\n", worst,
              worstLayout.c_str(), worstUlps);
}

}  // namespace

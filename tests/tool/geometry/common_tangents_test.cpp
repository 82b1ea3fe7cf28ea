// Common tangents of two curves: the closed form for circle pairs (exact
// lines in their order, touching within rounding), and for pairs with an
// elliptic curve every common tangent once, checked independently of the
// construction: each line, mapped into a curve's unit-circle frame, lies at
// distance 1 from its centre, and the count matches a dense scan of the
// curves' support functions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "tests/support/splitmix.h"
#include "tests/support/tangent_directions.h"
#include "tool/geometry/common_tangents.h"
#include "tool/geometry/common_tangents/parts.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Rad(double deg) { return deg / 180 * kPi; }

// (x, y) in the curve's own frame scaled to the unit circle.
void ToUnitFrame(const TCurve& c, double x, double y, double& u, double& v) {
  const double ka = Rad(c.ka);
  x -= c.cx;
  y -= c.cy;
  u = (std::cos(ka) * x + std::sin(ka) * y) / c.r;
  v = (-std::sin(ka) * x + std::cos(ka) * y) / (c.r * c.he);
}

// 1 exactly when the line of s touches the curve.
double UnitFrameDistance(const TCurve& c, const TSegment& s) {
  double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
  ToUnitFrame(c, s.x1, s.y1, u1, v1);
  ToUnitFrame(c, s.x2, s.y2, u2, v2);
  return std::fabs(u1 * (v2 - v1) - v1 * (u2 - u1)) /
         std::hypot(u2 - u1, v2 - v1);
}

// Support function: offset of the curve's tangent with outward normal phi.
double Support(const TCurve& c, double phi) {
  const double p = phi - Rad(c.ka);
  const double u = c.r * std::cos(p), v = c.r * c.he * std::sin(p);
  return std::cos(phi) * c.cx + std::sin(phi) * c.cy + std::sqrt(u * u + v * v);
}

// Common tangents counted by a dense scan of the normal angle: the tangent
// of curve 1 with normal phi touches curve 2 on the same side where
// h1(phi) = h2(phi), on the other side where h1(phi) = -h2(phi + pi).
// Values within rounding of zero keep the sign before them, so a touching
// tangent (a double zero) adds no sign change; `closest` receives the
// smallest |difference| at a turning point of the scan, which tells curves
// that touch or nearly touch from clear ones.
int DenseCount(const TCurve& c1, const TCurve& c2, int samples,
               double& closest) {
  const double zero = 1e-12 * std::fmax(c1.r, c2.r);
  int count = 0;
  closest = std::numeric_limits<double>::infinity();
  for (const bool inner : {false, true}) {
    const auto f = [&](double phi) {
      return inner ? Support(c1, phi) + Support(c2, phi + kPi)
                   : Support(c1, phi) - Support(c2, phi);
    };
    double before = f(-2 * kPi / samples), here = f(0);
    int sign = 0;
    for (int i = 1; i <= samples; ++i) {
      const double next = f(2 * kPi * i / samples);
      if ((here - before) * (next - here) < 0)
        closest = std::fmin(closest, std::fabs(here));
      if (std::fabs(here) > zero) {
        const int s = here < 0 ? -1 : 1;
        if (sign != 0 && s != sign) ++count;
        sign = s;
      }
      before = here;
      here = next;
    }
    // The turn closes: compare the last sign with the first one.
    for (int i = 0; i < samples; ++i) {
      const double v = f(2 * kPi * i / samples);
      if (std::fabs(v) > zero) {
        if (sign != 0 && (v < 0 ? -1 : 1) != sign) ++count;
        break;
      }
    }
  }
  return count;
}

// Every line touches both curves, is centred on its contact with curve 1,
// reaches `reach` to either side, starts at the end in its direction reduced
// to 0 ... pi, and no two lines are the same.
void ExpectCommonTangents(const TCurve& c1, const TCurve& c2, double reach,
                          const std::vector<TSegment>& lines, double tol) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    const TSegment& s = lines[i];
    const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
    double u = 0, v = 0;
    ToUnitFrame(c1, mx, my, u, v);
    EXPECT_NEAR(std::hypot(u, v), 1, tol) << "not centred on curve 1";
    EXPECT_NEAR(UnitFrameDistance(c1, s), 1, tol) << "misses curve 1";
    EXPECT_NEAR(UnitFrameDistance(c2, s), 1, tol) << "misses curve 2";
    EXPECT_NEAR(std::hypot(s.x1 - mx, s.y1 - my), reach, 1e-9 * reach);
    const double start = std::atan2(s.y1 - my, s.x1 - mx);
    EXPECT_TRUE(start > -1e-9 && start < kPi) << start;
    for (std::size_t j = 0; j < i; ++j) {
      const TSegment& o = lines[j];
      const double turn = std::remainder(
          std::atan2(s.y2 - s.y1, s.x2 - s.x1) -
              std::atan2(o.y2 - o.y1, o.x2 - o.x1),
          kPi);
      const double apart = std::hypot(mx - (o.x1 + o.x2) / 2,
                                      my - (o.y1 + o.y2) / 2);
      EXPECT_FALSE(std::fabs(turn) < 1e-9 && apart < 1e-9 * reach)
          << "drawn twice with line " << j;
    }
  }
}

// ---- Circle pairs ----------------------------------------------------------

// The line the closed form draws for the contact angle l on circle c.
TSegment CircleLine(double cx, double cy, double r, double l, double reach) {
  const double tx = cx + r * std::cos(l), ty = cy + r * std::sin(l);
  return TSegment{tx + reach * std::cos(l + kPi / 2),
                  ty + reach * std::sin(l + kPi / 2),
                  tx + reach * std::cos(l - kPi / 2),
                  ty + reach * std::sin(l - kPi / 2)};
}

void ExpectLines(const std::vector<TSegment>& got,
                 const std::vector<TSegment>& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i);
    EXPECT_NEAR(got[i].x1, want[i].x1, tol);
    EXPECT_NEAR(got[i].y1, want[i].y1, tol);
    EXPECT_NEAR(got[i].x2, want[i].x2, tol);
    EXPECT_NEAR(got[i].y2, want[i].y2, tol);
  }
}

TEST(CircleCommonTangents, OuterThenInnerEachTurnedPlusThenMinus) {
  const double outer = std::acos(5.0 / 30);  // cos u = (r1 - r2) / d
  const std::vector<TSegment> want = {
      CircleLine(0, 0, 10, outer, 100), CircleLine(0, 0, 10, -outer, 100),
      CircleLine(0, 0, 10, kPi / 3, 100), CircleLine(0, 0, 10, -kPi / 3, 100)};
  // The larger circle is curve 1 whichever was picked first.
  ExpectLines(CommonTangentLines({0, 0, 10}, {30, 0, 5}, 100), want, 1e-9);
  ExpectLines(CommonTangentLines({30, 0, 5}, {0, 0, 10}, 100), want, 1e-9);
}

TEST(CircleCommonTangents, EqualRadiiSitOnTheSecondCircle) {
  // Swapped: centre 1 is (20, 0), m = pi, u = pi / 2.
  const double inner = std::acos(10.0 / 20);
  ExpectLines(CommonTangentLines({0, 0, 5}, {20, 0, 5}, 100),
              {CircleLine(20, 0, 5, 3 * kPi / 2, 100),
               CircleLine(20, 0, 5, kPi / 2, 100),
               CircleLine(20, 0, 5, kPi + inner, 100),
               CircleLine(20, 0, 5, kPi - inner, 100)},
              1e-9);
}

// Circles that touch have their touching tangent once (the closed form gave
// it twice), also where rounding puts them a hair apart or across.
TEST(CircleCommonTangents, TouchingCirclesGetTheTouchingLineOnce) {
  struct Case {
    const char* name;
    TCurve c1, c2;
    // The touching point and which pair touches (0 outer, 2 inner).
    double x, y;
    int first;
  };
  const Case cases[] = {
      {"outside, exact", {0, 0, 10}, {15, 0, 5}, 10, 0, 2},
      // 0.1 + 0.2 rounds above 0.3: q comes out about -3e-17.
      {"outside, rounded apart", {0, 0, 0.1}, {0.3, 0, 0.2}, 0.1, 0, 2},
      // 0.3 - 0.2 rounds below 0.1: q comes out about +5e-18.
      {"inside, rounded across", {0, 0, 0.3}, {0.1, 0, 0.2}, 0.3, 0, 0},
      // Decimal inputs that touch; the centres' difference rounds off by
      // 4.5e-14 at this distance from the origin.
      {"far from the origin", {1000.1, 0, 0.1}, {1000.4, 0, 0.2}, 1000.2, 0,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TSegment> lines = CommonTangentLines(c.c1, c.c2, 100);
    ASSERT_EQ(lines.size(), c.first == 2 ? 3u : 1u);
    // Vertical through the touching point, exactly.
    const TSegment& touching = lines[c.first];
    EXPECT_NEAR(touching.x1, c.x, 1e-12);
    EXPECT_NEAR(touching.x2, c.x, 1e-12);
    EXPECT_NEAR(touching.y1 + touching.y2, 2 * c.y, 1e-12);
  }
}

TEST(CircleCommonTangents, NestedCirclesHaveNone) {
  EXPECT_TRUE(CommonTangentLines({0, 0, 10}, {2, 0, 3}, 100).empty());
}

// ---- Pairs with an elliptic curve -------------------------------------------

struct Layout {
  const char* name;
  TCurve c1, c2;
  int tangents;
};

// Layouts with a known number of common tangents. "ka 90" ellipses have
// their long axis vertical.
const Layout kLayouts[] = {
    {"separated", {0, 0, 10, 0.5, 0}, {30, 5, 6, 0.4, 30}, 4},
    {"separated, one tilted", {0, 0, 8, 0.3, 45}, {20, -4, 5, 0.7, 0}, 4},
    {"crossing at four points", {0, 0, 10, 0.4, 0}, {0, 0, 10, 0.4, 90}, 4},
    {"crossing at two points", {0, 0, 10, 0.5, 20}, {8, 3, 7, 0.6, -15}, 2},
    {"nested", {0, 0, 10, 0.5, 0}, {1, 0.5, 3, 0.3, 20}, 0},
    {"nested, the inner one first", {1, 0.5, 3, 0.3, 20}, {0, 0, 10, 0.5, 0},
     0},
    {"very flat, separated", {0, 0, 10, 0.001, 0}, {3, 4, 2, 0.5, 10}, 4},
    {"very flat, crossed by a circle", {0, 0, 10, 0.001, 0}, {0, 0.5, 1, 1, 0},
     4},
    {"very flat pair, crossing", {0, 0, 10, 0.002, 0}, {0, 0, 10, 0.002, 3},
     4},
    {"very large", {1e7, -2e7, 1e6, 0.5, 0}, {1.3e7, -1.95e7, 6e5, 0.4, 30},
     4},
    {"very small", {1e-6, 2e-6, 1e-7, 0.5, 0}, {1.3e-6, 2.05e-6, 6e-8, 0.4, 30},
     4},
    {"large ellipse, small circle", {0, 0, 1e4, 0.5, 10}, {2e4, 0, 1, 1, 0},
     4},
    {"circle first, ellipse apart", {0, 0, 5, 1, 0}, {20, 0, 8, 0.25, 30}, 4},
    {"ellipse first, circle apart", {20, 0, 8, 0.25, 30}, {0, 0, 5, 1, 0}, 4},
    {"circle first, crossing", {8, 0, 3, 1, 0}, {0, 0, 10, 0.3, 0}, 2},
    {"ellipse first, crossing", {0, 0, 10, 0.3, 0}, {8, 0, 3, 1, 0}, 2},
    {"circle inside an ellipse", {0, 0, 10, 0.6, 0}, {1, 0, 2, 1, 0}, 0},
    // Two inner tangents 2e-3 radians apart, or none.
    {"nearly touching, apart", {3 + 1e-6, 0, 2, 0.5, 0}, {0, 0, 1, 1, 0}, 4},
    {"nearly touching, crossing", {3 - 1e-6, 0, 2, 0.5, 0}, {0, 0, 1, 1, 0},
     2},
    // Touching: the three tangents of curves touching outside, the one of
    // curves touching inside (listed again below with the touching line).
    {"touching outside", {3, 0, 2, 0.5, 0}, {0, 0, 1, 1, 0}, 3},
    {"touching outside, tilted", {0, 0, 2, 0.5, 90}, {0, 3, 1, 1, 0}, 3},
    {"touching inside", {0, 0, 2, 0.5, 0}, {1.6, 0, 0.4, 1, 0}, 1},
    {"touching inside, circle first", {1.6, 0, 0.4, 1, 0}, {0, 0, 2, 0.5, 0},
     1},
};

// Regression: the refinement stopped after ten stages at 1e-9 degrees and
// accepted only mismatches of 1e-10, so most tangents were dropped.
TEST(CommonTangentLines, DrawsEveryCommonTangentOnce) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    const double reach = 100 * std::fmax(l.c1.r, l.c2.r);
    const std::vector<TSegment> lines = CommonTangentLines(l.c1, l.c2, reach);
    EXPECT_EQ(static_cast<int>(lines.size()), l.tangents);
    ExpectCommonTangents(l.c1, l.c2, reach, lines, 1e-9);
  }
}

// The lines drawn for each layout, counted independently of the
// construction by a dense scan of the support functions.
TEST(CommonTangentLines, LayoutCountsAgreeWithADenseScan) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    double closest = 0;
    const int count = DenseCount(l.c1, l.c2, 50000, closest);
    const std::size_t drawn = CommonTangentLines(l.c1, l.c2, 100).size();
    // A touching tangent is a double zero: the scan sees no sign change.
    if (closest < 1e-9 * std::fmax(l.c1.r, l.c2.r)) {
      EXPECT_EQ(drawn, static_cast<std::size_t>(count + 1));
    } else {
      EXPECT_EQ(drawn, static_cast<std::size_t>(count));
    }
  }
}

// The point of the curve with outward normal phi.
void SupportPoint(const TCurve& c, double phi, double& x, double& y) {
  const double ka = Rad(c.ka), p = phi - ka;
  const double k = c.r / std::hypot(std::cos(p), c.he * std::sin(p));
  const double u = k * std::cos(p), v = k * c.he * c.he * std::sin(p);
  x = c.cx + std::cos(ka) * u - std::sin(ka) * v;
  y = c.cy + std::sin(ka) * u + std::cos(ka) * v;
}

struct TouchingCase {
  const char* name;
  TCurve c1, c2;
  double x, y, dir;  // the touching point and the tangent's direction
  int tangents;
};

// Curves that touch at one point, with an elliptic curve among them.
std::vector<TouchingCase> TouchingCases() {
  using Case = TouchingCase;
  std::vector<Case> cases = {
      {"outside", {3, 0, 2, 0.5, 0}, {0, 0, 1, 1, 0}, 1, 0, kPi / 2, 3},
      {"outside, tilted", {0, 0, 2, 0.5, 90}, {0, 3, 1, 1, 0}, 0, 2, 0, 3},
      {"inside", {0, 0, 2, 0.5, 0}, {1.6, 0, 0.4, 1, 0}, 2, 0, kPi / 2, 1},
  };
  // Touching at a normal angle that no grid or sample favours: a circle
  // rolled against a tilted ellipse, outside and (smaller than the least
  // radius of curvature, 0.48) inside.
  const TCurve ellipse{1, 2, 3, 0.4, 25};
  const double phi = 1.1;
  double x = 0, y = 0;
  SupportPoint(ellipse, phi, x, y);
  const double nx = std::cos(phi), ny = std::sin(phi);
  cases.push_back({"rolled outside", ellipse, {x + nx, y + ny, 1, 1, 0}, x, y,
                   phi + kPi / 2, 3});
  cases.push_back({"rolled outside, circle first", {x + nx, y + ny, 1, 1, 0},
                   ellipse, x, y, phi + kPi / 2, 3});
  cases.push_back({"rolled inside", ellipse,
                   {x - 0.2 * nx, y - 0.2 * ny, 0.2, 1, 0}, x, y,
                   phi + kPi / 2, 1});
  return cases;
}

TEST(CommonTangentLines, TouchingTangentIsExact) {
  for (const TouchingCase& c : TouchingCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<TSegment> lines = CommonTangentLines(c.c1, c.c2, 100);
    EXPECT_EQ(static_cast<int>(lines.size()), c.tangents);
    ExpectCommonTangents(c.c1, c.c2, 100, lines, 1e-9);
    int touching = 0;
    for (const TSegment& s : lines) {
      const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
      if (std::hypot(mx - c.x, my - c.y) > 1e-6) continue;
      ++touching;
      // Within 1e-10 degrees of the true line, through the point.
      const double dir = std::atan2(s.y2 - s.y1, s.x2 - s.x1);
      EXPECT_NEAR(std::remainder(dir - c.dir, kPi), 0, Rad(1e-10));
      EXPECT_NEAR(std::hypot(mx - c.x, my - c.y), 0, 1e-12);
    }
    EXPECT_EQ(touching, 1);
  }
}

// Where the curves touch, both contacts are the touching point: that
// tangent's segment has no length, and the tool draws its line. Every other
// tangent runs from a point of the first curve to a point of the second,
// along its line. Touching circles have their touching tangent once.
TEST(CommonTangentSegments, TouchingTangentIsItsLine) {
  std::vector<TouchingCase> cases = TouchingCases();
  cases.push_back({"circles outside", {0, 0, 10, 1, 0}, {15, 0, 5, 1, 0}, 10, 0,
                   kPi / 2, 3});
  cases.push_back({"circles inside, smaller first", {5, 0, 5, 1, 0},
                   {0, 0, 10, 1, 0}, 10, 0, kPi / 2, 1});
  for (const TouchingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TSegment> lines = CommonTangentLines(c.c1, c.c2, 100);
    const std::vector<TTangentSegment> segments = CommonTangentSegments(c.c1, c.c2);
    ASSERT_EQ(static_cast<int>(segments.size()), c.tangents);
    ASSERT_EQ(segments.size(), lines.size());
    int touching = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "tangent " << i);
      const TSegment& s = segments[i].segment;
      const TSegment& line = lines[i];
      const bool at_touch =
          std::hypot((line.x1 + line.x2) / 2 - c.x, (line.y1 + line.y2) / 2 - c.y) <
          1e-6;
      touching += at_touch;
      if (at_touch) {
        EXPECT_TRUE(s.x1 == s.x2 && s.y1 == s.y2);
        EXPECT_LT(std::hypot(s.x1 - c.x, s.y1 - c.y), 1e-9);
        continue;
      }
      EXPECT_LT(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 50);  // not the line
      double u = 0, v = 0;
      ToUnitFrame(c.c1, s.x1, s.y1, u, v);
      EXPECT_NEAR(std::hypot(u, v), 1, 1e-12);
      ToUnitFrame(c.c2, s.x2, s.y2, u, v);
      EXPECT_NEAR(std::hypot(u, v), 1, 1e-12);
      EXPECT_NEAR(UnitFrameDistance(c.c1, s), 1, 1e-9);
      EXPECT_NEAR(UnitFrameDistance(c.c2, s), 1, 1e-9);
    }
    EXPECT_EQ(touching, 1);
  }
}

TEST(CommonTangentLines, NearlyTouchingCurvesKeepBothCloseTangents) {
  // A circle 1e-6 off touching the tilted ellipse: two tangents about 1e-3
  // radians apart between two normal-grid points, or none.
  const TCurve ellipse{1, 2, 3, 0.4, 25};
  const double phi = 1.1;
  double x = 0, y = 0;
  SupportPoint(ellipse, phi, x, y);
  const struct {
    const char* name;
    double r, offset;  // the circle's centre lies offset along the normal
    int tangents;
  } cases[] = {
      {"outside, apart", 1, 1 + 1e-6, 4},
      {"outside, overlapping", 1, 1 - 1e-6, 2},
      {"inside, clear", 0.2, -0.2 - 1e-6, 0},
      {"inside, poking out", 0.2, -0.2 + 1e-6, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TCurve circle{x + c.offset * std::cos(phi),
                        y + c.offset * std::sin(phi), c.r, 1, 0};
    const std::vector<TSegment> lines = CommonTangentLines(ellipse, circle, 100);
    EXPECT_EQ(static_cast<int>(lines.size()), c.tangents);
    ExpectCommonTangents(ellipse, circle, 100, lines, 1e-9);
  }
}

// The polish never carries a line to another tangent: started halfway
// between the two inner tangents of a circle 3e-9 off touching an ellipse
// (about 1e-4 radians apart), where the mismatch turns and Newton's step
// leaps, the line stays at its start; started at either tangent, it stays
// with that one.
TEST(PolishCommonTangents, KeepsEachLineWithItsOwnTangent) {
  const TCurve ellipse{1, 2, 3, 0.4, 25};
  const double phi = 1.1;
  double x = 0, y = 0;
  SupportPoint(ellipse, phi, x, y);
  const double offset = 1 + 3e-9;
  const TCurve circle{x + offset * std::cos(phi), y + offset * std::sin(phi),
                      1, 1, 0};
  std::vector<TCommonTangent> close;
  for (const TCommonTangent& t : CommonTangentNormals(ellipse, circle)) {
    if (t.inner) close.push_back(t);
  }
  ASSERT_EQ(close.size(), 2u);
  ASSERT_LT(close[1].phi - close[0].phi, 1e-3);
  close.push_back({(close[0].phi + close[1].phi) / 2, true, false});
  const std::vector<TTangentSegment> polished =
      PolishCommonTangents(ellipse, circle, close, TLineStart::kReduced);
  for (std::size_t i = 0; i < close.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "start " << i);
    const TSegment s = LineOf(polished[i].line, 100);
    const double turn = std::remainder(
        std::atan2(s.y2 - s.y1, s.x2 - s.x1) - (close[i].phi + kPi / 2), kPi);
    EXPECT_LT(std::fabs(turn), 1e-9);
  }
}

// Deterministic on every platform: SplitMix64 and 53-bit fractions.
class Sequence {
 public:
  double Next() { return bits_.Unit(); }

 private:
  SplitMix64 bits_{517};
};

TEST(CommonTangentLines, RandomPairsGetEveryTangent) {
  Sequence rnd;
  int compared = 0;
  for (int i = 0; i < 150; ++i) {
    const auto curve = [&] {
      TCurve c{rnd.Next() * 10 - 5, rnd.Next() * 10 - 5, 0.2 + rnd.Next() * 5,
               std::pow(10.0, -2 * rnd.Next()), rnd.Next() * 360};
      if (rnd.Next() < 0.2) c.he = 1;
      return c;
    };
    const TCurve c1 = curve();
    TCurve c2 = curve();
    if (c1.he == 1 && c2.he == 1) c2.he = 0.7;  // circle pairs: closed form
    double closest = 0;
    const int count = DenseCount(c1, c2, 20000, closest);
    if (closest < 1e-6 * std::fmax(c1.r, c2.r)) continue;  // nearly touch
    ++compared;
    SCOPED_TRACE(testing::Message()
                 << "pair " << i << ": {" << c1.cx << ", " << c1.cy << ", "
                 << c1.r << ", " << c1.he << ", " << c1.ka << "} {" << c2.cx
                 << ", " << c2.cy << ", " << c2.r << ", " << c2.he << ", "
                 << c2.ka << "}");
    const std::vector<TSegment> lines = CommonTangentLines(c1, c2, 100);
    EXPECT_EQ(static_cast<int>(lines.size()), count);
    ExpectCommonTangents(c1, c2, 100, lines, 1e-9);
  }
  EXPECT_GT(compared, 100);
}

// The search's four candidates (family 1 at 80 and 240 degrees on curve 2,
// family 2 at 40 and 210) decide the drawing order; sorted by the angle of
// their normal on curve 1 the lines would come 4, 2, 3, 1. Pinned contacts on
// curve 1, each the middle of its line.
TEST(CommonTangentLines, SearchCandidatesDecideTheOrder) {
  const TCurve c1{0, 0, 10, 0.5, 0}, c2{30, 5, 6, 0.4, 30};
  const std::vector<TSegment> lines = CommonTangentLines(c1, c2, 100);
  const double contacts[][2] = {{7.0010610736130943, -3.5701941068917904},
                                {-2.0765005643752446, 4.8910158813417617},
                                {4.5725792344377325, -4.4466706406250971},
                                {2.8349690984985614, 4.794865749177923}};
  ASSERT_EQ(lines.size(), std::size(contacts));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR((lines[i].x1 + lines[i].x2) / 2, contacts[i][0], 1e-9);
    EXPECT_NEAR((lines[i].y1 + lines[i].y2) / 2, contacts[i][1], 1e-9);
  }
}

TEST(RefineCommonTangent, ConvergesOnTheTangentNearTheStart) {
  const TCurve c1{0, 0, 10, 0.5, 0}, c2{30, 5, 6, 0.4, 30};
  const std::vector<TSegment> lines = CommonTangentLines(c1, c2, 100);
  for (const TSearchCandidate& c : SearchCandidates(c1, c2)) {
    SCOPED_TRACE(testing::Message() << c.family2 << " " << c.angle);
    double angle = c.angle + 3, mismatch = 0;  // off the sample grid
    RefineCommonTangent(c.family2, angle, mismatch, c1, c2);
    EXPECT_LE(std::fabs(mismatch), 1e-10);
    // The line from curve 2's point to the contact is a common tangent, to
    // within 1e-10 degrees.
    double m1 = 0, m2 = 0;
    TContacts k;
    ASSERT_TRUE(FamilyMismatches(c1, c2, angle, m1, m2, k));
    double px = 0, py = 0;  // curve 2's point at the refined angle
    EllipsePointDeg(c2.cx, c2.cy, c2.r, c2.he, c2.ka, angle, px, py);
    const double tx = c.family2 ? k.t2x : k.t1x;
    const double ty = c.family2 ? k.t2y : k.t1y;
    const double dir = c.family2 ? SecondContactDirection(px, py, k)
                                 : FirstContactDirection(px, py, k);
    int same = 0;
    for (const TSegment& s : lines) {
      if (std::hypot((s.x1 + s.x2) / 2 - tx, (s.y1 + s.y2) / 2 - ty) > 1e-6)
        continue;
      ++same;
      const double turn =
          std::remainder(std::atan2(s.y2 - s.y1, s.x2 - s.x1) - dir, kPi);
      EXPECT_NEAR(turn, 0, Rad(1e-10));
    }
    EXPECT_EQ(same, 1);
  }
}

TEST(RefineCommonTangent, KeepsTheStartWhenNoSampleHasAMismatch) {
  // Every point of curve 2 lies inside curve 1.
  const TCurve c1{0, 0, 10, 0.5, 0}, c2{1, 0.5, 3, 0.3, 20};
  double angle = 40, mismatch = 0;
  RefineCommonTangent(false, angle, mismatch, c1, c2);
  EXPECT_EQ(angle, 40);
  EXPECT_EQ(mismatch, 90);
}

TEST(CommonTangentLines, DegenerateCurvesGiveNoLines) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const TCurve ellipse{0, 0, 10, 0.5, 0};
  const TCurve circle{30, 0, 5, 1, 0};
  struct Case {
    const char* name;
    TCurve c1, c2;
    double reach;
  };
  const Case cases[] = {
      {"zero radius", {30, 0, 0, 0.5, 0}, ellipse, 100},
      {"negative radius", ellipse, {30, 0, -5, 0.5, 0}, 100},
      {"zero flatness", {30, 0, 5, 0, 0}, ellipse, 100},
      {"NaN centre", ellipse, {nan, 0, 5, 0.5, 0}, 100},
      {"infinite tilt", {30, 0, 5, 0.5, inf}, ellipse, 100},
      {"infinite radius", ellipse, {30, 0, inf, 0.5, 0}, 100},
      {"NaN reach", ellipse, circle, nan},
      {"identical circles", circle, circle, 100},
      {"identical circles within rounding", circle,
       {30 + 1e-15, 0, 5 * (1 + 1e-16), 1, 0}, 100},
      {"circles, zero radius", {0, 0, 0, 1, 0}, circle, 100},
      // Within the drawing tolerance, as the tool itself rejects such picks:
      // tangents of a circle the writer would not draw.
      {"circles, radius below the tolerance", {0, 0, 5e-11, 1, 0}, circle, 100},
      {"flatness below the tolerance", {30, 0, 5, 1e-10, 0}, ellipse, 100},
      {"circles, NaN centre", {0, nan, 3, 1, 0}, circle, 100},
      {"coincident ellipses", ellipse, ellipse, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(CommonTangentLines(c.c1, c.c2, c.reach).empty());
  }
}

// Values near the top of the double range: every common tangent still
// comes out (two separate curves have four), and only as finite numbers.
TEST(CommonTangentLines, HugeValuesGiveOnlyFiniteNumbers) {
  const TCurve pairs[][2] = {
      {{1e300, 0, 1e299, 0.5, 0}, {-1e300, 0, 1e299, 0.5, 0}},
      {{0, 0, 1e200, 0.5, 0}, {3e200, 0, 1e200, 1, 0}},
      {{0, 0, 10, 0.5, 1e300}, {30, 0, 5, 0.5, -1e300}},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << p[0].r << " " << p[0].ka);
    const std::vector<TSegment> lines = CommonTangentLines(p[0], p[1], 1e300);
    EXPECT_EQ(lines.size(), 4u);
    for (const TSegment& s : lines) {
      EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) &&
                  std::isfinite(s.x2) && std::isfinite(s.y2));
    }
  }
}

// A negative flatness is the ellipse mirrored in its own axis: the same
// points, so the same common tangents, line for line.
TEST(CommonTangentLines, MirroredCurvesHaveTheSameTangents) {
  const TCurve pairs[][2] = {
      {{0, 0, 10, 0.5, 20}, {30, 5, 6, 0.4, 30}},
      {{0, 0, 10, 0.5, 0}, {30, 0, 5, 1, 0}},
      {{0, 0, 10, 1, 0}, {30, 0, 5, 1, 0}},
  };
  for (const auto& p : pairs) {
    TCurve m1 = p[0], m2 = p[1];
    m1.he = -m1.he;
    m2.he = -m2.he;
    const std::vector<TSegment> lines = CommonTangentLines(p[0], p[1], 100);
    const std::vector<TSegment> mirrored = CommonTangentLines(m1, m2, 100);
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(mirrored.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(mirrored[i].x1, lines[i].x1);
      EXPECT_EQ(mirrored[i].y1, lines[i].y1);
      EXPECT_EQ(mirrored[i].x2, lines[i].x2);
      EXPECT_EQ(mirrored[i].y2, lines[i].y2);
    }
  }
}

}  // namespace

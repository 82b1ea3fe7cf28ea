// Modes 1 to 4 and 9 to 12 where users draw: curves from a 0.1 mm hole to
// 10 km, anywhere up to 1e7 from the origin, tilted and flat ellipses, on
// sheets at 1/1 to 1/500 and 2/1, and in paper lengths ("bz"). Each run goes
// through the form; its lines are checked against 50-digit geometry, not
// against bytes: every printed line touches its curve (and in modes 3 and 9
// passes through point 2) within a few units of the 15-digit rounding of
// the numbers it is written with, a long line is centred on its contact and
// reaches (sheet width + height) x scale to either side in the file's
// units, and a segment's ends lie on their curves. Mode 11's lines run in
// the picked line's direction turned by the angle; mode 12's segments run
// from point 2 to a foot where they meet the curve at right angles (a point
// on the curve: the normal line through it), as many as the exact geometry
// of the given numbers has.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/e2e.h"
#include "tests/support/output_lines.h"
#include "tests/support/splitmix.h"
#include "tests/tool/geometry/exact_tangents.h"

namespace {

using exact::Real;
using exact::RefCurve;

// Roundings of the printed numbers a line may be off: each end carries half
// a unit of the 15th digit, the contact and the direction computed from the
// given numbers a few units in the last place more.
constexpr double kLineRoundings = 4;

// The cases' random numbers, the same on every platform.
class Rng : public SplitMix64 {
 public:
  using SplitMix64::SplitMix64;
  double Power(double lo, double hi) { return std::pow(10.0, Between(lo, hi)); }
};

std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

struct Case {
  int mode = 1;
  double angle = 0;        // parameter 2
  double axis = 0;         // "hk"
  double reach = 0;        // (width + height) x scale, in the file's units
  TCurve c1, c2;
  double px = 0, py = 0;   // indicated point 2
  double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;  // mode 11's picked line
  std::string file;
};

TCurve SomeCurve(Rng& rng, double cx, double cy, double r) {
  static const double kFlatness[] = {1, 1, 0.5, 0.3, 1e-3, 2, -0.6};
  const double he = rng.Below(7) == 6 ? rng.Between(0.05, 1) : kFlatness[rng.Below(7)];
  return TCurve{cx, cy, r, he, he == 1 ? 0 : rng.Between(-360, 360)};
}

// Written as a circle ("ci x y r"), not as an arc.
bool IsCircleLine(const TCurve& c) { return c.he == 1 && c.ka == 0; }

std::string CurveLine(const TCurve& c) {
  if (IsCircleLine(c)) return "ci " + Num(c.cx) + " " + Num(c.cy) + " " + Num(c.r);
  return "ci " + Num(c.cx) + " " + Num(c.cy) + " " + Num(c.r) + " 0 360 " + Num(c.he) +
         " " + Num(c.ka);
}

Case MakeCase(Rng& rng, int mode) {
  Case k;
  k.mode = mode;
  static const double kScales[] = {1, 20, 50, 100, 500, 0.5};
  static const double kSheets[][2] = {{420, 297}, {1189, 841}, {297, 210}};
  const double scale = kScales[rng.Below(6)];
  const bool paper = rng.Below(4) == 0;
  const auto& sheet = kSheets[rng.Below(3)];
  k.reach = (sheet[0] + sheet[1]) * (paper ? 1 : scale);
  const double r = rng.Power(-4, 7);
  const double far = rng.Power(-4, 7);
  k.c1 = SomeCurve(rng, far * rng.Between(-1, 1), far * rng.Between(-1, 1), r);
  k.angle = rng.Below(8) == 0 ? rng.Between(-1e7, 1e7) : rng.Between(-720, 720);
  k.axis = rng.Below(3) == 0 ? rng.Between(-180, 180) : 0;
  std::string hs = "hs";
  for (int g = 0; g < 16; ++g) hs += " " + Num(scale);
  std::vector<std::string> lines = {"hzs " + Num(sheet[0]) + " " + Num(sheet[1]), hs,
                                    "hk " + Num(k.axis), "lg0", "ly0", "lc1", "lt1", "lw1"};
  if (paper) lines.push_back("bz");
  if (mode == 3 || mode == 9) {
    // Outside the curve by a factor along a ray in its own frame: from a
    // hair to a thousand times its size.
    static const double kOut[] = {1 + 1e-6, 1.01, 3, 1000};
    const double f = kOut[rng.Below(4)], t = rng.Between(0, 2 * exact::Pi().convert_to<double>());
    const double ka = k.c1.ka / 180 * std::acos(-1.0);
    const double u = k.c1.r * std::cos(t) * f, v = k.c1.r * std::fabs(k.c1.he) * std::sin(t) * f;
    k.px = k.c1.cx + std::cos(ka) * u - std::sin(ka) * v;
    k.py = k.c1.cy + std::sin(ka) * u + std::cos(ka) * v;
    lines.push_back("hp2 " + Num(k.px) + " " + Num(k.py));
  }
  if (mode == 11) {
    // A line near the curve, from a hundredth of its size to a hundred
    // times it, either way; the angles of the tables or any.
    static const double kAngles[] = {0, 90, 180, -45, 390};
    const double length = r * rng.Power(-2, 2), dir = rng.Between(0, 6.283185307179586);
    k.lx1 = k.c1.cx + r * rng.Between(-3, 3);
    k.ly1 = k.c1.cy + r * rng.Between(-3, 3);
    k.lx2 = k.lx1 + length * std::cos(dir);
    k.ly2 = k.ly1 + length * std::sin(dir);
    if (rng.Below(2) == 0) k.angle = kAngles[rng.Below(5)];
    // The angle as the tool reads it: parameter 2 is written with 15 digits.
    k.angle = exact::Printed(k.angle);
    lines.push_back(Num(k.lx1) + " " + Num(k.ly1) + " " + Num(k.lx2) + " " + Num(k.ly2));
  }
  if (mode == 12) {
    // Near the centre, inside, on, a hair outside and far outside, along
    // a ray in the curve's own frame.
    static const double kAt[] = {1e-3, 0.3, 0.8, 1, 1 + 1e-6, 3, 1000};
    const double f = kAt[rng.Below(7)], t = rng.Between(0, 6.283185307179586);
    const double ka = k.c1.ka / 180 * std::acos(-1.0);
    const double u = k.c1.r * std::cos(t) * f, v = k.c1.r * std::fabs(k.c1.he) * std::sin(t) * f;
    k.px = k.c1.cx + std::cos(ka) * u - std::sin(ka) * v;
    k.py = k.c1.cy + std::sin(ka) * u + std::cos(ka) * v;
    lines.push_back("hp2 " + Num(k.px) + " " + Num(k.py));
  }
  lines.push_back(CurveLine(k.c1));
  if (mode == 4 || mode == 10) {
    const double d = r * rng.Power(-1, 2), dir = rng.Between(0, 6.283185307179586);
    k.c2 = SomeCurve(rng, k.c1.cx + d * std::cos(dir), k.c1.cy + d * std::sin(dir),
                     r * rng.Power(-2, 2));
    lines.push_back(CurveLine(k.c2));
  }
  for (const std::string& l : lines) k.file += l + "\r\n";
  return k;
}

struct Line {
  double x1, y1, x2, y2;
};

std::vector<Line> DrawnLines(const std::string& exchange) {
  std::vector<Line> out;
  for (const std::string& l : ReadExchangeLines(exchange).lines) {
    Line s{};
    char rest = 0;
    if (std::sscanf(l.c_str(), "%lf %lf %lf %lf%c", &s.x1, &s.y1, &s.x2, &s.y2, &rest) == 4) {
      out.push_back(s);
    }
  }
  return out;
}

using RefLine = exact::PrintedLine;
using exact::ExactUnmirrored;
using exact::OffCurve;
using exact::TouchError;
using exact::Worst;

RefLine Exact(const Line& s) { return exact::ExactLine(s.x1, s.y1, s.x2, s.y2); }

// A line reaching to either side of its contact on curve c: it touches c,
// its middle is the contact and each half is `reach` long.
void CheckLongLine(const Line& s, const RefCurve& c, double reach, Worst& worst,
                   const std::string& name) {
  const RefLine l = Exact(s);
  const double touch = TouchError(l, c);
  const double centre = OffCurve(c, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2) / l.rounding;
  const double half = std::fabs((l.length / 2).convert_to<double>() - reach) / l.rounding;
  EXPECT_LE(touch, kLineRoundings) << name << ": does not touch";
  EXPECT_LE(centre, kLineRoundings) << name << ": not centred on its contact";
  EXPECT_LE(half, kLineRoundings) << name << ": does not reach the sheet's edge";
  worst.Keep(std::fmax(touch, std::fmax(centre, half)), name);
}

// A segment touching curve c with one of its ends on it.
void CheckSegmentEnd(const Line& s, bool atSecondEnd, const RefCurve& c, Worst& worst,
                     const std::string& name) {
  const RefLine l = Exact(s);
  const double touch = TouchError(l, c);
  const double end =
      (atSecondEnd ? OffCurve(c, l.x2, l.y2) : OffCurve(c, l.x1, l.y1)) / l.rounding;
  EXPECT_LE(touch, kLineRoundings) << name << ": does not touch";
  EXPECT_LE(end, kLineRoundings) << name << ": end not on the curve";
  worst.Keep(std::fmax(touch, end), name);
}

// How far the line passes from (px, py), in roundings of its ends carried
// to the point: printed ends fix the line's direction to their rounding over
// the line's length, so a point D from the middle may be off by that much
// more in proportion to D / half the length.
double PassError(const Line& s, double px, double py) {
  const RefLine l = Exact(s);
  const Real mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
  const Real d = sqrt((Real(px) - mx) * (Real(px) - mx) + (Real(py) - my) * (Real(py) - my));
  const double lever = std::fmax(1.0, (2 * d / l.length).convert_to<double>());
  return abs(l.nx * Real(px) + l.ny * Real(py) - l.p).convert_to<double>() /
         (l.rounding * lever);
}

// How far the printed line runs from the unit direction (ux, uy): the
// offset of its ends from the exact direction through its middle, in
// roundings of its numbers; and whether it is written from the end in that
// direction.
double DirectionError(const Line& s, const Real& ux, const Real& uy, bool& forwards) {
  const RefLine l = Exact(s);
  forwards = (l.x1 - l.x2) * ux + (l.y1 - l.y2) * uy > 0;
  return (abs(l.nx * ux + l.ny * uy) * l.length / 2).convert_to<double>() / l.rounding;
}

// The curve's point nearest (x, y), a point on it within rounding, with
// the curve's unit outward normal and its curvature there.
void NearestOnCurve(const RefCurve& c, const Real& x, const Real& y, Real& nx, Real& ny,
                    Real& bend) {
  Real t;
  EXPECT_TRUE(exact::SolveFoot(c, exact::EquationOf(c, x, y), x, y, t));
  exact::NormalOf(c, t, nx, ny, bend);
}

// How far point 2, the segment's first end, lies from the curve's normal
// at its second end, the foot, in roundings of the segment's numbers: the
// foot's own rounding turns the normal by its bend, which point 2 feels
// at its distance.
double NormalError(const Line& s, const RefCurve& c) {
  const RefLine l = Exact(s);
  Real nx, ny, bend;
  NearestOnCurve(c, l.x2, l.y2, nx, ny, bend);
  const Real miss = abs((l.x1 - l.x2) * ny - (l.y1 - l.y2) * nx);
  const double lever = std::fmax(1.0, (l.length * bend).convert_to<double>());
  return miss.convert_to<double>() / (l.rounding * lever);
}

// A long normal line through point 2 on the curve: centred on the curve,
// along its normal there, through point 2, reaching the sheet's edge.
void CheckNormalLine(const Line& s, const RefCurve& c, double reach, double px, double py,
                     Worst& worst, const std::string& name) {
  const RefLine l = Exact(s);
  const Real mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
  const double centre = OffCurve(c, mx, my) / l.rounding;
  Real nx, ny, bend;
  NearestOnCurve(c, mx, my, nx, ny, bend);
  const double across = (abs(l.nx * nx + l.ny * ny) * l.length / 2).convert_to<double>() /
                        l.rounding / std::fmax(1.0, (l.length * bend).convert_to<double>());
  const double pass = PassError(s, px, py);
  const double half = std::fabs((l.length / 2).convert_to<double>() - reach) / l.rounding;
  EXPECT_LE(centre, kLineRoundings) << name << ": not centred on the curve";
  EXPECT_LE(across, kLineRoundings) << name << ": not along the normal";
  EXPECT_LE(pass, kLineRoundings) << name << ": misses point 2";
  EXPECT_LE(half, kLineRoundings) << name << ": does not reach the sheet's edge";
  worst.Keep(std::fmax(std::fmax(centre, across), std::fmax(pass, half)), name);
}

// How many normals pass through (px, py): 4 inside the evolute, 2 outside,
// 0 where the given numbers put it within `rounding` of the evolute (where
// the tool may give 2 to 4). (a X)^(2/3) + (b Y)^(2/3) against
// (a^2 - b^2)^(2/3), in the frame of the larger semi-axis.
int NormalCount(const RefCurve& c, double px, double py, double rounding) {
  const Real ct = cos(c.tilt), st = sin(c.tilt);
  const Real dx = Real(px) - c.cx, dy = Real(py) - c.cy;
  const Real u = abs(ct * dx + st * dy), v = abs(-st * dx + ct * dy);
  const bool wide = c.a > c.b;
  const Real big = wide ? c.a : c.b, small = wide ? c.b : c.a;
  const Real x = (wide ? u : v) / big, y = small * (wide ? v : u) / (big * big);
  const Real e = (big - small) * (big + small) / (big * big);
  const Real top = e - pow(pow(x, Real(2) / 3) + pow(y, Real(2) / 3), Real(1.5));
  if (abs(top) <= rounding) return 0;
  return top > 0 ? 4 : 2;
}

TEST(TangentsAtRealScales, EveryLineTouchesItsCurveAtEverySizeAndScale) {
  constexpr int kCasesPerMode = 120;
  ProgramFolder folder;
  ASSERT_TRUE(folder.Ready());
  std::map<int, Worst> worst;
  std::map<int, int> drawn;
  Rng rng(36);
  for (const int mode : {1, 2, 3, 4, 9, 10, 11, 12}) {
    for (int i = 0; i < kCasesPerMode; ++i) {
      const Case k = MakeCase(rng, mode);
      const std::string name = "mode " + std::to_string(mode) + " case " + std::to_string(i);
      SCOPED_TRACE(name + "\n" + k.file);
      const ProgramRunResult run =
          folder.RunForm({IntStr(mode), FloatStr(k.angle)}, k.file, std::nullopt);
      ASSERT_TRUE(run.exchange.has_value());
      const std::vector<Line> lines = DrawnLines(*run.exchange);
      // Lines are centred on curve 1: a picked circle before a picked arc,
      // else the first; of two circular curves, the larger (the second at
      // equal radii). Segments run from the first in the file to the second.
      const TCurve& a = k.c1;
      const TCurve& b = k.c2;
      const bool pair = mode == 4 || mode == 10;
      bool swap = pair && !IsCircleLine(a) && IsCircleLine(b);
      const TCurve& first = swap ? b : a;
      const TCurve& second = swap ? a : b;
      if (pair && std::fabs(first.he - 1) <= 1e-10 && std::fabs(second.he - 1) <= 1e-10 &&
          !(first.r > second.r)) {
        swap = !swap;
      }
      const RefCurve c1 = ExactUnmirrored(swap ? b : a);
      const RefCurve c2 = ExactUnmirrored(swap ? a : b);
      const RefCurve g1 = ExactUnmirrored(a), g2 = ExactUnmirrored(b);
      drawn[mode] += static_cast<int>(lines.size());
      // Mode 11: the picked line's direction turned by the angle, exactly.
      Real ux = 0, uy = 0;
      if (mode == 11) {
        const Real dx = Real(k.lx2) - Real(k.lx1), dy = Real(k.ly2) - Real(k.ly1);
        const Real turn = Real(std::fmod(k.angle, 360.0)) * exact::Pi() / 180;
        const Real length = sqrt(dx * dx + dy * dy);
        ux = (dx * cos(turn) - dy * sin(turn)) / length;
        uy = (dx * sin(turn) + dy * cos(turn)) / length;
        EXPECT_EQ(lines.size(), 2u) << name;
      }
      if (mode == 12) {
        // The tool's rounding of the numbers, twice, in the frame where the
        // larger semi-axis is 1.
        const double big = std::fmax(k.c1.r, k.c1.r * std::fabs(k.c1.he));
        const double largest = std::fmax(std::fmax(std::fabs(k.px), std::fabs(k.py)),
                                         std::fmax(std::fmax(std::fabs(k.c1.cx),
                                                             std::fabs(k.c1.cy)), big));
        const int want = std::fabs(k.c1.he) == 1 ? 2
                                                  : NormalCount(c1, k.px, k.py,
                                                                2e-14 * largest / big);
        if (want != 0) {
          EXPECT_EQ(static_cast<int>(lines.size()), want) << name << ": normals lost or doubled";
        }
      }
      for (const Line& s : lines) {
        // A long line is twice the reach; a segment that long would be a
        // coincidence the cases do not make.
        const bool isLong =
            std::fabs(std::hypot(s.x2 - s.x1, s.y2 - s.y1) - 2 * k.reach) <= 1e-6 * k.reach;
        switch (mode) {
          case 1: case 2: case 3: case 4:
            ASSERT_TRUE(isLong);
            CheckLongLine(s, c1, k.reach, worst[mode], name);
            break;
          case 9:
            if (isLong) {
              CheckLongLine(s, c1, k.reach, worst[mode], name);
            } else {
              // From point 2, as printed: half a unit in its 15th digit and
              // the double's own rounding.
              EXPECT_LE(exact::PointErrorInRoundings(s.x1, s.y1, Real(k.px), Real(k.py)), 1.22)
                  << name << ": not from point 2";
              CheckSegmentEnd(s, true, c1, worst[mode], name);
            }
            break;
          case 10:
            if (isLong) {
              // Drawn where the contacts are one point: on both curves.
              CheckLongLine(s, c1, k.reach, worst[mode], name);
              const RefLine l = Exact(s);
              EXPECT_LE(TouchError(l, c2), kLineRoundings) << name;
            } else {
              CheckSegmentEnd(s, false, g1, worst[mode], name);
              CheckSegmentEnd(s, true, g2, worst[mode], name);
            }
            break;
          case 11: {
            ASSERT_TRUE(isLong);
            CheckLongLine(s, c1, k.reach, worst[mode], name);
            bool forwards = false;
            const double off = DirectionError(s, ux, uy, forwards);
            EXPECT_LE(off, kLineRoundings) << name << ": not in the line's direction";
            EXPECT_TRUE(forwards) << name << ": written from the wrong end";
            worst[mode].Keep(off, name);
            break;
          }
          case 12:
            if (isLong) {
              CheckNormalLine(s, c1, k.reach, k.px, k.py, worst[mode], name);
            } else {
              EXPECT_LE(exact::PointErrorInRoundings(s.x1, s.y1, Real(k.px), Real(k.py)), 1.22)
                  << name << ": not from point 2";
              const RefLine l = Exact(s);
              const double end = OffCurve(c1, l.x2, l.y2) / l.rounding;
              const double normal = NormalError(s, c1);
              EXPECT_LE(end, kLineRoundings) << name << ": foot not on the curve";
              EXPECT_LE(normal, kLineRoundings) << name << ": not at right angles";
              worst[mode].Keep(std::fmax(end, normal), name);
            }
            break;
        }
        if (mode == 3 || (mode == 9 && isLong)) {
          const double pass = PassError(s, k.px, k.py);
          EXPECT_LE(pass, kLineRoundings) << name << ": misses point 2";
          worst[mode].Keep(pass, name);
        }
        if (mode == 4) {
          const RefLine l = Exact(s);
          const double touch = TouchError(l, c2);
          EXPECT_LE(touch, kLineRoundings) << name << ": misses curve 2";
          worst[mode].Keep(touch, name);
        }
      }
    }
  }
  for (const auto& [mode, w] : worst) {
    std::printf("mode %d: %d lines, worst %.3g roundings (%s)\n", mode, drawn[mode],
                w.roundings, w.what.c_str());
  }
}

}  // namespace

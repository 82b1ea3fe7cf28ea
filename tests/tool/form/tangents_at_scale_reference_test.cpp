// Modes 1 to 4, 9 and 10 where users draw: curves from a 0.1 mm hole to
// 10 km, anywhere up to 1e7 from the origin, tilted and flat ellipses, on
// sheets at 1/1 to 1/500 and 2/1, and in paper lengths ("bz"). Each run goes
// through the form; its lines are checked against 50-digit geometry, not
// against bytes: every printed line touches its curve (and in modes 3 and 9
// passes through point 2) within a few units of the 15-digit rounding of
// the numbers it is written with, a long line is centred on its contact and
// reaches (sheet width + height) x scale to either side in the file's
// units, and a segment's ends lie on their curves.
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

// The printed line in 50 digits: its ends, its unit normal n (the ends'
// direction turned a quarter left) and offset p = n.P1.
struct RefLine {
  Real x1, y1, x2, y2, nx, ny, p, length;
  double rounding;  // half a unit in the 15th digit of its largest number
};

RefLine Exact(const Line& s) {
  RefLine l{s.x1, s.y1, s.x2, s.y2, 0, 0, 0, 0, 0};
  const Real dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  l.length = sqrt(dx * dx + dy * dy);
  l.nx = -dy / l.length;
  l.ny = dx / l.length;
  l.p = l.nx * l.x1 + l.ny * l.y1;
  const double largest = std::fmax(std::fmax(std::fabs(s.x1), std::fabs(s.y1)),
                                   std::fmax(std::fabs(s.x2), std::fabs(s.y2)));
  l.rounding = exact::Rounding(largest);
  return l;
}

RefCurve ExactUnmirrored(const TCurve& c) {
  return exact::Exact(TCurve{c.cx, c.cy, c.r, std::fabs(c.he), std::fmod(c.ka, 360.0)});
}

// How far the line misses touching the curve, on the side that fits: the
// distance between the line and the curve's tangent of the same normal, in
// roundings of the line's ends carried to the contact (as PassError).
double TouchError(const RefLine& l, const RefCurve& c) {
  const Real phi = atan2(l.ny, l.nx);
  Real w, dw;
  double best = HUGE_VAL;
  for (const int side : {1, -1}) {
    const Real normal = side == 1 ? phi : phi + exact::Pi();
    exact::Width(c, normal, w, dw);
    // The tangent with outward normal side * n lies at side * n.C + w.
    const Real miss = abs(side * (l.nx * c.cx + l.ny * c.cy) + w - side * l.p);
    Real x, y;
    exact::Contact(c, normal, x, y);
    const Real mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
    const Real d = sqrt((x - mx) * (x - mx) + (y - my) * (y - my));
    const double lever = std::fmax(1.0, (2 * d / l.length).convert_to<double>());
    best = std::fmin(best, miss.convert_to<double>() / (l.rounding * lever));
  }
  return best;
}

// How far (x, y) lies from the curve, to first order: the curve's equation
// (u/a)^2 + (v/b)^2 - 1 in its own frame over the length of its gradient,
// which holds on flat ellipses too, where the contact of a given normal
// slides far along the curve for a tiny turn of the normal.
double OffCurve(const RefCurve& c, const Real& x, const Real& y) {
  const Real ct = cos(c.tilt), st = sin(c.tilt);
  const Real u = ct * (x - c.cx) + st * (y - c.cy);
  const Real v = -st * (x - c.cx) + ct * (y - c.cy);
  const Real f = u * u / (c.a * c.a) + v * v / (c.b * c.b) - 1;
  const Real gu = 2 * u / (c.a * c.a), gv = 2 * v / (c.b * c.b);
  return (abs(f) / sqrt(gu * gu + gv * gv)).convert_to<double>();
}

struct Worst {
  double roundings = 0;
  std::string what;
  void Keep(double e, const std::string& w) {
    if (e > roundings) roundings = e, what = w;
  }
};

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

TEST(TangentsAtRealScales, EveryLineTouchesItsCurveAtEverySizeAndScale) {
  constexpr int kCasesPerMode = 120;
  ProgramFolder folder;
  ASSERT_TRUE(folder.Ready());
  std::map<int, Worst> worst;
  std::map<int, int> drawn;
  Rng rng(36);
  for (const int mode : {1, 2, 3, 4, 9, 10}) {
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

// Common tangents of two circles in closed form: the outer pair, where the
// radius difference fits in the distance of the centres, then the inner
// pair, where the radius sum does. Circles that touch within rounding get
// their two coinciding touching lines. Each line is then polished to the
// last digits, as the search's are.
#include <cmath>
#include <utility>

#include "tool/common_tangents_parts.h"
#include "util/portable_trig.h"
#include "util/MyFunc.h"
#include "util/tolerances.h"

namespace {

double LargestMagnitude(const TCurve& a, const TCurve& b) {
  return std::fmax(std::fmax(std::fmax(std::fabs(a.cx), std::fabs(a.cy)),
                             std::fmax(std::fabs(b.cx), std::fabs(b.cy))),
                   a.r + b.r);
}

// The two tangents whose contacts on c1 lie at m + u and m - u, where
// cos u = s / d (s: radius difference for outer, sum for inner tangents).
void AddTangentPair(double m, double d, double s, double magnitude,
                    bool inner, std::vector<TCommonTangent>& tangents) {
  double q = d * d - s * s;
  if (std::fabs(d - s) <= kTouchRounding * magnitude) q = 0;
  if (q < 0) return;
  const double u = VectorAngle(s, std::sqrt(q));
  for (const double l : {m + u, m - u}) tangents.push_back({l, inner, q == 0});
}

// The line of the contact angle l on c1, from its end at l + pi/2.
TSegment ClosedFormLine(const TCurve& c1, double l, double reach) {
  double sin_l = 0, cos_l = 1, sin_a = 0, cos_a = 1, sin_b = 0, cos_b = 1;
  PortableSinCos(l, sin_l, cos_l);
  PortableSinCos(l + kPi / 2, sin_a, cos_a);
  PortableSinCos(l - kPi / 2, sin_b, cos_b);
  const double tx = c1.cx + c1.r * cos_l;
  const double ty = c1.cy + c1.r * sin_l;
  return TSegment{tx + reach * cos_a, ty + reach * sin_a, tx + reach * cos_b,
                  ty + reach * sin_b};
}

}  // namespace

std::vector<TSegment> CircleCommonTangentLines(TCurve c1, TCurve c2,
                                               double reach) {
  // Equal radii swap too, so their lines sit on the second picked circle.
  if (!(c1.r > c2.r)) std::swap(c1, c2);
  const double m = VectorAngle(c2.cx - c1.cx, c2.cy - c1.cy);
  const double d = PointDistance(c1.cx, c1.cy, c2.cx, c2.cy);
  const double magnitude = LargestMagnitude(c1, c2);
  std::vector<TCommonTangent> tangents;
  AddTangentPair(m, d, c1.r - c2.r, magnitude, false, tangents);
  AddTangentPair(m, d, c1.r + c2.r, magnitude, true, tangents);
  // The polish sees exact circles: flatness and tilt play no part here.
  const TCurve round1{c1.cx, c1.cy, c1.r}, round2{c2.cx, c2.cy, c2.r};
  std::vector<TSegment> lines;
  for (const TCommonTangent& t : tangents) {
    lines.push_back(ClosedFormLine(c1, t.phi, reach));
  }
  PolishCommonTangentLines(round1, round2, tangents, reach, false, lines);
  return lines;
}

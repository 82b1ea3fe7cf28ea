// Common tangents of two circles in closed form: the outer pair, where the
// radius difference fits in the distance of the centres, then the inner
// pair, where the radius sum does. Circles that touch within rounding get
// their touching tangent once; identical circles have none. The tangents
// are polished to the last digits afterwards, as the search's are.
#include <cmath>
#include <utility>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/common_tangents/parts.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

namespace {

// The two tangents whose contacts on c1 lie at m + u and m - u, where
// cos u = s / d (s: radius difference for outer, sum for inner tangents);
// where the circles touch (d = s within rounding) the two are one, at m.
void AddTangentPair(double m, double d, double s, double magnitude,
                    bool inner, std::vector<TCommonTangent>& tangents) {
  if (std::fabs(d - s) <= kTouchRounding * magnitude) {
    tangents.push_back({m, inner, true});
    return;
  }
  const double q = d * d - s * s;
  if (q < 0) return;
  const double u = VectorAngle(s, std::sqrt(q));
  for (const double l : {m + u, m - u}) tangents.push_back({l, inner, false});
}

}  // namespace

double SemiMajorAxis(const TCurve& c) { return c.r * std::fmax(1.0, std::fabs(c.he)); }

double PairMagnitude(const TCurve& a, const TCurve& b) {
  return std::fmax(std::fmax(std::fmax(std::fabs(a.cx), std::fabs(a.cy)),
                             std::fmax(std::fabs(b.cx), std::fabs(b.cy))),
                   SemiMajorAxis(a) + SemiMajorAxis(b));
}

TTangentPlan CircleTangentPlan(TCurve c1, TCurve c2) {
  TTangentPlan plan;
  // Equal radii swap too, so their lines sit on the second picked circle.
  plan.swapped = !(c1.r > c2.r);
  if (plan.swapped) std::swap(c1, c2);
  // The polish sees exact circles: flatness and tilt play no part here.
  plan.c1 = ExactCircle(c1);
  plan.c2 = ExactCircle(c2);
  plan.start = TLineStart::kNormalPlusQuarter;
  const double m = VectorAngle(c2.cx - c1.cx, c2.cy - c1.cy);
  const double d = PointDistance(c1.cx, c1.cy, c2.cx, c2.cy);
  const double magnitude = PairMagnitude(c1, c2);
  // Identical circles touch everywhere: no tangent of theirs is a single one.
  const double zero = kTouchRounding * magnitude;
  if (d <= zero && std::fabs(c1.r - c2.r) <= zero) return plan;
  AddTangentPair(m, d, c1.r - c2.r, magnitude, false, plan.tangents);
  AddTangentPair(m, d, c1.r + c2.r, magnitude, true, plan.tangents);
  return plan;
}

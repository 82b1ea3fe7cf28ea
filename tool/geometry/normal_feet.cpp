// The feet of the normals, quadrant by quadrant: the signs of
// K = G / (sin t cos t) at the quadrants' ends (infinite where x or y is not
// zero) say which quadrant holds a foot, the fourth quadrant's maximum says
// whether it holds two, and each foot is bisected within its own interval,
// so that none is lost or found twice however close two of them lie. The
// trigonometry is the portable one: the angles have the same bits
// everywhere.
#include "tool/geometry/normal_feet.h"

#include <cmath>

#include "JwwGaibu/MyFunc.h"
#include "util/portable_trig.h"

namespace {

// Cap on the halvings of an interval no wider than a quarter turn: about 55
// reach adjacent doubles, more only where a foot lies next to t = 0, where
// doubles crowd.
constexpr int kBisections = 200;

double FootMismatch(double e, double x, double y, double t) {
  double s = 0, c = 1;
  PortableSinCos(t, s, c);
  return e * s * c - x * s + y * c;
}

// The slope of K in the fourth quadrant times sin^2 t cos^2 t (> 0): falls
// from x at -pi/2 to -y at 0, zero at K's maximum.
double KSlopeScaled(double x, double y, double t) {
  double s = 0, c = 1;
  PortableSinCos(t, s, c);
  return -x * s * s * s - y * c * c * c;
}

// A zero of f between lo and hi, where f is positive at lo when
// `positiveAtLo` and of the other sign at hi.
template <class F>
double Bisect(F f, double lo, double hi, bool positiveAtLo) {
  for (int i = 0; i < kBisections; ++i) {
    const double mid = lo + (hi - lo) / 2;
    if (mid == lo || mid == hi) break;
    const double v = f(mid);
    if (v == 0) return mid;
    if ((v > 0) == positiveAtLo) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return lo + (hi - lo) / 2;
}

// The sign of v, 0 within `zero` of zero.
int Sign(double v, double zero) { return v > zero ? 1 : v < -zero ? -1 : 0; }

}  // namespace

std::vector<TFootAngle> FootAngles(double e, double x, double y, double zero) {
  std::vector<TFootAngle> feet;
  // A foot at a quadrant's end, where x or y is zero; its polish may look a
  // little either side.
  const auto atEnd = [&](double t) { feet.push_back({t, t, kPi / 4, false}); };
  // The one foot in (lo, hi), where G is positive at lo when positiveAtLo.
  const auto within = [&](double lo, double hi, bool positiveAtLo) {
    const double t = Bisect([&](double u) { return FootMismatch(e, x, y, u); },
                            lo, hi, positiveAtLo);
    feet.push_back({t, lo + (hi - lo) / 2, (hi - lo) / 2, false});
  };
  if (y == 0) {
    atEnd(0);
    atEnd(kPi);
  }
  if (x == 0) {
    atEnd(kPi / 2);
    atEnd(-kPi / 2);
  }
  // First quadrant: K falls from +inf (or e - x) to -inf (or e + y > 0).
  const int firstStart = y > 0 ? 1 : Sign(e - x, zero);
  if (firstStart > 0 && x > 0) within(0, kPi / 2, true);
  // Third quadrant: K rises from -inf (or e + x > 0) to +inf (or e - y);
  // there G has K's sign, as in the first.
  const int thirdEnd = x > 0 ? 1 : Sign(e - y, zero);
  if (y > 0 && thirdEnd > 0) within(-kPi, -kPi / 2, false);
  // Fourth quadrant, where G has the sign opposite to K's.
  if (x == 0 && y == 0) return feet;  // K = e throughout
  if (y == 0) {
    // K rises from -inf to e - x.
    if (Sign(e - x, zero) > 0) within(-kPi / 2, 0, true);
  } else if (x == 0) {
    // K falls from e - y to -inf.
    if (Sign(e - y, zero) > 0) within(-kPi / 2, 0, false);
  } else {
    // K rises from -inf to its maximum and falls to -inf again.
    const double top = Bisect([&](double t) { return KSlopeScaled(x, y, t); },
                              -kPi / 2, 0, true);
    double s = 0, c = 1;
    PortableSinCos(top, s, c);
    const int topSign = Sign(e - x / c + y / s, zero);
    if (topSign > 0) {
      within(-kPi / 2, top, true);
      within(top, 0, false);
    } else if (topSign == 0) {
      feet.push_back({top, -kPi / 4, kPi / 4, true});
    }
  }
  return feet;
}

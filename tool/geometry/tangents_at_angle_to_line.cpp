// Tangents at an angle to a line: the turned direction as a unit vector in
// double-double, the contacts as the points of the curve with the normals
// either side of it.
#include "tool/geometry/tangents_at_angle_to_line.h"

#include <cmath>

#include "tool/geometry/common_tangents/parts.h"
#include "tool/geometry/curve_dd.h"
#include "tool/geometry/double_double.h"
#include "JwwGaibu/MyFunc.h"
#include "util/portable_trig.h"

namespace {

using dd::TDd;
using dd::TNormal;

// The unit vector of the line's direction turned counterclockwise by deg
// degrees. The differences are exact; they are brought near 1 by a power of
// two first, so that their squares neither overflow nor underflow.
TNormal TurnedDirection(const TSegment& line, double deg) {
  TDd dx = dd::TwoSum(line.x2, -line.x1);
  TDd dy = dd::TwoSum(line.y2, -line.y1);
  const double largest = std::fmax(std::fabs(dx.hi), std::fabs(dy.hi));
  if (std::isfinite(largest) && largest > 0) {
    const int e = -std::ilogb(largest);
    dx = dd::Ldexp(dx, e);
    dy = dd::Ldexp(dy, e);
  }
  TDd c, s;
  dd::TiltCosSin(deg, c, s);
  return dd::Normalized(dx * c - dy * s, dx * s + dy * c);
}

// The tangent touching where the curve's outward normal is n, running along
// the unit vector d; in doubles where double-double overflows.
TTangentLine TangentWithNormal(const TCurve& c, const dd::TCurveDd& k,
                               const TNormal& n, const TNormal& d) {
  TDd x, y;
  dd::Contact(k, n, x, y);
  if (dd::Finite(x) && dd::Finite(y)) return TangentLineAlong(x, y, d.x, d.y);
  double px = 0, py = 0;
  PointOfNormal(c, PortableAtan2(n.y.hi, n.x.hi), px, py);
  const double dir = PortableAtan2(d.y.hi, d.x.hi);
  return TangentLineInDoubles(px, py, dir, dir + kPi);
}

}  // namespace

std::array<TTangentLine, 2> TangentLinesAtAngleToLine(const TCurve& curve,
                                                      const TSegment& line,
                                                      double deg) {
  const TCurve u = WithReducedTilt(Unmirrored(curve));
  const TCurve c = IsCircular(u) ? ExactCircle(u) : u;
  const dd::TCurveDd k = dd::ToDd(c);
  const TNormal d = TurnedDirection(line, deg);
  const TNormal right{d.y, -d.x}, left{-d.y, d.x};
  return {TangentWithNormal(c, k, right, d), TangentWithNormal(c, k, left, d)};
}

// The tangent at an angle and the tangents in a direction, for circles in
// closed form and for ellipses from the parameter angle of the contact.
#include "tool/geometry/tangents_by_angle.h"

#include "JwwGaibu/MyFunc.h"
#include "util/portable_trig.h"

namespace {

// A circle's tangent at the polar angle a (radians): the radius at a, the
// line perpendicular to it.
TTangentLine CircleTangentAt(const TCurve& c, double a) {
  const double px = c.cx + c.r * PortableCos(a);
  const double py = c.cy + c.r * PortableSin(a);
  return TangentLineInDoubles(px, py, a + kPi / 2, a - kPi / 2);
}

TTangentLine EllipseTangentAt(const TCurve& c, double deg) {
  double px = 0, py = 0;
  EllipsePointDeg(c.cx, c.cy, c.r, c.he, c.ka, deg, px, py);
  const double m =
      EllipseTangentDirection(c.r, c.he, DegToRad(deg)) + DegToRad(c.ka);
  return TangentLineInDoubles(px, py, m, m + kPi);
}

// Parameter angle of the ellipse point whose tangent runs in direction u
// (degrees, in the ellipse's own frame).
double ParameterForDirection(double u, double he) {
  if (SameReal(u, 0) || SameReal(u, 360)) return -kPi / 2;
  if (SameReal(u, 90)) return 0;
  if (SameReal(u, 180)) return kPi / 2;
  if (SameReal(u, 270)) return 0;
  return PortableAtan(-he / PortableTan(DegToRad(u)));
}

}  // namespace

TTangentLine TangentLineAt(const TCurve& curve, double deg) {
  const TCurve c = WithReducedTilt(curve);
  deg = ReducedDegrees(deg);
  return IsCircular(c) ? CircleTangentAt(c, DegToRad(deg))
                       : EllipseTangentAt(c, deg);
}

std::array<TTangentLine, 2> TangentLinesInDirection(const TCurve& curve,
                                                    double deg) {
  const TCurve c = WithReducedTilt(Unmirrored(curve));
  deg = ReducedDegrees(deg);
  const double a = DegToRad(deg);
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  if (IsCircular(c)) {
    p1x = c.cx + c.r * PortableCos(a - kPi / 2);
    p1y = c.cy + c.r * PortableSin(a - kPi / 2);
    p2x = c.cx + c.r * PortableCos(a + kPi / 2);
    p2y = c.cy + c.r * PortableSin(a + kPi / 2);
  } else {
    const double u = NormalizeDeg(deg - c.ka);
    const double v = ParameterForDirection(u, c.he);
    const double ka = DegToRad(c.ka);
    EllipsePoint(c.cx, c.cy, c.r, c.he, ka, v, p1x, p1y);
    EllipsePoint(c.cx, c.cy, c.r, c.he, ka, v + kPi, p2x, p2y);
  }
  return {TangentLineInDoubles(p1x, p1y, a, a + kPi),
          TangentLineInDoubles(p2x, p2y, a, a + kPi)};
}

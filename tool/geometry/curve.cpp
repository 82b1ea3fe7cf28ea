// What a curve is fit for, and the small pieces of line geometry that every
// tangent construction shares.
#include "tool/geometry/curve.h"

#include <cmath>

#include "JwwGaibu/MyFunc.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

bool IsUsableCurve(const TCurve& c) {
  const bool finite = std::isfinite(c.cx) && std::isfinite(c.cy) &&
                      std::isfinite(c.r) && std::isfinite(c.he) &&
                      std::isfinite(c.ka);
  return finite && c.r > kDrawTol && std::fabs(c.he) > kDrawTol;
}

bool IsCircular(const TCurve& c) { return std::fabs(c.he - 1) <= kDrawTol; }

TCurve Unmirrored(TCurve c) {
  c.he = std::fabs(c.he);
  return c;
}

bool LiesOutside(const TCurve& c, double px, double py) {
  double qx = 0, qy = 0;
  RotatePointRad(px - c.cx, py - c.cy, 0, 0, -DegToRad(c.ka), qx, qy);
  const double b = c.r * std::fabs(c.he);
  const double sx = qx / c.r;
  const double sy = qy / b;
  return (sx * sx + sy * sy - 1) * (c.r * b) > kDrawTol;  // false for NaN
}

bool IsFinite(const TSegment& s) {
  return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
         std::isfinite(s.y2);
}

TSegment SegmentThrough(double x, double y, double dir1, double dir2,
                        double reach) {
  double s1 = 0, c1 = 1, s2 = 0, c2 = 1;
  PortableSinCos(dir1, s1, c1);
  PortableSinCos(dir2, s2, c2);
  return TSegment{x + reach * c1, y + reach * s1, x + reach * c2,
                  y + reach * s2};
}

double EllipseTangentDirection(double r, double he, double t) {
  const double s = PortableSin(t);
  const double c = PortableCos(t);
  const double vx = r * r * (s * (r * he));
  const double vy = -r * r * he * he * (c * r);
  if (std::fabs(vx) < kZeroVector && std::fabs(vy) < kZeroVector) {
    // The same vector divided by r^3 |he|: its parts stay near 1 and he.
    const double sign = he < 0 ? -1 : 1;
    return VectorAngle(sign * s, -std::fabs(he) * c);
  }
  return VectorAngle(vx, vy);
}

double EllipseNormalAngle(const TCurve& c, double t) {
  double s = 0, co = 1;
  PortableSinCos(t, s, co);
  return PortableAtan2(s, c.he * co) + DegToRad(c.ka);
}

double TurnDistance(double a, double b) {
  return std::fabs(std::remainder(a - b, kTwoPi));
}

double ReducedLineDirection(double dir) {
  dir = std::fmod(dir, kPi);
  if (dir < 0) dir += kPi;
  if (dir > kPi - kHalfTurnSnap) dir -= kPi;
  return dir;
}

bool InReducedHalfTurn(double dx, double dy) {
  return dy > 0 ? !(dx < 0 && dy < kHalfTurnSnap)
                : (dx > 0 && -dy < kHalfTurnSnap);
}

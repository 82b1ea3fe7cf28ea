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
  // The size of he is tested, so a mirrored curve passes while a flatness near 0 of either sign
  // fails.
  return finite && c.r > kDrawTol && std::fabs(c.he) > kDrawTol;
}

bool IsCircular(const TCurve& c) { return std::fabs(c.he - 1) <= kDrawTol; }

TCurve Unmirrored(TCurve c) {
  c.he = std::fabs(c.he);
  return c;
}

double TangentReach(double sheetWidth, double sheetHeight, double scale) {
  // A zero, negative, infinite or NaN scale falls back to 1. A 420 by 297 sheet at scale 100 gives
  // 71700.
  const bool usable = std::isfinite(scale) && scale > 0;
  return (sheetWidth + sheetHeight) * (usable ? scale : 1.0);
}

TPointPlace PlaceOf(const TCurve& curve, double px, double py) {
  const TCurve c = WithReducedTilt(curve);
  double qx = 0, qy = 0;
  // Undoes the tilt about the centre, so that dividing by the semi-axes below maps the curve to
  // the unit circle. With r = 10, he = 0.5 and no tilt, the offset (0, 10) gives sy = 2 and h = 2:
  // outside.
  RotatePointRad(px - c.cx, py - c.cy, 0, 0, -DegToRad(c.ka), qx, qy);
  const double b = c.r * std::fabs(c.he);
  const double sx = qx / c.r;
  const double sy = qy / b;
  const double h = std::sqrt(sx * sx + sy * sy);
  const double largest = std::fmax(std::fmax(std::fabs(px), std::fabs(py)),
                                   std::fmax(std::fabs(c.cx), std::fabs(c.cy)));
  const double tolerance =
      kOnCurve + kTouchRounding * std::fmax(largest, c.r) / std::fmin(c.r, b);
  // Must come before the comparisons: they are all false for NaN, which would then pass as kOn.
  if (!std::isfinite(h) || !std::isfinite(tolerance)) return TPointPlace::kNowhere;
  if (h - 1 > tolerance) return TPointPlace::kOutside;
  if (1 - h > tolerance) return TPointPlace::kInside;
  return TPointPlace::kOn;
}

bool LiesOutside(const TCurve& c, double px, double py) {
  return PlaceOf(c, px, py) == TPointPlace::kOutside;
}

double ReducedDegrees(double deg) {
  // fmod keeps the sign of deg: 725 becomes 5 and -725 becomes -5.
  return std::isfinite(deg) ? std::fmod(deg, 360.0) : deg;
}

TCurve WithReducedTilt(TCurve c) {
  c.ka = ReducedDegrees(c.ka);
  return c;
}

bool IsFinite(const TSegment& s) {
  return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
         std::isfinite(s.y2);
}

bool HasNoLength(const TSegment& line) {
  return std::fabs(line.x2 - line.x1) < kDrawTol &&
         std::fabs(line.y2 - line.y1) < kDrawTol;
}

double EllipseTangentDirection(double r, double he, double t) {
  const double s = PortableSin(t);
  const double c = PortableCos(t);
  const double vx = r * r * (s * (r * he));
  const double vy = -r * r * he * he * (c * r);
  if (std::fabs(vx) < kZeroVector && std::fabs(vy) < kZeroVector) {
    // The same vector divided by r^3 |he|: its parts stay near 1 and he.
    const double sign = he < 0 ? -1 : 1;
    // Dividing by |he| rather than he keeps the sign, so a mirrored curve gets the same direction
    // as from the full vector.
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
  // remainder takes the nearest whole turn, so 350 and 10 degrees are 20 apart, not 340.
  return std::fabs(std::remainder(a - b, kTwoPi));
}

double ReducedLineDirection(double dir) {
  dir = std::fmod(dir, kPi);
  if (dir < 0) dir += kPi;
  // Comes after the shift by pi, which can lift a tiny negative dir to pi itself; the result may
  // be slightly negative.
  if (dir > kPi - kHalfTurnSnap) dir -= kPi;
  return dir;
}

bool InReducedHalfTurn(double dx, double dy) {
  // The snap is compared with dy itself, so it matches an angle in radians only when (dx, dy) has
  // a length near 1.
  return dy > 0 ? !(dx < 0 && dy < kHalfTurnSnap)
                : (dx > 0 && -dy < kHalfTurnSnap);
}

// Tangents from a point to an ellipse, and the tangent direction of an
// ellipse at a parameter angle. The contacts are found in the ellipse's own
// frame scaled to the unit circle, where the tangent from a point at
// distance H touches at the polar angle of the point -/+ arccos(1/H).
#include <cmath>

#include "tool/Tangents.h"
#include "util/MyFunc.h"
#include "util/portable_trig.h"

namespace {

// Direction from (px, py) to (x, y), reduced below pi.
double HalfTurnDirection(double px, double py, double x, double y) {
  const double d = VectorAngle(x - px, y - py);
  return d >= kPi ? d - kPi : d;
}

}  // namespace

bool EllipseTangentsFromPoint(double cx, double cy, double r, double he,
                              double ka, double px, double py,
                              TContacts& out) {
  double qx = 0, qy = 0;
  RotatePointRad(px - cx, py - cy, 0, 0, -ka, qx, qy);
  const double sy = qy / (r * he);
  const double sx = qx / r;
  const double h = std::sqrt(sy * sy + sx * sx);
  // The arc sines below have no value for the centre (h = 0), for points
  // inside (h < 1) and when rounding puts sx / h outside -1 ... 1; the
  // negated test also rejects NaN from non-finite arguments.
  if (!(h >= 1) || !std::isfinite(h)) return false;
  const double cosine = sx / h;
  if (!(cosine >= -1 && cosine <= 1)) return false;

  double alpha = PortableAsin(1 / h) - PortableAsin(cosine);
  alpha = DegToRad(NormalizeDeg(RadToDeg(alpha)));
  if (qy < 0) alpha = 2 * kPi - alpha;
  const double phi = VectorAngle(qx, qy * r / (r * he));
  const double delta = DegToRad(NormalizeDeg(RadToDeg(alpha - phi)));
  const double beta = DegToRad(NormalizeDeg(RadToDeg(phi - delta)));

  TContacts k;
  k.alpha = alpha;
  k.beta = beta;
  EllipsePoint(cx, cy, r, he, ka, alpha, k.t1x, k.t1y);
  EllipsePoint(cx, cy, r, he, ka, beta, k.t2x, k.t2y);
  k.d1 = HalfTurnDirection(px, py, k.t1x, k.t1y);
  k.d2 = HalfTurnDirection(px, py, k.t2x, k.t2y);
  out = k;
  return true;
}

// Tangents from a point: their contacts' normals, for a circle from the
// right triangle of centre, point and contact, for an ellipse in its frame
// scaled to the unit circle; then the contacts polished to the last digits.
#include "tool/geometry/tangents_from_point.h"

#include <cmath>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/common_tangents/parts.h"
#include "util/portable_trig.h"

namespace {

// The outward normals (radians) at the contacts of the tangents from (px,
// py), in the order of TangentsFromPoint: where their polish starts. False
// when rounding leaves no pair of contacts. REQUIRES: the point lies
// outside the curve.
bool ContactNormals(const TCurve& c, double px, double py,
                    std::array<double, 2>& normals) {
  if (IsCircular(c)) {
    // The contacts lie u either side of the point's direction from the
    // centre, where cos u = r / d; the first left of the way from the
    // point to the centre.
    const double m = VectorAngle(px - c.cx, py - c.cy);
    const double d = PointDistance(c.cx, c.cy, px, py);
    const double u = VectorAngle(c.r, std::sqrt(d * d - c.r * c.r));
    normals = {m - u, m + u};
    return true;
  }
  TContacts k;
  if (!EllipseTangentsFromPoint(c.cx, c.cy, c.r, c.he, DegToRad(c.ka), px, py,
                                k)) {
    return false;
  }
  normals = {EllipseNormalAngle(c, k.alpha), EllipseNormalAngle(c, k.beta)};
  return true;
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
  out = k;
  return true;
}

std::optional<std::array<TTangentSegment, 2>> TangentsFromPoint(
    const TCurve& curve, double px, double py) {
  const TCurve u = WithReducedTilt(Unmirrored(curve));
  if (!LiesOutside(u, px, py)) return std::nullopt;
  // A circle is exactly round: its flatness and tilt play no part.
  const bool circle = IsCircular(u);
  const TCurve c = circle ? ExactCircle(u) : u;
  std::array<double, 2> normals{};
  if (!ContactNormals(c, px, py, normals)) return std::nullopt;
  const std::vector<TTangentSegment> polished = PolishTangentsFromPoint(
      c, px, py, {{normals[0]}, {normals[1]}},
      circle ? TLineStart::kNormalPlusQuarter : TLineStart::kAwayFromPoint);
  return std::array<TTangentSegment, 2>{polished[0], polished[1]};
}

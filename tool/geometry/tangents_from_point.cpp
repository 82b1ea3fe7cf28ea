// Tangents from a point: to a circle where it meets the circle about the
// point whose radius is the tangent length; to an ellipse in its frame
// scaled to the unit circle.
#include "tool/geometry/tangents_from_point.h"

#include <cmath>
#include <vector>

#include "tool/geometry/common_tangents/parts.h"
#include "JwwGaibu/MyFunc.h"
#include "util/portable_trig.h"

namespace {

using TPair = std::array<TTangent, 2>;

std::optional<TPair> CircleTangentsFrom(const TCurve& c, double px, double py,
                                        double reach) {
  const double d = PointDistance(c.cx, c.cy, px, py);
  const double length = std::sqrt(d * d - c.r * c.r);
  double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
  if (CircleIntersect(c.cx, c.cy, c.r, px, py, length, t1x, t1y, t2x, t2y) !=
      2) {
    return std::nullopt;
  }
  const double th1 = VectorAngle(t1x - c.cx, t1y - c.cy) + kPi / 2;
  const double th2 = VectorAngle(t2x - c.cx, t2y - c.cy) + kPi / 2;
  return TPair{TTangent{t1x, t1y, SegmentThrough(t1x, t1y, th1, th1 + kPi, reach)},
               TTangent{t2x, t2y, SegmentThrough(t2x, t2y, th2, th2 + kPi, reach)}};
}

std::optional<TPair> EllipseTangentsFrom(const TCurve& c, double px, double py,
                                         double reach) {
  TContacts k;
  if (!EllipseTangentsFromPoint(c.cx, c.cy, c.r, c.he, DegToRad(c.ka), px, py,
                                k)) {
    return std::nullopt;
  }
  const double th1 = VectorAngle(k.t1x - px, k.t1y - py);
  const double th2 = VectorAngle(k.t2x - px, k.t2y - py);
  return TPair{TTangent{k.t1x, k.t1y, SegmentThrough(k.t1x, k.t1y, th1, th1 + kPi, reach)},
               TTangent{k.t2x, k.t2y, SegmentThrough(k.t2x, k.t2y, th2, th2 + kPi, reach)}};
}

// The outward normals (radians) at the contacts of the tangents from (px,
// py), in the order of TangentsFromPoint: where their polish starts.
// Computed afresh rather than from the contacts, which for a circle carry
// the rounding grid of the circle intersection. REQUIRES: the point lies
// outside the curve.
std::array<double, 2> ContactNormals(const TCurve& c, double px, double py) {
  if (IsCircular(c)) {
    // The contacts lie u either side of the point's direction from the
    // centre, where cos u = r / d; the first left of the way from the
    // point to the centre.
    const double m = VectorAngle(px - c.cx, py - c.cy);
    const double d = PointDistance(c.cx, c.cy, px, py);
    const double u = VectorAngle(c.r, std::sqrt(d * d - c.r * c.r));
    return {m - u, m + u};
  }
  TContacts k;
  EllipseTangentsFromPoint(c.cx, c.cy, c.r, c.he, DegToRad(c.ka), px, py, k);
  return {EllipseNormalAngle(c, k.alpha), EllipseNormalAngle(c, k.beta)};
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

std::optional<std::array<TTangent, 2>> TangentsFromPoint(const TCurve& curve,
                                                         double px, double py,
                                                         double reach) {
  const TCurve c = Unmirrored(curve);
  if (!LiesOutside(c, px, py)) return std::nullopt;
  return IsCircular(c) ? CircleTangentsFrom(c, px, py, reach)
                       : EllipseTangentsFrom(c, px, py, reach);
}

std::optional<std::array<TTangentSegment, 2>> TangentSegmentsFromPoint(
    const TCurve& curve, double px, double py, double reach) {
  const auto tangents = TangentsFromPoint(curve, px, py, reach);
  if (!tangents) return std::nullopt;
  const TCurve u = Unmirrored(curve);
  const TCurve c = IsCircular(u) ? TCurve{u.cx, u.cy, u.r} : u;
  std::vector<TCommonTangent> normals;
  std::vector<TSegment> segments;
  for (const double phi : ContactNormals(c, px, py)) {
    normals.push_back({phi});
    TSegment s{px, py};
    PointOfNormal(c, phi, s.x2, s.y2);
    segments.push_back(s);
  }
  PolishTangentsFromPoint(c, px, py, normals, segments);
  return std::array<TTangentSegment, 2>{
      TTangentSegment{segments[0], (*tangents)[0].line},
      TTangentSegment{segments[1], (*tangents)[1].line}};
}

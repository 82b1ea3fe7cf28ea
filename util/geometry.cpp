// Plane geometry in drawing coordinates (y up, counterclockwise angles):
// rotation, vector direction, reduction of degrees to one turn, ellipse
// points, tolerant comparison and the intersection of two circles.
#include <cmath>

#include "JwwGaibu/MyFunc.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

void RotatePointRad(double px, double py, double cx, double cy, double a,
                    double& x, double& y) {
  const double c = PortableCos(a);
  const double s = PortableSin(a);
  x = cx + c * (px - cx) - s * (py - cy);
  y = cy + s * (px - cx) + c * (py - cy);
}

void RotatePointDeg(double px, double py, double cx, double cy, double a,
                    double& x, double& y) {
  RotatePointRad(px, py, cx, cy, a * kHostRadPerDeg, x, y);
}

double VectorAngle(double dx, double dy) {
  if (std::fabs(dx) < kZeroVector && std::fabs(dy) < kZeroVector) return 0.0;
  const double r = PortableAtan2(dy, dx);
  if (SameReal(0.0, r)) return 0.0;
  return r < 0 ? r + kHostTurn : r;
}

double NormalizeDeg(double x) {
  if (!std::isfinite(x)) return 0.0;
  // fmod is exact, so this equals repeated whole-turn steps wherever those
  // are exact too, and it ends where a step of 360 would be absorbed.
  x = std::fmod(x, 360.0);
  if (x < 0) x += 360.0;
  if (x >= 360.0) x -= 360.0;  // a tiny negative x rounds up to 360
  if (std::fabs(x) <= kDrawTol || std::fabs(std::fabs(x) - 360.0) <= kDrawTol)
    return 0.0;
  return x;
}

double PointDistance(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

void EllipsePoint(double cx, double cy, double r, double he, double ka,
                  double t, double& x, double& y) {
  const double u = r * PortableCos(t);
  const double v = r * he * PortableSin(t);
  RotatePointRad(u, v, 0.0, 0.0, ka, x, y);
  x += cx;
  y += cy;
}

void EllipsePointDeg(double cx, double cy, double r, double he, double ka,
                     double t, double& x, double& y) {
  EllipsePoint(cx, cy, r, he, DegToRad(ka), DegToRad(t), x, y);
}

bool SameReal(double a, double b) { return std::fabs(a - b) <= kDrawTol; }

int32_t CircleIntersect(double cx1, double cy1, double r1, double cx2,
                        double cy2, double r2, double& x1, double& y1,
                        double& x2, double& y2) {
  const double dx = cx1 - cx2;
  const double dy = cy1 - cy2;
  if (std::fabs(dx) < kDrawTol && std::fabs(dy) < kDrawTol) return 0;

  // Frame: origin centre 2, x axis towards centre 1.
  const double phi = VectorAngle(dx, dy);
  const double cn = PortableCos(-phi);
  const double sn = PortableSin(-phi);
  const double X = cx2 + cn * dx - sn * dy;
  const double Y = cy2 + sn * dx + cn * dy;
  const double d = std::fabs(X - cx2);
  // Centres closer than the coordinates resolve (1e-10 apart at 1e7) can
  // meet here; they are equal centres, not a division by zero.
  if (d == 0) return 0;

  const double g = RoundToGrid(r1 + r2 - d);
  if (g < 0) return 0;  // apart
  const double k = RoundToGrid(std::fabs(r1 - r2) - d);
  if (k > 0) return 0;  // one inside the other
  const int32_t n = (g == 0 || k == 0) ? 1 : 2;

  // Height of the triangle (r1, r2, d) over d by Heron's formula, and the
  // offset of its foot from centre 1.
  const double s = (r1 + r2 + d) / 2;
  double area2 = RoundToGrid(s * (s - r1) * (s - r2) * (s - d));
  if (area2 < 0) area2 = 0;
  const double h = 2 * std::sqrt(area2) / d;
  const double w = std::sqrt(std::fabs(RoundToGrid(r1 * r1 - h * h)));

  // The foot on the side of centre 1 that agrees better with circle 2.
  const double miss_near = (X - w - cx2) * (X - w - cx2) + h * h - r2 * r2;
  const double miss_far = (X + w - cx2) * (X + w - cx2) + h * h - r2 * r2;
  const double f = std::fabs(miss_near) > std::fabs(miss_far) ? X + w : X - w;

  const double a = f - cx2;
  const double b1 = Y + h - cy2;
  const double b2 = Y - h - cy2;
  const double c = PortableCos(phi);
  const double sp = PortableSin(phi);
  x1 = cx2 + c * a - sp * b1;
  y1 = cy2 + sp * a + c * b1;
  x2 = cx2 + c * a - sp * b2;
  y2 = cy2 + sp * a + c * b2;
  return n;
}

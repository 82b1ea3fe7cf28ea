// The curve in double-double: the tilt's sine and cosine by their series,
// the support function and the contact of a tangent with a given normal.
#include "tool/geometry/curve_dd.h"

#include <cmath>

#include "JwwGaibu/MyFunc.h"

namespace dd {

namespace {

// pi/180 as a double-double (the rounded value and the rest).
constexpr TDd kRadPerDeg{kPi / 180, kRadPerDegTail};

// Terms of the sine and cosine series for |x| <= pi/4: x^27 / 27! and
// x^28 / 28! lie below 1e-31 there.
constexpr int kSeriesTerms = 14;

}  // namespace

void TiltCosSin(double deg, TDd& c, TDd& s) {
  double x = std::fmod(deg, 360.0);  // exact
  const double quarter = std::nearbyint(x / 90);
  x -= 90 * quarter;  // exact: x and 90 * quarter lie within a factor 2
  const TDd r = kRadPerDeg * x;
  const TDd r2 = r * r;
  TDd sin = r, cos{1, 0}, sin_term = r, cos_term{1, 0};
  for (int k = 1; k <= kSeriesTerms && x != 0; ++k) {
    sin_term = -(sin_term * r2) / static_cast<double>((2 * k) * (2 * k + 1));
    cos_term = -(cos_term * r2) / static_cast<double>((2 * k - 1) * (2 * k));
    sin = sin + sin_term;
    cos = cos + cos_term;
  }
  switch ((static_cast<int>(quarter) % 4 + 4) % 4) {
    case 0: c = cos; s = sin; break;
    case 1: c = -sin; s = cos; break;
    case 2: c = -cos; s = -sin; break;
    default: c = sin; s = -cos; break;
  }
}

TCurveDd ToDd(const TCurve& c) {
  TCurveDd k;
  k.cx = c.cx;
  k.cy = c.cy;
  k.a = c.r;
  k.b = dd::TwoProduct(c.r, c.he);
  TiltCosSin(c.ka, k.cos, k.sin);
  return k;
}

TNormal Normalized(TDd x, TDd y) {
  const TDd length = dd::Sqrt(x * x + y * y);
  return TNormal{x / length, y / length};
}

void Support(const TCurveDd& k, const TNormal& n, TDd& p, TDd& q, TDd& w) {
  p = n.x * k.cos + n.y * k.sin;
  q = n.y * k.cos - n.x * k.sin;
  const TDd ap = p * k.a, bq = q * k.b;
  w = dd::Sqrt(ap * ap + bq * bq);
}

void Contact(const TCurveDd& k, const TNormal& n, TDd& x, TDd& y) {
  TDd p, q, w;
  Support(k, n, p, q, w);
  // The contact in the curve's own frame: (a^2 p, b^2 q) / w.
  const TDd u = p * dd::TwoProduct(k.a, k.a) / w;
  const TDd v = q * (k.b * k.b) / w;
  x = TDd{k.cx, 0} + (u * k.cos - v * k.sin);
  y = TDd{k.cy, 0} + (u * k.sin + v * k.cos);
}

bool Finite(const TDd& v) { return std::isfinite(v.hi) && std::isfinite(v.lo); }

void PointAtParameter(const TCurve& c, double t_deg, double& x, double& y) {
  const TCurveDd k = ToDd(c);
  TDd cos_t, sin_t;
  TiltCosSin(t_deg, cos_t, sin_t);
  const TDd u = cos_t * k.a, v = sin_t * k.b;
  const TDd px = TDd{k.cx, 0} + (u * k.cos - v * k.sin);
  const TDd py = TDd{k.cy, 0} + (u * k.sin + v * k.cos);
  x = dd::ToDouble(px);
  y = dd::ToDouble(py);
  if (!std::isfinite(x) || !std::isfinite(y)) {
    EllipsePointDeg(c.cx, c.cy, c.r, c.he, c.ka, t_deg, x, y);
  }
}

}  // namespace dd

// 50-digit references for the tangent tests: curves taken exactly as the
// given doubles, the tangent of outward normal phi by its support function,
// and the error of a printed number in units of the 15-digit rounding.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/curve.h"

namespace exact {

using Real = boost::multiprecision::cpp_bin_float_50;

inline Real Pi() { return boost::math::constants::pi<Real>(); }

// A curve in 50 digits: the given doubles exactly, the tilt in radians. A
// point is a curve of no size (a = b = 0).
struct RefCurve {
  Real cx, cy, a, b, tilt;
};

inline RefCurve Exact(const TCurve& c) {
  return RefCurve{Real(c.cx), Real(c.cy), Real(c.r), Real(c.r) * Real(c.he),
                  Real(c.ka) * Pi() / 180};
}

inline RefCurve Point(double x, double y) {
  return RefCurve{Real(x), Real(y), Real(0), Real(0), Real(0)};
}

// Offset of the curve's tangent with outward normal phi from its centre,
// and its derivative (0 for a point).
inline void Width(const RefCurve& c, const Real& phi, Real& w, Real& dw) {
  const Real p = phi - c.tilt;
  const Real cp = cos(p), sp = sin(p);
  w = sqrt(c.a * c.a * cp * cp + c.b * c.b * sp * sp);
  dw = w == 0 ? Real(0) : Real((c.b * c.b - c.a * c.a) * sp * cp / w);
}

// F(phi) = n.(C1 - C2) + w1 -+ w2: zero where the line with normal phi
// touching curve 1 on its outer side touches curve 2 on the same side
// (outer) or the other one (inner); for a point as curve 2, where the line
// passes through it.
inline void Mismatch(const RefCurve& c1, const RefCurve& c2, bool inner,
                     const Real& phi, Real& f, Real& df) {
  Real w1, dw1, w2, dw2;
  Width(c1, phi, w1, dw1);
  Width(c2, phi, w2, dw2);
  const Real dx = c1.cx - c2.cx, dy = c1.cy - c2.cy;
  const Real sign = inner ? 1 : -1;
  f = cos(phi) * dx + sin(phi) * dy + w1 + sign * w2;
  df = -sin(phi) * dx + cos(phi) * dy + dw1 + sign * dw2;
}

// The exact tangent nearest to phi: Newton's method; false when it does
// not settle within 1e-6 radians of phi.
inline bool SolveTangent(const RefCurve& c1, const RefCurve& c2, bool inner,
                         Real& phi) {
  const Real start = phi;
  for (int i = 0; i < 60; ++i) {
    Real f, df;
    Mismatch(c1, c2, inner, phi, f, df);
    if (df == 0) return false;
    const Real step = f / df;
    phi -= step;
    if (abs(step) < Real(1e-32)) return abs(phi - start) < Real(1e-6);
  }
  return false;
}

// The point of the curve whose outward normal is phi.
inline void Contact(const RefCurve& c, const Real& phi, Real& x, Real& y) {
  const Real p = phi - c.tilt;
  const Real cp = cos(p), sp = sin(p);
  const Real k = 1 / sqrt(c.a * c.a * cp * cp + c.b * c.b * sp * sp);
  const Real u = k * c.a * c.a * cp, v = k * c.b * c.b * sp;
  const Real ct = cos(c.tilt), st = sin(c.tilt);
  x = c.cx + ct * u - st * v;
  y = c.cy + st * u + ct * v;
}

// The equation of the feet of the normals through the point (X, Y) of the
// curve's own frame: G(t) = (a^2 - b^2) sin t cos t - a X sin t +
// b Y cos t vanishes where the normal at the curve's point of parameter
// angle t passes through it.
struct FootEquation {
  Real a, b, X, Y;
  void At(const Real& t, Real& g, Real& dg) const {
    const Real s = sin(t), c = cos(t);
    g = (a * a - b * b) * s * c - a * X * s + b * Y * c;
    dg = (a * a - b * b) * (c * c - s * s) - a * X * c - b * Y * s;
  }
};

inline FootEquation EquationOf(const RefCurve& c, const Real& px, const Real& py) {
  const Real dx = px - c.cx, dy = py - c.cy;
  const Real ct = cos(c.tilt), st = sin(c.tilt);
  return FootEquation{c.a, c.b, ct * dx + st * dy, -st * dx + ct * dy};
}

// The exact foot nearest (x, y), a point on the curve within rounding: its
// parameter angle by Newton's method from that point's; false when it does
// not settle.
inline bool SolveFoot(const RefCurve& c, const FootEquation& eq, const Real& x,
                      const Real& y, Real& t) {
  const Real ct = cos(c.tilt), st = sin(c.tilt);
  const Real dx = x - c.cx, dy = y - c.cy;
  t = atan2((-st * dx + ct * dy) / c.b, (ct * dx + st * dy) / c.a);
  for (int i = 0; i < 80; ++i) {
    Real g, dg;
    eq.At(t, g, dg);
    if (dg == 0) return g == 0;
    const Real step = g / dg;
    t -= step;
    if (abs(step) < Real(1e-40)) return true;
  }
  return false;
}

// The curve's point of parameter angle t.
inline void FootOf(const RefCurve& c, const Real& t, Real& x, Real& y) {
  const Real u = c.a * cos(t), v = c.b * sin(t);
  x = c.cx + cos(c.tilt) * u - sin(c.tilt) * v;
  y = c.cy + sin(c.tilt) * u + cos(c.tilt) * v;
}

// The curve's unit outward normal at its point of parameter angle t, along
// (b cos t, a sin t) in its own frame, and its curvature there.
inline void NormalOf(const RefCurve& c, const Real& t, Real& nx, Real& ny, Real& bend) {
  const Real s = sin(t), co = cos(t);
  const Real u = c.b * co, v = c.a * s, length = sqrt(u * u + v * v);
  nx = (cos(c.tilt) * u - sin(c.tilt) * v) / length;
  ny = (sin(c.tilt) * u + cos(c.tilt) * v) / length;
  bend = c.a * c.b / (length * length * length);
}

// What the host reads: the tool's 15-digit text of v.
inline double Printed(double v) {
  const std::u16string text = FloatStr(v);
  return std::strtod(std::string(text.begin(), text.end()).c_str(), nullptr);
}

// Half a unit in the 15th significant digit of `largest`: the rounding an
// ideal tool shows for numbers of that size.
inline double Rounding(double largest) {
  return 0.5 * std::pow(10.0, std::floor(std::log10(largest)) - 14);
}

// The error of the printed point (x, y) against the exact one, as a
// multiple of the rounding of its larger printed coordinate.
inline double PointErrorInRoundings(double x, double y, const Real& want_x,
                                    const Real& want_y) {
  const double px = Printed(x), py = Printed(y);
  const double largest = std::fmax(std::fabs(px), std::fabs(py));
  const double error =
      std::fmax(fabs(Real(px) - want_x).convert_to<double>(),
                fabs(Real(py) - want_y).convert_to<double>());
  if (largest == 0) return error == 0 ? 0 : HUGE_VAL;
  return error / Rounding(largest);
}

// The error of the point (x, y) against the exact one, in units in the last
// place of its larger coordinate: at most half a unit for the exact point
// rounded once.
inline double PointErrorInUlps(double x, double y, const Real& want_x,
                               const Real& want_y) {
  const double largest = std::fmax(std::fabs(x), std::fabs(y));
  const double ulp = std::nextafter(largest, HUGE_VAL) - largest;
  return std::fmax(fabs(Real(x) - want_x).convert_to<double>(),
                   fabs(Real(y) - want_y).convert_to<double>()) /
         ulp;
}

// A printed line in 50 digits: its ends, its unit normal n (the ends'
// direction turned a quarter left) and offset p = n.P1.
struct PrintedLine {
  Real x1, y1, x2, y2, nx, ny, p, length;
  double rounding;  // half a unit in the 15th digit of its largest number
};

inline PrintedLine ExactLine(double x1, double y1, double x2, double y2) {
  PrintedLine l{x1, y1, x2, y2, 0, 0, 0, 0, 0};
  const Real dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  l.length = sqrt(dx * dx + dy * dy);
  l.nx = -dy / l.length;
  l.ny = dx / l.length;
  l.p = l.nx * l.x1 + l.ny * l.y1;
  const double largest =
      std::fmax(std::fmax(std::fabs(x1), std::fabs(y1)), std::fmax(std::fabs(x2), std::fabs(y2)));
  l.rounding = Rounding(largest);
  return l;
}

// The curve's points in 50 digits: a negative flatness is the mirrored
// ellipse, the same points as its size.
inline RefCurve ExactUnmirrored(const TCurve& c) {
  return Exact(TCurve{c.cx, c.cy, c.r, std::fabs(c.he), std::fmod(c.ka, 360.0)});
}

// How far the line misses touching the curve, on the side that fits: the
// distance between the line and the curve's tangent of the same normal, in
// roundings of the line's ends carried to the contact: printed ends fix the
// line's direction to their rounding over its length, so a contact D from
// the middle may be off by that much more in proportion to D / half the
// length.
inline double TouchError(const PrintedLine& l, const RefCurve& c) {
  const Real phi = atan2(l.ny, l.nx);
  Real w, dw;
  double best = HUGE_VAL;
  for (const int side : {1, -1}) {
    const Real normal = side == 1 ? phi : phi + Pi();
    Width(c, normal, w, dw);
    // The tangent with outward normal side * n lies at side * n.C + w.
    const Real miss = abs(side * (l.nx * c.cx + l.ny * c.cy) + w - side * l.p);
    Real x, y;
    Contact(c, normal, x, y);
    const Real mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
    const Real d = sqrt((x - mx) * (x - mx) + (y - my) * (y - my));
    const double lever = std::fmax(1.0, (2 * d / l.length).convert_to<double>());
    best = std::fmin(best, miss.convert_to<double>() / (l.rounding * lever));
  }
  return best;
}

// How far (x, y) lies from the curve, to first order: the curve's equation
// (u/a)^2 + (v/b)^2 - 1 in its own frame over the length of its gradient,
// which holds on flat ellipses too, where the contact of a given normal
// slides far along the curve for a tiny turn of the normal.
inline double OffCurve(const RefCurve& c, const Real& x, const Real& y) {
  const Real ct = cos(c.tilt), st = sin(c.tilt);
  const Real u = ct * (x - c.cx) + st * (y - c.cy);
  const Real v = -st * (x - c.cx) + ct * (y - c.cy);
  const Real f = u * u / (c.a * c.a) + v * v / (c.b * c.b) - 1;
  const Real gu = 2 * u / (c.a * c.a), gv = 2 * v / (c.b * c.b);
  return (abs(f) / sqrt(gu * gu + gv * gv)).convert_to<double>();
}

// The worst error of a run of checks, in roundings, and where it was.
struct Worst {
  double roundings = 0;
  std::string what;
  void Keep(double e, const std::string& w) {
    if (e > roundings) roundings = e, what = w;
  }
};

}  // namespace exact

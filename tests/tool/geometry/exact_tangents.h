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

}  // namespace exact

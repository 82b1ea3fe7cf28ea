// Sine, cosine and arc tangent from basic arithmetic and sqrt only, so that
// they give the same bits on every platform; the C libraries of Linux and
// Windows differ in the last bit, which root finding and a long reach
// magnify into differing output digits. Sine and cosine lie within 1.5 units
// in the last place of the true value for |x| up to 100 and 2.5 up to 1e6
// (finite, though not accurate, beyond); the arc tangent within 3.
#pragma once

#include <cmath>

void PortableSinCos(double x, double& s, double& c);
double PortableAtan2(double y, double x);

// The other functions the constructions need, built on the two above.
inline double PortableSin(double x) {
  double s, c;
  PortableSinCos(x, s, c);
  return s;
}
inline double PortableCos(double x) {
  double s, c;
  PortableSinCos(x, s, c);
  return c;
}
inline double PortableTan(double x) {
  double s, c;
  PortableSinCos(x, s, c);
  return s / c;
}
inline double PortableAtan(double x) { return PortableAtan2(x, 1.0); }
// NaN outside -1 ... 1, as the square root of a negative number.
inline double PortableAsin(double x) {
  return PortableAtan2(x, std::sqrt((1 - x) * (1 + x)));
}

// Sine and cosine by reduction to |r| <= pi/4 with pi/2 split into three
// parts (Cody and Waite) and Taylor polynomials; arc tangent by reduction to
// |x| <= tan(pi/12) and its Taylor series. Only +, -, *, / and sqrt: their
// results are fixed by IEEE 754, and -ffp-contract=off keeps the order.
#include "util/portable_trig.h"

#include <cmath>

namespace {

// pi/2 = kPio2a + kPio2b + kPio2c to 1e-37; the first two have 33
// significant bits, so n * part is exact for |n| < 2^20.
constexpr double kPio2a = 0x1.921fb544p+0;
constexpr double kPio2b = 0x1.0b4611a6p-34;
constexpr double kPio2c = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kPio2 = 0x1.921fb54442d18p+0;
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kTwoPi = 0x1.921fb54442d18p+2;
constexpr double kPio6 = 0x1.0c152382d7366p-1;
constexpr double kSqrt3 = 0x1.bb67ae8584caap+0;
constexpr double kTanPio12 = 0.2679491924311227;  // 2 - sqrt(3)

// Beyond this the three-part reduction loses its exactness.
constexpr double kReducible = 1e6;

// sin r and cos r for |r| <= pi/4 + a little: Taylor terms up to r^17 and
// r^18, the next ones below 1e-19 there.
double SinKernel(double r) {
  const double z = r * r;
  const double p =
      -0x1.5555555555555p-3 +
      z * (0x1.1111111111111p-7 +
           z * (-0x1.a01a01a01a01ap-13 +
                z * (0x1.71de3a556c734p-19 +
                     z * (-0x1.ae64567f544e4p-26 +
                          z * (0x1.6124613a86d09p-33 +
                               z * (-0x1.ae7f3e733b81fp-41 +
                                    z * 0x1.952c77030ad4ap-49))))));
  return r + r * z * p;
}

double CosKernel(double r) {
  const double z = r * r;
  const double p =
      0x1.5555555555555p-5 +
      z * (-0x1.6c16c16c16c17p-10 +
           z * (0x1.a01a01a01a01ap-16 +
                z * (-0x1.27e4fb7789f5cp-22 +
                     z * (0x1.1eed8eff8d898p-29 +
                          z * (-0x1.93974a8c07c9dp-37 +
                               z * (0x1.ae7f3e733b81fp-45 +
                                    z * -0x1.6827863b97d97p-53))))));
  // 1 - z/2 rounded, plus what that rounding lost: keeps cos near pi/4
  // within about one unit.
  const double hz = z / 2;
  const double w = 1 - hz;
  return w + (((1 - w) - hz) + z * z * p);
}

// atan x for 0 <= x <= tan(pi/12): Taylor terms up to x^29.
double AtanKernel(double x) {
  const double z = x * x;
  double p = 0;
  for (int k = 29; k >= 3; k -= 2) {
    p = ((k / 2) % 2 == 1 ? -1.0 : 1.0) / k + z * p;
  }
  return x + x * z * p;
}

// atan x for 0 <= x <= 1.
double AtanUnit(double x) {
  if (x <= kTanPio12) return AtanKernel(x);
  // atan x = pi/6 + atan((x sqrt3 - 1) / (x + sqrt3)).
  return kPio6 + AtanKernel((x * kSqrt3 - 1) / (x + kSqrt3));
}

}  // namespace

void PortableSinCos(double x, double& s, double& c) {
  if (!(std::fabs(x) <= kReducible)) {
    if (!std::isfinite(x)) {
      s = c = x - x;  // NaN
      return;
    }
    x = std::fmod(x, kTwoPi);  // exact
  }
  const double n = std::nearbyint(x * kTwoOverPi);
  const double r = ((x - n * kPio2a) - n * kPio2b) - n * kPio2c;
  const double sr = SinKernel(r);
  const double cr = CosKernel(r);
  switch (static_cast<long long>(n) & 3) {
    case 0: s = sr; c = cr; break;
    case 1: s = cr; c = -sr; break;
    case 2: s = -sr; c = -cr; break;
    default: s = -cr; c = sr; break;
  }
}

double PortableAtan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x), ay = std::fabs(y);
  if (ax == 0 && ay == 0) return std::signbit(x) ? std::copysign(kPi, y) : y;
  // The angle of (ax, ay) in 0 ... pi/2, then the quadrant.
  double a = 0;
  if (std::isinf(ax) || std::isinf(ay)) {
    a = std::isinf(ay) ? (std::isinf(ax) ? kPio2 / 2 : kPio2) : 0;
  } else if (ay <= ax) {
    a = AtanUnit(ay / ax);
  } else {
    a = kPio2 - AtanUnit(ax / ay);
  }
  if (std::signbit(x)) a = kPi - a;
  return std::signbit(y) ? -a : a;
}

// Double-double numbers for the final digits of the tangents: a value
// held as the unevaluated sum hi + lo of two doubles, |lo| at most half a
// unit in the last place of hi, about 32 significant digits. Built from
// error-free transformations (TwoSum, and TwoProduct by Dekker's splitting,
// since a fused multiply-add differs between platforms), which hold only
// when every operation rounds once: -ffp-contract=off and no -ffast-math.
// Magnitudes above about 1e290 overflow the splitting (the results are then
// not finite, which callers check).
#pragma once

#include <cmath>

namespace dd {

struct TDd {
  double hi = 0, lo = 0;
};

// a + b exactly, as the rounded sum and its error.
inline TDd TwoSum(double a, double b) {
  const double s = a + b;
  const double v = s - a;
  return TDd{s, (a - (s - v)) + (b - v)};
}

// a + b exactly when |a| >= |b| or a is 0.
inline TDd QuickTwoSum(double a, double b) {
  const double s = a + b;
  return TDd{s, b - (s - a)};
}

// The two halves of a, each with at most 26 significant bits.
inline void Split(double a, double& high, double& low) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  high = t - (t - a);
  low = a - high;
}

// a * b exactly, as the rounded product and its error.
inline TDd TwoProduct(double a, double b) {
  const double p = a * b;
  double ah = 0, al = 0, bh = 0, bl = 0;
  Split(a, ah, al);
  Split(b, bh, bl);
  return TDd{p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline TDd operator+(TDd a, TDd b) {
  const TDd s = TwoSum(a.hi, b.hi);
  const TDd t = TwoSum(a.lo, b.lo);
  TDd r = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(r.hi, r.lo + t.lo);
}

inline TDd operator-(TDd a) { return TDd{-a.hi, -a.lo}; }
inline TDd operator-(TDd a, TDd b) { return a + -b; }

inline TDd operator*(TDd a, TDd b) {
  const TDd p = TwoProduct(a.hi, b.hi);
  return QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline TDd operator*(TDd a, double b) {
  const TDd p = TwoProduct(a.hi, b);
  return QuickTwoSum(p.hi, p.lo + a.lo * b);
}

inline TDd operator/(TDd a, TDd b) {
  const double q1 = a.hi / b.hi;
  const TDd r = a - b * q1;
  const double q2 = r.hi / b.hi;
  const TDd r2 = r - b * q2;
  return TwoSum(q1, q2) + TDd{r2.hi / b.hi, 0};
}

inline TDd operator/(TDd a, double b) { return a / TDd{b, 0}; }

// The square root of a >= 0: one Newton step from the double root.
inline TDd Sqrt(TDd a) {
  if (!(a.hi > 0)) return TDd{std::sqrt(a.hi), 0};
  const double s = std::sqrt(a.hi);
  const TDd e = a - TwoProduct(s, s);
  return QuickTwoSum(s, e.hi / (2 * s));
}

inline double ToDouble(TDd a) { return a.hi + a.lo; }

}  // namespace dd

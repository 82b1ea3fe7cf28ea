// The earlier common-tangent search with its fixed budget, kept only as the
// benchmark's point of comparison: 2 x 36 samples, four refinements of ten
// shrinking stages of 19 samples, acceptance at a mismatch of 1e-10 degrees.
// It misses most tangents (its last stage samples every 1e-9 degrees).
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "tests/support/tangent_directions.h"
#include "tool/geometry/common_tangents/parts.h"
#include "tool/geometry/curve.h"
#include "tool/geometry/tangent_line.h"

namespace fixed_budget {

inline double DegToRad(double deg) { return deg / 180 * std::numbers::pi; }

// Direction (radians, 0 <= theta < pi) of the ellipse's tangent at the
// parameter angle t (ka and t in radians).
inline double EllipseTangentDir(double r, double he, double ka, double t) {
  double theta = EllipseTangentDirection(r, he, t) + ka;
  theta = ::DegToRad(NormalizeDeg(RadToDeg(theta)));
  return theta >= std::numbers::pi ? theta - std::numbers::pi : theta;
}

// Unsigned mismatch (degrees, 0 ... 90) of a family at t degrees on curve 2.
inline bool Mismatch(const TCurve& c1, const TCurve& c2, bool family2,
                     double t, double& mismatch, TContacts& k) {
  double x = 0, y = 0;
  EllipsePointDeg(c2.cx, c2.cy, c2.r, c2.he, c2.ka, t, x, y);
  if (!EllipseTangentsFromPoint(c1.cx, c1.cy, c1.r, c1.he, DegToRad(c1.ka), x,
                                y, k)) {
    return false;
  }
  const double tau =
      EllipseTangentDir(c2.r, c2.he, DegToRad(c2.ka), DegToRad(t));
  double mu =
      std::fabs((family2 ? SecondContactDirection(x, y, k)
                         : FirstContactDirection(x, y, k)) -
                tau) * 180 / std::numbers::pi;
  if (mu > 90) mu = 180 - mu;
  mismatch = mu;
  return true;
}

inline void Refine(bool family2, double& angle, double& mismatch,
                   const TCurve& c1, const TCurve& c2) {
  double c = angle;
  double s = 1.0;
  double best = 90;
  for (int stage = 0; stage < 10; ++stage) {
    double t = c - 9 * s;
    best = 90;
    double at = 0;
    for (int i = 0; i < 19; ++i) {
      double m = 0;
      TContacts k;
      if (Mismatch(c1, c2, family2, t, m, k) && m < best) {
        best = m;
        at = t;
      }
      t += s;
    }
    c = at;
    s *= 0.1;
  }
  angle = c;
  mismatch = best;
}

// The lines of the search for a pair with an elliptic curve.
inline std::vector<TSegment> Lines(const TCurve& c1, const TCurve& c2,
                                   double reach) {
  double best[2] = {90, 90}, best_at[2] = {0, 0};
  double second[2] = {90, 90}, second_at[2] = {0, 0};
  int best_index[2] = {-1, -1};
  for (int pass = 0; pass < 2; ++pass) {
    double t = 0;
    for (int i = 0; i < 36; ++i) {
      for (int f = 0; f < 2; ++f) {
        double m = 0;
        TContacts k;
        if (!Mismatch(c1, c2, f == 1, t, m, k)) continue;
        if (pass == 0 && m < best[f]) {
          best[f] = m;
          best_at[f] = t;
          best_index[f] = i;
        } else if (pass == 1 && m < second[f] && i != best_index[f]) {
          second[f] = m;
          second_at[f] = t;
        }
      }
      t += 10;
    }
  }
  for (int f = 0; f < 2; ++f) Refine(f == 1, best_at[f], best[f], c1, c2);
  for (int f = 0; f < 2; ++f) Refine(f == 1, second_at[f], second[f], c1, c2);

  std::vector<TSegment> lines;
  const auto draw = [&](bool family2, double at, double mismatch) {
    double x = 0, y = 0;
    EllipsePointDeg(c2.cx, c2.cy, c2.r, c2.he, c2.ka, at, x, y);
    TContacts k;
    if (!EllipseTangentsFromPoint(c1.cx, c1.cy, c1.r, c1.he, DegToRad(c1.ka),
                                  x, y, k) ||
        !(std::fabs(mismatch) <= 1e-10)) {
      return;
    }
    const double dir = family2 ? SecondContactDirection(x, y, k)
                               : FirstContactDirection(x, y, k);
    const double tx = family2 ? k.t2x : k.t1x, ty = family2 ? k.t2y : k.t1y;
    lines.push_back(LineOf(TangentLineInDoubles(tx, ty, dir, dir + kPi), reach));
  };
  const auto differs = [](double a, double b) {
    const double d = std::fabs(a - b);
    return d > 1e-10 && std::fabs(d - 360) > 1e-10;
  };
  draw(false, best_at[0], best[0]);
  draw(true, best_at[1], best[1]);
  if (differs(second_at[0], best_at[0])) draw(false, second_at[0], second[0]);
  if (differs(second_at[1], best_at[1])) draw(true, second_at[1], second[1]);
  return lines;
}

}  // namespace fixed_budget

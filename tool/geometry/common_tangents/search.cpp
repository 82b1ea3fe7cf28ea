// The sampling search for common tangents along curve 2: the signed mismatch
// of the two families, the two passes that pick four candidates and the
// refinement that brackets a sign change of the mismatch and bisects it.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/common_tangents/parts.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

namespace {

// Direction of travel (radians, not reduced) of the curve at parameter t,
// without the radius: d/dt (cos t, he sin t), turned by the tilt.
double TravelDirection(const TCurve& c, double t) {
  return PortableAtan2(c.he * PortableCos(t), -PortableSin(t)) + DegToRad(c.ka);
}

// An angle between two lines (radians) in degrees, -90 < result <= 90.
double LineAngleDeg(double rad) {
  double deg = std::fmod(RadToDeg(rad), 180.0);
  if (deg > 90) deg -= 180;
  if (deg <= -90) deg += 180;
  return deg;
}

// Samples of the refinement window: every degree within 10 of the start.
constexpr int kWindowHalf = 10;
constexpr int kWindow = 2 * kWindowHalf + 1;
// Brackets bisected per refinement; a false bracket (the mismatch jumping
// where the families swap contacts) fails the acceptance and the next
// nearest is tried. Two keep the whole search within the evaluations of the
// earlier fixed-budget one (21 + 2 x 60 per candidate against 190).
constexpr int kBracketsTried = 2;
// Halvings of a one-degree bracket: 60 bring it to 1e-18 degrees, far below
// the accepted mismatch; away from 0 the ends meet after about 45.
constexpr int kBisections = 60;

struct TSample {
  double t = 0;
  double m = 90;
  bool valid = false;
};

// Both families' samples at t, from one evaluation.
std::array<TSample, 2> PairSample(const TCurve& c1, const TCurve& c2,
                                  double t) {
  std::array<TSample, 2> s;
  s[0].t = s[1].t = t;
  double m1 = 0, m2 = 0;
  TContacts k;
  if (FamilyMismatches(c1, c2, t, m1, m2, k)) {
    s[0] = TSample{t, m1, true};
    s[1] = TSample{t, m2, true};
  }
  return s;
}

TSample FamilySample(const TCurve& c1, const TCurve& c2, bool family2,
                     double t) {
  return PairSample(c1, c2, t)[family2 ? 1 : 0];
}

// Bisects the sign change between a and b; returns the end with the smaller
// mismatch, or `a` unchanged when a point in between has no mismatch.
TSample Bisect(const TCurve& c1, const TCurve& c2, bool family2, TSample a,
               TSample b) {
  for (int i = 0; i < kBisections; ++i) {
    const double mid = a.t + (b.t - a.t) / 2;
    if (mid == a.t || mid == b.t) break;
    const TSample s = FamilySample(c1, c2, family2, mid);
    if (!s.valid) return a;
    if (s.m == 0) return s;
    if ((s.m < 0) == (a.m < 0)) {
      a = s;
    } else {
      b = s;
    }
  }
  return std::fabs(a.m) <= std::fabs(b.m) ? a : b;
}

// A genuine zero of the mismatch: both ends defined, opposite signs, and not
// the jump between +90 and -90 where the line passes perpendicular.
bool IsBracket(const TSample& a, const TSample& b) {
  return a.valid && b.valid && (a.m < 0) != (b.m < 0) &&
         std::fabs(a.m) + std::fabs(b.m) < 90;
}

}  // namespace

bool FamilyMismatches(const TCurve& c1, const TCurve& c2, double t, double& m1,
                      double& m2, TContacts& contacts) {
  double x = 0, y = 0;
  EllipsePointDeg(c2.cx, c2.cy, c2.r, c2.he, c2.ka, t, x, y);
  if (!EllipseTangentsFromPoint(c1.cx, c1.cy, c1.r, c1.he, DegToRad(c1.ka), x,
                                y, contacts)) {
    return false;
  }
  // The line from the point to a contact is curve 1's tangent there; taking
  // its direction from the contact's parameter avoids the cancellation of
  // the two points when they lie close together.
  const double own = TravelDirection(c2, DegToRad(t));
  m1 = LineAngleDeg(TravelDirection(c1, contacts.alpha) - own);
  m2 = LineAngleDeg(TravelDirection(c1, contacts.beta) - own);
  return true;
}

std::array<TSearchCandidate, 4> SearchCandidates(const TCurve& c1,
                                                 const TCurve& c2) {
  constexpr int kSamples = 36;
  std::array<std::array<TSample, 2>, kSamples> samples;
  double t = 0;
  for (auto& pair : samples) {
    pair = PairSample(c1, c2, t);
    t += 10;
  }
  std::array<TSearchCandidate, 4> out;
  for (int f = 0; f < 2; ++f) {
    TSearchCandidate& best = out[f];
    TSearchCandidate& second = out[2 + f];
    best.family2 = second.family2 = (f == 1);
    int best_index = -1;
    for (int i = 0; i < kSamples; ++i) {
      const TSample& s = samples[i][f];
      if (s.valid && std::fabs(s.m) < best.mismatch) {
        best.mismatch = std::fabs(s.m);
        best.angle = s.t;
        best_index = i;
      }
    }
    for (int i = 0; i < kSamples; ++i) {
      const TSample& s = samples[i][f];
      if (s.valid && i != best_index && std::fabs(s.m) < second.mismatch) {
        second.mismatch = std::fabs(s.m);
        second.angle = s.t;
      }
    }
  }
  return out;
}

void RefineCommonTangent(bool family2, double& angle, double& mismatch,
                         const TCurve& c1, const TCurve& c2) {
  std::array<TSample, kWindow> window;
  for (int k = 0; k < kWindow; ++k) {
    window[k] = FamilySample(c1, c2, family2, angle + (k - kWindowHalf));
  }
  // Without a bracket the nearest smallest sample stands.
  TSample best;
  for (const TSample& s : window) {
    if (s.valid && std::fabs(s.m) < std::fabs(best.m)) best = s;
  }
  // Brackets nearest to the start first.
  std::array<int, kWindow - 1> order;
  int brackets = 0;
  for (int k = 0; k + 1 < kWindow; ++k) {
    if (IsBracket(window[k], window[k + 1])) order[brackets++] = k;
  }
  const auto distance = [](int k) {
    return std::min(std::abs(k - kWindowHalf), std::abs(k + 1 - kWindowHalf));
  };
  std::stable_sort(order.begin(), order.begin() + brackets,
                   [&](int a, int b) { return distance(a) < distance(b); });
  for (int i = 0; i < std::min(brackets, kBracketsTried); ++i) {
    if (std::fabs(best.m) <= kTangentFound) break;
    const int k = order[i];
    const TSample s = Bisect(c1, c2, family2, window[k], window[k + 1]);
    if (std::fabs(s.m) < std::fabs(best.m)) best = s;
  }
  if (best.valid) angle = best.t;
  mismatch = best.m;
}

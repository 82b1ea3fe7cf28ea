// The hull of curves from their support functions: the outer common tangents
// of every pair cut the turn of normal angles into pieces, in each of which
// one curve lies farthest out; the band passes from curve to curve where
// that one changes. Curves well inside a polygon of points sampled on the
// curves cannot reach the band and are left out first, so that a drawing
// of many holes inside an outline costs little more than the outline.
#include "tool/geometry/belt/hull.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

namespace {

// Points sampled on each curve for the screening polygon: enough that a
// small hole well inside an outline falls inside it, few enough to cost
// nothing beside the pairs' tangents.
constexpr int kScreenSamplesPerCurve = 32;

struct TPoint {
  double x = 0, y = 0;
};

// Twice the signed area of o, a, b: positive when they turn left.
double Cross(const TPoint& o, const TPoint& a, const TPoint& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points, its corners counter-clockwise (monotone
// chain); fewer than three corners for points on one line.
std::vector<TPoint> PointHull(std::vector<TPoint> p) {
  std::sort(p.begin(), p.end(), [](const TPoint& a, const TPoint& b) {
    return std::tie(a.x, a.y) < std::tie(b.x, b.y);
  });
  if (p.size() < 3) return p;
  std::vector<TPoint> hull(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  hull.resize(k - 1);
  return hull;
}

// The size the screening rounds with: the largest centre coordinate plus
// the largest semi-axis.
double Magnitude(const std::vector<TCurve>& curves) {
  double centre = 0, axis = 0;
  for (const TCurve& c : curves) {
    centre = std::fmax(centre, std::fmax(std::fabs(c.cx), std::fabs(c.cy)));
    axis = std::fmax(axis, SemiMajorAxis(c));
  }
  return centre + axis;
}

// True when the circle about c's centre through its farthest points stays
// `margin` inside every edge of the counter-clockwise polygon.
bool WellInside(const TCurve& c, const std::vector<TPoint>& polygon,
                double margin) {
  if (polygon.size() < 3) return false;
  const TPoint centre{c.cx, c.cy};
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const TPoint& a = polygon[i];
    const TPoint& b = polygon[(i + 1) % polygon.size()];
    const double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    if (!(Cross(a, b, centre) > (SemiMajorAxis(c) + margin) * length)) return false;
  }
  return true;
}

// The indexes of the curves that may reach the hull: every curve but those
// well inside the polygon of points sampled on all of them. The points lie
// on the curves, so the polygon lies inside the hull, and so does a curve
// inside the polygon.
std::vector<int> Screened(const std::vector<TCurve>& curves) {
  std::vector<TPoint> points;
  for (const TCurve& c : curves) {
    for (int j = 0; j < kScreenSamplesPerCurve; ++j) {
      TPoint p;
      PointOfNormal(c, kTwoPi * j / kScreenSamplesPerCurve, p.x, p.y);
      points.push_back(p);
    }
  }
  const std::vector<TPoint> polygon = PointHull(std::move(points));
  const double margin = kBeltScreenMargin * Magnitude(curves);
  std::vector<int> kept;
  for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
    if (!WellInside(curves[i], polygon, margin)) kept.push_back(i);
  }
  return kept;
}

// True unless the curves are clearly apart: centres or largest semi-axes
// further apart than a few times the rounding CurvesCoincide allows (whose
// support functions differ by the centres' offset along the normal and, at
// the normal along a curve's axis, by the semi-axes). Spares the exact test
// for all but near-copies.
bool MayCoincide(const TCurve& a, const TCurve& b) {
  const double near = kMayCoincideRoundings * kTouchRounding * PairMagnitude(a, b);
  return std::fabs(a.cx - b.cx) <= near && std::fabs(a.cy - b.cy) <= near &&
         std::fabs(SemiMajorAxis(a) - SemiMajorAxis(b)) <= near;
}

// The curves without those that coincide with an earlier one.
std::vector<int> WithoutRepeats(const std::vector<TCurve>& curves,
                                const std::vector<int>& indexes) {
  std::vector<int> kept;
  for (const int i : indexes) {
    bool repeated = false;
    for (const int k : kept) {
      repeated = repeated || (MayCoincide(curves[k], curves[i]) &&
                              CurvesCoincide(curves[k], curves[i]));
    }
    if (!repeated) kept.push_back(i);
  }
  return kept;
}

// An outer common tangent of curves i < j: its normal angle (0 ... 2pi),
// the pair's tangents (CommonTangentNormals(curve i, curve j), solved once
// for the pair) and its index among them.
struct TCandidate {
  double phi = 0;
  int i = 0, j = 0, tangent = 0;
  std::size_t pair = 0;
};

struct TOuterTangents {
  std::vector<TCandidate> candidates;  // by normal angle
  std::vector<std::vector<TCommonTangent>> pairs;
};

TOuterTangents OuterTangents(const std::vector<TCurve>& curves) {
  TOuterTangents out;
  const int n = static_cast<int>(curves.size());
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const std::size_t pair = out.pairs.size();
      const std::vector<TCommonTangent>& tangents =
          out.pairs.emplace_back(CommonTangentNormals(curves[i], curves[j]));
      for (int k = 0; k < static_cast<int>(tangents.size()); ++k) {
        if (!tangents[k].inner) out.candidates.push_back({tangents[k].phi, i, j, k, pair});
      }
    }
  }
  std::sort(out.candidates.begin(), out.candidates.end(),
            [](const TCandidate& a, const TCandidate& b) {
              return std::tie(a.phi, a.i, a.j, a.tangent) <
                     std::tie(b.phi, b.i, b.j, b.tangent);
            });
  return out;
}

// The curve whose tangent with outward normal phi lies farthest out (the
// first of equals), and whether another one comes within rounding of it.
struct TLeader {
  int curve = 0;
  bool clear = true;
};

TLeader LeaderAt(const std::vector<TCurve>& curves, double phi) {
  double s = 0, c = 1;
  PortableSinCos(phi, s, c);
  std::vector<TPoint> contact(curves.size());
  for (std::size_t k = 0; k < curves.size(); ++k) {
    PointOfNormal(curves[k], phi, contact[k].x, contact[k].y);
  }
  // How far curve a's tangent lies beyond curve b's.
  const auto beyond = [&](std::size_t a, std::size_t b) {
    return c * (contact[a].x - contact[b].x) + s * (contact[a].y - contact[b].y);
  };
  std::size_t lead = 0;
  for (std::size_t k = 1; k < curves.size(); ++k) {
    if (beyond(k, lead) > 0) lead = k;
  }
  TLeader leader{static_cast<int>(lead), true};
  for (std::size_t k = 0; k < curves.size(); ++k) {
    if (k != lead &&
        beyond(lead, k) <= kTouchRounding * PairMagnitude(curves[lead], curves[k])) {
      leader.clear = false;
    }
  }
  return leader;
}

// A piece of the turn between neighbouring candidates, after candidate
// `after`, and the curve that leads in it.
struct TPiece {
  std::size_t after = 0;
  int leader = 0;
};

// The pieces of the turn, each between candidate k and the next, with
// their leaders: only those led clearly, or, where no piece is, every piece
// of some width.
std::vector<TPiece> LedPieces(const std::vector<TCurve>& curves,
                              const std::vector<TCandidate>& candidates) {
  const std::size_t n = candidates.size();
  std::vector<TPiece> all, clear;
  for (std::size_t k = 0; k < n; ++k) {
    const double a = candidates[k].phi;
    const double b = k + 1 < n ? candidates[k + 1].phi : candidates[0].phi + kTwoPi;
    if (!(b > a)) continue;
    const TLeader leader = LeaderAt(curves, a + (b - a) / 2);
    all.push_back({k, leader.curve});
    if (leader.clear) clear.push_back(all.back());
  }
  return clear.empty() ? all : clear;
}

// The tangent of curves a and b where the band passes from the piece led
// by a to the next piece, led by b: theirs among the candidates between the
// two pieces, else the one of theirs nearest to the first of those; -1 when
// the pair has none.
int StepCandidate(const std::vector<TCandidate>& candidates, const TPiece& from,
                  const TPiece& to) {
  const int lo = std::min(from.leader, to.leader);
  const int hi = std::max(from.leader, to.leader);
  const std::size_t n = candidates.size();
  const auto of_pair = [&](std::size_t k) {
    return candidates[k].i == lo && candidates[k].j == hi;
  };
  const std::size_t first = (from.after + 1) % n;
  for (std::size_t k = first;; k = (k + 1) % n) {
    if (of_pair(k)) return static_cast<int>(k);
    if (k == to.after) break;
  }
  int nearest = -1;
  for (std::size_t k = 0; k < n; ++k) {
    if (of_pair(k) &&
        (nearest < 0 || TurnDistance(candidates[k].phi, candidates[first].phi) <
                            TurnDistance(candidates[nearest].phi, candidates[first].phi))) {
      nearest = static_cast<int>(k);
    }
  }
  return nearest;
}

}  // namespace

THull ConvexHullOf(const std::vector<TCurve>& all) {
  const std::vector<int> kept = WithoutRepeats(all, Screened(all));
  std::vector<TCurve> curves;
  for (const int i : kept) curves.push_back(all[i]);
  THull hull;
  const TOuterTangents outer = OuterTangents(curves);
  const std::vector<TCandidate>& candidates = outer.candidates;
  if (candidates.empty()) {
    hull.whole = kept[LeaderAt(curves, 0).curve];
    return hull;
  }
  const std::vector<TPiece> pieces = LedPieces(curves, candidates);
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    const TPiece& from = pieces[p];
    const TPiece& to = pieces[(p + 1) % pieces.size()];
    if (from.leader == to.leader) continue;
    const int k = StepCandidate(candidates, from, to);
    if (k < 0) return THull{};
    const TCandidate& c = candidates[k];
    THullStep step;
    step.from = kept[from.leader];
    step.to = kept[to.leader];
    step.pairTangents = outer.pairs[c.pair];
    step.tangent = c.tangent;
    hull.steps.push_back(std::move(step));
  }
  if (hull.steps.empty()) hull.whole = kept[pieces.front().leader];
  return hull;
}

// The belt as it is written: from the hull's steps (tool/geometry/belt/hull.h)
// the arcs between the contacts, their angles as printed, the segments'
// ends at the printed arcs' ends, and the order from the stated start.
#include "tool/geometry/belt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/belt/hull.h"
#include "tool/geometry/common_tangents/parts.h"
#include "tool/geometry/curve_dd.h"

namespace {

// A picked curve on the belt: the curve the hull is solved on (its points
// with positive flatness, the tilt reduced, a circular one as the exact
// circle) and the one its arcs are written on.
struct TBeltCurve {
  int picked = 0;   // its place among the curves given
  TCurve solved;
  TCurve written;
  bool mirrored = false;  // written with a negative flatness
};

TBeltCurve Prepared(int picked, const TCurve& c) {
  TBeltCurve b;
  b.picked = picked;
  b.written = WithReducedTilt(c);
  b.solved = Unmirrored(b.written);
  if (IsCircular(b.solved)) {
    b.solved = b.written = ExactCircle(c);
  }
  b.mirrored = b.written.he < 0;
  return b;
}

// The angle the host reads back from the text the writer prints for it.
double AsPrinted(double deg) { return StrToFloatSafe(FloatStr(deg)); }

// The printed parameter angle (degrees, -180 ... 180) of the written curve
// at the solved curve's parameter angle t (radians, -pi ... pi): the
// mirrored ellipse's parameter runs the other way. Within half a turn of 0,
// an angle below 100 keeps 13 decimals of its 15 digits, where the same
// angle a turn on (180 ... 360) would keep 12.
double WrittenDegrees(const TBeltCurve& c, double t) {
  return AsPrinted(RadToDeg(c.mirrored ? -t : t));
}

// Where the band meets a curve: the contact's parameter angle on the solved
// curve (radians) and as the written arc's printed angle.
struct TContact {
  double t = 0;
  double deg = 0;
};

// The arc of curve c from contact `in` to contact `out` (counter-clockwise
// on the drawing). Its printed angles can differ from the contacts' by the
// rounding of the last digit, which matters only for an arc of almost
// nothing or almost the whole curve: where the printed angles leave no gap
// (NormalizeDeg, the rule the host reads arcs by) or run the other way round
// than the contacts, an arc of almost nothing is none (the band only touches
// the curve, and its segments meet there) and one of almost the whole curve
// is the whole curve.
bool ArcBetween(const TBeltCurve& c, const TContact& in, const TContact& out,
                TBeltArc& arc) {
  const double span = RadToDeg(std::remainder(out.t - in.t - kPi, kTwoPi) + kPi);
  arc.curve = c.written;
  arc.startDeg = c.mirrored ? out.deg : in.deg;
  arc.endDeg = c.mirrored ? in.deg : out.deg;
  const double printed = NormalizeDeg(arc.endDeg - arc.startDeg);
  if (printed > 0 && std::fabs(printed - span) < 180) return true;
  arc.whole = span > 180;
  return arc.whole;
}

TBeltArc WholeArc(const TBeltCurve& c) {
  TBeltArc arc;
  arc.curve = c.written;
  arc.whole = true;
  return arc;
}

}  // namespace

std::vector<TBeltPiece> BeltAround(const std::vector<TCurve>& picked) {
  std::vector<TBeltCurve> curves;
  for (int i = 0; i < static_cast<int>(picked.size()); ++i) {
    if (IsUsableCurve(picked[i])) curves.push_back(Prepared(i, picked[i]));
  }
  bool allOne = true;
  for (std::size_t i = 1; i < curves.size() && allOne; ++i) {
    allOne = CurvesCoincide(curves[0].solved, curves[i].solved);
  }
  if (curves.size() < 2 || allOne) return {};

  std::vector<TCurve> solved;
  for (const TBeltCurve& c : curves) solved.push_back(c.solved);
  const THull hull = ConvexHullOf(solved);
  if (hull.whole >= 0) {
    TBeltPiece piece;
    piece.isArc = true;
    piece.arc = WholeArc(curves[hull.whole]);
    return {piece};
  }
  const std::size_t n = hull.steps.size();
  if (n == 0) return {};

  // Each step's contacts: on the curve it leaves and on the one it reaches.
  std::vector<TContact> leave(n), reach(n);
  for (std::size_t k = 0; k < n; ++k) {
    const THullStep& s = hull.steps[k];
    const bool forward = s.from < s.to;
    const TContactAngles a =
        PolishedContactAngles(solved[std::min(s.from, s.to)], solved[std::max(s.from, s.to)],
                              s.pairTangents, static_cast<std::size_t>(s.tangent));
    leave[k].t = forward ? a.t1 : a.t2;
    reach[k].t = forward ? a.t2 : a.t1;
    leave[k].deg = WrittenDegrees(curves[s.from], leave[k].t);
    reach[k].deg = WrittenDegrees(curves[s.to], reach[k].t);
  }
  // Arc k lies on the curve step k reaches, up to where step k + 1 leaves
  // it; without an arc both steps meet it at one point.
  std::vector<TBeltArc> arcs(n);
  std::vector<bool> hasArc(n);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t next = (k + 1) % n;
    hasArc[k] = ArcBetween(curves[hull.steps[k].to], reach[k], leave[next], arcs[k]);
    if (!hasArc[k]) leave[next].deg = reach[k].deg;
  }
  std::vector<TSegment> segments(n);
  for (std::size_t k = 0; k < n; ++k) {
    const THullStep& s = hull.steps[k];
    TSegment& seg = segments[k];
    dd::PointAtParameter(curves[s.from].written, leave[k].deg, seg.x1, seg.y1);
    dd::PointAtParameter(curves[s.to].written, reach[k].deg, seg.x2, seg.y2);
  }

  // The first arc of the first curve given that has one.
  std::size_t start = 0;
  int startCurve = -1;
  for (std::size_t k = 0; k < n; ++k) {
    const int p = curves[hull.steps[k].to].picked;
    if (hasArc[k] && (startCurve < 0 || p < startCurve)) {
      start = k;
      startCurve = p;
    }
  }
  std::vector<TBeltPiece> belt;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t k = (start + i) % n;
    if (hasArc[k]) {
      TBeltPiece arc;
      arc.isArc = true;
      arc.arc = arcs[k];
      belt.push_back(arc);
    }
    TBeltPiece segment;
    segment.segment = segments[(k + 1) % n];
    belt.push_back(segment);
  }
  return belt;
}

// The last digits of a common tangent: Newton steps on its normal with the
// mismatch F = n.(C1 - C2) + w1 -+ w2 evaluated in double-double from the
// given numbers (centres, radii, flatness, tilt in degrees), and the line
// or the segment between the contacts built in double-double as well,
// rounded once at the end. A tangent from a point is the common tangent of
// the curve and a curve of no size (w2 = 0) at the point.
// The search's zeros carry the rounding of F in the scaled frame divided by
// F's slope, which is tiny for nearly identical or nearly touching curves;
// here F is exact to about 32 digits, so its zero is exact to the double.
#include <cmath>
#include <cstddef>
#include <vector>

#include "JwwGaibu/MyFunc.h"
#include "tool/geometry/common_tangents/parts.h"
#include "tool/geometry/curve_dd.h"
#include "util/portable_trig.h"
#include "util/tolerances.h"

namespace {

using dd::Contact;
using dd::Finite;
using dd::Normalized;
using dd::Support;
using dd::TCurveDd;
using dd::TDd;
using dd::TNormal;
using dd::ToDd;

// Newton steps: the first brings the search's zero (within about 1e-10
// radians) to within the rounding of a double, the second settles it.
constexpr int kNewtonSteps = 2;
// Newton steps for a tangent from a point, which starts from its normal
// computed in doubles: a few units in the last place off, up to 1e-10
// radians where the point lies a hair outside the curve and the two
// tangents nearly meet; four steps take both to the rounding of a
// double-double.
constexpr int kPointNewtonSteps = 4;

struct TMismatch {
  TDd f;           // F, to about 32 digits
  double df = 0;   // dF/dphi, to about 16
};

TMismatch Mismatch(const TCurveDd& k1, const TCurveDd& k2, const TDd& dx,
                   const TDd& dy, bool inner, const TNormal& n) {
  TDd p1, q1, w1, p2, q2, w2;
  Support(k1, n, p1, q1, w1);
  Support(k2, n, p2, q2, w2);
  // A point (a curve of no size, w = 0) has no slope.
  const auto slope = [](const TCurveDd& k, TDd p, TDd q, TDd w) {
    return w.hi == 0 ? 0.0 : (k.b.hi - k.a) * (k.b.hi + k.a) * p.hi * q.hi / w.hi;
  };
  const double sign = inner ? 1 : -1;
  TMismatch m;
  m.f = n.x * dx + n.y * dy + w1 + (inner ? w2 : -w2);
  m.df = -n.y.hi * dx.hi + n.x.hi * dy.hi + slope(k1, p1, q1, w1) +
         sign * slope(k2, p2, q2, w2);
  return m;
}

// The parameter angle (radians, -pi ... pi) of the point of curve k whose
// outward normal is n: that point is (a^2 p, b^2 q) / w in the curve's own
// frame, (a cos t, b sin t), so cos t : sin t = a p : b q. Both products in
// double-double: on a flat ellipse p is tiny where the normal crosses the
// long axis, and its rounding in doubles would turn t by far more than the
// printed digits.
double ParameterAngle(const TCurveDd& k, const TNormal& n) {
  TDd p, q, w;
  Support(k, n, p, q, w);
  return PortableAtan2(dd::ToDouble(q * k.b), dd::ToDouble(p * k.a));
}

// A unit vector along the tangent with outward normal n: the normal turned
// a quarter turn counterclockwise, the way the line's first end lies from
// its contact.
void AlongTangent(const TNormal& n, TDd& ux, TDd& uy) {
  ux = -n.y;
  uy = n.x;
}

// How far (radians) the polish may turn tangent i: `cap`, and a quarter of
// the turn to the nearest other tangent.
double MaxTurn(const std::vector<TCommonTangent>& tangents, std::size_t i,
               double cap) {
  double turn = cap;
  for (std::size_t j = 0; j < tangents.size(); ++j) {
    if (j == i) continue;
    turn = std::fmin(turn, TurnDistance(tangents[i].phi, tangents[j].phi) / 4);
  }
  return turn;
}

TSegment Rounded(const TDd& x1, const TDd& y1, const TDd& x2, const TDd& y2) {
  return TSegment{dd::ToDouble(x1), dd::ToDouble(y1), dd::ToDouble(x2),
                  dd::ToDouble(y2)};
}

// A pair of curves in double-double, prepared once for all its tangents.
class TPair {
 public:
  TPair(const TCurve& c1, const TCurve& c2)
      : k1_(ToDd(c1)), k2_(ToDd(c2)),
        dx_(dd::TwoSum(c1.cx, -c2.cx)), dy_(dd::TwoSum(c1.cy, -c2.cy)) {}

  // The tangent after the polish (or at its own normal, where the polish
  // is not kept) as its line, centred on its contact with curve 1, and the
  // segment from that contact to its contact with curve 2, which lies on
  // the other side for an inner tangent.
  TTangentSegment Common(const TCommonTangent& tangent, double max_turn,
                         TLineStart start) const {
    const TNormal n = Polished(tangent, max_turn, kNewtonSteps);
    TDd x1, y1, x2, y2;
    Contact(k1_, n, x1, y1);
    Contact(k2_, tangent.inner ? TNormal{-n.x, -n.y} : n, x2, y2);
    return TTangentSegment{Rounded(x1, y1, x2, y2),
                           LineAt(x1, y1, n, start, 0, 0)};
  }

  // The parameter angles of the tangent's contacts on both curves after
  // the polish (or at its own normal, where the polish is not kept).
  TContactAngles Angles(const TCommonTangent& tangent, double max_turn) const {
    const TNormal n = Polished(tangent, max_turn, kNewtonSteps);
    return TContactAngles{
        ParameterAngle(k1_, n),
        ParameterAngle(k2_, tangent.inner ? TNormal{-n.x, -n.y} : n)};
  }

  // The tangent from curve 2, a point, after the polish: its line and the
  // segment from the point to its contact with curve 1.
  TTangentSegment FromPoint(const TCommonTangent& tangent, double max_turn,
                            TLineStart start) const {
    const TNormal n = Polished(tangent, max_turn, kPointNewtonSteps);
    TDd x, y;
    Contact(k1_, n, x, y);
    const double px = k2_.cx, py = k2_.cy;
    return TTangentSegment{Rounded(TDd{px, 0}, TDd{py, 0}, x, y),
                           LineAt(x, y, n, start, px, py)};
  }

 private:
  // The tangent's normal after up to `steps` Newton steps, or its own
  // normal where the polish is not kept.
  TNormal Polished(const TCommonTangent& tangent, double max_turn,
                   int steps) const {
    double s = 0, c = 1;
    PortableSinCos(tangent.phi, s, c);
    const TNormal start = Normalized(TDd{c, 0}, TDd{s, 0});
    // A touching tangent is a double zero of F, where Newton's steps on F
    // crawl: the search's extremum stands.
    if (tangent.touching) return start;
    TNormal n = start;
    TMismatch m = Evaluate(tangent.inner, n);
    const double before = std::fabs(dd::ToDouble(m.f));
    for (int i = 0; i < steps && m.df != 0; ++i) {
      const double step = dd::ToDouble(m.f) / m.df;
      n = Normalized(n.x + n.y * step, n.y - n.x * step);
      m = Evaluate(tangent.inner, n);
    }
    // The sine and cosine of the turn: kept only when it lowers the
    // mismatch and stays with its own tangent.
    const double sin_turn =
        std::fabs(dd::ToDouble(start.x * n.y - start.y * n.x));
    const double cos_turn = dd::ToDouble(start.x * n.x + start.y * n.y);
    const bool keep = std::fabs(dd::ToDouble(m.f)) <= before &&
                      cos_turn > 0 && sin_turn <= max_turn;
    return keep ? n : start;
  }

  TMismatch Evaluate(bool inner, const TNormal& n) const {
    return Mismatch(k1_, k2_, dx_, dy_, inner, n);
  }

  // The line touching at (x, y) with outward normal n, its first end as
  // `start` says; (px, py) is the point of kAwayFromPoint.
  static TTangentLine LineAt(const TDd& x, const TDd& y, const TNormal& n,
                             TLineStart start, double px, double py) {
    TDd ux, uy;
    AlongTangent(n, ux, uy);
    bool turn = false;
    if (start == TLineStart::kReduced) {
      turn = !InReducedHalfTurn(ux.hi, uy.hi);
    } else if (start == TLineStart::kAwayFromPoint) {
      turn = ux.hi * (dd::ToDouble(x) - px) + uy.hi * (dd::ToDouble(y) - py) < 0;
    }
    if (turn) {
      ux = -ux;
      uy = -uy;
    }
    return TangentLineAlong(x, y, ux, uy);
  }

  TCurveDd k1_, k2_;
  TDd dx_, dy_;
};

// The tangent in doubles, for where double-double overflows (magnitudes
// above about 1e290): its contact with c1 at its own normal, the line from
// the end `start` names, and the segment to the point of c2 (or to the
// point (px, py)) with the same normal.
TTangentSegment InDoubles(const TCurve& c1, const TCurve& c2,
                          const TCommonTangent& t, TLineStart start) {
  double x = 0, y = 0;
  PointOfNormal(c1, t.phi, x, y);
  TSegment s{c2.cx, c2.cy, x, y};  // from a point
  if (c2.r != 0) {
    s = TSegment{x, y};
    PointOfNormal(c2, t.inner ? t.phi + kPi : t.phi, s.x2, s.y2);
  }
  double dir = t.phi + kPi / 2;
  if (start == TLineStart::kReduced) dir = ReducedLineDirection(dir);
  if (start == TLineStart::kAwayFromPoint) dir = VectorAngle(x - c2.cx, y - c2.cy);
  const double other =
      start == TLineStart::kNormalPlusQuarter ? t.phi - kPi / 2 : dir + kPi;
  return TTangentSegment{s, TangentLineInDoubles(x, y, dir, other)};
}

// The parameter angle of the point of curve c whose outward normal has the
// angle phi, in doubles: (cos t, sin t) is along (cos psi, he sin psi),
// psi = phi - tilt.
double ParameterAngleInDoubles(const TCurve& c, double phi) {
  double s = 0, co = 1;
  PortableSinCos(phi - DegToRad(c.ka), s, co);
  return PortableAtan2(c.he * s, co);
}

bool Finite(const TTangentSegment& t) {
  return IsFinite(t.segment) && Finite(t.line.x) && Finite(t.line.y) &&
         Finite(t.line.u1x) && Finite(t.line.u1y);
}

// Each tangent polished by build(tangent, the turn its polish may make, at
// most cap), or in doubles where double-double overflows.
template <class Build>
std::vector<TTangentSegment> EachPolished(
    const TCurve& c1, const TCurve& c2,
    const std::vector<TCommonTangent>& tangents, double cap, TLineStart start,
    Build build) {
  std::vector<TTangentSegment> out;
  for (std::size_t i = 0; i < tangents.size(); ++i) {
    const TTangentSegment polished = build(tangents[i], MaxTurn(tangents, i, cap));
    out.push_back(Finite(polished) ? polished
                                     : InDoubles(c1, c2, tangents[i], start));
  }
  return out;
}

}  // namespace

std::vector<TTangentSegment> PolishCommonTangents(
    const TCurve& c1, const TCurve& c2,
    const std::vector<TCommonTangent>& tangents, TLineStart start) {
  const TPair pair(c1, c2);
  return EachPolished(c1, c2, tangents, kPolishTurn, start,
                      [&](const TCommonTangent& t, double turn) {
                        return pair.Common(t, turn, start);
                      });
}

std::vector<TTangentSegment> PolishTangentsFromPoint(
    const TCurve& c, double px, double py,
    const std::vector<TCommonTangent>& tangents, TLineStart start) {
  const TCurve point{px, py, 0, 1, 0};
  const TPair pair(c, point);
  return EachPolished(c, point, tangents, kPi, start,
                      [&](const TCommonTangent& t, double turn) {
                        return pair.FromPoint(t, turn, start);
                      });
}

TContactAngles PolishedContactAngles(const TCurve& c1, const TCurve& c2,
                                     const std::vector<TCommonTangent>& tangents,
                                     std::size_t which) {
  const TCommonTangent& t = tangents[which];
  const TContactAngles a = TPair(c1, c2).Angles(t, MaxTurn(tangents, which, kPolishTurn));
  if (std::isfinite(a.t1) && std::isfinite(a.t2)) return a;
  // Double-double overflowed: the angles of the tangent's own normal.
  return TContactAngles{ParameterAngleInDoubles(c1, t.phi),
                        ParameterAngleInDoubles(c2, t.inner ? t.phi + kPi : t.phi)};
}

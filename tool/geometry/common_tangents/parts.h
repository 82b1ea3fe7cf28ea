// The pieces of the common tangents: the closed form for circle pairs, the
// sampling search with its signed mismatch, the complete set of common
// tangents and their polish in double-double, which the tangents from a
// point, at an angle to a line and the belt use too; shared with their
// tests and the benchmark. Not for the form.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "tool/geometry/curve.h"
#include "tool/geometry/tangent_line.h"
#include "tool/geometry/tangents_from_point.h"

// The larger semi-axis of the curve: r times the larger of 1 and |he|.
double SemiMajorAxis(const TCurve& c);

// The size of a pair of curves that their rounding scales with: the largest
// coordinate of a centre, or the sum of the larger semi-axes when that is
// more. A difference of their measures at or below kTouchRounding times
// this is zero: the curves touch.
double PairMagnitude(const TCurve& a, const TCurve& b);

// A common tangent: the angle (radians, 0 <= phi < 2pi) of curve 1's outward
// normal at its point of contact, whether it touches curve 2 on the other
// side (inner) or the same side, and whether the curves touch there (within
// rounding), where the tangent is a double zero of the mismatch.
struct TCommonTangent {
  double phi = 0;
  bool inner = false;
  bool touching = false;
};

// Which end of a tangent's line comes first: the end in the line's
// direction reduced to (-kHalfTurnSnap, pi - kHalfTurnSnap] (the common
// tangents of pairs with an ellipse), the end at the contact's normal plus a
// quarter turn (circle pairs, tangents from a point to a circle), or the end
// away from the point the tangent passes through (from a point to an
// ellipse).
enum class TLineStart { kReduced, kNormalPlusQuarter, kAwayFromPoint };

// The common tangents of a pair as they are drawn: in drawing order, on the
// curves that carry them.
struct TTangentPlan {
  TCurve c1, c2;         // the lines are centred on curve 1
  bool swapped = false;  // curve 1 is the second of the curves given
  TLineStart start = TLineStart::kReduced;
  std::vector<TCommonTangent> tangents;
};

// Closed form for two circles (flatness and tilt are ignored: the plan's
// curves are the exact circles). The larger circle becomes curve 1 (equal
// radii swap too); outer tangents +, -, then inner tangents +, -, their
// lines from the end at phi + pi/2. Circles that touch within rounding
// (kTouchRounding of PairMagnitude) have one tangent of the touching kind;
// identical circles (centres and radii equal within that rounding) have
// none. REQUIRES: positive finite radii, finite centres.
TTangentPlan CircleTangentPlan(TCurve c1, TCurve c2);

// Signed mismatches (degrees, -90 < m <= 90) of both families at the point
// of curve 2 at t degrees, from one call of EllipseTangentsFromPoint; its
// contacts go to `contacts`. Returns false when that point lies inside or on
// curve 1. The tangent directions are taken without scale (unlike
// EllipseTangentDirection), so tiny curves behave like large ones.
bool FamilyMismatches(const TCurve& c1, const TCurve& c2, double t, double& m1,
                      double& m2, TContacts& contacts);

// Refines a candidate of the common-tangent search along curve 2. From
// `angle` (degrees on curve 2) it looks within 10 degrees for a sign change
// of the family's signed mismatch (the angle, -90 < m <= 90 degrees, from
// curve 2's tangent to the line through its point and the family's contact
// on curve 1; family2 false: the first contact of EllipseTangentsFromPoint)
// and bisects it, nearest brackets first, until the mismatch is far below
// 1e-10 degrees. Writes the refined angle and its mismatch; with no sample
// near the start the angle stays and the mismatch is 90. Bounded whatever
// the curves: at most 21 samples and two bisections of 60 halvings.
void RefineCommonTangent(bool family2, double& angle, double& mismatch,
                         const TCurve& c1, const TCurve& c2);

// A candidate of the search: its family, angle on curve 2 (degrees) and
// mismatch (degrees).
struct TSearchCandidate {
  bool family2 = false;
  double angle = 0;
  double mismatch = 90;
};

// The candidates of the two sampling passes over 36 points of curve 2 (every
// 10 degrees), in refinement order: family 1 best, family 2 best, family 1
// second, family 2 second. Ties keep the earlier sample; a second best never
// comes from the sample of its family's best.
std::array<TSearchCandidate, 4> SearchCandidates(const TCurve& c1,
                                                 const TCurve& c2);

// Every common tangent of two curves, by ascending phi. Each tangent appears
// once: a tangent of curves that touch (within rounding) once, not twice.
// Empty for coincident curves. REQUIRES: positive finite radii and flatness,
// finite centres and tilts.
std::vector<TCommonTangent> CommonTangentNormals(const TCurve& c1,
                                                 const TCurve& c2);

// The common tangents polished, each as its line, centred on its contact
// with curve 1, and its segment from that contact to its contact with curve
// 2 (the point of curve 2 whose outward normal is the tangent's normal for
// an outer tangent, its opposite for an inner one). Each tangent's normal
// gets up to two Newton steps, with the mismatch evaluated in double-double
// from the given numbers; the contacts and the line's direction are then
// computed in double-double, the segment's ends rounded once. The steps are
// kept only when they lower the mismatch and turn the normal by at most
// kPolishTurn and a quarter of the turn to the nearest other tangent, so no
// tangent leaves its place among the others; a touching tangent keeps its
// normal. The line's first end is the one `start` names, kReduced or
// kNormalPlusQuarter (kAwayFromPoint is for tangents from a point,
// PolishTangentsFromPoint). A tangent whose
// double-double values overflow (magnitudes above about 1e290) is built in
// doubles from its own normal.
std::vector<TTangentSegment> PolishCommonTangents(
    const TCurve& c1, const TCurve& c2,
    const std::vector<TCommonTangent>& tangents, TLineStart start);

// The tangents from the point (px, py) to curve c, polished as
// PolishCommonTangents polishes them with the point as a curve of no size:
// tangents[i].phi is the start of the outward normal of c at contact i
// (inner and touching are not used). Each normal gets up to four Newton
// steps on F = n.(C - P) + w, kept as there but bounded only by a quarter of
// the turn to the other tangents; each result's segment runs from the point
// to the contact, its line is centred on the contact.
std::vector<TTangentSegment> PolishTangentsFromPoint(
    const TCurve& c, double px, double py,
    const std::vector<TCommonTangent>& tangents, TLineStart start);

// The parameter angles (radians, -pi ... pi) of a common tangent's contacts:
// t1 on curve 1 and t2 on curve 2, where the curve's point is its centre
// plus (r cos t, r he sin t) turned by its tilt.
struct TContactAngles {
  double t1 = 0, t2 = 0;
};

// The contacts of common tangent tangents[which] as parameter angles, the
// tangent polished as PolishCommonTangents polishes it (the others only
// bound how far its polish may turn it). The angles come from the
// polished normal in double-double, so that a point computed at them lies
// where the contact does to the last digits, on flat ellipses too, where
// the angle of a rounded contact point would be off by far more. Where
// double-double overflows, the angles of the tangent's own normal.
// REQUIRES: positive flatness (Unmirrored), as CommonTangentNormals;
// tangents are CommonTangentNormals(c1, c2) and which < tangents.size().
TContactAngles PolishedContactAngles(const TCurve& c1, const TCurve& c2,
                                     const std::vector<TCommonTangent>& tangents,
                                     std::size_t which);

// True when the two curves are one (their support functions agree within
// the rounding of the pair, kTouchRounding of PairMagnitude, all round):
// CommonTangentNormals has nothing for them.
// REQUIRES: as CommonTangentNormals.
bool CurvesCoincide(const TCurve& c1, const TCurve& c2);

// The point of curve c whose outward normal has the angle phi (radians).
void PointOfNormal(const TCurve& c, double phi, double& x, double& y);

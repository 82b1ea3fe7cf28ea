// The pieces of CommonTangentLines, shared by its source files, their tests
// and the benchmark: the closed form for circle pairs, the sampling search
// with its signed mismatch, the complete set of common tangents and their
// polish. Not for the form.
#pragma once

#include <array>
#include <vector>

#include "tool/geometry/curve.h"
#include "tool/geometry/tangents_from_point.h"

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

// The common tangents of a pair as they are drawn: in drawing order, on the
// curves that carry them, each with its line before the polish.
struct TTangentPlan {
  TCurve c1, c2;         // the lines are centred on curve 1
  bool swapped = false;  // curve 1 is the second of the curves given
  bool reduced = true;   // lines start at the end of their reduced direction
                         // (as CommonTangentSegment), else at phi + pi/2
  std::vector<TCommonTangent> tangents;
  std::vector<TSegment> lines;  // lines[i]: the line of tangents[i]
};

// Closed form for two circles (flatness and tilt are ignored: the plan's
// curves are the exact circles). The larger circle becomes curve 1 (equal
// radii swap too); outer tangents +, -, then inner tangents +, -, their
// lines from the end at phi + pi/2. Circles that touch within rounding get
// both lines of the touching kind. REQUIRES: positive finite radii, finite
// centres.
TTangentPlan CircleTangentPlan(TCurve c1, TCurve c2, double reach);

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

// Polishes the drawn lines of common tangents: lines[i] is the line of
// tangents[i] as first drawn. Each tangent's normal gets up to two Newton
// steps, with the mismatch evaluated in double-double from the given
// numbers, and its line is drawn anew from the contact with curve 1 and
// the ends computed in double-double and rounded once. The steps are kept
// only when they lower the mismatch and turn the normal by at most 1e-7
// radians and a quarter of the turn to the nearest other tangent, so no
// tangent leaves its place among the others; a touching tangent keeps its
// normal. The new line starts from the end in its direction reduced to
// (-1e-10, pi - 1e-10] (as CommonTangentSegment) when `reduced`, else from
// the end in the direction phi + pi/2. A line whose double-double values
// overflow (magnitudes above about 1e290) stays as it was.
void PolishCommonTangentLines(const TCurve& c1, const TCurve& c2,
                              const std::vector<TCommonTangent>& tangents,
                              double reach, bool reduced,
                              std::vector<TSegment>& lines);

// As PolishCommonTangentLines, for the segments between the contacts:
// segments[i] is drawn anew from the contact of tangents[i] with curve 1 to
// its contact with curve 2 (the point of curve 2 whose outward normal is
// the tangent's normal for an outer tangent, its opposite for an inner
// one), both computed in double-double and rounded once. A segment whose
// double-double values overflow stays as it was.
void PolishCommonTangentContacts(const TCurve& c1, const TCurve& c2,
                                 const std::vector<TCommonTangent>& tangents,
                                 std::vector<TSegment>& segments);

// The tangents from the point (px, py) to curve c, as segments from the
// point to the contacts: tangents[i].phi is the start of the outward normal
// of c at contact i (inner and touching are not used). Each normal gets up
// to four Newton steps on F = n.(C - P) + w, the common tangents' mismatch
// with the point as a curve of no size, kept as PolishCommonTangentLines
// keeps them but bounded only by a quarter of the turn to the other
// tangents; segments[i] then runs from the point to the contact computed in
// double-double and rounded once. A segment whose double-double values
// overflow stays as it was.
void PolishTangentsFromPoint(const TCurve& c, double px, double py,
                             const std::vector<TCommonTangent>& tangents,
                             std::vector<TSegment>& segments);

// The point of curve c whose outward normal has the angle phi (radians).
void PointOfNormal(const TCurve& c, double phi, double& x, double& y);

// The drawn line of the common tangent whose normal on curve 1 is phi:
// centred on the contact with curve 1, from the end in the line's direction
// reduced to 0 ... pi first.
TSegment CommonTangentSegment(const TCurve& c1, double phi, double reach);


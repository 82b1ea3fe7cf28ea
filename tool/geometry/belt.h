// The belt around circles and ellipses: the outline a tight band around all
// of them takes (the boundary of their convex hull), as arcs of the curves
// and the outer common tangents between them, ready to be written.
#pragma once

#include <vector>

#include "tool/geometry/curve.h"

// An arc of a picked curve as it is written: the curve, whose numbers are
// written exactly as the host gave them (a circular one as the circle,
// flatness 1 and tilt 0; an ellipse with its own flatness, a negative one
// kept, and its tilt reduced by whole turns), and the parameter angles
// (degrees, -180 ... 180, each the value its 15-digit text reads back as) the
// arc runs between, counter-clockwise in the curve's own parameter from
// startDeg to endDeg: counter-clockwise on the drawing, clockwise for a
// negative flatness. `whole`: the whole curve, the angles unused.
struct TBeltArc {
  TCurve curve;
  double startDeg = 0, endDeg = 0;
  bool whole = false;
};

// A piece of the belt: an arc, or a segment along an outer common tangent
// from its contact with one curve to its contact with the next.
struct TBeltPiece {
  bool isArc = false;
  TBeltArc arc;
  TSegment segment;
};

// The belt around the curves (arcs taken as their whole curves), in order
// counter-clockwise around it, starting with the arc of the first curve
// (in the order given) that the band runs along, its first arc from normal
// angle 0 where it has several; and ending with the segment back to that
// arc's start. Each arc lies between the contacts of the tangents on either
// side of it; a curve the band touches at one point has no arc there, and
// its two segments meet at that point. Curves inside the band have no
// piece; one curve holding all the others is its whole arc.
//
// Every segment end is the curve's point at the arc's angle as printed,
// computed in double-double and rounded once, so that the printed arc and
// the printed segment meet to the last digits. An angle of 15 digits in
// degrees places a point of a curve of radius r only to about r 1e-14,
// coarser than the 15 digits of its coordinates where r is about their
// size; the end lies off the exact contact by that, along the curve, which
// keeps the segment touching the curve to second order.
//
// Nothing for fewer than two usable curves (IsUsableCurve), or for curves
// that all coincide (the band is not defined); of coinciding curves the
// first is taken. Nothing, too, where a tangent the band needs between two
// neighbouring curves is not found.
std::vector<TBeltPiece> BeltAround(const std::vector<TCurve>& curves);

// What the tangent modes take from the exchange data: which of the picked
// circles and arcs (as curves for the constructions, an arc as its whole
// circle or ellipse), and how far their lines reach in the file's units.
// The modes' entry conditions are these functions finding their curves.
#pragma once

#include <optional>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "tool/geometry/curve.h"

// The first picked circle (flatness 1, no tilt), else the first picked arc;
// nothing when neither was picked.
std::optional<TCurve> FirstPickedCurve(const TJGdata& jg);

struct TCurvePair {
  TCurve first, second;
  // The host handed over `second` before `first` (a circle and an arc were
  // picked, the arc first).
  bool secondPickedFirst = false;
};

// The two curves of the common tangents: the first two circles, the first
// two arcs, or the first circle and the first arc when both kinds were
// picked; nothing with fewer than two curves.
std::optional<TCurvePair> PickedCurvePair(const TJGdata& jg);

// Every picked circle and arc, in the order the host handed them over (an
// arc as its whole curve): the curves of the belt.
std::vector<TCurve> PickedCurves(const TJGdata& jg);

// How far the tangent lines of a run reach to either side of their
// contacts, in the file's units (TangentReach): the sheet's width plus
// height, times the scale of the layer group the lines are drawn on (the
// host's current one) unless the file gives paper lengths ("bz"). A current
// layer group outside 0 ... 15 has scale 1.
double TangentReachOf(const TJGdata& jg);

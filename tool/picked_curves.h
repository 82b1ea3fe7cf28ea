// The picked circles and arcs as curves for the tangent constructions: which
// one each mode takes.
#pragma once

#include "exchange/JwwGaibu.h"
#include "tool/Tangents.h"

// The first picked circle (flatness 1, no tilt), else the first picked arc.
// Returns false when neither was picked.
bool FirstPickedCurve(const TJGdata& jg, TCurve& curve);

// The two curves of the common tangents: the first two circles, the first
// two arcs, or the first circle and the first arc when both kinds were
// picked. Returns false with fewer than two curves.
bool PickedCurvePair(const TJGdata& jg, TCurve& c1, TCurve& c2);

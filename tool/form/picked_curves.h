// Which of the picked circles and arcs each tangent mode takes, as curves
// for the constructions (an arc as its whole circle or ellipse). The modes'
// entry conditions are these functions finding their curves.
#pragma once

#include <optional>

#include "JwwGaibu/JwwGaibu.h"
#include "tool/geometry/curve.h"

// The first picked circle (flatness 1, no tilt), else the first picked arc;
// nothing when neither was picked.
std::optional<TCurve> FirstPickedCurve(const TJGdata& jg);

struct TCurvePair {
  TCurve first, second;
};

// The two curves of the common tangents: the first two circles, the first
// two arcs, or the first circle and the first arc when both kinds were
// picked; nothing with fewer than two curves.
std::optional<TCurvePair> PickedCurvePair(const TJGdata& jg);

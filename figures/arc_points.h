// An elliptic arc as the points of a polyline, close enough to the curve
// for a figure: one point every few degrees of its parameter angle.
#pragma once

#include <utility>
#include <vector>

#include "figures/scene.h"

namespace figures {

// The points of arc shape s from its start to its end. REQUIRES: s is an arc.
std::vector<std::pair<double, double>> ArcPoints(const Shape& s);

}  // namespace figures

// A tangent as the tool draws it: a segment centred on its point of contact
// (px, py), reaching `reach` along the directions theta1 and theta2 (radians).
#pragma once

#include <cmath>

#include "tool/Tangents.h"

inline constexpr double kPi = 3.14159265358979323846;

inline double DegToRad(double deg) { return deg / 180 * kPi; }

inline TSegment TangentSegment(double px, double py, double reach,
                               double theta1, double theta2) {
  return TSegment{px + reach * std::cos(theta1), py + reach * std::sin(theta1),
                  px + reach * std::cos(theta2), py + reach * std::sin(theta2)};
}

// A tangent as the tool draws it: a segment centred on its point of contact
// (px, py), reaching `reach` along the directions theta1 and theta2 (radians).
#pragma once

#include "tool/Tangents.h"
#include "util/portable_trig.h"

inline TSegment TangentSegment(double px, double py, double reach,
                               double theta1, double theta2) {
  double s1, c1, s2, c2;
  PortableSinCos(theta1, s1, c1);
  PortableSinCos(theta2, s2, c2);
  return TSegment{px + reach * c1, py + reach * s1, px + reach * c2,
                  py + reach * s2};
}

// What a curve is fit for: the checks every construction makes before it
// starts.
#include <cmath>

#include "tool/Tangents.h"
#include "util/tolerances.h"

bool IsUsableCurve(const TCurve& c) {
  const bool finite = std::isfinite(c.cx) && std::isfinite(c.cy) &&
                      std::isfinite(c.r) && std::isfinite(c.he) &&
                      std::isfinite(c.ka);
  return finite && c.r > kDrawTol && c.he > kDrawTol;
}

bool IsCircular(const TCurve& c) { return std::fabs(c.he - 1) <= kDrawTol; }

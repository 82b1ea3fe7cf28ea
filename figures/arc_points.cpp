// Arcs as polylines.
#include "figures/arc_points.h"

#include <algorithm>
#include <cmath>

#include "JwwGaibu/MyFunc.h"

namespace figures {

// A step of 3 degrees keeps a circle as wide as a panel (330 px) within a
// tenth of a pixel of its polyline.
constexpr double kDegreesPerStep = 3;

std::vector<std::pair<double, double>> ArcPoints(const Shape& s) {
  const double turn = std::isfinite(s.sweep) ? std::min(std::fabs(s.sweep), 360.0) : 0;
  const int steps = std::max(8, static_cast<int>(std::ceil(turn / kDegreesPerStep)));
  std::vector<std::pair<double, double>> points;
  points.reserve(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    double x = 0, y = 0;
    EllipsePointDeg(s.cx, s.cy, s.r, s.he, s.ka, s.start + s.sweep * i / steps, x, y);
    points.emplace_back(x, y);
  }
  return points;
}

}  // namespace figures

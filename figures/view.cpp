// Fitting the view and clipping lines to it (Liang-Barsky).
#include "figures/view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "figures/arc_points.h"

namespace figures {
namespace {

// Room around what matters, as a share of the larger side, and at least a
// few drawing units so that a lone point still gets a view.
constexpr double kMarginShare = 0.12;
constexpr double kMinMargin = 5;
// Panels between twice as wide as tall and square.
constexpr double kMaxWidthPerHeight = 2.0;
constexpr double kMinWidthPerHeight = 1.0;

class Extent {
 public:
  void Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    box_.x1 = std::min(box_.x1, x), box_.x2 = std::max(box_.x2, x);
    box_.y1 = std::min(box_.y1, y), box_.y2 = std::max(box_.y2, y);
  }
  bool Empty() const { return box_.x1 > box_.x2; }
  const Box& box() const { return box_; }

 private:
  static constexpr double kInf = std::numeric_limits<double>::infinity();
  Box box_{kInf, kInf, -kInf, -kInf};
};

void AddShape(const Shape& s, double long_line, Extent& e) {
  if (s.kind == Shape::Kind::Arc) {
    for (const auto& [x, y] : ArcPoints(s)) e.Add(x, y);
  } else if (s.kind == Shape::Kind::Line &&
             std::hypot(s.x2 - s.x1, s.y2 - s.y1) > long_line) {
    e.Add((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
  } else {
    e.Add(s.x1, s.y1);
    if (s.kind == Shape::Kind::Line) e.Add(s.x2, s.y2);
  }
}

// Grows the shorter side of box about its centre until the ratio holds.
void KeepProportion(Box& b) {
  const double w = b.Width(), h = b.Height();
  if (w > h * kMaxWidthPerHeight) {
    const double grow = (w / kMaxWidthPerHeight - h) / 2;
    b.y1 -= grow, b.y2 += grow;
  } else if (w < h * kMinWidthPerHeight) {
    const double grow = (h * kMinWidthPerHeight - w) / 2;
    b.x1 -= grow, b.x2 += grow;
  }
}

}  // namespace

Box FitView(const Scene& scene) {
  const double reach = scene.tangent_reach;
  const double long_line = reach > 0 ? reach : std::numeric_limits<double>::infinity();
  Extent e;
  for (const Shape& s : scene.before) AddShape(s, long_line, e);
  for (const Shape& s : scene.after) AddShape(s, long_line, e);
  for (const IndicatedPoint& p : scene.points) e.Add(p.x, p.y);
  Box b = e.Empty() ? Box{0, 0, 0, 0} : e.box();
  const double margin = std::max(kMinMargin, std::max(b.Width(), b.Height()) * kMarginShare);
  b.x1 -= margin, b.y1 -= margin, b.x2 += margin, b.y2 += margin;
  KeepProportion(b);
  return b;
}

bool ClipLine(double x1, double y1, double x2, double y2, const Box& box,
              Clipped& out) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t1 = 0, t2 = 1;
  // Each side: p * t <= q keeps the point inside.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - box.x1, box.x2 - x1, y1 - box.y1, box.y2 - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t1 = std::max(t1, t);
    } else {
      t2 = std::min(t2, t);
    }
  }
  if (t1 >= t2) return false;
  out = {x1 + t1 * dx, y1 + t1 * dy, x1 + t2 * dx, y1 + t2 * dy, t1 > 0, t2 < 1};
  return true;
}

}  // namespace figures

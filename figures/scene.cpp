// Shapes from the entity lists of TJGdata, and the roles of a run.
#include "figures/scene.h"


#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "tool/form/picked_curves.h"

namespace figures {
namespace {

// Entities the answer writes back unchanged carry the numbers as read, but
// through the writer's text: the same number as the writer prints it.
bool Near(double a, double b) { return a == b || FloatStr(a) == FloatStr(b); }

// Compares only the fields the kind uses and leaves the role out. Ends count in order: a line
// written back from its other end is a different shape.
bool SameGeometry(const Shape& a, const Shape& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Shape::Kind::Line:
      return Near(a.x1, b.x1) && Near(a.y1, b.y1) && Near(a.x2, b.x2) && Near(a.y2, b.y2);
    case Shape::Kind::Point:
      return Near(a.x1, b.x1) && Near(a.y1, b.y1);
    case Shape::Kind::Arc:
      return Near(a.cx, b.cx) && Near(a.cy, b.cy) && Near(a.r, b.r) && Near(a.he, b.he) &&
             Near(a.ka, b.ka) && Near(a.start, b.start) && Near(a.sweep, b.sweep);
  }
  return false;
}

Shape ArcShape(Role role, double cx, double cy, double r, double he, double ka,
               double start, double sweep) {
  Shape s;
  s.kind = Shape::Kind::Arc;
  s.role = role;
  s.cx = cx, s.cy = cy, s.r = r, s.he = he, s.ka = ka, s.start = start, s.sweep = sweep;
  return s;
}

}  // namespace

// EntNo gives the order of the entities; each entry holds a kind and an index into that kind's own
// list.
std::vector<Shape> ShapesOf(const TJGdata& data, Role role) {
  std::vector<Shape> shapes;
  for (int32_t i = 0; i < data.EntN; ++i) {
    const TJwwEntNo& e = data.EntNo[i];
    Shape s;
    s.role = role;
    if (e.yn == kKindLine) {
      const TJwwEntLine& l = data.EntLine[e.no];
      s.x1 = l.x1, s.y1 = l.y1, s.x2 = l.x2, s.y2 = l.y2;
    } else if (e.yn == kKindCircle) {
      const TJwwEntCircle& c = data.EntCirc[e.no];
      // A circle becomes an arc of flatness 1, tilt 0 and full sweep, so it can match an arc
      // entity with the same numbers.
      s = ArcShape(role, c.cx, c.cy, c.cr, 1, 0, 0, 360);
    } else if (e.yn == kKindArc) {
      const TJwwEntArc& a = data.EntArc[e.no];
      // Counter-clockwise from the first angle to the second; equal angles
      // make the whole curve.
      double sweep = NormalizeDeg(a.ea - a.sa);
      s = ArcShape(role, a.cx, a.cy, a.cr, a.he, a.ka, a.sa, sweep == 0 ? 360 : sweep);
    } else if (e.yn == kKindPoint) {
      const TJwwEntPnt& p = data.EntPnt[e.no];
      s.kind = Shape::Kind::Point;
      s.x1 = p.px, s.y1 = p.py;
    } else {
      // Skipped kinds leave no gap, so an index into shapes is not an index into EntNo.
      continue;
    }
    shapes.push_back(s);
  }
  return shapes;
}

// Example with "hd": picks A and B, answer A and C. A's pick matches the drawn A, so after holds B
// as Removed, A as Kept and C as Drawn.
Scene BuildScene(const TJGdata& before, const TJGdata& after,
                 bool removes_picked, bool unchanged) {
  Scene scene;
  scene.tangent_reach = TangentReachOf(before);
  // Starts at 1 because the index is also the number shown for the point. The signed cast makes an
  // empty list run no rounds.
  for (int32_t k = 1; k < static_cast<int32_t>(before.IPoints.size()); ++k) {
    const TJwwIndPoint& p = before.IPoints[k];
    if (p.flg) scene.points.push_back({k, p.x, p.y});
  }
  scene.before = ShapesOf(before, Role::Picked);
  if (unchanged) {
    // The shapes come from before again, with a new role; the parameter after is not used for an
    // unchanged run.
    scene.after = ShapesOf(before, Role::Kept);
    return scene;
  }
  std::vector<Shape> drawn = ShapesOf(after, Role::Drawn);
  // Copied on purpose: the role changes here, while scene.before must keep Picked.
  for (Shape picked : scene.before) {
    picked.role = removes_picked ? Role::Removed : Role::Kept;
    if (removes_picked) {
      for (Shape& d : drawn) {
        // Once matched, a drawn shape is no longer Drawn and cannot match again. Of two identical
        // picks written back once, one is Kept and the other Removed.
        if (d.role == Role::Drawn && SameGeometry(d, picked)) {
          d.role = Role::Kept;  // written back as it was
          picked.role = Role::Kept;
          break;
        }
      }
    }
    // With "hd", a matched pick is left out because its twin in drawn already stands for it;
    // adding both would show it twice.
    if (picked.role == Role::Removed || !removes_picked) scene.after.push_back(picked);
  }
  scene.after.insert(scene.after.end(), drawn.begin(), drawn.end());
  return scene;
}

}  // namespace figures

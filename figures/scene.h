// What a figure shows: the shapes of a drawing before and after a run, each
// with its role (picked, kept, removed by the run, drawn by the run), and the
// indicated points. Built from the exchange file the host wrote and the file
// the tool wrote back; knows nothing of SVG.
#pragma once

#include <string>
#include <vector>

class TJGdata;

namespace figures {

enum class Role { Picked, Kept, Removed, Drawn };

// A straight line, or an elliptic arc: centre, radius, flatness, tilt, and
// the parameter angles swept from start (degrees; sweep 360 = whole curve).
struct Shape {
  enum class Kind { Line, Arc, Point } kind = Kind::Line;
  Role role = Role::Picked;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; a point is (x1, y1)
  double cx = 0, cy = 0, r = 0, he = 1, ka = 0, start = 0, sweep = 360;
};

struct IndicatedPoint {
  int number = 0;
  double x = 0, y = 0;
};

struct Scene {
  // How far a tangent reaches to either side of its contact, in the file's
  // units, as the tool computes it: lines at least this long are tangents.
  double tangent_reach = 0;
  std::vector<Shape> before;  // the picked entities
  std::vector<Shape> after;   // kept, removed and drawn
  std::vector<IndicatedPoint> points;
};

// The shapes of the entities of data, all with the given role: lines,
// circles, arcs and points (texts, solids and blocks are not drawn).
std::vector<Shape> ShapesOf(const TJGdata& data, Role role);

// The scene of a run. before: the file the host wrote; after: the file the
// tool wrote back; removes_picked: the answer removes the picked entities
// (it holds "hd"); unchanged: the tool left the file as it was (a rejected
// run), so nothing was removed or drawn. An entity of the answer that
// repeats a removed one exactly counts as kept, not as removed and drawn.
Scene BuildScene(const TJGdata& before, const TJGdata& after,
                 bool removes_picked, bool unchanged);

}  // namespace figures

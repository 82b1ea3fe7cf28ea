// The part of the drawing a figure shows, and the clipping of lines to it.
// A tangent reaches the sheet's width plus height to either side of its
// point of contact; shown whole it would shrink the curves to dots, so the
// view is fitted to the curves, the indicated points and the points of
// contact, and such a line is shown only inside the view.
#pragma once

#include "figures/scene.h"

namespace figures {

struct Box {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x1 <= x2, y1 <= y2
  double Width() const { return x2 - x1; }
  double Height() const { return y2 - y1; }
};

// The area shown by both panels of the scene: everything of the scene, but
// of a line longer than the sheet's width plus height only its middle (its
// point of contact), with a margin around, no narrower than half its width
// and no taller than its width.
Box FitView(const Scene& scene);

// Line (x1, y1)-(x2, y2) cut to box. Returns false when no part of it lies
// inside; cut1 / cut2 tell whether that end was cut off.
struct Clipped {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool cut1 = false, cut2 = false;
};
bool ClipLine(double x1, double y1, double x2, double y2, const Box& box,
              Clipped& out);

}  // namespace figures

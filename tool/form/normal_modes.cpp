// Mode 12: the normals of the picked curve through indicated point 2, each
// drawn with the dialog's pen as the segment from the point to its foot,
// nearest foot first. Where the point lies on the curve its own foot is the
// point itself: that normal is drawn as its line, reaching Reach() to
// either side of the foot, as modes 9 and 10 draw a tangent whose segment
// has no length. Writes "bz" first when the drawing has it, and the pen
// state only when there are normals to draw (none for a point at a
// circle's centre, where every line through it is a normal).
#include <optional>
#include <vector>

#include "tool/form/Unit1.h"
#include "tool/form/picked_curves.h"
#include "tool/geometry/normals_from_point.h"

TRefusal TForm1::NormalsFromIndicatedPoint() {
  const std::optional<TCurve> c = FirstPickedCurve(*JG);
  if (!c || !IsUsableCurve(*c)) return TRefusal::kNone;
  JG->S_Zusun();
  const TJwwIndPoint& p = JG->IPoints[2];
  const std::vector<TTangentSegment> normals = NormalsFromPoint(*c, p.x, p.y);
  if (normals.empty()) return TRefusal::kNone;
  SendDialogPenState();
  for (const TTangentSegment& n : normals) SendTangent(n, true);
  return TRefusal::kNone;
}

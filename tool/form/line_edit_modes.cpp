// Modes 6 to 8: cut, trim or extend the first picked line at the projections
// of indicated points. Writes "hd" (remove the picked entities), then every
// pick in the host's order: the other picks written back as they were read,
// and in the edited line's place the pieces with the line's own attributes.
// The ends the edit keeps are written exactly as read, the computed points
// as FloatStr writes them. A line of no length has no direction to edit
// along, and an edit that would leave nothing of the line (mode 7 between
// two points with one projection, mode 8 moving an end onto the other) would
// delete it: both refuse, leaving the drawing as it was. Mode 6 with both
// points beyond the ends removes the whole line, as asked.
#include "JwwGaibu/MyFunc.h"
#include "tool/form/Unit1.h"
#include "tool/geometry/curve.h"
#include "tool/geometry/line_frame.h"
#include "util/tolerances.h"

namespace {

// The start S and the end E of the line, which go back exactly as read.
TLinePoint Start(const TJwwEntLine& line) { return {line.x1, line.y1, TRealForm::kExact}; }
TLinePoint End(const TJwwEntLine& line) { return {line.x2, line.y2, TRealForm::kExact}; }

// Indicated points 2 and 3 ordered along the line, with their projections.
struct CutPoints {
  TLinePoint a, b;  // projections A', B'
  bool aBeforeStart = false;
  bool bPastEnd = false;
};

CutPoints ProjectCutPoints(const TJGdata& jg, const TJwwEntLine& line) {
  const TLineFrame frame(line.x1, line.y1, line.x2, line.y2);
  const TJwwIndPoint& p2 = jg.IPoints[2];
  const TJwwIndPoint& p3 = jg.IPoints[3];
  double a = frame.Position(p2.x, p2.y);
  double b = frame.Position(p3.x, p3.y);
  if (a > b) ExchangeReals(a, b);
  const double end = frame.Position(line.x2, line.y2);
  CutPoints cut;
  frame.Projection(a, cut.a.x, cut.a.y);
  frame.Projection(b, cut.b.x, cut.b.y);
  cut.aBeforeStart = a < line.x1 + kDrawTol;
  cut.bPastEnd = b > end - kDrawTol;
  return cut;
}

// A line of no length (HasNoLength) has no direction to project onto.
bool NoDirection(const TJwwEntLine& line) {
  return HasNoLength(TSegment{line.x1, line.y1, line.x2, line.y2});
}

}  // namespace

TRefusal TForm1::CutLineBetweenPoints() {
  const TJwwEntLine& line = JG->EntLine[0];
  if (NoDirection(line)) return TRefusal::kZeroLengthLine;
  const CutPoints cut = ProjectCutPoints(*JG, line);
  const bool wholeLineGoes = cut.aBeforeStart && cut.bPastEnd;
  return WriteLineEdit(!wholeLineGoes, [&] {
    if (!cut.aBeforeStart) SendPiece(Start(line), cut.a);
    if (!cut.bPastEnd) SendPiece(cut.b, End(line));
  });
}

TRefusal TForm1::TrimLineToPoints() {
  const TJwwEntLine& line = JG->EntLine[0];
  if (NoDirection(line)) return TRefusal::kZeroLengthLine;
  const CutPoints cut = ProjectCutPoints(*JG, line);
  return WriteLineEdit(true, [&] {
    SendPiece(cut.aBeforeStart ? Start(line) : cut.a, cut.bPastEnd ? End(line) : cut.b);
  });
}

TRefusal TForm1::MoveLineEndToPoint() {
  const TJwwEntLine& line = JG->EntLine[0];
  if (NoDirection(line)) return TRefusal::kZeroLengthLine;
  const TLineFrame frame(line.x1, line.y1, line.x2, line.y2);
  const TJwwIndPoint& p1 = JG->IPoints[1];
  const TJwwIndPoint& p2 = JG->IPoints[2];
  const double a = frame.Position(p1.x, p1.y);
  TLinePoint q;
  frame.Projection(frame.Position(p2.x, p2.y), q.x, q.y);
  const double mid = (line.x1 + frame.Position(line.x2, line.y2)) / 2;
  return WriteLineEdit(true, [&] {
    if (a >= mid) {
      SendPiece(Start(line), q);  // the end E is replaced
    } else {
      SendPiece(q, End(line));  // the start S is replaced
    }
  });
}

// Modes 6 to 8: cut, trim or extend the first picked line at the projections
// of indicated points. Writes "hd" (remove the picked entities), then the
// pieces with the line's own attributes; its ends are written as read. Every
// other picked entity follows, written back as it was read.
#include "tool/form/Unit1.h"
#include "tool/geometry/curve.h"
#include "tool/geometry/line_frame.h"
#include "util/MyFunc.h"
#include "util/tolerances.h"

namespace {

// Indicated points 2 and 3 ordered along the line, with their projections.
struct CutPoints {
  double ax = 0, ay = 0, bx = 0, by = 0;  // projections A', B'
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
  frame.Projection(a, cut.ax, cut.ay);
  frame.Projection(b, cut.bx, cut.by);
  cut.aBeforeStart = a < line.x1 + kDrawTol;
  cut.bPastEnd = b > end - kDrawTol;
  return cut;
}

}  // namespace

void TForm1::CutLineBetweenPoints() {
  const TJwwEntLine& line = JG->EntLine[0];
  const CutPoints cut = ProjectCutPoints(*JG, line);
  BeginLineEdit(line.att);
  if (!cut.aBeforeStart) SendPiece({line.x1, line.y1, cut.ax, cut.ay});
  if (!cut.bPastEnd) SendPiece({cut.bx, cut.by, line.x2, line.y2});
  SendOtherPickedEntities();
}

void TForm1::TrimLineToPoints() {
  const TJwwEntLine& line = JG->EntLine[0];
  const CutPoints cut = ProjectCutPoints(*JG, line);
  BeginLineEdit(line.att);
  const double fromX = cut.aBeforeStart ? line.x1 : cut.ax;
  const double fromY = cut.aBeforeStart ? line.y1 : cut.ay;
  const double toX = cut.bPastEnd ? line.x2 : cut.bx;
  const double toY = cut.bPastEnd ? line.y2 : cut.by;
  SendPiece({fromX, fromY, toX, toY});
  SendOtherPickedEntities();
}

void TForm1::MoveLineEndToPoint() {
  const TJwwEntLine& line = JG->EntLine[0];
  const TLineFrame frame(line.x1, line.y1, line.x2, line.y2);
  const TJwwIndPoint& p1 = JG->IPoints[1];
  const TJwwIndPoint& p2 = JG->IPoints[2];
  const double a = frame.Position(p1.x, p1.y);
  double qx = 0, qy = 0;
  frame.Projection(frame.Position(p2.x, p2.y), qx, qy);
  const double mid = (line.x1 + frame.Position(line.x2, line.y2)) / 2;
  BeginLineEdit(line.att);
  if (a >= mid) {
    SendPiece({line.x1, line.y1, qx, qy});  // the end E is replaced
  } else {
    SendPiece({qx, qy, line.x2, line.y2});  // the start S is replaced
  }
  SendOtherPickedEntities();
}

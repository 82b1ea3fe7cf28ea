// Output steps every construction shares: the pen state of the dialog's
// choices or of a picked line, and the drawn segments. Colours
// go through S_ColRGB so that an RGB colour always travels with its value.
#include <functional>

#include "tool/form/Unit1.h"
#include "tool/form/picked_curves.h"
#include "tool/geometry/tangent_line.h"

double TForm1::Reach() const { return TangentReachOf(*JG); }

// The current layer group and layer, and the dialog's colour, line type and
// width as list positions; an RGB current colour keeps the host's value.
void TForm1::SendDialogPenState() {
  JG->S_CurLGrpLay();
  JG->S_ColRGB(col, 1, JG->CurSCol);
  JG->S_Ltp(ltp, 1);
  JG->S_Wid(wid);
}

// What every line edit writes: "hd" (the host removes the picked
// entities), "bz" when the drawing had it, then the picks in the order the
// host gave them, so that what covered what stays so: every other pick
// written back as it was read, and at the edited line's place its own
// attributes as exchange numbers and the pieces. Its bits go before each
// piece. An edit meant to leave a line that draws no piece (its pieces have
// no length once written) would delete the line: it refuses instead.
TRefusal TForm1::WriteLineEdit(bool leavesLine,
                               const std::function<void()>& pieces) {
  bool pieceDrawn = false;
  JG->SendMem(u"hd");
  JG->S_Zusun();
  JG->S_EntAllBut(EditedLinePosition(), [&] {
    const TJwwEntAttr& att = JG->EntLine[0].att;
    JG->S_LGrp(att.LGrp);
    JG->S_Lay(att.Lay);
    JG->S_ColRGB(att.Col, 0, att.SCol);
    JG->S_Ltp(att.Ltp, 0);
    JG->S_Wid(att.Wid);
    // A piece that is not drawn takes its bits with it: any line written
    // from here on is a piece.
    const int32_t before = JG->t_MemN;
    pieces();
    pieceDrawn = JG->t_MemN != before;
  });
  return leavesLine && !pieceDrawn ? TRefusal::kNothingLeft : TRefusal::kNone;
}

// A segment whose numbers overflowed is no drawing: S_Line itself leaves out
// a line that is not drawn (a coordinate that is not finite, coincident ends).
void TForm1::SendSegment(const TSegment& s) { JG->S_Line(s.x1, s.y1, s.x2, s.y2); }

void TForm1::SendTangentLine(const TTangentLine& t) { SendSegment(LineOf(t, Reach())); }

// The writer's own rule decides whether the segment has a length: S_Line
// writes nothing for ends that are one point once written.
void TForm1::SendTangent(const TTangentSegment& t, bool segment) {
  const int32_t before = JG->t_MemN;
  if (segment) SendSegment(t.segment);
  if (JG->t_MemN == before) SendTangentLine(t.line);
}

// The bits apply to one entity only, so every piece gets them again; a
// piece that is not drawn takes its bits with it.
void TForm1::SendPiece(const TLinePoint& from, const TLinePoint& to) {
  JG->S_LineAttr(JG->EntLine[0].att.Attr, from, to);
}

int32_t TForm1::EditedLinePosition() const {
  for (int32_t i = 0; i < JG->EntN; ++i) {
    const TJwwEntNo& e = JG->EntNo[i];
    if (e.yn == kKindLine && e.no == 0) return i;
  }
  return -1;
}

// "hd" removes everything the host handed over, but a line edit changes only
// the first picked line: every other picked entity must be written back as
// it was read, and the pieces must carry the edited line's bits.
bool TForm1::PicksWriteBack() const {
  if (!TJGdata::AttrWritesBack(JG->EntLine[0].att.Attr)) return false;
  const int32_t edited = EditedLinePosition();
  for (int32_t i = 0; i < JG->EntN; ++i) {
    if (i != edited && !JG->WritesBackExactly(i)) return false;
  }
  return true;
}

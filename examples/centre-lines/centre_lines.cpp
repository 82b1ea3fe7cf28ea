// centre-lines: an external tool of the host that draws the centre lines of
// every picked circle, arc and ellipse: two lines through the centre, a
// little longer than the curve, in the host's current layer, colour and
// width, as chain lines.
//
// The host starts it as `centre-lines 1 [ANGLE]`. Circles and circular
// arcs get lines along the drawing's axes turned by ANGLE degrees, ellipses
// and elliptic arcs along their own axes. Any other mode, and a drawing
// without a circle or arc, leave JWC_TEMP.TXT as the host wrote it.
#include <JwwGaibu.h>
#include <JwwTool.h>
#include <MyFunc.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The tool's only mode.
constexpr int32_t kCentreLinesMode = 1;
// Centre lines are chain lines: line type 5 of the host's list.
constexpr int32_t kChainLineType = 5;
// How far a centre line runs past the curve, in millimetres on the paper.
constexpr double kOvershootOnPaper = 3.0;

// A length on the paper as a length in the file's coordinates: the same
// when the host gives paper lengths ("bz"), else times the scale of the
// layer group the lines go into, the host's current one.
double FileLength(const TJGdata& jg, double paper) {
  return jg.Zusun ? paper : paper * jg.LGrpScale[jg.CurLGrp];
}

// The pen of a centre line: the host's current colour (an RGB colour with
// its value) and width, a chain line type. Called before every pair of
// lines; the pen state writes each setting only the first time.
void SendPen(TJGdata& jg) {
  jg.S_ColRGB(jg.CurCol, 0, jg.CurSCol);
  jg.S_Ltp(kChainLineType, 0);
  jg.S_Wid(-1);
}

// The line through (cx, cy) along the unit vector (ux, uy), half long to
// either side.
void SendAxis(TJGdata& jg, double cx, double cy, double ux, double uy, double half) {
  jg.S_Line(cx - half * ux, cy - half * uy, cx + half * ux, cy + half * uy);
}

// The two centre lines of a curve of semi-axes along (at angle degrees) and
// across, each running over past it. The second is turned by a right angle
// exactly, so that a vertical line comes out vertical.
void SendCross(TJGdata& jg, double cx, double cy, double angle, double along,
               double across, double over) {
  double ux, uy;
  RotatePointDeg(1, 0, 0, 0, angle, ux, uy);
  SendPen(jg);
  SendAxis(jg, cx, cy, ux, uy, along + over);
  SendAxis(jg, cx, cy, -uy, ux, across + over);
}

}  // namespace

int main(int argc, char** argv) {
  const std::u16string exe = ToolExePath();
  const std::vector<std::u16string> params = ToolParameters(argc, argv);
  if (ModeParameter(params) != kCentreLinesMode) return 0;

  TJGdata jg;
  jg.OpenTempFile(TempFileBeside(exe));
  if (jg.EntCircN + jg.EntArcN == 0) return 0;  // nothing to do: no answer
  jg.S_Init();

  // The user's angle is against the drawing's axis, which the axis angle
  // turns against the file's.
  const double axes = jg.Jikukaku + AngleParameter(params);
  const double over = FileLength(jg, kOvershootOnPaper);
  jg.S_Zusun();
  jg.S_CurLGrpLay();
  // In the order the user picked them.
  for (int32_t i = 0; i < jg.EntN; ++i) {
    const TJwwEntNo& entry = jg.EntNo[i];
    if (entry.yn == kKindCircle) {
      const TJwwEntCircle& c = jg.EntCirc[entry.no];
      SendCross(jg, c.cx, c.cy, axes, c.cr, c.cr, over);
    } else if (entry.yn == kKindArc) {
      const TJwwEntArc& a = jg.EntArc[entry.no];
      if (SameReal(a.he, 1)) {
        SendCross(jg, a.cx, a.cy, axes, a.cr, a.cr, over);
      } else {
        SendCross(jg, a.cx, a.cy, a.ka, a.cr, a.cr * std::fabs(a.he), over);
      }
    }
  }
  jg.S_CurLGrpLay();  // the host goes on in its layer
  jg.SaveTempFile(TempFileBeside(exe));
  return 0;
}

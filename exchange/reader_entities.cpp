// Reader rules that append entities: circles, arcs, texts, dimensions,
// points, marks, block references, solids (with coincident corners reduced)
// and plain lines with their polyline groups. Each takes the current
// attributes; the attribute bits and indicated-point number go to one entity.
#include <cmath>

#include "exchange/reader.h"

namespace {

// Solid corners this close in x and in y are one corner to the reader.
constexpr double kCornerTol = 1e-12;

template <class Corner>
bool Same(const Corner& a, const Corner& b) {
  return std::fabs(a.x - b.x) <= kCornerTol &&
         std::fabs(a.y - b.y) <= kCornerTol;
}

}  // namespace

void TJGdata::Reader::EndEntity() {
  jg_.w_Attr = 0;
  jg_.w_IPNo = 0;
  jg_.w_CrvFl = false;
  jg_.w_DimFl = false;
}

void TJGdata::Reader::Circle(int32_t) {
  TJwwEntCircle& c = jg_.AppendEntity(jg_.EntCirc, jg_.EntCircN, kKindCircle);
  c.cx = R(1);
  c.cy = R(2);
  c.cr = R(3);
  EndEntity();
}

void TJGdata::Reader::Arc(int32_t) {
  TJwwEntArc& a = jg_.AppendEntity(jg_.EntArc, jg_.EntArcN, kKindArc);
  a.cx = R(1);
  a.cy = R(2);
  a.cr = R(3);
  a.sa = R(4);
  a.ea = R(5);
  a.he = R(6);
  a.ka = R(7);
  EndEntity();
}

void TJGdata::Reader::FillText(TJwwEntText& txt, int32_t kind) const {
  txt.no = kind;
  txt.cc = jg_.w_Mbs;
  txt.cn = jg_.w_Mjs;
  // Types 1..10 come from the drawing's table; type 0 (or any other value)
  // is the free size of the last "cn0" line. The line colour never applies.
  if (jg_.w_Mjs >= 1 && jg_.w_Mjs <= 10) {
    const TMojisyuRec& m = jg_.Mojisyu[jg_.w_Mjs];
    txt.mw = m.W;
    txt.mh = m.H;
    txt.md = m.D;
    txt.att.Col = m.C;
  } else {
    txt.mw = jg_.w_MjsW;
    txt.mh = jg_.w_MjsH;
    txt.md = jg_.w_MjsD;
    txt.att.Col = jg_.w_MjsC;
  }
  txt.x1 = R(1);
  txt.y1 = R(2);
  txt.x2 = R(3);
  txt.y2 = R(4);
  txt.fo = jg_.w_Font;
  txt.st.assign(T(5));
}

void TJGdata::Reader::TextOrDimension(int32_t kind) {
  if (kind == 2 && jg_.w_DimFl) {
    // "cs" after "msg": the dimension text completes the dimension.
    TJwwEntDim& d = jg_.AppendEntity(jg_.EntDim, jg_.EntDimN, kKindDim);
    d.lin = jg_.EntSunLine;
    d.lin.CrvNo = 0;
    jg_.GetCurAttr(d.txt.att);
    FillText(d.txt, kind);
  } else {
    FillText(jg_.AppendEntity(jg_.EntText, jg_.EntTextN, kKindText), kind);
  }
  EndEntity();
}

void TJGdata::Reader::Point(int32_t) {
  TJwwEntPnt& p = jg_.AppendEntity(jg_.EntPnt, jg_.EntPntN, kKindPoint);
  p.att.Col = jg_.w_PtCol;
  p.px = R(1);
  p.py = R(2);
  EndEntity();
}

void TJGdata::Reader::Mark(int32_t) {
  TJwwEntMark& m = jg_.AppendEntity(jg_.EntMark, jg_.EntMarkN, kKindMark);
  m.att.Col = jg_.w_PtCol;
  m.px = R(1);
  m.py = R(2);
  m.bai = R(3);
  m.ang = R(4);
  m.cod = I(5);
  EndEntity();
}

void TJGdata::Reader::BlockRef(int32_t) {
  TJwwEntBlk& b = jg_.AppendEntity(jg_.EntBlk, jg_.EntBlkN, kKindBlock);
  b.px = R(1);
  b.py = R(2);
  b.nam.assign(T(3));
  EndEntity();
}

// ---- Solids ----

void TJGdata::Reader::AppendSolid(Corner p1, Corner p2) {
  TJwwEntSld2& s = jg_.AppendEntity(jg_.EntSld2, jg_.EntSld2N, kKindSolid2);
  s.Color = jg_.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y;
  s.x2 = p2.x, s.y2 = p2.y;
}

void TJGdata::Reader::AppendSolid(Corner p1, Corner p2, Corner p3) {
  TJwwEntSld3& s = jg_.AppendEntity(jg_.EntSld3, jg_.EntSld3N, kKindSolid3);
  s.Color = jg_.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y;
  s.x2 = p2.x, s.y2 = p2.y;
  s.x3 = p3.x, s.y3 = p3.y;
}

void TJGdata::Reader::AppendSolid(Corner p1, Corner p2, Corner p3, Corner p4) {
  TJwwEntSld4& s = jg_.AppendEntity(jg_.EntSld4, jg_.EntSld4N, kKindSolid4);
  s.Color = jg_.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y;
  s.x2 = p2.x, s.y2 = p2.y;
  s.x3 = p3.x, s.y3 = p3.y;
  s.x4 = p4.x, s.y4 = p4.y;
}

void TJGdata::Reader::Solid2(int32_t) {
  AppendSolid(CornerAt(1), CornerAt(3));
  EndEntity();
}

void TJGdata::Reader::SolidThreeCorners(int32_t) {
  const Corner p1 = CornerAt(1), p2 = CornerAt(3), p3 = CornerAt(5);
  if (Same(p1, p2)) {
    AppendSolid(p1, p3);
  } else if (Same(p2, p3)) {
    AppendSolid(p1, p2);
  } else {
    AppendSolid(p1, p2, p3);
  }
  EndEntity();
}

void TJGdata::Reader::SolidFourCorners(int32_t) {
  const Corner p1 = CornerAt(1), p2 = CornerAt(3), p3 = CornerAt(5),
               p4 = CornerAt(7);
  // The first case that applies decides the reduced solid.
  if (Same(p1, p2) && Same(p1, p3)) {
    AppendSolid(p1, p4);
  } else if (Same(p2, p3) && Same(p2, p4)) {
    AppendSolid(p1, p2);
  } else if (Same(p1, p2) && Same(p3, p4)) {
    AppendSolid(p1, p3);
  } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
    AppendSolid(p1, p2, p3);
  } else if (Same(p3, p1) || Same(p3, p2)) {
    AppendSolid(p1, p2, p4);
  } else if (Same(p2, p1)) {
    AppendSolid(p1, p3, p4);
  } else {
    AppendSolid(p1, p2, p3, p4);
  }
  EndEntity();
}

template <class Rec>
Rec& TJGdata::Reader::AppendRoundSolid(std::vector<Rec>& list, int32_t& count,
                                       int32_t kind) {
  Rec& s = jg_.AppendEntity(list, count, kind);
  s.Color = jg_.w_SlCol;
  s.cx = R(1);
  s.cy = R(2);
  s.cr = R(3);
  s.he = R(4);
  s.ka = R(5);
  s.sa = R(6);
  s.da = R(7);
  return s;
}

void TJGdata::Reader::SolidC(int32_t) {
  AppendRoundSolid(jg_.EntSldC, jg_.EntSldCN, kKindSolidC).fl = I(8);
  EndEntity();
}

void TJGdata::Reader::SolidE(int32_t) {
  AppendRoundSolid(jg_.EntSldE, jg_.EntSldEN, kKindSolidE).fl = I(8);
  EndEntity();
}

void TJGdata::Reader::SolidO(int32_t) {
  AppendRoundSolid(jg_.EntSldO, jg_.EntSldON, kKindSolidO).ri = R(8);
  EndEntity();
}

void TJGdata::Reader::SolidG(int32_t) {
  AppendRoundSolid(jg_.EntSldG, jg_.EntSldGN, kKindSolidG).ri = R(8);
  EndEntity();
}

// ---- Plain lines ----

void TJGdata::Reader::PlainLine(int32_t) {
  if (jg_.w_DimFl) {
    // After "msg" the line is the dimension's, waiting for its "cs" text.
    TJwwEntLine& sun = jg_.EntSunLine;
    jg_.GetCurAttr(sun.att);
    sun.CrvNo = 0;
    sun.x1 = R(0), sun.y1 = R(1), sun.x2 = R(2), sun.y2 = R(3);
  } else {
    TJwwEntLine& l = jg_.AppendEntity(jg_.EntLine, jg_.EntLineN, kKindLine);
    l.CrvNo = jg_.w_CrvFl ? jg_.w_CrvNo : 0;
    l.x1 = R(0), l.y1 = R(1), l.x2 = R(2), l.y2 = R(3);
  }
  // An open polyline group or pending dimension stays open.
  jg_.w_Attr = 0;
  jg_.w_IPNo = 0;
}

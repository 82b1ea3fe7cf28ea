// Reader rules that append entities: circles, arcs, texts, dimensions,
// points, marks, block references, solids (with coincident corners reduced)
// and plain lines with their polyline groups. Each takes the current
// attributes; the attribute bits and indicated-point number go to one entity.
#include "exchange/append_entity.h"
#include "exchange/entity_rules.h"
#include "exchange/reader.h"
#include "exchange/text_kinds.h"
#include "exchange/text_types.h"

// Each rule appends a record to its list in the drawing, fills it from the tokens of the current
// line and ends through EndEntity, which drops the one-shot attributes and closes an open polyline
// group or dimension. Plain lines skip that call, so a group can run over many of them. A
// dimension is built from two commands: PlainLine parks its line in EntSunLine while w_DimFl is
// set, and TextOrDimension later joins it with the text. Tokens that are not numbers read as 0, so
// they do not stop an entity from being appended.
void ExchangeReader::EndEntity() {
  pen_.w_Attr = 0;
  pen_.w_IPNo = 0;
  // A circle between two plain lines thus splits a polyline: the lines after it get group number 0
  // until a group is started again.
  pen_.w_CrvFl = false;
  pen_.w_DimFl = false;
}

void ExchangeReader::Circle(int32_t) {
  TJwwEntCircle& c = AppendEntity(jg_, pen_, jg_.EntCirc, jg_.EntCircN, kKindCircle);
  c.cx = RealAt(1);
  c.cy = RealAt(2);
  c.cr = RealAt(3);
  EndEntity();
}

void ExchangeReader::Arc(int32_t) {
  TJwwEntArc& a = AppendEntity(jg_, pen_, jg_.EntArc, jg_.EntArcN, kKindArc);
  a.cx = RealAt(1);
  a.cy = RealAt(2);
  a.cr = RealAt(3);
  a.sa = RealAt(4);
  a.ea = RealAt(5);
  a.he = RealAt(6);
  a.ka = RealAt(7);
  EndEntity();
}

void ExchangeReader::FillText(TJwwEntText& txt, int32_t kind) const {
  txt.no = kind;
  // The free size of type 0 is the last "cn0" line's.
  FillTextType(txt, pen_, jg_.Mojisyu);
  txt.x1 = RealAt(1);
  txt.y1 = RealAt(2);
  txt.x2 = RealAt(3);
  txt.y2 = RealAt(4);
  txt.fo = pen_.w_Font;
  // TextAt's view lasts only until its next call, so the text is taken over at once.
  txt.st.assign(TextAt(5));
}

void ExchangeReader::TextOrDimension(int32_t) {
  const int32_t kind = TextKindOfCode(TokenAt(0));
  // Without a pending dimension the same code gives an ordinary text that keeps its kind. Any
  // other text code drops a pending dimension, as EndEntity clears w_DimFl.
  if (kind == kDimensionTextKind && pen_.w_DimFl) {
    // "cs" after "msg": the dimension text completes the dimension.
    TJwwEntDim& d = AppendEntity(jg_, pen_, jg_.EntDim, jg_.EntDimN, kKindDim);
    d.lin = jg_.EntSunLine;
    d.lin.CrvNo = 0;
    // The line keeps the attributes saved when it was read; the text takes those in force now, so
    // the two may differ.
    d.txt.att = pen_.Attributes();
    FillText(d.txt, kind);
  } else {
    FillText(AppendEntity(jg_, pen_, jg_.EntText, jg_.EntTextN, kKindText), kind);
  }
  EndEntity();
}

void ExchangeReader::Point(int32_t) {
  TJwwEntPnt& p = AppendEntity(jg_, pen_, jg_.EntPnt, jg_.EntPntN, kKindPoint);
  // Points and marks take the colour set for points, which the pen holds apart from the line
  // colour.
  p.att.Col = pen_.w_PtCol;
  p.px = RealAt(1);
  p.py = RealAt(2);
  EndEntity();
}

void ExchangeReader::Mark(int32_t) {
  TJwwEntMark& m = AppendEntity(jg_, pen_, jg_.EntMark, jg_.EntMarkN, kKindMark);
  m.att.Col = pen_.w_PtCol;
  m.px = RealAt(1);
  m.py = RealAt(2);
  m.bai = RealAt(3);
  m.ang = RealAt(4);
  m.cod = IntAt(5);
  EndEntity();
}

void ExchangeReader::BlockRef(int32_t) {
  TJwwEntBlk& b = AppendEntity(jg_, pen_, jg_.EntBlk, jg_.EntBlkN, kKindBlock);
  b.px = RealAt(1);
  b.py = RealAt(2);
  b.nam.assign(TextAt(3));
  EndEntity();
}

// ---- Solids ----

void ExchangeReader::AppendSolid(Corner p1, Corner p2) {
  TJwwEntSld2& s = AppendEntity(jg_, pen_, jg_.EntSld2, jg_.EntSld2N, kKindSolid2);
  s.Color = pen_.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y;
  s.x2 = p2.x, s.y2 = p2.y;
}

void ExchangeReader::AppendSolid(Corner p1, Corner p2, Corner p3) {
  TJwwEntSld3& s = AppendEntity(jg_, pen_, jg_.EntSld3, jg_.EntSld3N, kKindSolid3);
  s.Color = pen_.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y;
  s.x2 = p2.x, s.y2 = p2.y;
  s.x3 = p3.x, s.y3 = p3.y;
}

void ExchangeReader::AppendSolid(Corner p1, Corner p2, Corner p3, Corner p4) {
  TJwwEntSld4& s = AppendEntity(jg_, pen_, jg_.EntSld4, jg_.EntSld4N, kKindSolid4);
  s.Color = pen_.w_SlCol;
  s.x1 = p1.x, s.y1 = p1.y;
  s.x2 = p2.x, s.y2 = p2.y;
  s.x3 = p3.x, s.y3 = p3.y;
  s.x4 = p4.x, s.y4 = p4.y;
}

void ExchangeReader::SolidCorners(int32_t count) {
  double x[4] = {}, y[4] = {};
  for (int i = 0; i < count; ++i) {
    // Corner i lies in tokens 1 + 2i and 2 + 2i: the third corner (i = 2) is t5 and t6.
    x[i] = RealAt(1 + 2 * i);
    y[i] = RealAt(2 + 2 * i);
  }
  int k[4];
  // Captures k by reference, since k is filled only by the switch condition below; k[i] is the
  // input index of the i-th corner kept.
  const auto corner = [&](int i) { return Corner{x[k[i]], y[k[i]]}; };
  switch (entity_rules::ReadSolidCorners(x, y, count, k)) {
    case 2: AppendSolid(corner(0), corner(1)); break;
    case 3: AppendSolid(corner(0), corner(1), corner(2)); break;
    default: AppendSolid(corner(0), corner(1), corner(2), corner(3)); break;
  }
  EndEntity();
}

template <class Rec, class Last>
void ExchangeReader::AppendRoundSolid(std::vector<Rec>& list, int32_t& count, int32_t kind,
                                      Last last) {
  Rec& s = AppendEntity(jg_, pen_, list, count, kind);
  // The right side is built in full before the assignment, so the attributes AppendEntity gave
  // survive. The values follow the record's field order, which must not change alone.
  s = Rec{s.att,     pen_.w_SlCol, RealAt(1), RealAt(2), RealAt(3),
          RealAt(4), RealAt(5),    RealAt(6), RealAt(7), last};
}

void ExchangeReader::RoundSolid(int32_t kind) {
  switch (kind) {
    // The last field is an integer code for these two kinds and a real radius for the other two,
    // hence the template's Last parameter.
    case kKindSolidC: AppendRoundSolid(jg_.EntSldC, jg_.EntSldCN, kind, IntAt(8)); break;
    case kKindSolidE: AppendRoundSolid(jg_.EntSldE, jg_.EntSldEN, kind, IntAt(8)); break;
    case kKindSolidO: AppendRoundSolid(jg_.EntSldO, jg_.EntSldON, kind, RealAt(8)); break;
    default: AppendRoundSolid(jg_.EntSldG, jg_.EntSldGN, kind, RealAt(8)); break;
  }
  EndEntity();
}

// ---- Plain lines ----

void ExchangeReader::PlainLine(int32_t) {
  if (pen_.w_DimFl) {
    // After "msg" the line is the dimension's, waiting for its "cs" text.
    TJwwEntLine& sun = jg_.EntSunLine;
    // A further plain line before the text replaces this one.
    sun.att = pen_.Attributes();
    sun.CrvNo = 0;
    sun.x1 = RealAt(0), sun.y1 = RealAt(1), sun.x2 = RealAt(2), sun.y2 = RealAt(3);
  } else {
    TJwwEntLine& l = AppendEntity(jg_, pen_, jg_.EntLine, jg_.EntLineN, kKindLine);
    l.CrvNo = pen_.w_CrvFl ? pen_.w_CrvNo : 0;
    // A plain line has no command code, so its coordinates start at t0, not t1.
    l.x1 = RealAt(0), l.y1 = RealAt(1), l.x2 = RealAt(2), l.y2 = RealAt(3);
  }
  // An open polyline group or pending dimension stays open.
  pen_.w_Attr = 0;
  pen_.w_IPNo = 0;
}

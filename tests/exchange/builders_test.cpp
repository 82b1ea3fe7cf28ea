// The plain A_ adders: degenerate geometry dropped at the 1e-10 boundaries,
// the four-corner reduction, the fields a new record takes, and the order
// and indices of the entity sequence.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"

namespace {

using P = TJGdataProbe;

// ---- Plain adders: what is dropped -----------------------------------------

struct AddCase {
  const char* name;
  // Makes the one adder call under test on an object that holds nothing yet, so the outcome can be
  // read from the entity count alone.
  std::function<void(TJGdata&)> add;
  int32_t kind;  // kind code of the entity added, 0 when nothing is added
};

// Builds a new object for each case, so an added entity must be the first in the sequence and the
// first in its own list. An adder that stored a record in the wrong list, or stored two, would
// show in the count, the kind or the index.
void ExpectAdds(const AddCase& c) {
  SCOPED_TRACE(c.name);
  TJGdata jg;
  c.add(jg);
  // A refusal shows as an empty sequence. The early return matters, as there is then no first
  // entry to look at.
  if (c.kind == 0) {
    EXPECT_EQ(jg.EntN, 0);
    return;
  }
  // Must be an ASSERT: the next lines index the first sequence entry, which does not exist if the
  // adder refused.
  ASSERT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, c.kind);
  EXPECT_EQ(jg.EntNo[0].no, 0);
}

TEST(BuilderAdders, DropDegenerateGeometryAtTheToleranceBoundaries) {
  // Rows that look alike differ on purpose. Code -1 is accepted by A_SolidC but refused by
  // A_SolidD, whose records carry the kind kKindSolidE. The blank dimension from -1e308 to 1e308
  // is refused because the difference, 2e308, exceeds the largest double, about 1.8e308, so there
  // is no finite length to show as text.
  const AddCase cases[] = {
      {"line within 1e-10", [](TJGdata& j) { j.A_Line(0, 0, 5e-11, -5e-11); },
       0},
      {"line 2e-10 long", [](TJGdata& j) { j.A_Line(0, 0, 2e-10, 0); },
       kKindLine},
      {"line 1e-10 long in x only",
       [](TJGdata& j) { j.A_Line(0, 0, 1e-10, 0); }, kKindLine},
      {"circle r 0", [](TJGdata& j) { j.A_Circle(0, 0, 0); }, 0},
      {"circle r -1", [](TJGdata& j) { j.A_Circle(0, 0, -1); }, 0},
      {"circle r 1e-10", [](TJGdata& j) { j.A_Circle(0, 0, 1e-10); }, 0},
      {"circle r 2e-10", [](TJGdata& j) { j.A_Circle(0, 0, 2e-10); },
       kKindCircle},
      {"arc r 0", [](TJGdata& j) { j.A_Arc(0, 0, 0, 0, 90, 1, 0); }, 0},
      // As S_Arc, which writes nothing for it.
      {"arc flat 0", [](TJGdata& j) { j.A_Arc(0, 0, 1, 0, 90, 0, 0); }, 0},
      {"arc flat 1e-10", [](TJGdata& j) { j.A_Arc(0, 0, 1, 0, 90, -1e-10, 0); }, 0},
      {"arc flat 2e-10", [](TJGdata& j) { j.A_Arc(0, 0, 1, 0, 90, 2e-10, 0); },
       kKindArc},
      {"text zero vector",
       [](TJGdata& j) { j.A_Text(0, 0, 0, 1e-10, -1e-10, u"a"); }, 0},
      {"text vector 2e-10",
       [](TJGdata& j) { j.A_Text(0, 0, 0, 0, 2e-10, u"a"); }, kKindText},
      {"text blank", [](TJGdata& j) { j.A_Text(0, 0, 0, 1, 0, u" \u3000 "); },
       0},
      {"point", [](TJGdata& j) { j.A_Ten(0, 0); }, kKindPoint},
      {"mark", [](TJGdata& j) { j.A_Mark(0, 0, 0, 0, 99); }, kKindMark},
      {"dim line zero",
       [](TJGdata& j) { j.A_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"x"); }, 0},
      {"dim text vector zero",
       [](TJGdata& j) { j.A_Dim(0, 0, 1, 1, 0, 0, 0, 0, u"x"); }, 0},
      {"dim blank text",
       [](TJGdata& j) { j.A_Dim(0, 0, 1, 1, 0, 0, 1, 0, u""); }, kKindDim},
      {"dim blank text, length beyond the doubles",
       [](TJGdata& j) { j.A_Dim(-1e308, 0, 1e308, 0, 0, 0, 1, 0, u""); }, 0},
      {"solid2 points coincide", [](TJGdata& j) { j.A_Solid2(1, 1, 1, 1); }, 0},
      {"solid2", [](TJGdata& j) { j.A_Solid2(0, 0, 1, 1); }, kKindSolid2},
      {"solid3 P1=P2", [](TJGdata& j) { j.A_Solid3(0, 0, 0, 0, 1, 1); }, 0},
      {"solid3 P2=P3", [](TJGdata& j) { j.A_Solid3(0, 0, 1, 1, 1, 1); }, 0},
      {"solid3 P3=P1", [](TJGdata& j) { j.A_Solid3(0, 0, 1, 1, 0, 0); }, 0},
      {"solid3", [](TJGdata& j) { j.A_Solid3(0, 0, 1, 0, 0, 1); }, kKindSolid3},
      {"solidC code 3", [](TJGdata& j) { j.A_SolidC(0, 0, 5, 1, 0, 0, 90, 3); },
       0},
      {"solidC code 5", [](TJGdata& j) { j.A_SolidC(0, 0, 5, 1, 0, 0, 90, 5); },
       kKindSolidC},
      {"solidC code -1",
       [](TJGdata& j) { j.A_SolidC(0, 0, 5, 1, 0, 0, 90, -1); }, kKindSolidC},
      {"solidC flat 0",
       [](TJGdata& j) { j.A_SolidC(0, 0, 5, 1e-10, 0, 0, 90, 0); }, 0},
      {"solidC r 0", [](TJGdata& j) { j.A_SolidC(0, 0, 0, 1, 0, 0, 90, 0); },
       0},
      {"solidD code 5", [](TJGdata& j) { j.A_SolidD(0, 0, 5, 1, 0, 0, 90, 5); },
       0},
      {"solidD code -1",
       [](TJGdata& j) { j.A_SolidD(0, 0, 5, 1, 0, 0, 90, -1); }, 0},
      {"solidD code 100",
       [](TJGdata& j) { j.A_SolidD(0, 0, 5, 1, 0, 0, 90, 100); }, kKindSolidE},
      {"solidO ri = r", [](TJGdata& j) { j.A_SolidO(0, 0, 5, 1, 0, 0, 90, 5); },
       0},
      {"solidO ri just below r",
       [](TJGdata& j) { j.A_SolidO(0, 0, 5, 1, 0, 0, 90, 5 - 1e-9); },
       kKindSolidO},
      {"solidO ri 0", [](TJGdata& j) { j.A_SolidO(0, 0, 5, 1, 0, 0, 90, 0); },
       0},
      {"solidO flat 0", [](TJGdata& j) { j.A_SolidO(0, 0, 5, 0, 0, 0, 90, 1); },
       0},
      {"solidG ri = r", [](TJGdata& j) { j.A_SolidG(0, 0, 5, 1, 0, 0, 90, 5); },
       0},
      {"solidG", [](TJGdata& j) { j.A_SolidG(0, 0, 5, -1, 0, 0, 90, 1); },
       kKindSolidG},
  };
  for (const AddCase& c : cases) ExpectAdds(c);
}

// Two neighbouring corners that coincide leave a triangle of the remaining three, whereas
// coinciding opposite corners (P1 and P3, or P2 and P4) drop the solid altogether.
TEST(BuilderAdders, FourCornerSolidReducesLikeTheWriter) {
  struct Case {
    const char* name;
    double c[8];
    int32_t kind;
    double out[8];  // corners stored, in order
  };
  // The reduced triangle must still pass the triangle's own check. With P1 = P2 = P3, leaving out
  // P2 gives (0,0), (0,0), (1,1), which is refused. With P2 on P1 and P4 on P3, what remains is
  // (0,0), (1,1), (1,1), refused as well.
  const Case cases[] = {
      {"P2 on P1", {0, 0, 0, 0, 1, 0, 1, 1}, kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"P3 on P1", {0, 0, 1, 0, 0, 0, 1, 1}, 0, {}},
      {"P4 on P1", {0, 0, 1, 0, 1, 1, 0, 0}, kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"P3 on P2", {0, 0, 1, 0, 1, 0, 1, 1}, kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"P4 on P2", {0, 0, 1, 0, 1, 1, 1, 0}, 0, {}},
      {"P4 on P3", {0, 0, 1, 0, 1, 1, 1, 1}, kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"P1 = P2 = P3: triangle refused", {0, 0, 0, 0, 0, 0, 1, 1}, 0, {}},
      {"P2 on P1 and P4 on P3", {0, 0, 0, 0, 1, 1, 1, 1}, 0, {}},
      {"quadrilateral",
       {0, 0, 1, 0, 1, 1, 0, 1},
       kKindSolid4,
       {0, 0, 1, 0, 1, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    // A recognisable solid colour, checked below to show that a triangle made by the reduction
    // takes its colour from the pen like a directly added one.
    jg.A_SCol(99);
    jg.A_Solid4(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6], c.c[7]);
    if (c.kind == 0) {
      EXPECT_EQ(jg.EntN, 0);
      continue;
    }
    ASSERT_EQ(jg.EntN, 1);
    EXPECT_EQ(jg.EntNo[0].yn, c.kind);
    // A reduced solid goes into the triangle list and leaves the four-corner list empty, so the
    // sequence entry's kind and the list it indexes agree.
    if (c.kind == kKindSolid3) {
      ASSERT_EQ(jg.EntSld3N, 1);
      EXPECT_EQ(jg.EntSld4N, 0);
      const TJwwEntSld3& s = jg.EntSld3[0];
      EXPECT_EQ(s.Color, 99);
      const double got[] = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
      // Exact comparison is right here, because the reduction selects corners and does no
      // arithmetic on them.
      for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], c.out[k]) << k;
    } else {
      const TJwwEntSld4& s = jg.EntSld4[0];
      const double got[] = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
      for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], c.out[k]) << k;
    }
  }
}

// ---- Plain adders: what is stored ------------------------------------------

TEST(BuilderAdders, RecordsTakeThePenStateAsTheirAttributes) {
  TJGdata jg;
  // Set directly in the pen through the probe, before the record is added, since the record copies
  // the pen at that moment.
  P::w_IPNo(jg) = 4;
  jg.A_LGrp(3);
  jg.A_Lay(12);
  // Mode 0 takes 10 as the exchange colour itself; mode 1 would read it as a dialog position and
  // give 101.
  jg.A_Col(10, 0);
  jg.A_SCol(65280);
  jg.A_Ltp(2, 0);
  jg.A_Wid(7);
  jg.A_Attr(2);
  jg.A_Circle(1, 2, 3);
  const TJwwEntAttr& a = jg.EntCirc[0].att;
  EXPECT_EQ(a.IPNo, 4);
  EXPECT_EQ(a.LGrp, 3);
  EXPECT_EQ(a.Lay, 12);
  EXPECT_EQ(a.Col, 10);
  EXPECT_EQ(a.SCol, 65280);
  EXPECT_EQ(a.Ltp, 2);
  EXPECT_EQ(a.Wid, 7);
  EXPECT_EQ(a.Attr, 2);
  // A later change of the pen leaves the record alone.
  jg.A_Col(3, 0);
  // The record holds a copy of the attributes, so the pen's change to 3 must not reach it.
  EXPECT_EQ(jg.EntCirc[0].att.Col, 10);
}

TEST(BuilderAdders, PointsAndMarksTakeThePointColourAndMarkValuesInRange) {
  TJGdata jg;
  // The two colours differ so that a point or mark taking the ordinary colour 5 instead of the
  // point colour 8 is caught.
  jg.A_Col(5, 0);
  jg.A_PCol(8, 0);
  jg.A_Ten(1, 2);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 8);
  EXPECT_EQ(jg.EntPnt[0].px, 1);
  EXPECT_EQ(jg.EntPnt[0].py, 2);

  struct Case {
    double bai;
    int32_t cod;
    double bai_stored;
    int32_t cod_stored;
  };
  // A factor within 1e-10 of zero becomes 1, while a negative one such as -2 is kept. Codes -7 and
  // 11 are stored as given, but their outer neighbours -8 and 12 both become -3.
  const Case cases[] = {{0, 12, 1, -3},
                        {1e-10, -7, 1, -7},
                        {-2, 11, -2, 11},
                        {2e-10, -8, 2e-10, -3},
                        {0.5, 0, 0.5, 0}};
  for (const Case& c : cases) jg.A_Mark(3, 4, c.bai, 45, c.cod);
  ASSERT_EQ(jg.EntMarkN, 5);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const TJwwEntMark& m = jg.EntMark[k];
    EXPECT_EQ(m.att.Col, 8);
    EXPECT_EQ(m.bai, cases[k].bai_stored);
    EXPECT_EQ(m.cod, cases[k].cod_stored);
    EXPECT_EQ(m.ang, 45);
  }
}

// The tolerance check goes by magnitude, since a flatness of -1e-10 is dropped, but the sign of a
// larger value must survive in the record.
TEST(BuilderAdders, ArcKeepsItsNumbersNegativeFlatnessIncluded) {
  TJGdata jg;
  jg.A_Arc(1, 2, 3, 10, 20, 0.5, 30);
  jg.A_Arc(1, 2, 3, 10, 20, -0.5, 30);
  ASSERT_EQ(jg.EntArcN, 2);
  const TJwwEntArc& a = jg.EntArc[0];
  EXPECT_EQ(a.he, 0.5);
  EXPECT_EQ(a.sa, 10);
  EXPECT_EQ(a.ea, 20);
  EXPECT_EQ(a.ka, 30);
  EXPECT_EQ(jg.EntArc[1].he, -0.5);
}

TEST(BuilderAdders, TextsTakeTheirSizeAndColourFromTheTextType) {
  TJGdata jg;
  // Table type 3 gets values unlike those passed to A_Mjs below, so the source of each stored
  // number can be told apart.
  jg.Mojisyu[3] = TMojisyuRec{4, 5, 0.5, 6};
  jg.A_Col(9, 0);
  jg.A_Mbs(4);
  jg.A_Font(u"F x");
  // With a table type the sizes and colour of 1 given here must not reach the text; the table's 4,
  // 5, 0.5 and 6 must.
  jg.A_Mjs(3, 1, 1, 1, 1, 0);
  jg.A_Text(2, 1, 2, 3, 4, u"  a b  ");
  // Type 0 has no table entry, so the text takes the values of this call instead.
  jg.A_Mjs(0, 2.5, 3.5, 0.25, 7, 0);
  // The first argument is kept up to 9; 10 and -1 are both stored as 0.
  jg.A_Text(10, 0, 0, 1, 0, u"x");
  jg.A_Text(-1, 0, 0, 1, 0, u"x");
  jg.A_Text(9, 0, 0, 1, 0, u"x");
  ASSERT_EQ(jg.EntTextN, 4);

  const TJwwEntText& t = jg.EntText[0];
  EXPECT_EQ(t.no, 2);
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.cc, 4);
  EXPECT_EQ(t.mw, 4);
  EXPECT_EQ(t.mh, 5);
  EXPECT_EQ(t.md, 0.5);
  // The type's colour wins over the pen's colour 9 set by A_Col.
  EXPECT_EQ(t.att.Col, 6);
  // The direction is stored as passed, not added to the start point (1, 2), which would give 4 and
  // 6.
  EXPECT_EQ(t.x2, 3);
  EXPECT_EQ(t.y2, 4);
  EXPECT_EQ(t.fo, u"F x");
  // Surrounding blanks are kept; blankness only decides whether a text is added at all.
  EXPECT_EQ(t.st, u"  a b  ");

  const TJwwEntText& free = jg.EntText[1];
  EXPECT_EQ(free.no, 0);
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.mw, 2.5);
  EXPECT_EQ(free.mh, 3.5);
  EXPECT_EQ(free.md, 0.25);
  EXPECT_EQ(free.att.Col, 7);
  EXPECT_EQ(jg.EntText[2].no, 0);
  EXPECT_EQ(jg.EntText[3].no, 9);
}

TEST(BuilderAdders, DimensionOfBlankTextShowsItsRoundedLength) {
  TJGdata jg;
  jg.A_Attr(1);
  // Differs from the default colour 2 of table type 1, so the line's colour and the text's colour
  // can be told apart below.
  jg.A_Col(4, 0);
  // A text of one blank counts as empty, so the length is shown: the square root of 9 + 16 is 5,
  // written without decimals.
  jg.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u" ");
  jg.A_Dim(0, 0, 1, 1, 1, 1, 1, 0, u"");
  jg.A_Dim(0, 0, 1, 1, 1, 1, 1, 0, u" 12 ");
  ASSERT_EQ(jg.EntDimN, 3);
  EXPECT_EQ(jg.EntDim[0].txt.st, u"5");
  // sqrt(2) = 1.41421356237..., rounded at the tenth decimal place.
  EXPECT_EQ(jg.EntDim[1].txt.st, u"1.4142135624");
  // A text with something besides blanks is stored unchanged, not replaced by the length and not
  // trimmed.
  EXPECT_EQ(jg.EntDim[2].txt.st, u" 12 ");

  const TJwwEntDim& d = jg.EntDim[0];
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.cn, 1);
  // The text part follows its text type, while the dimension and its line keep the pen's colour 4.
  EXPECT_EQ(d.txt.att.Col, jg.Mojisyu[1].C);
  EXPECT_EQ(d.att.Col, 4);
  EXPECT_EQ(d.lin.att.Col, 4);
  EXPECT_EQ(d.lin.att.Attr, 1);
  EXPECT_EQ(d.txt.att.Attr, 1);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.lin.x2, 3);
  EXPECT_EQ(d.lin.y2, 4);
  EXPECT_EQ(d.txt.x1, 1);
  EXPECT_EQ(d.txt.x2, 1);
}

TEST(BuilderAdders, SolidsTakeTheSolidColourValue) {
  TJGdata jg;
  // Blue is the highest of the three bytes, so this is 255 * 65536 = 16711680; a swapped red and
  // blue would give 255.
  jg.A_SColRGB(0, 0, 255);
  jg.A_Solid2(0, 0, 1, 1);
  jg.A_SolidC(1, 2, 3, 0.5, 30, 10, 90, 100);
  jg.A_SolidO(1, 2, 3, 0.5, 30, 10, 90, 2);
  EXPECT_EQ(jg.EntSld2[0].Color, 255 * 65536);
  const TJwwEntSldC& c = jg.EntSldC[0];
  EXPECT_EQ(c.Color, 255 * 65536);
  EXPECT_EQ(c.he, 0.5);
  EXPECT_EQ(c.ka, 30);
  EXPECT_EQ(c.sa, 10);
  EXPECT_EQ(c.da, 90);
  EXPECT_EQ(c.fl, 100);
  EXPECT_EQ(jg.EntSldO[0].ri, 2);
}

TEST(BuilderAdders, KeepTheSequenceAndIndicesPastAThousand) {
  TJGdata jg;
  // The fixed x of 1 keeps the line with k = 0 from being degenerate, and y2 records each line's
  // place in the list.
  for (int k = 0; k < 1000; ++k) jg.A_Line(0, 0, 1, k);
  // Put between two lines so that positions in the sequence and in the line list no longer match.
  jg.A_Circle(0, 0, 1);
  jg.A_Line(0, 0, 1, 1000);
  EXPECT_EQ(jg.EntLineN, 1001);
  EXPECT_EQ(jg.EntLine[1000].y2, 1000);
  EXPECT_EQ(jg.EntN, 1002);
  EXPECT_EQ(jg.EntNo[1000].yn, kKindCircle);
  // The last line is at position 1001 of the sequence but at index 1000 of its list, because the
  // circle takes a place only in the sequence.
  EXPECT_EQ(jg.EntNo[1001].no, 1000);
}

}  // namespace

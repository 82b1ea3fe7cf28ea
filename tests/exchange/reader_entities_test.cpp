// The reader's entity rules: the record each entity line appends and where
// its fields come from, the attribute snapshot and per-entity resets, text
// sizes and colours, solid reductions, dimensions and polyline groups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"

namespace {

using P = TJGdataProbe;

TEST(ReaderEntities, EachLineAppendsItsRecord) {
  // A row holds a name, the text to read, the kind of entity expected and an optional check of its
  // record. Kind 0 means that the text must yield no entity.
  RunRows({
      {"circle", "ci 10 20 5", kKindCircle,
       [](TJGdata& jg) {
         EXPECT_EQ(jg.EntCirc[0].cx, 10);
         EXPECT_EQ(jg.EntCirc[0].cy, 20);
         EXPECT_EQ(jg.EntCirc[0].cr, 5);
       }},
      {"circle of radius 0 is kept", "ci 1 1 0", kKindCircle, nullptr},
      {"arc", "ci 10 20 5 30 90 0.5 45", kKindArc,
       [](TJGdata& jg) {
         // After centre and radius, "ci" gives sa, ea, he, ka in that order. The solids below use
         // another order, so the two cannot share their token positions.
         const TJwwEntArc& a = jg.EntArc[0];
         EXPECT_EQ(a.cr, 5);
         EXPECT_EQ(a.sa, 30);
         EXPECT_EQ(a.ea, 90);
         EXPECT_EQ(a.he, 0.5);
         EXPECT_EQ(a.ka, 45);
       }},
      {"arc ignores extra tokens", "ci 1 2 3 4 5 6 7 8 9", kKindArc,
       [](TJGdata& jg) { EXPECT_EQ(jg.EntArc[0].ka, 7); }},
      {"six-token ci is nothing", "ci 10 20 5 0 90", 0, nullptr},
      {"point takes the point colour", "lc3\npn6\npt 1 2", kKindPoint,
       [](TJGdata& jg) {
         // Points take the "pn" colour 6; the line colour 3 set just before does not count.
         EXPECT_EQ(jg.EntPnt[0].att.Col, 6);
         EXPECT_EQ(jg.EntPnt[0].px, 1);
         EXPECT_EQ(jg.EntPnt[0].py, 2);
       }},
      {"pt with three values is a plain line", "pt 1 2 3", kKindLine,
       [](TJGdata& jg) {
         // With three values "pt" is not taken as a point. The line is read as four coordinates,
         // and "pt", being no number, counts as 0: the result runs from (0, 1) to (2, 3).
         EXPECT_EQ(jg.EntLine[0].x1, 0);
         EXPECT_EQ(jg.EntLine[0].x2, 2);
       }},
      {"mark", "pn4\npt 1 2 1.5 30 3", kKindMark,
       [](TJGdata& jg) {
         // Five values after "pt" make a mark instead of a point, still in the point colour.
         const TJwwEntMark& m = jg.EntMark[0];
         EXPECT_EQ(m.att.Col, 4);
         EXPECT_EQ(m.bai, 1.5);
         EXPECT_EQ(m.ang, 30);
         EXPECT_EQ(m.cod, 3);
       }},
      {"block reference", "BL 5 6 door", kKindBlock,
       [](TJGdata& jg) {
         EXPECT_EQ(jg.EntBlk[0].px, 5);
         EXPECT_EQ(U8(jg.EntBlk[0].nam), "door");
       }},
      {"solid keeps the line colour and carries the RGB value",
       "lc10 16711680\nsl 0 0 1 1", kKindSolid2,
       [](TJGdata& jg) {
         // The RGB value is found both in the solid's Color and in its attributes, while the line
         // colour stays 10.
         EXPECT_EQ(jg.EntSld2[0].Color, 16711680);
         EXPECT_EQ(jg.EntSld2[0].att.Col, 10);
         EXPECT_EQ(jg.EntSld2[0].att.SCol, 16711680);
         EXPECT_EQ(jg.EntSld2[0].x2, 1);
       }},
      {"sl with six or eight tokens is nothing",
       "sl 0 0 1 1 2\nsl 0 0 1 1 2 2 3",
       0, nullptr},
      {"circular solid sc", "lc10 99\nsc 1 2 3 0.5 10 20 90 1", kKindSolidC,
       [](TJGdata& jg) {
         // After the radius come he, ka, sa, da: 0.5, 10, 20, 90. Reading them in the order of
         // "ci" would put 0.5 into the start angle.
         const TJwwEntSldC& s = jg.EntSldC[0];
         EXPECT_EQ(s.Color, 99);
         EXPECT_EQ(s.cr, 3);
         EXPECT_EQ(s.he, 0.5);
         EXPECT_EQ(s.ka, 10);
         EXPECT_EQ(s.sa, 20);
         EXPECT_EQ(s.da, 90);
         EXPECT_EQ(s.fl, 1);
       }},
      {"circular solid se", "se 1 2 3 1 0 0 360 2", kKindSolidE,
       [](TJGdata& jg) { EXPECT_EQ(jg.EntSldE[0].fl, 2); }},
      {"ring solid so", "so 1 2 3 1 0 0 360 1.5", kKindSolidO,
       [](TJGdata& jg) { EXPECT_EQ(jg.EntSldO[0].ri, 1.5); }},
      {"ring solid sg", "lc10 7\nsg 1 2 3 1 0 0 360 2.5", kKindSolidG,
       [](TJGdata& jg) {
         // The last number goes to ri, as for "so"; for "sc" and "se" it goes to fl.
         EXPECT_EQ(jg.EntSldG[0].ri, 2.5);
         EXPECT_EQ(jg.EntSldG[0].Color, 7);
       }},
      {"a line of length 0 is kept", "1 1 1 1", kKindLine, nullptr},
      {"a non-number counts as 0", "ci x 2 3", kKindCircle,
       [](TJGdata& jg) { EXPECT_EQ(jg.EntCirc[0].cx, 0); }},
  });
}

TEST(ReaderEntities, Texts) {
  RunRows({
      {"text after a quote keeps spaces and equals signs",
       "ch 1 2 3 4 \"a b = c", kKindText,
       [](TJGdata& jg) {
         // The text is everything after the quote up to the end of the line, so neither a space
         // nor an equals sign may be treated as a separator there.
         const TJwwEntText& t = jg.EntText[0];
         EXPECT_EQ(t.no, 0);
         EXPECT_EQ(t.x1, 1);
         EXPECT_EQ(t.y2, 4);
         EXPECT_EQ(U8(t.st), "a b = c");
       }},
      {"text without a quote ends at its first space",
       "ch 0 0 1 0 abc def", kKindText,
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.EntText[0].st), "abc"); }},
      {"half-width katakana stay in texts", "ch 0 0 1 0 \"ｶﾞｲﾌﾞ", kKindText,
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.EntText[0].st), "ｶﾞｲﾌﾞ"); }},
      {"empty text is kept", "ch 0 0 1 0 \"", kKindText,
       [](TJGdata& jg) { EXPECT_TRUE(jg.EntText[0].st.empty()); }},
      {"text type from the drawing's table",
       "hcw 1 2 3 4 5 6 7 8 9 10\nhcc 1 2 8 4 5 6 7 8 9 10\ncn3\ncc4\n"
       "cn\"$Gothic\nlc5\nch 0 0 1 0 \"x",
       kKindText,
       [](TJGdata& jg) {
         // "cn3" picks the third number of each table: width 3 from "hcw" and colour 8 from "hcc".
         // The line colour 5 is not used for the text.
         const TJwwEntText& t = jg.EntText[0];
         EXPECT_EQ(t.cn, 3);
         EXPECT_EQ(t.cc, 4);
         EXPECT_EQ(t.mw, 3);
         EXPECT_EQ(t.mh, 3.0);  // hch not given: the default
         EXPECT_EQ(t.att.Col, 8);
         EXPECT_EQ(U8(t.fo), "Gothic");
       }},
      {"free text size", "lc5\ncn0 2 2.5 0.5 6\ncz 0 0 1 0 \"x", kKindText,
       [](TJGdata& jg) {
         // Type 0 takes its sizes and colour from the "cn0" line itself, so here too the line
         // colour 5 is passed over.
         const TJwwEntText& t = jg.EntText[0];
         EXPECT_EQ(t.no, 8);
         EXPECT_EQ(t.mh, 2.5);
         EXPECT_EQ(t.md, 0.5);
         EXPECT_EQ(t.att.Col, 6);
       }},
      {"text type outside 1..10 uses the free size", "cn0 4 4 0 3\ncn11\n"
       "c2 0 0 1 0 \"x", kKindText,
       [](TJGdata& jg) {
         // The record keeps type 11 as it was read, but its sizes and colour are those the earlier
         // "cn0" line left behind. A later type line must therefore not clear them.
         EXPECT_EQ(jg.EntText[0].cn, 11);
         EXPECT_EQ(jg.EntText[0].mw, 4);
         EXPECT_EQ(jg.EntText[0].att.Col, 3);
       }},
      {"default font", "ch 0 0 1 0 x", kKindText,
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.EntText[0].fo), "<ＭＳ ゴシック>"); }},
  });

  // Each text code gives its kind.
  TJGdata jg;
  Feed(jg, "ch 0 0 1 0 a\ncv 0 0 1 0 a\ncs 0 0 1 0 a\ncr 0 0 1 0 a\n"
           "co 0 0 1 0 a\ncp 0 0 1 0 a\nct 0 0 1 0 a\nck 0 0 1 0 a\n"
           "cz 0 0 1 0 a\nc2 0 0 1 0 a\ncx 0 0 1 0 a");
  // Eleven lines give ten texts, since "cx" is no text code. The codes stand in the order of their
  // kinds, "ch" 0 to "c2" 9, so the index is the expected number. "cs" counts as a text here
  // because no "msg" precedes it.
  ASSERT_EQ(jg.EntTextN, 10);
  for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(jg.EntText[k].no, k);
}

TEST(ReaderEntities, AttributesGoToTheNextEntityOnly) {
  TJGdata jg;
  Feed(jg, "lg3\nly4\nlc10 255\nlt6\nlw7\nz2\nz5\nhhp4\nci 0 0 1\nci 0 0 2");
  ASSERT_EQ(jg.EntCircN, 2);
  const TJwwEntAttr& a = jg.EntCirc[0].att;
  EXPECT_EQ(a.LGrp, 3);
  EXPECT_EQ(a.Lay, 4);
  EXPECT_EQ(a.Col, 10);
  EXPECT_EQ(a.SCol, 255);
  EXPECT_EQ(a.Ltp, 6);
  EXPECT_EQ(a.Wid, 7);
  // z2 and z5 are bits 2 and 16, together 18.
  EXPECT_EQ(a.Attr, 18);
  EXPECT_EQ(a.IPNo, 4);
  const TJwwEntAttr& b = jg.EntCirc[1].att;
  // The first circle used up the bits and the "hhp" number. Colour and the other settings stay in
  // force for the entities that follow.
  EXPECT_EQ(b.Attr, 0);
  EXPECT_EQ(b.IPNo, 0);
  EXPECT_EQ(b.Col, 10);

  // Plain lines clear them too; lines that set them without an entity
  // leave them set.
  Feed(jg, "z1\nhhp2\n0 0 1 1\n2 2 3 3\nz3\nhhp5");
  EXPECT_EQ(jg.EntLine[0].att.Attr, 1);
  EXPECT_EQ(jg.EntLine[0].att.IPNo, 2);
  EXPECT_EQ(jg.EntLine[1].att.Attr, 0);
  EXPECT_EQ(P::w_Attr(jg), 4);
  EXPECT_EQ(P::w_IPNo(jg), 5);
}

TEST(ReaderEntities, EntitySequenceFollowsFileOrder) {
  TJGdata jg;
  Feed(jg, "ci 0 0 1\n0 0 1 1\nci 0 0 2\npt 1 1\nsl 0 0 1 0 1 1");
  // EntNo records the order of the file: yn is the kind, no the index among the records of that
  // kind. The second circle is the third entity but has index 1, because each kind counts from 0.
  const std::vector<std::pair<int32_t, int32_t>> want = {
      {kKindCircle, 0}, {kKindLine, 0}, {kKindCircle, 1}, {kKindPoint, 0},
      {kKindSolid3, 0}};
  ASSERT_EQ(jg.EntN, 5);
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(jg.EntNo[i].yn, want[i].first) << i;
    EXPECT_EQ(jg.EntNo[i].no, want[i].second) << i;
  }
}

// ---- Solids ----

struct SolidCase {
  const char* line;
  int32_t kind;
  std::vector<double> corners;  // x1, y1, x2, y2, ...
};

// Reads the first record of the given kind. Any kind other than the two- and three-cornered solids
// is read as a four-cornered one, so the caller must have checked the kind first.
std::vector<double> SolidCorners(const TJGdata& jg, int32_t kind) {
  switch (kind) {
    case kKindSolid2: {
      const TJwwEntSld2& s = jg.EntSld2[0];
      return {s.x1, s.y1, s.x2, s.y2};
    }
    case kKindSolid3: {
      const TJwwEntSld3& s = jg.EntSld3[0];
      return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
    }
    default: {
      const TJwwEntSld4& s = jg.EntSld4[0];
      return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
    }
  }
}

TEST(ReaderEntities, SolidsWithCoincidentCornersAreReduced) {
  // Of two coincident corners the earlier one is kept: with 5e-13 -5e-13 as P2 the result starts
  // at exactly 0 0. Two pairs, as in 0 0 0 0 4 4 4 4, leave two corners. P4 = P1 reduces four
  // corners to three, whereas three corners with P3 = P1 stay three, so the closing corner is
  // handled differently in the two forms.
  const SolidCase cases[] = {
      {"sl 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},
      // Three corners.
      {"sl 0 0 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},      // P1 = P2
      {"sl 0 0 5 0 5 0", kKindSolid2, {0, 0, 5, 0}},      // P2 = P3
      {"sl 0 0 5 0 0 5", kKindSolid3, {0, 0, 5, 0, 0, 5}},
      {"sl 0 0 5 0 0 0", kKindSolid3, {0, 0, 5, 0, 0, 0}},  // P3 = P1 kept
      // Four corners, one case each in the order they are tried.
      {"sl 0 0 0 0 0 0 9 9", kKindSolid2, {0, 0, 9, 9}},
      {"sl 0 0 1 1 1 1 1 1", kKindSolid2, {0, 0, 1, 1}},
      {"sl 0 0 0 0 4 4 4 4", kKindSolid2, {0, 0, 4, 4}},
      {"sl 0 0 1 0 1 1 0 0", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"sl 0 0 1 0 1 1 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"sl 0 0 1 0 0 0 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"sl 0 0 1 0 0 0 0 1", kKindSolid3, {0, 0, 1, 0, 0, 1}},  // opposite
      {"sl 0 0 1 0 1 0 0 1", kKindSolid3, {0, 0, 1, 0, 0, 1}},
      {"sl 0 0 0 0 1 0 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {"sl 0 0 1 0 1 1 0 1", kKindSolid4, {0, 0, 1, 0, 1, 1, 0, 1}},
      {"sl 0 0 1 0 1 1 0 1 99", kKindSolid4, {0, 0, 1, 0, 1, 1, 0, 1}},
      // The reader's tolerance is 1e-12 in x and in y.
      {"sl 0 0 5e-13 -5e-13 5 5", kKindSolid2, {0, 0, 5, 5}},
      {"sl 0 0 2e-12 0 5 5", kKindSolid3, {0, 0, 2e-12, 0, 5, 5}},
      {"sl 0 0 0 2e-12 5 5", kKindSolid3, {0, 0, 0, 2e-12, 5, 5}},
  };
  for (const SolidCase& c : cases) {
    SCOPED_TRACE(c.line);
    TJGdata jg;
    Feed(jg, std::string("lc10 42\n") + c.line);
    ASSERT_EQ(jg.EntN, 1);
    // This must stop the test on a mismatch: SolidCorners reads record 0 of that kind, which
    // exists only if the kind is right.
    ASSERT_EQ(jg.EntNo[0].yn, c.kind);
    // The comparison is exact, as remaining corners are kept unrounded; 2e-12 must come back as
    // 2e-12.
    EXPECT_EQ(SolidCorners(jg, c.kind), c.corners);
  }
}

// ---- Dimensions ----

TEST(ReaderEntities, DimensionAcrossThreeLines) {
  TJGdata jg;
  Feed(jg, "hcc 1 2 3 4 5 6 7 8 9 10\ncn2\nmsg\nz1\nhhp3\nlc4\n0 0 10 0\n"
           "lc6\ncs 5 1 1 0 \"10");
  // Between "msg" and "cs" the coordinate line becomes part of the dimension and must not also
  // appear as a line of its own.
  EXPECT_EQ(jg.EntLineN, 0);
  ASSERT_EQ(jg.EntDimN, 1);
  ASSERT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, kKindDim);
  const TJwwEntDim& d = jg.EntDim[0];
  // The line's attributes are those at the dimension line, bits included.
  EXPECT_EQ(d.lin.x2, 10);
  // Colour 4 was in force when the dimension line was read; the later "lc6" must not reach back to
  // it.
  EXPECT_EQ(d.lin.att.Col, 4);
  EXPECT_EQ(d.lin.att.Attr, 1);
  EXPECT_EQ(d.lin.att.IPNo, 3);
  EXPECT_EQ(d.lin.CrvNo, 0);
  // The outer and text attributes are taken at the "cs" line.
  EXPECT_EQ(d.att.Col, 6);
  // The dimension line already took z1 and "hhp3" and cleared them, so nothing is left for the
  // outer attributes.
  EXPECT_EQ(d.att.Attr, 0);
  EXPECT_EQ(d.txt.att.Col, 2);  // the text type's colour
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.x1, 5);
  EXPECT_EQ(U8(d.txt.st), "10");
  // The "cs" line completes the dimension, so coordinates after it are plain lines again.
  EXPECT_FALSE(P::w_DimFl(jg));
}

TEST(ReaderEntities, DimensionStateMachine) {
  // A coordinate line read while a dimension is pending makes no entity yet; it waits for "cs".
  // That is why the last row expects kind 0 although it holds the coordinates 0 0 1 1.
  RunRows({
      {"a second dimension line replaces the first",
       "msg\n0 0 1 0\n0 0 7 0\ncs 0 0 1 0 \"7", kKindDim,
       [](TJGdata& jg) { EXPECT_EQ(jg.EntDim[0].lin.x2, 7); }},
      {"without a dimension line the default line is used",
       "msg\ncs 0 0 1 0 \"x", kKindDim,
       [](TJGdata& jg) {
         // A "cs" may follow "msg" directly. The dimension then still has a usable line, with x2,
         // colour and line type all 1, instead of unset fields.
         const TJwwEntLine& l = jg.EntDim[0].lin;
         EXPECT_EQ(l.x2, 1);
         EXPECT_EQ(l.att.Col, 1);
         EXPECT_EQ(l.att.Ltp, 1);
       }},
      {"another text code ends the dimension",
       "msg\nch 0 0 1 0 \"a\n2 2 3 3", kAnyEntities,
       [](TJGdata& jg) {
         // After the "ch" text the coordinates 2 2 3 3 make an ordinary line, which shows that the
         // dimension was given up and not merely suspended.
         EXPECT_EQ(jg.EntTextN, 1);
         EXPECT_EQ(jg.EntLineN, 1);
         EXPECT_EQ(jg.EntDimN, 0);
       }},
      {"cs without msg is a text", "cs 0 0 1 0 \"a", kKindText, nullptr},
      {"# ends a pending dimension", "msg\n#\n0 0 1 1", kKindLine, nullptr},
      {"pl ends a pending dimension", "msg\npl\n0 0 1 1", kKindLine,
       [](TJGdata& jg) { EXPECT_EQ(jg.EntLine[0].CrvNo, 1); }},
      {"settings leave a dimension pending", "msg\nlg2\nlc3\n0 0 1 1", 0,
       [](TJGdata& jg) { EXPECT_TRUE(P::w_DimFl(jg)); }},
  });
}

// ---- Polyline groups ----

std::vector<int32_t> CurveNumbers(const TJGdata& jg) {
  // The group numbers of the lines in the order read; 0 means that a line belongs to no group.
  std::vector<int32_t> out;
  for (int32_t i = 0; i < jg.EntLineN; ++i) out.push_back(jg.EntLine[i].CrvNo);
  return out;
}

TEST(ReaderEntities, PolylineGroups) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<int32_t> crv;
  };
  // A closed group is not resumed: lines after it get 0 until another "pl", which takes the next
  // number, as in 1, 1, 0, 2. In the "msg" row the "#" ends the pending dimension; without it 1 0
  // 1 1 would become the dimension line and only one line would be listed.
  const Case cases[] = {
      {"# closes; the next pl opens group 2",
       "pl\n0 0 1 0\n1 0 1 1\n#\n2 2 3 3\npl\n0 0 1 1", {1, 1, 0, 2}},
      {"a setting line closes", "pl\n0 0 1 0\nlc2\n1 0 1 1", {1, 0}},
      {"pn closes", "pl\n0 0 1 0\npn2\n1 0 1 1", {1, 0}},
      {"bits, hhp and drawing settings do not close",
       "pl\n0 0 1 0\nz1\nhhp2\nhk 3\nlgnA\nhp1 0 0\n1 0 1 1", {1, 1}},
      {"another entity closes", "pl\n0 0 1 0\nci 0 0 1\n1 0 1 1", {1, 0}},
      {"msg closes", "pl\n0 0 1 0\nmsg\n#\n1 0 1 1", {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    Feed(jg, c.text);
    EXPECT_EQ(CurveNumbers(jg), c.crv);
  }
}

}  // namespace

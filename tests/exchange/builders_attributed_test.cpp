// The attributed A_ adders: the record, once added, takes the given
// attributes (a dimension's line and text too); nothing for degenerate
// geometry; attributes and texts passed from the growing list itself survive
// its growth.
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

TEST(BuilderAttributed, EveryOverloadGivesItsRecordTheAttributes) {
  const TJwwEntAttr at = SampleAttr();
  TJGdata jg;
  jg.A_Col(2, 0);
  jg.A_Line(at, 0, 0, 1, 1);
  jg.A_Ten(at, 0, 0);
  jg.A_Mark(at, 0, 0, 1, 0, 1);
  jg.A_Circle(at, 0, 0, 1);
  jg.A_Arc(at, 0, 0, 1, 0, 90, 1, 0);
  jg.A_Text(at, 0, 0, 0, 1, 0, u"t");
  jg.A_Solid2(at, 0, 0, 1, 1);
  jg.A_Solid3(at, 0, 0, 1, 0, 0, 1);
  jg.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1);
  jg.A_SolidC(at, 0, 0, 5, 1, 0, 0, 90, 0);
  jg.A_SolidD(at, 0, 0, 5, 1, 0, 0, 90, 0);
  jg.A_SolidO(at, 0, 0, 5, 1, 0, 0, 90, 1);
  jg.A_SolidG(at, 0, 0, 5, 1, 0, 0, 90, 1);
  ASSERT_EQ(jg.EntN, 13);
  const TJwwEntAttr* stored[] = {
      &jg.EntLine[0].att, &jg.EntPnt[0].att,  &jg.EntMark[0].att,
      &jg.EntCirc[0].att, &jg.EntArc[0].att,  &jg.EntText[0].att,
      &jg.EntSld2[0].att, &jg.EntSld3[0].att, &jg.EntSld4[0].att,
      &jg.EntSldC[0].att, &jg.EntSldE[0].att, &jg.EntSldO[0].att,
      &jg.EntSldG[0].att};
  for (const TJwwEntAttr* a : stored) ExpectSameAttr(*a, at);
}

TEST(BuilderAttributed, DegenerateEntityChangesNothing) {
  TJGdata jg;
  jg.A_Line(0, 0, 1, 1);
  const TJwwEntAttr before = jg.EntLine[0].att;
  jg.A_Line(SampleAttr(), 2, 2, 2, 2);
  jg.A_Solid4(SampleAttr(), 0, 0, 1, 0, 0, 0, 1, 1);
  EXPECT_EQ(jg.EntN, 1);
  ExpectSameAttr(jg.EntLine[0].att, before);
}

TEST(BuilderAttributed, ReducedFourCornerSolidGetsTheAttributes) {
  TJGdata jg;
  jg.A_Solid3(0, 0, 5, 0, 0, 5);  // an earlier triangle keeps the pen's
  jg.A_Solid4(SampleAttr(), 0, 0, 1, 0, 1, 1, 1, 1);
  ASSERT_EQ(jg.EntSld3N, 2);
  EXPECT_EQ(jg.EntSld4N, 0);
  ExpectSameAttr(jg.EntSld3[1].att, SampleAttr());
  EXPECT_EQ(jg.EntSld3[0].att.LGrp, 0);
}

TEST(BuilderAttributed, DimensionTextKeepsTheColourOfItsTableType) {
  TJGdata jg;
  jg.Mojisyu[2].C = 8;
  jg.A_Mjs(2, 0, 0, 0, 0, 0);
  jg.A_Dim(SampleAttr(), 0, 0, 3, 4, 0, 0, 1, 0, u"a");
  jg.A_Mjs(0, 2, 2, 0, 6, 0);
  jg.A_Dim(SampleAttr(), 0, 0, 3, 4, 0, 0, 1, 0, u"b");
  ASSERT_EQ(jg.EntDimN, 2);
  const TJwwEntDim& table = jg.EntDim[0];
  ExpectSameAttr(table.att, SampleAttr());
  ExpectSameAttr(table.lin.att, SampleAttr());
  EXPECT_EQ(table.txt.att.Col, 8);
  EXPECT_EQ(table.txt.att.LGrp, SampleAttr().LGrp);
  EXPECT_EQ(jg.EntDim[1].txt.att.Col, SampleAttr().Col);

  // A plain text does no such restoring.
  jg.A_Mjs(2, 0, 0, 0, 0, 0);
  jg.A_Text(SampleAttr(), 0, 0, 0, 1, 0, u"c");
  EXPECT_EQ(jg.EntText[0].att.Col, SampleAttr().Col);
  EXPECT_EQ(jg.EntText[0].cn, 2);
}

// Regression: the attributes passed may live in the list that the addition
// reallocates (the 1001st line), so they must be copied first.
TEST(BuilderAttributed, AttributesFromTheGrowingListSurviveItsGrowth) {
  TJGdata jg;
  jg.A_Line(SampleAttr(), 0, 0, 1, 1);
  for (int k = 1; k < 1000; ++k) jg.A_Line(0, 0, 1, k);
  jg.A_Line(jg.EntLine[0].att, 5, 5, 6, 6);
  ASSERT_EQ(jg.EntLineN, 1001);
  ExpectSameAttr(jg.EntLine[1000].att, SampleAttr());
}

// Regression: a text the list already holds, passed to either A_Text while
// the addition reallocates the list (the 1001st text), was read after it
// was freed; the dimension's text likewise.
TEST(BuilderAttributed, TextsFromTheGrowingListSurviveItsGrowth) {
  TJGdata jg;
  for (int k = 0; k < 1000; ++k) jg.A_Text(0, 0, 0, 1, 0, u"text " + IntStr(k));
  jg.A_Text(jg.EntText[9].att, 0, 1, 1, 1, 0, jg.EntText[9].st);
  ASSERT_EQ(jg.EntTextN, 1001);
  EXPECT_EQ(jg.EntText[1000].st, u"text 9");
  for (int k = 1001; k < 2000; ++k) jg.A_Text(0, 0, 0, 1, 0, u"more");
  jg.A_Text(0, 0, 0, 1, 0, jg.EntText[17].st);
  EXPECT_EQ(jg.EntText[2000].st, u"text 17");

  for (int k = 0; k < 1000; ++k) jg.A_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"dim " + IntStr(k));
  jg.A_Dim(jg.EntDim[3].att, 0, 0, 2, 0, 0, 0, 1, 0, jg.EntDim[3].txt.st);
  EXPECT_EQ(jg.EntDim[1000].txt.st, u"dim 3");
}

}  // namespace

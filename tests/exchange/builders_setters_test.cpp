// The A_ setters: values brought into range as the setting commands bring
// them, dialog positions converted, RGB values kept for the builders, and
// nothing written and no force flag touched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/defaults.h"
#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"

namespace {

using P = TJGdataProbe;

TEST(BuilderSetters, BringValuesIntoRange) {
  TJGdata jg;
  jg.CurWid = 12;
  struct Case {
    int32_t in, wid, mbs, scol, layer;
  };
  const Case cases[] = {
      {-1, 12, 0, 0, 0},
      {0, 0, 0, 0, 0},
      {8, 8, 8, 8, 8},
      {9, 9, 0, 9, 9},
      {15, 15, 0, 15, 15},
      {16, 16, 0, 16, 0},
      {30000, 30000, 0, 30000, 0},
      {30001, 0, 0, 30001, 0},
      {-2, 0, 0, 0, 0},
      {16777215, 0, 0, 16777215, 0},
      {16777216, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    jg.A_Wid(c.in);
    jg.A_Mbs(c.in);
    jg.A_SCol(c.in);
    jg.A_LGrp(c.in);
    jg.A_Lay(c.in);
    EXPECT_EQ(P::w_Wid(jg), c.wid);
    EXPECT_EQ(P::w_Mbs(jg), c.mbs);
    EXPECT_EQ(P::w_SlCol(jg), c.scol);
    EXPECT_EQ(jg.aSCol, c.scol);
    EXPECT_EQ(P::w_LGrp(jg), c.layer);
    EXPECT_EQ(P::w_Lay(jg), c.layer);
  }
}

TEST(BuilderSetters, CurrentWidthIsBroughtIntoRangeToo) {
  TJGdata jg;
  jg.CurWid = 40000;
  jg.A_Wid(-1);
  EXPECT_EQ(P::w_Wid(jg), 0);
}

TEST(BuilderSetters, ColoursConvertDialogPositionsAndKeepTheirRgb) {
  TJGdata jg;
  jg.CurCol = 3;
  jg.A_Col(10, 1);  // dialog position 10 is SXF colour 1
  EXPECT_EQ(P::w_Col(jg), 101);
  EXPECT_EQ(jg.aCol, 0);  // black
  jg.A_Col(102, 0);
  EXPECT_EQ(P::w_Col(jg), 102);
  EXPECT_EQ(jg.aCol, 255);  // red
  jg.A_Col(0, 1);
  EXPECT_EQ(P::w_Col(jg), 3);
  EXPECT_EQ(jg.aCol, 0 + 192 * 256 + 0 * 65536);

  jg.A_PCol(6, 0);
  EXPECT_EQ(P::w_PtCol(jg), 6);
  EXPECT_EQ(jg.aCol, 255 * 65536);
  jg.A_PCol(11, 1);
  EXPECT_EQ(P::w_PtCol(jg), 102);

  jg.CurLtp = 4;
  jg.A_Ltp(19, 1);
  EXPECT_EQ(P::w_Ltp(jg), 31);
  jg.A_Ltp(0, 1);
  EXPECT_EQ(P::w_Ltp(jg), 4);
  jg.A_Ltp(19, 0);
  EXPECT_EQ(P::w_Ltp(jg), 19);
}

TEST(BuilderSetters, RgbComponentsOutOfRangeCountAsZero) {
  TJGdata jg;
  jg.A_SColRGB(1, 2, 3);
  EXPECT_EQ(P::w_SlCol(jg), 1 + 2 * 256 + 3 * 65536);
  EXPECT_EQ(jg.aSCol, 1 + 2 * 256 + 3 * 65536);
  jg.A_SColRGB(256, -1, 255);
  EXPECT_EQ(P::w_SlCol(jg), 255 * 65536);
}

TEST(BuilderSetters, AttributeBitsLetZ5WinOverZ4) {
  TJGdata jg;
  const std::pair<int32_t, int32_t> cases[] = {
      {0, 0}, {1, 1}, {8, 8}, {24, 16}, {255, 23}, {15, 15}, {32, 0}};
  for (auto [in, out] : cases) {
    jg.A_Attr(in);
    EXPECT_EQ(P::w_Attr(jg), out) << in;
  }
}

TEST(BuilderSetters, TextTypeOutOfRangeTakesTheHostsCurrentType) {
  TJGdata jg;
  jg.CurMjs = 0;
  jg.CurMjsW = 4.5;
  jg.CurMjsH = 5;
  jg.CurMjsD = 0.5;
  jg.CurMjsC = 7;
  jg.A_Mjs(11, 1, 1, 1, 2, 0);
  EXPECT_EQ(P::w_Mjs(jg), 0);
  EXPECT_EQ(P::w_MjsW(jg), 4.5);
  EXPECT_EQ(P::w_MjsH(jg), 5);
  EXPECT_EQ(P::w_MjsD(jg), 0.5);
  EXPECT_EQ(P::w_MjsC(jg), 7);

  jg.CurMjs = 3;  // a table type: the call's own size values stay
  jg.A_Mjs(-1, 1, 2, 3, 4, 0);
  EXPECT_EQ(P::w_Mjs(jg), 3);
  EXPECT_EQ(P::w_MjsW(jg), 1);
  EXPECT_EQ(P::w_MjsC(jg), 4);

  jg.A_Mjs(0, 2.5, 2.5, 0, 10, 1);  // mode 1: position 10 is colour 101
  EXPECT_EQ(P::w_Mjs(jg), 0);
  EXPECT_EQ(P::w_MjsC(jg), 101);
  EXPECT_EQ(jg.aCol, 0);
}

TEST(BuilderSetters, BlankFontNamesTakeTheHostsCurrentFont) {
  TJGdata jg;
  jg.CurFont = u"Host Font";
  jg.A_Font(u"<>");
  EXPECT_EQ(P::w_Font(jg), u"Host Font");
  jg.A_Font(u"Mine");
  EXPECT_EQ(P::w_Font(jg), u"Mine");
  jg.A_Font(u"");
  EXPECT_EQ(P::w_Font(jg), u"Host Font");
}

// A host that named no font: a blank name keeps the font in force, so that
// no entity is built with a font of no name.
TEST(BuilderSetters, BlankFontNamesWithoutAHostFontKeepTheFontInForce) {
  TJGdata jg;
  jg.A_Font(u"");
  EXPECT_EQ(P::w_Font(jg), kDefaultFont);
  jg.A_Font(u"Mine");
  jg.A_Font(u"<>");
  EXPECT_EQ(P::w_Font(jg), u"Mine");
}

TEST(BuilderSetters, ChangeThePenStateButWriteNothingAndLeaveTheFlags) {
  TJGdata jg;
  jg.S_Init();
  jg.S_Col(1, 0);
  ASSERT_EQ(jg.t_MemN, 1);
  jg.A_Col(5, 0);
  jg.A_LGrp(3);
  EXPECT_EQ(jg.t_MemN, 1);
  EXPECT_FALSE(P::w_FlgCol(jg));
  EXPECT_TRUE(P::w_FlgLGrp(jg));
  // The output now compares against the builder's colour.
  EXPECT_TRUE(LinesOf(jg, [&] { jg.S_Col(5, 0); }).empty());
}

}  // namespace

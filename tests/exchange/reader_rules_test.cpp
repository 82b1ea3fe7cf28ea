// The reader's rule table for settings and reader state: which line sets
// which field, the token counts each code needs, the first-value rule of the
// current settings, layer tables and names, indicated points and "hhp".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"

namespace {

using P = TJGdataProbe;

// Rows with too few values check what the field holds before anything is read: 1189 for the sheet
// width, 3.0 for the first text width, 1.0 for a group scale. A changed default in TJGdata
// therefore fails these rows although the reader's rules are the same.
TEST(ReaderRules, DrawingSettings) {
  // The expectations hold only if each row reads into a fresh TJGdata: "hk 30" leaves 30 in
  // Jikukaku, and the next row expects 0 there.
  RunRows({
      {"file name keeps its spaces", "file=C:\\jw w\\a b.jww",
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.ZumenFile), "C:\\jw w\\a b.jww"); }},
      {"file= anywhere in t0 drops the first five units", "xxfile=a",
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.ZumenFile), "e=a"); }},
      {"axis angle", "hk 30", [](TJGdata& jg) { EXPECT_EQ(jg.Jikukaku, 30); }},
      {"axis angle needs a value", "hk",
       [](TJGdata& jg) { EXPECT_EQ(jg.Jikukaku, 0); }},
      {"sixteen group scales",
       "hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
       [](TJGdata& jg) {
         // Group scales are stored from index 0, so the first value, 1, belongs to group 0. The
         // text types and RGB values below start at index 1 instead.
         for (int g = 0; g < 16; ++g) EXPECT_EQ(jg.LGrpScale[g], g + 1);
       }},
      {"fifteen group scales change nothing",
       "hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2",
       [](TJGdata& jg) { EXPECT_EQ(jg.LGrpScale[0], 1.0); }},
      {"sheet size", "hzs 420 297",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.ZumenXsize, 420);
         EXPECT_EQ(jg.ZumenYsize, 297);
       }},
      {"sheet size needs two values", "hzs 420",
       [](TJGdata& jg) { EXPECT_EQ(jg.ZumenXsize, 1189); }},
      {"text types",
       "hcw 1 2 3 4 5 6 7 8 9 10\nhch 11 12 13 14 15 16 17 18 19 20\n"
       "hcd 0.1 0 0 0 0 0 0 0 0 1\nhcc 1 2 3 4 5 6 7 8 9 5",
       [](TJGdata& jg) {
         // The nth value of a line goes to text type n: the third value of "hch" is 13 and lands
         // in Mojisyu[3].H. The four lines each fill one member of the same ten entries.
         EXPECT_EQ(jg.Mojisyu[1].W, 1);
         EXPECT_EQ(jg.Mojisyu[10].W, 10);
         EXPECT_EQ(jg.Mojisyu[3].H, 13);
         EXPECT_EQ(jg.Mojisyu[1].D, 0.1);
         EXPECT_EQ(jg.Mojisyu[10].D, 1);
         EXPECT_EQ(jg.Mojisyu[10].C, 5);
       }},
      {"text widths need ten values", "hcw 9 9 9 9 9 9 9 9 9",
       [](TJGdata& jg) { EXPECT_EQ(jg.Mojisyu[1].W, 3.0); }},
      {"bz", "bz", [](TJGdata& jg) { EXPECT_TRUE(jg.Zusun); }},
      {"codes are case-sensitive", "BZ\nHK 30",
       [](TJGdata& jg) {
         EXPECT_FALSE(jg.Zusun);
         EXPECT_EQ(jg.Jikukaku, 0);
       }},
      {"area", "hn 1 2 3 4",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.AreaX1, 1);
         EXPECT_EQ(jg.AreaY1, 2);
         EXPECT_EQ(jg.AreaX2, 3);
         EXPECT_EQ(jg.AreaY2, 4);
       }},
      {"short area line is a plain line", "hn 1 2 3",
       [](TJGdata& jg) {
         // With only three values the line misses the area rule, and its four tokens are read as
         // x1 y1 x2 y2. The code "hn" takes the place of x1 and, being no number, reads as 0, so
         // the values move along by one: y1 is 1 and y2 is 3.
         EXPECT_EQ(jg.AreaX2, 0);
         ASSERT_EQ(jg.EntLineN, 1);
         EXPECT_EQ(jg.EntLine[0].x1, 0);
         EXPECT_EQ(jg.EntLine[0].y1, 1);
         EXPECT_EQ(jg.EntLine[0].y2, 3);
       }},
      {"rgb values in file order", "hrgb 1 2 3 4 5 6 7 $FF",
       [](TJGdata& jg) {
         // The eight values fill entries 1 to 8, with $FF read as hexadecimal 255. Entry 9 staying
         // 0 shows that storing ends with the values on the line.
         EXPECT_EQ(jg.RGB[1], 1);
         EXPECT_EQ(jg.RGB[8], 255);
         EXPECT_EQ(jg.RGB[9], 0);
       }},
      {"rgb needs eight values", "hrgb 1 2 3 4 5 6 7",
       [](TJGdata& jg) { EXPECT_EQ(jg.RGB[1], 0); }},
  });
}

TEST(ReaderRules, LayerTablesAndNames) {
  RunRows({
      {"layer group and its state", "lgA 1",
       [](TJGdata& jg) {
         EXPECT_EQ(P::w_LGrp(jg), 10);
         EXPECT_EQ(jg.CurLGrp, 10);
         EXPECT_EQ(jg.LGrpStat[10], 1);
       }},
      {"one hexadecimal digit only", "lg12",
       [](TJGdata& jg) { EXPECT_EQ(P::w_LGrp(jg), 1); }},
      {"no digit reads as group 0", "lg5\nlgz 7",
       [](TJGdata& jg) {
         // "lgz" still acts as a group line: it selects group 0 and stores state 7 there. CurLGrp
         // keeps the 5 of the first line, since later lines move only the pen state.
         EXPECT_EQ(P::w_LGrp(jg), 0);
         EXPECT_EQ(jg.LGrpStat[0], 7);
         EXPECT_EQ(jg.CurLGrp, 5);
       }},
      {"layer state indexed by group and layer", "lg2\nlyf 7",
       [](TJGdata& jg) {
         // Layer tables are flat, sixteen layers to a group: group 2, layer F gives 2 * 16 + 15 =
         // 47. The name row below uses the same index, 3 * 16 + 2 = 50.
         EXPECT_EQ(P::w_Lay(jg), 15);
         EXPECT_EQ(jg.CurLay, 15);
         EXPECT_EQ(jg.LayStat[2 * 16 + 15], 7);
       }},
      {"layer name: rest of t0, then each token after a space",
       "lg3\nly2\nlyn Walls  and\tdoors",
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.LayName[50]), " Walls and doors"); }},
      {"layer name after a quote stays whole", "lyn\"A  B",
       [](TJGdata& jg) { EXPECT_EQ(U8(jg.LayName[0]), "A  B"); }},
      {"group name belongs to the last group line", "lgnFirst\nlg4\nlgn Roof",
       [](TJGdata& jg) {
         // Before any group line the name goes to group 0. The "n" of "lgn" must not be taken for
         // a group digit: it would read as 0 and move the pen state away from 4.
         EXPECT_EQ(U8(jg.LGrpName[0]), "First");
         EXPECT_EQ(U8(jg.LGrpName[4]), " Roof");
         EXPECT_EQ(P::w_LGrp(jg), 4);
       }},
  });
}

// The pen state that indexes the layer tables may have been set by a
// program through the setters before reading: it never reaches outside them.
TEST(ReaderRules, LayerTablesStayInRangeWhateverThePenStateHeld) {
  TJGdata jg;
  jg.S_LGrp(20);
  jg.S_Lay(-1);
  Feed(jg, "ly1 5\nlyn Name\nlgn Group");
  // Group 20 counts as 0 here. Used as it stands it would give index 20 * 16 + 1 = 321, and
  // wrapped to four bits it would give group 4 and index 65.
  EXPECT_EQ(jg.LayStat[1], 5);
  EXPECT_EQ(U8(jg.LayName[1]), " Name");
  EXPECT_EQ(U8(jg.LGrpName[0]), " Group");
  // 16 is the first value past the groups 0 to 15. The earlier text left layer 1 selected, so the
  // name landing in entry 0 also shows that the value set here replaced it and was then read as 0.
  jg.A_LGrp(16);
  jg.A_Lay(256);
  Feed(jg, "lyn Other");
  EXPECT_EQ(U8(jg.LayName[0]), " Other");
}

// Most rows give a code twice to separate the two copies: the Cur fields keep the first value,
// while the pen state follows the last. Attribute lines combine instead: z1, z4 and z5 give 1 + 8
// + 16 = 25, and the repeated z1 adds nothing.
TEST(ReaderRules, CurrentSettingsTakeTheFirstValue) {
  RunRows({
      {"colour", "lc5\nlc7",
       [](TJGdata& jg) {
         // w_FlgCol is true until a colour line is read. The first one fills CurCol and clears it,
         // which is why "lc7" reaches only the pen state.
         EXPECT_EQ(jg.CurCol, 5);
         EXPECT_EQ(P::w_Col(jg), 7);
         EXPECT_FALSE(P::w_FlgCol(jg));
       }},
      {"colour 10 carries its RGB value", "lc10 255",
       [](TJGdata& jg) {
         EXPECT_EQ(P::w_Col(jg), 10);
         EXPECT_EQ(P::w_SlCol(jg), 255);
         EXPECT_EQ(jg.CurCol, 10);
         EXPECT_EQ(jg.CurSCol, 255);
       }},
      {"only the first colour line sets the current RGB value",
       "lc5\nlc10 255",
       [](TJGdata& jg) {
         // The first-value rule covers colour and RGB value together. "lc5" has used it up, so 255
         // stays out of CurSCol even though no earlier line gave an RGB value.
         EXPECT_EQ(jg.CurSCol, 0);
         EXPECT_EQ(P::w_SlCol(jg), 255);
       }},
      {"line type", "lt3\nlt$A",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.CurLtp, 3);
         EXPECT_EQ(P::w_Ltp(jg), 10);
       }},
      {"width", "lw3\nlw4",
       [](TJGdata& jg) {
         EXPECT_TRUE(jg.WidF);
         EXPECT_EQ(jg.CurWid, 3);
         EXPECT_EQ(P::w_Wid(jg), 4);
       }},
      {"no width line", "lc1",
       [](TJGdata& jg) { EXPECT_FALSE(jg.WidF); }},
      {"font after a quote keeps its space", "cn\"$ＭＳ 明朝\ncn\"$Arial",
       [](TJGdata& jg) {
         EXPECT_EQ(U8(jg.CurFont), "ＭＳ 明朝");
         EXPECT_EQ(U8(P::w_Font(jg)), "Arial");
       }},
      {"free text size", "cn0 2.5 3 0.5 4\ncn0 1 1 1 1",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.CurMjs, 0);
         EXPECT_EQ(jg.CurMjsW, 2.5);
         EXPECT_EQ(jg.CurMjsH, 3);
         EXPECT_EQ(jg.CurMjsD, 0.5);
         EXPECT_EQ(jg.CurMjsC, 4);
         EXPECT_EQ(P::w_MjsW(jg), 1);
         EXPECT_EQ(P::w_MjsC(jg), 1);
       }},
      {"free text size needs four values", "cn0 2.5 3 0.5",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.CurMjs, 0);
         EXPECT_EQ(jg.CurMjsW, 2.0);
         EXPECT_EQ(P::w_MjsW(jg), 2.0);
       }},
      {"text type then a free size", "cn3\ncn0 2 2 0 6",
       [](TJGdata& jg) {
         // "cn3" has already settled the current text type, so the colour 6 of the free size goes
         // to the pen state only and CurMjsC keeps its 1.
         EXPECT_EQ(jg.CurMjs, 3);
         EXPECT_EQ(jg.CurMjsC, 1);
         EXPECT_EQ(P::w_Mjs(jg), 0);
         EXPECT_EQ(P::w_MjsC(jg), 6);
       }},
      {"cc is one digit up to 8", "cc3",
       [](TJGdata& jg) { EXPECT_EQ(P::w_Mbs(jg), 3); }},
      {"cc above 8 reads as 0", "cc3\ncc9",
       [](TJGdata& jg) { EXPECT_EQ(P::w_Mbs(jg), 0); }},
      {"attribute bits collect", "z1\nz1\nz4\nz5",
       [](TJGdata& jg) { EXPECT_EQ(P::w_Attr(jg), 25); }},
      {"point colour", "pn5",
       [](TJGdata& jg) { EXPECT_EQ(P::w_PtCol(jg), 5); }},
  });
}

TEST(ReaderRules, IndicatedPoints) {
  RunRows({
      {"suffixes", "hp1 1 2\nhp2- 3 4\nhp3ln 10 20\nhp4ci 5 6\nhp5ch 7 8",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.IPointN, 5);
         // Entry 0 is padding so that the index equals the point number. The states run: no suffix
         // 0, "-" 1, "ln" 2, "ci" 3, "ch" 4.
         const int32_t sta[] = {0, 0, 1, 2, 3, 4};
         for (int k = 1; k <= 5; ++k) {
           EXPECT_TRUE(jg.IPoints[k].flg) << k;
           EXPECT_EQ(jg.IPoints[k].sta, sta[k]) << k;
         }
         EXPECT_EQ(jg.IPoints[3].x, 10);
         EXPECT_EQ(jg.IPoints[3].y, 20);
       }},
      {"a number given twice counts twice", "hp2 1 1\nhp2 5 6",
       [](TJGdata& jg) {
         // IPointN counts accepted lines, not distinct points, and the later line overwrites the
         // coordinates. To learn whether a point exists, look at its flg rather than compare its
         // number with IPointN.
         EXPECT_EQ(jg.IPointN, 2);
         EXPECT_EQ(jg.IPoints[2].x, 5);
       }},
      {"numbers outside 1..99 and short lines store nothing",
       "hp0 1 2\nhp100 1 2\nhp-1 1 2\nhp99999999999 1 2\nhp5 1\nhp 1 2",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.IPointN, 0);
         // The loop includes entry 0, where "hp0" would land, as would "hp99999999999", whose
         // number does not fit 32 bits and reads as 0.
         for (const TJwwIndPoint& p : jg.IPoints) EXPECT_FALSE(p.flg);
       }},
      {"hhp number with suffix", "hhp7ci",
       [](TJGdata& jg) { EXPECT_EQ(P::w_IPNo(jg), 7); }},
      {"hhp number alone", "hhp12",
       [](TJGdata& jg) { EXPECT_EQ(P::w_IPNo(jg), 12); }},
      {"hhp number 99", "hhp99",
       [](TJGdata& jg) { EXPECT_EQ(P::w_IPNo(jg), 99); }},
      // A number that names no indicated point is none, as for "hp".
      {"hhp number 500", "hhp500",
       [](TJGdata& jg) { EXPECT_EQ(P::w_IPNo(jg), 0); }},
      {"hhp number -3", "hhp-3",
       [](TJGdata& jg) { EXPECT_EQ(P::w_IPNo(jg), 0); }},
      {"hhp number 100 with suffix", "hhp100ci",
       [](TJGdata& jg) { EXPECT_EQ(P::w_IPNo(jg), 0); }},
  });
}

// The token count decides what an unmatched line does. "h# note" has two tokens and is dropped,
// while "h# a b c" has four and is taken as the coordinates of a plain line. A trailing space adds
// an empty token, which is enough to keep "ci 0 0 5 " from being a circle.
TEST(ReaderRules, IgnoredLinesChangeNothing) {
  RunRows({
      {"blank and quote-only lines", "\n   \n\t\n\"\nzz\nhq\nhd\nh# note",
       [](TJGdata& jg) {
         EXPECT_EQ(jg.EntN, 0);
         EXPECT_TRUE(P::w_FlgCol(jg));
         EXPECT_TRUE(jg.ZumenFile.empty());
       }},
      {"a trailing space makes five tokens: no circle", "ci 0 0 5 ",
       [](TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
      {"four-word comment becomes a plain line", "h# a b c",
       [](TJGdata& jg) { EXPECT_EQ(jg.EntLineN, 1); }},
  });
}

}  // namespace

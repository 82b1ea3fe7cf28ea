// The setting commands, "bz" and the host's layer: their exact lines, the
// change rule (a value is written once until it changes or its force flag is
// armed), the preparation of their arguments and what S_Init resets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/defaults.h"
#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"

namespace {

using P = TJGdataProbe;

// A sequence of setting calls after S_Init and the lines the buffer then holds.
struct Scenario {
  // GoogleTest appends this to the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::function<void(TJGdata&)> calls;
  LineList lines;
};

// GoogleTest finds this through the namespace of Scenario and uses it to print the parameter;
// without it a failure would show the struct's raw bytes.
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class ChangeRule : public testing::TestWithParam<Scenario> {};

// Every scenario gets a new object. WidF is set so that width commands write at all, and S_Init
// arms the force flags, so the first call of a setting writes even its default. The whole buffer
// is compared, so a surplus line fails as well as a missing one.
TEST_P(ChangeRule, WritesEachValueOnceUntilItChanges) {
  TJGdata jg;
  jg.WidF = true;
  jg.S_Init();
  GetParam().calls(jg);
  EXPECT_EQ(BufferedLines(jg), GetParam().lines);
}

const char16_t kMincho[] = u"\uFF2D\uFF33 \u660E\u671D";  // "ＭＳ 明朝"

INSTANTIATE_TEST_SUITE_P(
    SettingCommands, ChangeRule,
    testing::Values(
        // A value beyond one hex digit would be read back as its first
        // digit ("lg10" as 1): outside 0 ... F it is 0.
        Scenario{"LayerGroupInUppercaseHexOutOfRangeIsZero",
                 [](TJGdata& jg) {
                   // 16 becomes 0 and writes "lg0"; -1 becomes 0 too and is then no change, so it
                   // writes nothing. The change rule sees the value after it is brought into
                   // range.
                   jg.S_LGrp(3); jg.S_LGrp(3); jg.S_LGrp(12); jg.S_LGrp(16);
                   jg.S_LGrp(-1); jg.S_LGrp(15);
                 },
                 {"lg3", "lgC", "lg0", "lgF"}},
        Scenario{"LayerInUppercaseHexOutOfRangeIsZero",
                 [](TJGdata& jg) {
                   jg.S_Lay(5); jg.S_Lay(5); jg.S_Lay(15); jg.S_Lay(-2);
                   jg.S_Lay(0x7FFFFFFF);
                 },
                 {"ly5", "lyF", "ly0"}},
        Scenario{"LayerGroupRearmsTheLayer",
                 [](TJGdata& jg) {
                   // The first S_Lay(0) writes because S_Init armed it. Writing "lg3" arms the
                   // layer again, so the same layer is repeated for the new group. The second
                   // S_LGrp(3) writes nothing and arms nothing, hence no third "ly0".
                   jg.S_Lay(0); jg.S_Lay(0); jg.S_LGrp(3); jg.S_Lay(0);
                   jg.S_LGrp(3); jg.S_Lay(0);
                 },
                 {"ly0", "lg3", "ly0"}},
        Scenario{"ZusunOnlyWhenTheFileHeldIt",
                 [](TJGdata& jg) {
                   // Nothing is written before a "bz" has been read. After that the change rule
                   // does not apply: two calls give two lines.
                   jg.S_Zusun(); Feed(jg, "bz"); jg.S_Zusun(); jg.S_Zusun();
                 },
                 {"bz", "bz"}},
        Scenario{"HostsLayerThroughTheChangeRule",
                 [](TJGdata& jg) {
                   // After S_Lay(1) only the layer has to be put back, "lyC". After S_LGrp(2) both
                   // lines are needed: the group has changed, and writing it arms the layer.
                   jg.CurLGrp = 3; jg.CurLay = 12;
                   jg.S_CurLGrpLay(); jg.S_CurLGrpLay();
                   jg.S_Lay(1); jg.S_CurLGrpLay();
                   jg.S_LGrp(2); jg.S_CurLGrpLay();
                 },
                 {"lg3", "lyC", "ly1", "lyC", "lg2", "lg3", "lyC"}},
        Scenario{"ColourFromDialogPositionOrNumber",
                 [](TJGdata& jg) {
                   // The second argument tells whether the first is a dialog position (1) or a
                   // colour number (0). Position 0 is the current colour, 7 here, and position 10
                   // is colour 101, so S_Col(101, 0) straight after it is no change.
                   jg.CurCol = 7;
                   jg.S_Col(0, 1); jg.S_Col(7, 0); jg.S_Col(10, 1);
                   jg.S_Col(101, 0); jg.S_Col(10, 0); jg.S_Col(10, 0);
                 },
                 {"lc7", "lc101", "lc10"}},
        Scenario{"LineTypeFromDialogPosition",
                 [](TJGdata& jg) {
                   // Positions up to 9 are the type's number. Positions 10 and 18 give one more,
                   // 11 and 19; positions 19 and 50 give twelve more, 31 and 62. The number 31
                   // passed directly is then no change.
                   jg.S_Ltp(9, 1); jg.S_Ltp(10, 1); jg.S_Ltp(18, 1);
                   jg.S_Ltp(19, 1); jg.S_Ltp(31, 0); jg.S_Ltp(50, 1);
                 },
                 {"lt9", "lt11", "lt19", "lt31", "lt62"}},
        Scenario{"WidthCurrentAndOutOfRange",
                 [](TJGdata& jg) {
                   // Only -1 stands for the current width; -5 is merely out of range and becomes
                   // 0, which 30001 has already written. 30000 is the largest width kept.
                   jg.CurWid = 3;
                   jg.S_Wid(-1); jg.S_Wid(3); jg.S_Wid(30001); jg.S_Wid(-5);
                   jg.S_Wid(30000);
                 },
                 {"lw3", "lw0", "lw30000"}},
        Scenario{"CcSettingOutOfRangeIsZero",
                 [](TJGdata& jg) {
                   jg.S_Mbs(3); jg.S_Mbs(3); jg.S_Mbs(9); jg.S_Mbs(-1);
                   jg.S_Mbs(8);
                 },
                 {"cc3", "cc0", "cc8"}},
        Scenario{"FontEmptyOrBracketsIsCurrentFont",
                 [](TJGdata& jg) {
                   // Both empty forms are replaced by the current font before the comparison, so
                   // the three calls name one font and write one line.
                   jg.CurFont = kMincho;
                   jg.S_Font(u"<>"); jg.S_Font(u""); jg.S_Font(kMincho);
                   jg.S_Font(kDefaultFont); jg.S_Font(kDefaultFont);
                 },
                 {"cn\"$ＭＳ 明朝", "cn\"$<ＭＳ ゴシック>"}},
        // A host that named no font: an empty name is the font in force,
        // never a font line of no name.
        Scenario{"FontEmptyWithoutCurrentFontKeepsTheFontInForce",
                 [](TJGdata& jg) {
                   // The first call writes the default font only because S_Init armed the flag.
                   // Once the second font is in force, the empty forms resolve to it and write
                   // nothing.
                   jg.S_Font(u""); jg.S_Font(kMincho); jg.S_Font(u"");
                   jg.S_Font(u"<>");
                 },
                 {"cn\"$<ＭＳ ゴシック>", "cn\"$ＭＳ 明朝"}},
        Scenario{"PointColour",
                 [](TJGdata& jg) {
                   // Positions are converted as for the line colour: 0 is CurCol and 12 is colour
                   // 103.
                   jg.CurCol = 5;
                   jg.S_PCol(0, 1); jg.S_PCol(5, 0); jg.S_PCol(12, 1);
                 },
                 {"pn5", "pn103"}},
        Scenario{"RgbColourIsTestedAgainstLineColourToo",
                 [](TJGdata& jg) {
                   // The second "lc10 255" is written although the RGB value is unchanged, because
                   // S_Col(1, 0) had moved the line colour away from 10. S_Col(10, 0) is silent,
                   // the RGB line having set the line colour to 10 already. 16777216 is one past
                   // the largest value and becomes 0.
                   jg.S_SCol(255); jg.S_SCol(255); jg.S_Col(1, 0);
                   jg.S_SCol(255); jg.S_Col(10, 0); jg.S_SCol(16777216);
                   jg.S_SCol(-1); jg.S_SCol(16777215);
                 },
                 {"lc10 255", "lc1", "lc10 255", "lc10 0", "lc10 16777215"}},
        Scenario{"RgbColourFromComponents",
                 [](TJGdata& jg) {
                   // Red is the lowest byte: 1, 2, 3 gives 1 + 2 * 256 + 3 * 65536 = 197121. Each
                   // component is checked by itself, so (300, 0, 1) and (-1, 256, 1) both come to
                   // 65536 and the second writes nothing.
                   jg.S_SColRGB(255, 0, 0); jg.S_SCol(255);
                   jg.S_SColRGB(300, 0, 1); jg.S_SColRGB(-1, 256, 1);
                   jg.S_SColRGB(1, 2, 3);
                 },
                 {"lc10 255", "lc10 65536", "lc10 197121"}},
        // S_Col clears the RGB flag: after a bare "lc10" an S_SCol with the
        // recorded value 0 writes nothing.
        Scenario{"ColourClearsTheRgbFlag",
                 [](TJGdata& jg) { jg.S_Col(10, 0); jg.S_SCol(0); },
                 {"lc10"}},
        Scenario{"ColourWithRgbNeverWritesBareColourTen",
                 [](TJGdata& jg) {
                   // Colour 10 carries its RGB value whether it comes as a number or, in the
                   // second call, through position 0 and CurCol. For any other colour the RGB
                   // argument is ignored: 103 with value 5 repeats 103 and writes nothing.
                   jg.CurCol = 10;
                   jg.S_ColRGB(10, 0, 0x123456); jg.S_ColRGB(0, 1, 99);
                   jg.S_ColRGB(12, 1, 99); jg.S_ColRGB(103, 0, 5);
                   jg.S_ColRGB(3, 0, 99);
                 },
                 {"lc10 1193046", "lc10 99", "lc103", "lc3"}},
        Scenario{"TextTypeZeroCarriesItsSizes",
                 [](TJGdata& jg) {
                   // With type 0 a change in one size is enough for a new line, and colour
                   // position 10 is converted to 101. With type 3 the sizes are neither written
                   // nor compared, so the last call is silent.
                   jg.S_Mjs(0, 2.5, 2.5, 0, 1, 0);
                   jg.S_Mjs(0, 2.5, 2.5, 0, 1, 0);
                   jg.S_Mjs(0, 2.5, 3, 0, 1, 0);
                   jg.S_Mjs(0, 2.5, 3, 0, 10, 1);
                   jg.S_Mjs(3, 9, 9, 9, 9, 0);
                   jg.S_Mjs(3, 1, 1, 1, 1, 0);
                 },
                 {"cn0 2.5 2.5 0 1", "cn0 2.5 3 0 1", "cn0 2.5 3 0 101",
                  "cn3"}},
        Scenario{"TextTypeOutOfRangeIsCurrentType",
                 [](TJGdata& jg) {
                   // Both -1 and 11 resolve to type 4 and give one line. When the current type is
                   // 0, its sizes and colour replace those passed in.
                   jg.CurMjs = 4;
                   jg.S_Mjs(-1, 1, 1, 1, 1, 0); jg.S_Mjs(11, 1, 1, 1, 1, 0);
                   jg.CurMjs = 0;
                   jg.CurMjsW = 4; jg.CurMjsH = 5; jg.CurMjsD = 0.5;
                   jg.CurMjsC = 12;
                   // The current colour is taken as it is, not converted.
                   jg.S_Mjs(11, 1, 1, 1, 3, 1);
                 },
                 {"cn4", "cn0 4 5 0.5 12"}},
        // A host file whose first "cn" line is out of range gives a current
        // type out of range too: the pen's default type stands in, so that
        // no answer carries a type the host never offers.
        Scenario{"TextTypeOutOfRangeWithCurrentOutOfRangeIsDefaultType",
                 [](TJGdata& jg) {
                   jg.CurMjs = 22;
                   jg.S_Mjs(22, 1, 1, 1, 1, 0); jg.S_Mjs(-3, 1, 1, 1, 1, 0);
                 },
                 {"cn1"}}),
    [](const testing::TestParamInfo<Scenario>& info) {
      return info.param.name;
    });

TEST(PenState, FirstCallAfterInitWritesEvenTheRecordedValue) {
  TJGdata jg;
  jg.WidF = true;
  const auto write_defaults = [&] {
    // S_LGrp comes before S_Lay because a written layer group arms the layer; in the other order
    // the second pass could write "ly0" again.
    jg.S_LGrp(0); jg.S_Lay(0); jg.S_Col(1, 0); jg.S_Ltp(1, 0); jg.S_Wid(0);
    jg.S_Mjs(1, 2, 2, 0, 1, 0); jg.S_Mbs(0); jg.S_Font(kDefaultFont);
    jg.S_PCol(1, 0);
  };
  const LineList all = {"lg0", "ly0", "lc1", "lt1", "lw0", "cn1",
                        "cc0", "cn\"$<ＭＳ ゴシック>", "pn1"};
  jg.S_Init();
  EXPECT_EQ(LinesOf(jg, write_defaults), all);
  EXPECT_EQ(LinesOf(jg, write_defaults), LineList{});
  jg.S_Init();
  EXPECT_EQ(LinesOf(jg, write_defaults), all);
  jg.S_Init();
  // S_SCol is kept out of write_defaults: it sets the line colour to 10, so S_Col(1, 0) would
  // write on the second pass.
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_SCol(0); }), LineList{"lc10 0"});
}

TEST(PenState, WidthIsInertWithoutWidthFromHost) {
  TJGdata jg;
  jg.S_Init();
  jg.S_Wid(5);
  EXPECT_EQ(jg.t_MemN, 0);
  // The ignored width is not recorded and its flag stays armed, so the pen does not claim a width
  // that was never written.
  EXPECT_EQ(P::w_Wid(jg), 0);
  EXPECT_TRUE(P::w_FlgWid(jg));
}

TEST(PenState, InitResetsRecordedValuesButNotReaderState) {
  TJGdata jg;
  jg.WidF = true;
  // Each value differs from its default, so a field that S_Init left alone would show. Text type 0
  // is used because other types do not record the sizes and colour.
  jg.S_LGrp(5); jg.S_Lay(6); jg.S_Col(7, 0); jg.S_Ltp(8, 0); jg.S_Wid(9);
  jg.S_Mjs(0, 4, 5, 6, 7, 0); jg.S_Mbs(3); jg.S_Font(u"F"); jg.S_PCol(4, 0);
  jg.S_SCol(99);
  P::w_IPNo(jg) = 3; P::w_Attr(jg) = 16; P::w_CrvNo(jg) = 2;
  P::w_CrvFl(jg) = true; P::w_DimFl(jg) = true;
  // Leaves one polyline segment pending, which S_Init must not drop.
  jg.S_PLineSet(0, 0, 1, 1);
  const int32_t lines = jg.t_MemN;

  jg.S_Init();

  // The defaults recorded below may differ from what the host has in force. With a flag left
  // unarmed, the first call passing a default would be swallowed.
  EXPECT_TRUE(P::w_FlgLGrp(jg) && P::w_FlgLay(jg) && P::w_FlgCol(jg) &&
              P::w_FlgLtp(jg) && P::w_FlgWid(jg) && P::w_FlgMjs(jg) &&
              P::w_FlgMbs(jg) && P::w_FlgFont(jg) && P::w_FlgPCol(jg) &&
              P::w_FlgSCol(jg));
  EXPECT_EQ(P::w_LGrp(jg), 0);
  EXPECT_EQ(P::w_Lay(jg), 0);
  EXPECT_EQ(P::w_Col(jg), 1);
  EXPECT_EQ(P::w_Ltp(jg), 1);
  EXPECT_EQ(P::w_Wid(jg), 0);
  EXPECT_EQ(P::w_Mjs(jg), 1);
  EXPECT_EQ(P::w_MjsW(jg), 2.0);
  EXPECT_EQ(P::w_MjsH(jg), 2.0);
  EXPECT_EQ(P::w_MjsD(jg), 0.0);
  EXPECT_EQ(P::w_MjsC(jg), 1);
  EXPECT_EQ(P::w_Mbs(jg), 0);
  EXPECT_EQ(P::w_Font(jg), kDefaultFont);
  EXPECT_EQ(P::w_PtCol(jg), 1);
  EXPECT_EQ(P::w_SlCol(jg), 0);

  EXPECT_EQ(P::w_IPNo(jg), 3);
  EXPECT_EQ(P::w_Attr(jg), 16);
  EXPECT_EQ(P::w_CrvNo(jg), 2);
  EXPECT_TRUE(P::w_CrvFl(jg));
  EXPECT_TRUE(P::w_DimFl(jg));
  // S_Init neither writes lines nor discards those already buffered.
  EXPECT_EQ(jg.t_MemN, lines);
  EXPECT_EQ(jg.t_PLineN, 1);
}

TEST(PenState, TextTypeWithOtherTypeKeepsTypeZeroSizes) {
  TJGdata jg;
  jg.S_Mjs(0, 2.5, 3.5, 0.5, 4, 0);
  jg.S_Mjs(3, 9, 9, 9, 9, 0);
  EXPECT_EQ(P::w_MjsW(jg), 2.5);
  EXPECT_EQ(P::w_MjsH(jg), 3.5);
  EXPECT_EQ(P::w_MjsD(jg), 0.5);
  EXPECT_EQ(P::w_MjsC(jg), 4);
}

// Regression: a NaN or infinite size must never reach the host.
TEST(PenState, TextTypeZeroWithNonFiniteSizeWritesNothingAndKeepsThePen) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  TJGdata jg;
  jg.S_Init();
  // Starting from type 3 makes type 0 a real change, so the silence in the loop comes from the bad
  // size and not from the change rule. This call also disarms the flag checked below.
  jg.S_Mjs(3, 0, 0, 0, 1, 0);
  const double sizes[][3] = {{nan, 2, 0}, {2, inf, 0}, {2, 2, -inf}};
  for (const auto& s : sizes) {
    EXPECT_EQ(LinesOf(jg, [&] { jg.S_Mjs(0, s[0], s[1], s[2], 1, 0); }),
              LineList{});
    EXPECT_EQ(P::w_Mjs(jg), 3);
    EXPECT_EQ(P::w_MjsW(jg), 2.0);
    EXPECT_FALSE(P::w_FlgMjs(jg));
  }
  // The sizes equal the recorded 2, 2, 0, yet the line is written: the type is still 3, as the
  // refused calls recorded nothing.
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_Mjs(0, 2, 2, 0, 1, 0); }),
            LineList{"cn0 2 2 0 1"});
}

struct AttrCase {
  std::function<void(TJGdata&)> call;
  LineList lines;
};

TEST(PenState, AttributesWriteOneLinePerBitAndZ5OverridesZ4) {
  // 24 is 8 + 16, z4 and z5 together, and only "z5" is written. Bits above 16 are ignored. In the
  // form with five arguments any nonzero number sets its bit, so 2 and -1 count like true.
  const AttrCase cases[] = {
      {[](TJGdata& jg) { jg.S_Attr(0); }, {}},
      {[](TJGdata& jg) { jg.S_Attr(15); }, {"z1", "z2", "z3", "z4"}},
      {[](TJGdata& jg) { jg.S_Attr(24); }, {"z5"}},
      {[](TJGdata& jg) { jg.S_Attr(31); }, {"z1", "z2", "z3", "z5"}},
      {[](TJGdata& jg) { jg.S_Attr(32 | 64 | 2); }, {"z2"}},
      {[](TJGdata& jg) { jg.S_Attr(true, false, false, true, true); },
       {"z1", "z5"}},
      {[](TJGdata& jg) { jg.S_Attr(false, false, true, true, false); },
       {"z3", "z4"}},
      {[](TJGdata& jg) { jg.S_Attr(0, 2, 0, -1, 0); }, {"z2", "z4"}},
  };
  for (const AttrCase& c : cases) {
    TJGdata jg;
    c.call(jg);
    EXPECT_EQ(BufferedLines(jg), c.lines);
    // No pen state: the same call writes the same lines again.
    EXPECT_EQ(LinesOf(jg, [&] { c.call(jg); }), c.lines);
  }
}

}  // namespace

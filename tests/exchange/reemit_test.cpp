// Tests of the re-emission of held entities: the exact lines each kind writes
// after S_Init, every number given back exactly, the eight overrides, colour
// 10 with its RGB value, the polyline regrouping of S_EntAllp, the host's
// order of the line edits' write-back and the Escape interruption.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "exchange/append_entity.h"
#include "platform/Keyboard.h"
#include "tests/support/exchange_fixtures.h"
#include "tests/support/probe.h"

namespace {

using Overrides = std::array<int32_t, 8>;
// Slot order is group, layer, colour, line type, width, text colour, cc and RGB value. A -1 in the
// first seven keeps what the entity holds. The eighth has no such marker: it is read when the
// colour slot is 10, so 0 here has no effect.
constexpr Overrides kOwn = {-1, -1, -1, -1, -1, -1, -1, 0};

// The host's default font line.
const std::string kDefaultFontLine =
    "cn\"$<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// Widths are written (the host sent one) and every force flag is armed.
void PrepareOutput(TJGdata& jg) {
  // Without this flag no "lw" line is expected. Tests that call S_Init alone, such as the number
  // tests, therefore list no width, while those that go through this helper do.
  jg.WidF = true;
  // S_Init makes the next settings be written even when they equal the last ones sent, so calling
  // this again before a second write gives a full set of setting lines again.
  jg.S_Init();
}

// Returns the lines written for the entry at position i of the entity sequence. The position
// counts entities of every kind together, unlike an index into EntLine, which counts lines alone.
LineList WriteOne(TJGdata& jg, int32_t i, const Overrides& a) {
  return LinesOf(jg, [&] {
    jg.S_EntOne(i, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  });
}

LineList WriteAll(TJGdata& jg, const Overrides& a = kOwn) {
  return LinesOf(
      jg, [&] { jg.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); });
}

// Takes the same overrides as WriteAll, but single entities come out first and polylines after
// them in "pl" and "#" brackets, so the two results differ in order as well as in brackets.
LineList WriteAllp(TJGdata& jg, const Overrides& a = kOwn) {
  return LinesOf(jg, [&] {
    jg.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  });
}

// The sample attributes with colour 10, the number that is written together with an RGB value. The
// value itself is not part of the attributes: callers set it with A_SCol before they add the
// solid.
TJwwEntAttr SolidAttr() {
  TJwwEntAttr at = SampleAttr();
  at.Col = 10;
  return at;
}

// One entity kind with the complete output expected for it. The lines are compared as a whole, so
// an extra, missing or misplaced setting line fails the case too.
struct KindCase {
  const char* name;
  std::function<void(TJGdata&)> build;  // adds exactly one entity
  LineList lines;
};

// The sample attributes give group 3, layer 12 (the hex digit C), colour 5, line type 2, width 4
// and the bits z1 and z3. Each kind takes the settings that concern it: points use "pn" for the
// colour and have no line type, text has cn, cc and font lines instead of pen lines, and among the
// solids just the two-point and "se" kinds write a width.
TEST(ReemitKinds, EachKindWritesItsSettingsBitsAndEntityInOrder) {
  const KindCase cases[] = {
      {"line",
       [](TJGdata& j) { j.A_Line(SampleAttr(), 1, 2, 3, 4); },
       {"lg3", "lyC", "lc5", "lt2", "lw4", "z1", "z3", "1 2 3 4"}},
      {"circle",
       [](TJGdata& j) { j.A_Circle(SampleAttr(), 1, 2, 3); },
       {"lg3", "lyC", "lc5", "lt2", "lw4", "z1", "z3", "ci 1 2 3"}},
      {"arc",
       [](TJGdata& j) { j.A_Arc(SampleAttr(), 1, 2, 3, 10, 20, 0.5, 30); },
       {"lg3", "lyC", "lc5", "lt2", "lw4", "z1", "z3",
        "ci 1 2 3 10 20 0.5 30"}},
      {"text",
       [](TJGdata& j) {
         // Type 3 is a numbered text type, so a bare "cn3" is expected and the zero sizes passed
         // here do not appear in the output.
         j.A_Mjs(3, 0, 0, 0, 0, 0);
         j.A_Mbs(4);
         j.A_Font(u"F x");
         // The 1 right after the attributes selects "cv". The text override test passes 0 in that
         // place and gets "ch".
         j.A_Text(SampleAttr(), 1, 1, 2, 3, 4, u"a b");
       },
       {"lg3", "lyC", "cn3", "cc4", "cn\"$F x", "z1", "z3",
        "cv 1 2 3 4 \"a b"}},
      {"point",
       [](TJGdata& j) { j.A_Ten(SampleAttr(), 1.5, -2); },
       {"lg3", "lyC", "pn5", "lw4", "z1", "z3", "pt 1.5 -2"}},
      {"mark",
       [](TJGdata& j) { j.A_Mark(SampleAttr(), 1, 2, 1.5, 30, 3); },
       {"lg3", "lyC", "pn5", "lw4", "z1", "z3", "pt 1 2 1.5 30 3"}},
      {"dimension",
       [](TJGdata& j) {
         // Type 0 is the free size, so its numbers are written out in the "cn0" line. The colour
         // given here is 6, yet the line ends in 5, the colour of the sample attributes.
         j.A_Mjs(0, 2.5, 2.5, 0, 6, 0);
         // The text is empty, and the "cs" line carries the measured length instead: from 0 0 to 3
         // 4 is 5. The bits appear twice because the line and the dimension each write their own.
         j.A_Dim(SampleAttr(), 0, 0, 3, 4, 1, 1, 1, 0, u"");
       },
       {"lg3", "lyC", "lc5", "lt2", "lw4", "cn0 2.5 2.5 0 5", "cc0",
        kDefaultFontLine, "msg", "z1", "z3", "0 0 3 4", "z1", "z3", "cs 1 1 1 0 \"5"}},
      {"two-point solid",
       [](TJGdata& j) {
         // The RGB value has to be set before the solid is added, as it is the value current at
         // that moment that comes back in "lc10 65280".
         j.A_SCol(65280);
         j.A_Solid2(SolidAttr(), 0, 0, 1, 1);
       },
       {"lg3", "lyC", "lc10 65280", "lw4", "z1", "z3", "sl 0 0 1 1"}},
      {"three-point solid",
       [](TJGdata& j) {
         j.A_SCol(65280);
         j.A_Solid3(SolidAttr(), 0, 0, 1, 0, 0, 1);
       },
       {"lg3", "lyC", "lc10 65280", "z1", "z3", "sl 0 0 1 0 0 1"}},
      {"four-point solid",
       [](TJGdata& j) {
         j.A_SCol(65280);
         j.A_Solid4(SolidAttr(), 0, 0, 1, 0, 1, 1, 0, 1);
       },
       {"lg3", "lyC", "lc10 65280", "z1", "z3", "sl 0 0 1 0 1 1 0 1"}},
      {"sc solid",
       [](TJGdata& j) {
         j.A_SCol(65280);
         j.A_SolidC(SolidAttr(), 1, 2, 3, 0.5, 30, 10, 90, 100);
       },
       {"lg3", "lyC", "lc10 65280", "z1", "z3", "sc 1 2 3 0.5 30 10 90 100"}},
      {"se solid",
       [](TJGdata& j) {
         // This kind writes its width, unlike the "sc", "so" and "sg" solids built from the same
         // attributes, which is why "lw4" stands in its list and not in theirs.
         j.A_SCol(65280);
         j.A_SolidD(SolidAttr(), 1, 2, 3, 0.5, 30, 10, 90, 0);
       },
       {"lg3", "lyC", "lc10 65280", "lw4", "z1", "z3",
        "se 1 2 3 0.5 30 10 90 0"}},
      {"so solid",
       [](TJGdata& j) {
         j.A_SCol(65280);
         j.A_SolidO(SolidAttr(), 1, 2, 3, 0.5, 30, 10, 90, 2);
       },
       {"lg3", "lyC", "lc10 65280", "z1", "z3", "so 1 2 3 0.5 30 10 90 2"}},
      {"sg solid",
       [](TJGdata& j) {
         j.A_SCol(65280);
         j.A_SolidG(SolidAttr(), 1, 2, 3, 0.5, 30, 10, 90, 2);
       },
       {"lg3", "lyC", "lc10 65280", "z1", "z3", "sg 1 2 3 0.5 30 10 90 2"}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    c.build(jg);
    // The write below asks for position 0, so the build function must have added exactly one
    // entity for the comparison to mean anything.
    ASSERT_EQ(jg.EntN, 1);
    PrepareOutput(jg);
    EXPECT_EQ(WriteOne(jg, 0, kOwn), c.lines);
  }
}

// Numbers the host handed over go back as the same doubles, those of 16 and
// 17 significant digits included, in every kind; the writer's rule of
// points written alike then holds only for equal points. Numbers of at most
// 15 digits keep the text they always had.
TEST(ReemitNumbers, EveryKindGivesItsNumbersBackExactly) {
  struct Case {
    const char* name;
    const char* input;
    LineList entity;  // the lines after the last setting line
  };
  // The expected text can differ from the input while naming the same double, because the shortest
  // spelling is written: 0.33333333333333331 comes back as 0.3333333333333333, and
  // 9.9999999999999995E-8 as 1E-7. An input of -0 comes back as 0.
  const Case cases[] = {
      {"line", "0.30000000000000004 0.1 1.0000000000000002 -2.0000000000000004\n",
       {"0.30000000000000004 0.1 1.0000000000000002 -2.0000000000000004"}},
      {"circle", "ci 123.45678901234567 -0.33333333333333331 7.0000000000000009\n",
       {"ci 123.45678901234567 -0.3333333333333333 7.000000000000001"}},
      {"arc", "ci 1 2 3 10.000000000000002 20 0.50000000000000011 1E-5\n",
       {"ci 1 2 3 10.000000000000002 20 0.5000000000000001 1E-5"}},
      {"text and its free size",
       "cn0 2.5000000000000004 2.5 0.1 3\nch 0.1 1E15 0.70710678118654757 0.7071067811865476 \"a\n",
       {"cn0 2.5000000000000004 2.5 0.1 3", "cc0", kDefaultFontLine,
        "ch 0.1 1E15 0.7071067811865476 0.7071067811865476 \"a"}},
      {"point", "pt 1.0000000000000002 -0\n", {"pn1", "pt 1.0000000000000002 0"}},
      {"mark", "pt 1 2 1.5000000000000002 30.000000000000004 3\n",
       {"pn1", "pt 1 2 1.5000000000000002 30.000000000000004 3"}},
      {"dimension", "msg\n0 0 3.0000000000000004 4\ncs 1 1 0.99999999999999989 0 \"5\n",
       {"cn1", "cc0", kDefaultFontLine, "msg", "0 0 3.0000000000000004 4",
        "cs 1 1 0.9999999999999999 0 \"5"}},
      // Written with 15 digits, the first two corners would be one point.
      {"two-point solid", "sl 1000000 0 1000000.0000000002 0\n",
       {"sl 1000000 0 1000000.0000000002 0"}},
      {"three-point solid", "sl 1000000 0 1000000.0000000002 0 5 5\n",
       {"sl 1000000 0 1000000.0000000002 0 5 5"}},
      {"four-point solid", "sl 0 0 1000000 0 1000000.0000000002 1 0 1\n",
       {"sl 0 0 1000000 0 1000000.0000000002 1 0 1"}},
      {"sc solid", "sc 1 2 3.0000000000000004 1 0 0 360 0\n",
       {"sc 1 2 3.0000000000000004 1 0 0 360 0"}},
      {"se solid", "se 1 2 3 0.50000000000000011 0 0 360 0\n",
       {"se 1 2 3 0.5000000000000001 0 0 360 0"}},
      {"so solid", "so 1 2 3 1 0 0 360 2.0000000000000004\n",
       {"so 1 2 3 1 0 0 360 2.0000000000000004"}},
      {"sg solid", "sg 9.9999999999999995E-8 2 3 1 0 0 360 2\n",
       {"sg 1E-7 2 3 1 0 0 360 2"}},
      {"the largest double", "ci 1.7976931348623157E308 0 1\n",
       {"ci 1.7976931348623157E308 0 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    Feed(jg, c.input);
    ASSERT_EQ(jg.EntN, 1);
    // WidF is not set here, so no "lw" line comes between the settings and the entity, and the
    // expected tails can start at "pn1" or "cn1".
    jg.S_Init();
    const LineList lines = WriteOne(jg, 0, kOwn);
    // Guards the iterator arithmetic below: with fewer lines than expected, stepping back from
    // end() would leave the list, which is undefined behaviour.
    ASSERT_GE(lines.size(), c.entity.size());
    // Compares the tail alone, as the layer and pen lines before it are not what this test is
    // about. For text and dimensions the tail reaches back to the "cn" line, since the free size
    // holds numbers that must survive as well.
    EXPECT_EQ(LineList(lines.end() - static_cast<std::ptrdiff_t>(c.entity.size()), lines.end()),
              c.entity);
  }
}

TEST(ReemitKinds, DegenerateEntityStillWritesItsSettings) {
  TJGdata jg;
  jg.A_Line(SampleAttr(), 1, 2, 3, 4);
  // The end point is changed in the held record after the line was added with distinct ends, so it
  // is the writer that meets a line of zero length, not A_Line.
  jg.EntLine[0].x2 = 1;  // now of zero length
  jg.EntLine[0].y2 = 2;
  PrepareOutput(jg);
  // The settings and bits go out before the line's own check drops the coordinates, so seven lines
  // remain. A dimension that is left out behaves differently and writes no bits.
  EXPECT_EQ(WriteOne(jg, 0, kOwn),
            (LineList{"lg3", "lyC", "lc5", "lt2", "lw4", "z1", "z3"}));
}

// ---- Overrides --------------------------------------------------------------

struct OverrideCase {
  const char* name;
  Overrides a;
  LineList lines;
};

// Builds a fresh entity and arms the flags for each case, so no setting carried over from an
// earlier case can hide a line that should be written.
void ExpectOverrides(const std::function<void(TJGdata&)>& build,
                     const OverrideCase& c) {
  SCOPED_TRACE(c.name);
  TJGdata jg;
  build(jg);
  PrepareOutput(jg);
  EXPECT_EQ(WriteOne(jg, 0, c.a), c.lines);
}

TEST(ReemitOverrides, LineKeepsEachValueWithMinusOneAndTakesAnyOther) {
  auto build = [](TJGdata& j) {
    TJwwEntAttr at = SampleAttr();
    // Clearing the bits removes "z1" and "z3" from each expected list, leaving the settings that
    // the overrides act on.
    at.Attr = 0;
    j.A_Line(at, 1, 2, 3, 4);
  };
  const LineList own = {"lg3", "lyC", "lc5", "lt2", "lw4", "1 2 3 4"};
  // Group and layer take an override from 0 to 15 and keep their own value otherwise, so 16 and -5
  // change nothing. Colour and line type have no such range: any other number than -1 goes
  // through, so -2 gives "lc-2". Width 30001 is accepted as an override but comes out as "lw0".
  const OverrideCase cases[] = {
      {"own", kOwn, own},
      {"group 0",
       {0, -1, -1, -1, -1, -1, -1, 0},
       {"lg0", "lyC", "lc5", "lt2", "lw4", "1 2 3 4"}},
      {"group 15",
       {15, -1, -1, -1, -1, -1, -1, 0},
       {"lgF", "lyC", "lc5", "lt2", "lw4", "1 2 3 4"}},
      {"group 16 keeps", {16, -1, -1, -1, -1, -1, -1, 0}, own},
      {"group -5 keeps", {-5, -1, -1, -1, -1, -1, -1, 0}, own},
      {"layer 0",
       {-1, 0, -1, -1, -1, -1, -1, 0},
       {"lg3", "ly0", "lc5", "lt2", "lw4", "1 2 3 4"}},
      {"layer 16 keeps", {-1, 16, -1, -1, -1, -1, -1, 0}, own},
      {"layer -2 keeps", {-1, -2, -1, -1, -1, -1, -1, 0}, own},
      {"colour 7",
       {-1, -1, 7, -1, -1, -1, -1, 0},
       {"lg3", "lyC", "lc7", "lt2", "lw4", "1 2 3 4"}},
      {"colour -2 passes on",
       {-1, -1, -2, -1, -1, -1, -1, 0},
       {"lg3", "lyC", "lc-2", "lt2", "lw4", "1 2 3 4"}},
      {"colour 10 with the value a8",
       {-1, -1, 10, -1, -1, -1, -1, 65280},
       {"lg3", "lyC", "lc10 65280", "lt2", "lw4", "1 2 3 4"}},
      {"a8 alone is unused", {-1, -1, -1, -1, -1, -1, -1, 65280}, own},
      {"line type 9",
       {-1, -1, -1, 9, -1, -1, -1, 0},
       {"lg3", "lyC", "lc5", "lt9", "lw4", "1 2 3 4"}},
      {"line type -2 passes on",
       {-1, -1, -1, -2, -1, -1, -1, 0},
       {"lg3", "lyC", "lc5", "lt-2", "lw4", "1 2 3 4"}},
      {"width 0",
       {-1, -1, -1, -1, 0, -1, -1, 0},
       {"lg3", "lyC", "lc5", "lt2", "lw0", "1 2 3 4"}},
      {"width 30001 limited by S_Wid",
       {-1, -1, -1, -1, 30001, -1, -1, 0},
       {"lg3", "lyC", "lc5", "lt2", "lw0", "1 2 3 4"}},
      {"text overrides do not concern lines",
       {-1, -1, -1, -1, -1, 3, 5, 0},
       own},
      {"all at once",
       {1, 2, 3, 4, 5, 6, 7, 8},
       {"lg1", "ly2", "lc3", "lt4", "lw5", "1 2 3 4"}},
  };
  for (const OverrideCase& c : cases) ExpectOverrides(build, c);
}

// For points the colour override changes the "pn" line, not an "lc" line. The last case sets line
// type 9, text colour 3 and cc 5 together to show that none of them leaves a trace.
TEST(ReemitOverrides, PointTakesColourAndWidthButNoLineType) {
  auto build = [](TJGdata& j) {
    TJwwEntAttr at = SampleAttr();
    at.Attr = 0;
    j.A_Ten(at, 1, 2);
  };
  const LineList own = {"lg3", "lyC", "pn5", "lw4", "pt 1 2"};
  const OverrideCase cases[] = {
      {"own", kOwn, own},
      {"colour 7",
       {-1, -1, 7, -1, -1, -1, -1, 0},
       {"lg3", "lyC", "pn7", "lw4", "pt 1 2"}},
      {"colour -2 passes on",
       {-1, -1, -2, -1, -1, -1, -1, 0},
       {"lg3", "lyC", "pn-2", "lw4", "pt 1 2"}},
      {"width 2",
       {-1, -1, -1, -1, 2, -1, -1, 0},
       {"lg3", "lyC", "pn5", "lw2", "pt 1 2"}},
      {"line type and text overrides unused",
       {-1, -1, -1, 9, -1, 3, 5, 0},
       own},
  };
  for (const OverrideCase& c : cases) ExpectOverrides(build, c);
}

TEST(ReemitOverrides, TextTakesTextColourAndCcOnly) {
  auto build = [](TJGdata& j) {
    // Gives text type 3 a known size and colour. The text colour override needs it: "cn3" cannot
    // carry another colour, so the writer switches to the free size with the type's own numbers, 4
    // 5 0.5, and puts the override 3 where the type has 6.
    j.Mojisyu[3] = TMojisyuRec{4, 5, 0.5, 6};
    j.A_Mjs(3, 0, 0, 0, 0, 0);
    j.A_Mbs(4);
    j.A_Font(u"F");
    // This text is added without an attribute argument, so it takes the group and layer set here;
    // 12 comes out as "lyC".
    j.A_LGrp(3);
    j.A_Lay(12);
    j.A_Text(0, 1, 2, 3, 4, u"t");
  };
  const LineList own = {"lg3", "lyC", "cn3", "cc4", "cn\"$F", "ch 1 2 3 4 \"t"};
  // The cc value is checked when written, not when the override is chosen: 5 passes, while 9
  // replaces the text's own 4 and then comes out as "cc0".
  const OverrideCase cases[] = {
      {"own", kOwn, own},
      {"text colour 3: free size of the type's own size",
       {-1, -1, -1, -1, -1, 3, -1, 0},
       {"lg3", "lyC", "cn0 4 5 0.5 3", "cc4", "cn\"$F", "ch 1 2 3 4 \"t"}},
      {"cc 5",
       {-1, -1, -1, -1, -1, -1, 5, 0},
       {"lg3", "lyC", "cn3", "cc5", "cn\"$F", "ch 1 2 3 4 \"t"}},
      {"cc 9 limited by S_Mbs",
       {-1, -1, -1, -1, -1, -1, 9, 0},
       {"lg3", "lyC", "cn3", "cc0", "cn\"$F", "ch 1 2 3 4 \"t"}},
      {"line overrides unused", {-1, -1, 7, 9, 2, -1, -1, 0}, own},
  };
  for (const OverrideCase& c : cases) ExpectOverrides(build, c);
}

TEST(ReemitOverrides, SolidColourAndWidthFollowTheirOwnRules) {
  auto build_rgb = [](TJGdata& j) {  // colour 10, value 65280, kind 9
    j.A_SCol(65280);
    TJwwEntAttr at = SolidAttr();
    at.Attr = 0;
    j.A_Solid2(at, 0, 0, 1, 1);
  };
  // An RGB value is set here as well, but the solid has colour 4, so the value must not show: its
  // own colour is a plain "lc4".
  auto build_plain = [](TJGdata& j) {  // colour 4, kind 10
    j.A_SCol(65280);
    TJwwEntAttr at = SampleAttr();
    at.Col = 4;
    at.Attr = 0;
    j.A_Solid3(at, 0, 0, 1, 0, 0, 1);
  };
  // The eighth slot counts only together with a colour override of 10. In the width case it is 0
  // while the colour is kept, and the solid still writes its own 65280, not 0.
  const OverrideCase rgb_cases[] = {
      {"own value", kOwn, {"lg3", "lyC", "lc10 65280", "lw4", "sl 0 0 1 1"}},
      {"colour 10 takes a8",
       {-1, -1, 10, -1, -1, -1, -1, 255},
       {"lg3", "lyC", "lc10 255", "lw4", "sl 0 0 1 1"}},
      {"colour -2 passes on",
       {-1, -1, -2, -1, -1, -1, -1, 255},
       {"lg3", "lyC", "lc-2", "lw4", "sl 0 0 1 1"}},
      {"width 7, no line type",
       {-1, -1, -1, 9, 7, -1, -1, 0},
       {"lg3", "lyC", "lc10 65280", "lw7", "sl 0 0 1 1"}},
  };
  for (const OverrideCase& c : rgb_cases) ExpectOverrides(build_rgb, c);
  const OverrideCase plain_cases[] = {
      {"own colour", kOwn, {"lg3", "lyC", "lc4", "sl 0 0 1 0 0 1"}},
      {"colour 10 takes a8",
       {-1, -1, 10, -1, -1, -1, -1, 255},
       {"lg3", "lyC", "lc10 255", "sl 0 0 1 0 0 1"}},
      {"no width for three corners",
       {-1, -1, -1, -1, 7, -1, -1, 0},
       {"lg3", "lyC", "lc4", "sl 0 0 1 0 0 1"}},
  };
  for (const OverrideCase& c : plain_cases) ExpectOverrides(build_plain, c);
}

// ---- Colour 10 and dimensions ----------------------------------------------

// Regression: a bare "lc10" would leave the host to draw these in whatever
// colour 10 it had last.
TEST(ReemitColours, ColourTenKeepsItsValueOnEveryStrokedKind) {
  TJGdata jg;
  Feed(jg,
       "lc10 16711680\n"
       "0 0 1 1\n"
       "ci 0 0 5\n"
       "ci 0 0 5 0 90 1 0\n"
       "msg\n"
       "0 0 3 4\n"
       "cs 1 1 1 0 \"x\n");
  // Seven input lines make four entities: a line, a circle, an arc, and one dimension from the
  // "msg", line and "cs" lines together.
  ASSERT_EQ(jg.EntN, 4);
  for (int32_t i = 0; i < jg.EntN; ++i) {
    SCOPED_TRACE(i);
    // Arming again for each write keeps the colour at index 2, behind "lg" and "ly". Without it,
    // settings equal to those of the previous write would be left out and index 2 would hold some
    // other line.
    PrepareOutput(jg);
    LineList own = WriteOne(jg, i, kOwn);
    ASSERT_GE(own.size(), 3u);
    EXPECT_EQ(own[2], "lc10 16711680");
    PrepareOutput(jg);
    LineList over = WriteOne(jg, i, {-1, -1, 10, -1, -1, -1, -1, 255});
    ASSERT_GE(over.size(), 3u);
    EXPECT_EQ(over[2], "lc10 255");
  }
}

// The second line shares colour and value with the first, so no setting is repeated for it. The
// third has the same colour number 10 but another value, so the writer must compare the value too,
// or the third line would be drawn in 255.
TEST(ReemitColours, NewRgbValueIsWrittenWhenItChanges) {
  TJGdata jg;
  Feed(jg, "lc10 255\n0 0 1 1\n1 1 2 2\nlc10 65280\n0 0 2 2\n");
  jg.S_Init();
  EXPECT_EQ(WriteAll(jg), (LineList{"lg0", "ly0", "lc10 255", "lt1", "0 0 1 1",
                                    "1 1 2 2", "lc10 65280", "0 0 2 2"}));
}

// The dimension line's layers and bits are written before it, the
// dimension's after it: bits read before "msg" or the line (z1) and bits
// read before "cs" (z2) each come back to their own part.
TEST(ReemitColours, DimensionLineAndDimensionKeepTheirOwnLayersAndBits) {
  TJGdata jg;
  Feed(jg,
       "lg1\nly2\nlc3\nlt4\nz1\n"
       "msg\n"
       "0 0 3 4\n"
       "lg5\nly6\nlc6\nz2\ncn0 2 2 0 7\ncc3\n"
       "cs 1 1 1 0 \"10\n");
  ASSERT_EQ(jg.EntDimN, 1);
  jg.S_Init();
  // Colour and text settings are written once, ahead of "msg". The colour is the line's 3; the 6
  // read before "cs" does not come back. Group 5, layer 6 and z2 wait until after the line, where
  // they apply to the dimension.
  EXPECT_EQ(WriteOne(jg, 0, kOwn),
            (LineList{"lg1", "ly2", "lc3", "lt4", "cn0 2 2 0 7", "cc3", kDefaultFontLine, "msg",
                      "z1", "0 0 3 4", "lg5", "ly6", "z2", "cs 1 1 1 0 \"10"}));
  jg.S_Init();
  // Colour, text colour and cc are overridden, giving "lc2", a "cn0" line ending in 4, and "cc1".
  // With group and layer left at -1, both parts keep their separate layers, 1 and 2 for the line,
  // 5 and 6 for the dimension.
  EXPECT_EQ(WriteOne(jg, 0, {-1, -1, 2, -1, -1, 4, 1, 0}),
            (LineList{"lg1", "ly2", "lc2", "lt4", "cn0 2 2 0 4", "cc1", kDefaultFontLine, "msg",
                      "z1", "0 0 3 4", "lg5", "ly6", "z2", "cs 1 1 1 0 \"10"}));
}

// A dimension the writer leaves out writes no bits: they would attach to
// the next entity.
TEST(ReemitKinds, DimensionLeftOutWritesNoBits) {
  // The line from 1 1 to 1 1 has no length, which is what makes the writer leave the dimension
  // out. The entity itself is still held, as the count below confirms.
  TJGdata jg;
  Feed(jg, "z1\nmsg\n1 1 1 1\nz2\ncs 1 1 1 0 \"10\n");
  ASSERT_EQ(jg.EntDimN, 1);
  jg.S_Init();
  const LineList lines = WriteOne(jg, 0, kOwn);
  // Only the bits and "msg" are checked; setting lines may still be written, as they are for a
  // line of zero length.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "z1") + std::count(lines.begin(), lines.end(), "z2"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "msg"), 0);
}

// ---- S_EntAll and S_EntOne --------------------------------------------------

TEST(ReemitAll, WritesTheSequenceInOrderSkippingBlocksAndUnknownKinds) {
  TJGdata jg;
  Feed(jg,
       "bz\nlg2\nly3\n"
       "ci 0 0 5\n"
       "BL 1 1 block\n"
       "pt 1 2\n"
       "lc10 255\n"
       "sl 0 0 1 1\n");
  // Appends two sequence entries by hand with kinds 0 and 16, which no writer handles. They must
  // be passed over without output, just like the block reference from the "BL" line.
  AppendGrowing(jg.EntNo, jg.EntN) = TJwwEntNo{0, 0};
  AppendGrowing(jg.EntNo, jg.EntN) = TJwwEntNo{16, 0};
  jg.S_Init();
  // The closing layer lines are absent because the host's layer, group 2 and layer 3 as fed, is
  // already the last one written.
  EXPECT_EQ(WriteAll(jg),
            (LineList{"bz", "lg2", "ly3", "lc1", "lt1", "ci 0 0 5", "pn1",
                      "pt 1 2", "lc10 255", "sl 0 0 1 1"}));
}

TEST(ReemitAll, EndsInTheHostsCurrentLayer) {
  TJGdata jg;
  // These are the host's current group and layer, which S_EntAll returns to at its end. They are
  // separate from the layer of added entities: setting that with A_LGrp and A_Lay below leaves the
  // closing "lg4" and "ly1" as they were.
  jg.CurLGrp = 4;
  jg.CurLay = 1;
  jg.Zusun = true;
  jg.S_Init();
  EXPECT_EQ(WriteAll(jg), (LineList{"bz", "lg4", "ly1"}));

  jg.A_LGrp(2);
  jg.A_Lay(0);
  jg.A_Circle(0, 0, 1);
  jg.S_Init();
  // The closing "lg" re-arms the layer, so "ly1" follows it again.
  EXPECT_EQ(WriteAll(jg), (LineList{"bz", "lg2", "ly0", "lc1", "lt1",
                                    "ci 0 0 1", "lg4", "ly1"}));
}

TEST(ReemitAll, WritesPolylineLinesSinglyWhereAllpGroupsThem) {
  TJGdata jg;
  jg.A_Line(0, 0, 1, 0);
  jg.A_Circle(0, 0, 1);
  jg.A_Line(1, 0, 1, 1);
  // EntLine counts lines alone, so index 1 is the third entity, behind the circle. Both lines get
  // curve number 1 and so form one polyline although the circle stands between them.
  jg.EntLine[0].CrvNo = 1;
  jg.EntLine[1].CrvNo = 1;
  jg.S_Init();
  EXPECT_EQ(WriteAll(jg), (LineList{"lg0", "ly0", "lc1", "lt1", "0 0 1 0",
                                    "ci 0 0 1", "1 0 1 1"}));
  jg.S_Init();
  EXPECT_EQ(WriteAllp(jg), (LineList{"lg0", "ly0", "lc1", "lt1", "ci 0 0 1",
                                     "pl", "0 0 1 0", "1 0 1 1", "#"}));
}

TEST(ReemitOne, WritesOneEntryAloneAndNothingOutOfRange) {
  TJGdata jg;
  Feed(jg, "bz\npl\n0 0 1 0\n1 0 1 1\n#\nBL 0 0 b\n");
  // A host group other than the one written would show up as a closing "lg5" if S_EntOne ended
  // like S_EntAll. Neither that nor "bz" nor the polyline bracket is expected from it.
  jg.CurLGrp = 5;
  jg.S_Init();
  EXPECT_EQ(WriteOne(jg, 1, kOwn),
            (LineList{"lg0", "ly0", "lc1", "lt1", "1 0 1 1"}));
  EXPECT_TRUE(WriteOne(jg, -1, kOwn).empty());
  EXPECT_TRUE(WriteOne(jg, jg.EntN, kOwn).empty());
  // Positions 0 and 1 are the two polyline segments, so 2 is the block. Not even its layer
  // settings may be written.
  EXPECT_TRUE(WriteOne(jg, 2, kOwn).empty());  // the block reference
}

// ---- S_EntAllp --------------------------------------------------------------

TEST(ReemitAllp, WritesOtherEntitiesFirstThenEachCurveBracketed) {
  struct Case {
    const char* name;
    const char* input;
    LineList lines;
  };
  const Case cases[] = {
      {"circle, curve, single line",
       "ci 0 0 5\npl\n0 0 1 0\n1 0 1 1\n1 1 0 1\n#\n5 5 6 6\n",
       {"lg0", "ly0", "lc1", "lt1", "ci 0 0 5", "5 5 6 6", "pl", "0 0 1 0",
        "1 0 1 1", "1 1 0 1", "#"}},
      {"one-segment curve",
       "pl\n0 0 1 0\n#\n",
       {"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "#"}},
      {"curve number without lines",
       "pl\n0 0 1 0\n#\npl\n#\npl\n2 2 3 3\n#\n",
       {"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "#", "pl", "2 2 3 3",
        "#"}},
      {"bits between segments stay inside",
       "pl\n0 0 1 0\nz1\n1 0 1 1\n#\n",
       {"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "z1", "1 0 1 1", "#"}},
      {"settings of a curve precede its bracket",
       "lc2\npl\n0 0 1 0\n#\nlc3\npl\n1 1 2 2\n#\n",
       {"lg0", "ly0", "lc2", "lt1", "pl", "0 0 1 0", "#", "lc3", "pl",
        "1 1 2 2", "#"}},
      {"bz first",
       "bz\npl\n0 0 1 0\n#\n",
       {"bz", "lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "#"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    Feed(jg, c.input);
    jg.S_Init();
    EXPECT_EQ(WriteAllp(jg), c.lines);
  }
}

TEST(ReemitAllp, InterleavedCurvesComeOutByCurveNumberInSequenceOrder) {
  TJGdata jg;
  jg.A_Line(0, 0, 1, 0);  // curve 2
  jg.A_Line(5, 5, 6, 5);  // curve 1
  jg.A_Line(1, 0, 1, 1);  // curve 2
  jg.A_Line(6, 5, 6, 6);  // curve 1
  const int32_t curves[] = {2, 1, 2, 1};
  for (int k = 0; k < 4; ++k) jg.EntLine[k].CrvNo = curves[k];
  jg.S_Init();
  // Curve 1 comes first although curve 2 starts earlier in the sequence, since S_EntAllp goes by
  // number. Within a curve the sequence order is kept. The overriding colour is the same for both
  // curves and so is written once.
  EXPECT_EQ(WriteAllp(jg, {-1, -1, 10, -1, -1, -1, -1, 255}),
            (LineList{"lg0", "ly0", "lc10 255", "lt1", "pl", "5 5 6 5",
                      "6 5 6 6", "#", "pl", "0 0 1 0", "1 0 1 1", "#"}));
}

// Many polylines: each is written once, in curve order. A pass over the
// whole sequence per curve number would make this take time growing with
// the square of the count; bench/reemit_bench.cpp measures the growth.
TEST(ReemitAllp, TwentyThousandPolylinesEachOnceInOrder) {
  constexpr int kCurves = 20000;
  std::string text;
  // The curve index is the last coordinate of its line, so a curve that is lost, doubled or out of
  // place shows up when the output is compared by position.
  for (int k = 0; k < kCurves; ++k) text += "pl\n0 0 1 " + std::to_string(k) + "\n#\n";
  TJGdata jg;
  Feed(jg, text);
  ASSERT_EQ(jg.EntLineN, kCurves);
  jg.S_Init();
  const LineList lines = WriteAllp(jg);
  // Four setting lines, shared by all curves, plus three lines for each of 20000 curves make
  // 60004. Checking the size first also keeps the index arithmetic below within the list.
  ASSERT_EQ(lines.size(), 4u + 3u * kCurves + 0u) << "pen lines, then pl, line, # each";
  // The step of 997 samples 21 curves, from 0 to 19940. Curve k starts at index 4 + 3k, so for k =
  // 997 the "pl" is at 2995, its line at 2996 and the "#" at 2997.
  for (int k = 0; k < kCurves; k += 997) {
    EXPECT_EQ(lines[4 + 3 * k], "pl");
    EXPECT_EQ(lines[5 + 3 * k], "0 0 1 " + std::to_string(k));
    EXPECT_EQ(lines[6 + 3 * k], "#");
  }
}

// ---- Writing picks back after a line edit -----------------------------------

// The line edits give the picks back in the host's order, so that what
// covered what stays so; a polyline group comes whole where its first line
// stood, and the edited line's pieces stand in its place.
TEST(ReemitAllBut, WritesThePicksInTheHostsOrderWithTheSkippedOneInItsPlace) {
  struct Case {
    const char* name;
    const char* input;
    int32_t skip;
    LineList lines;  // "h#here" marks where in_its_place wrote
  };
  // The skip value is a position in the whole sequence. In the first case the circle is 0 and the
  // group is 1 to 3, so skipping 2 drops the middle segment with its z2; the group is written and
  // closed at position 1, before "h#here" at 2. Skipping 1 puts "h#here" first, and the group
  // follows at position 2.
  const Case cases[] = {
      {"a line inside a group: the rest of the group at its first line",
       "ci 0 0 5\npl\n0 0 1 0\nz2\n1 0 1 1\n1 1 0 1\n#\n5 5 6 6\n", 2,
       {"lg0", "ly0", "lc1", "lt1", "ci 0 0 5", "pl", "0 0 1 0", "1 1 0 1", "#", "h#here",
        "5 5 6 6"}},
      {"the group's first line: the group at its next line",
       "ci 0 0 5\npl\n0 0 1 0\nz2\n1 0 1 1\n1 1 0 1\n#\n5 5 6 6\n", 1,
       {"lg0", "ly0", "lc1", "lt1", "ci 0 0 5", "h#here", "pl", "z2", "1 0 1 1", "1 1 0 1", "#",
        "5 5 6 6"}},
      {"a group before single entities stays before them",
       "5 5 6 6\npl\n0 0 1 0\n1 0 1 1\n#\nlc3\nci 0 0 5\n", 0,
       {"h#here", "lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "1 0 1 1", "#", "lc3",
        "ci 0 0 5"}},
      {"no position skipped: in its place first", "ci 0 0 5\n", -1,
       {"h#here", "lg0", "ly0", "lc1", "lt1", "ci 0 0 5"}},
      {"a position past the end: in its place first", "ci 0 0 5\n", 1,
       {"h#here", "lg0", "ly0", "lc1", "lt1", "ci 0 0 5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    Feed(jg, c.input);
    jg.S_Init();
    // The callback writes a comment, which needs no layer or pen settings, so "h#here" can stand
    // ahead of "lg0". It runs once even when the skip position matches no entity.
    EXPECT_EQ(LinesOf(jg, [&] { jg.S_EntAllBut(c.skip, [&] { jg.S_Comment(u"here"); }); }),
              c.lines);
  }
}

TEST(ReemitAllBut, InterleavedGroupsComeEachWholeAtItsFirstLine) {
  TJGdata jg;
  jg.A_Line(0, 0, 1, 0);  // curve 2
  jg.A_Line(5, 5, 6, 5);  // curve 1
  jg.A_Circle(0, 0, 1);
  jg.A_Line(1, 0, 1, 1);  // curve 2
  jg.A_Line(6, 5, 6, 6);  // curve 1
  const int32_t curves[] = {2, 1, 2, 1};
  // The index counts lines alone and passes over the circle, so the four numbers belong to
  // positions 0, 1, 3 and 4 of the sequence.
  for (int k = 0; k < 4; ++k) jg.EntLine[k].CrvNo = curves[k];
  jg.S_Init();
  // Here curve 2 comes first because its first line stands first, the opposite of S_EntAllp, which
  // would start with curve 1. An empty callback is accepted and writes nothing.
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_EntAllBut(-1, nullptr); }),
            (LineList{"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "1 0 1 1", "#", "pl",
                      "5 5 6 5", "6 5 6 6", "#", "ci 0 0 1"}));
}

TEST(ReemitAllBut, NeitherWritesBzNorClosingLayersNorPollsEscape) {
  TJGdata jg;
  Feed(jg, "bz\nlg2\nci 0 0 5\n");
  jg.CurLGrp = 7;
  jg.S_Init();
  // Escape is reported as held on each poll, so a single poll would discard the output and the
  // circle would be missing below.
  platform::SetEscapeKeyProbe([] { return true; });
  const LineList lines = LinesOf(jg, [&] { jg.S_EntAllBut(-1, nullptr); });
  // The probe is shared by the whole program, so it is reset before the check; left in place, it
  // would make later tests see Escape as held.
  platform::SetEscapeKeyProbe(nullptr);
  EXPECT_EQ(lines, (LineList{"lg2", "ly0", "lc1", "lt1", "ci 0 0 5"}));
}

TEST(ReemitAllBut, WritesBackExactlyOnlyWhatReadsBackTheSame) {
  struct Case {
    const char* name;
    const char* input;  // the last entity read is tested
    bool utf8;
    bool kept;
  };
  // Limits are tested from both sides: mark code 11 is kept and 12 refused, bit 16 is kept but not
  // together with bit 8, and ends about 2e-10 apart are kept while 5e-11 is refused. RGB 16777216,
  // one more than 24 bits can hold, matters only while the colour is 10. The blank text is a space
  // and an ideographic space.
  const Case cases[] = {
      {"line", "0 0 1 1\n", false, true},
      {"zero-length line", "1 1 1 1\n", false, false},
      {"circle", "ci 5 5 1\n", false, true},
      {"zero radius", "ci 5 5 0\n", false, false},
      {"flat arc", "ci 5 5 1 0 90 0 0\n", false, false},
      {"text", "ch 1 1 1 0 \"a b\n", false, true},
      {"blank text", "ch 1 1 1 0 \" \xE3\x80\x80\n", false, false},
      {"text without direction", "ch 1 1 0 0 \"a\n", false, false},
      {"text type 11", "cn11\nch 1 1 1 0 \"a\n", false, false},
      // "<>" would be written as the host's current font (the first one).
      {"font <>", "cn\"$Arial\ncn\"$<>\nch 1 1 1 0 \"a\n", false, false},
      {"font <> that is the current one", "cn\"$<>\nch 1 1 1 0 \"a\n", false, true},
      {"text outside the code page", "ch 1 1 1 0 \"caf\xC3\xA9\n", false, false},
      {"the same text written as UTF-8", "ch 1 1 1 0 \"caf\xC3\xA9\n", true, true},
      {"point", "pt 1 2\n", false, true},
      {"mark code 11", "pt 1 2 1 0 11\n", false, true},
      {"mark code 12", "pt 1 2 1 0 12\n", false, false},
      {"mark size 0", "pt 1 2 0 0 3\n", false, false},
      {"dimension", "msg\n0 0 3 4\ncs 1 1 1 0 \"5\n", false, true},
      {"dimension with a blank text", "msg\n0 0 3 4\ncs 1 1 1 0 \"\n", false, false},
      {"zero-length dimension", "msg\n1 1 1 1\ncs 1 1 1 0 \"5\n", false, false},
      {"block", "BL 5 5 BLK\n", false, false},
      {"two-point solid", "sl 0 0 1 1\n", false, true},
      {"corners 5e-11 apart", "sl 0 0 0.00000000005 0 5 5\n", false, false},
      {"four corners", "sl 0 0 1 0 1 1 0 1\n", false, true},
      {"round solid code 3", "sc 1 2 3 0.5 30 10 90 3\n", false, false},
      {"elliptic solid code 5", "se 1 2 3 0.5 30 10 90 5\n", false, false},
      {"ring", "sg 1 2 3 0.5 30 10 90 2\n", false, true},
      {"ring without a hole", "so 1 2 3 0.5 30 10 90 3\n", false, false},
      {"width 30000", "lw30000\nci 5 5 1\n", false, true},
      {"width -3", "lw-3\nci 5 5 1\n", false, false},
      {"RGB 16777216", "lc10 16777216\nci 5 5 1\n", false, false},
      {"RGB 16777216 on a non-RGB colour", "lc10 16777216\nlc3\nci 5 5 1\n", false, true},
      {"bit 16", "z5\nci 5 5 1\n", false, true},
      {"bits 8 and 16", "z4\nz5\nci 5 5 1\n", false, false},
      // Written exactly, only equal ends are one point.
      {"ends alike in 15 digits", "1000000 0 1000000.0000000002 0\n", false, true},
      {"corners alike in 15 digits", "sl 1000000 0 1000000.0000000002 0 5 5\n", false, true},
      {"ends 5e-11 apart", "1000 0 1000.00000000005 0\n", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TJGdata jg;
    Feed(jg, c.input);
    // Set after the input has been read, so it affects how the text would be written, not how it
    // was read. The same accented text is refused with false and kept with true.
    jg.MojiCode = c.utf8;
    ASSERT_GT(jg.EntN, 0);
    EXPECT_EQ(jg.WritesBackExactly(jg.EntN - 1), c.kept);
  }
}

// ---- Escape -----------------------------------------------------------------

int g_polls = 0;
int g_held_from = 0;  // the poll from which Escape is held; 0 for never

// Counts each poll, and from the chosen poll onwards keeps reporting the key as held. With 2, the
// first poll gives false, the second and later ones true; with 0 it just counts.
bool CountingEscapeProbe() {
  ++g_polls;
  return g_held_from > 0 && g_polls >= g_held_from;
}

// Replaces the Escape key for one test and restores the real one after it.
class EscapeKey {
 public:
  // Clears the count before the probe is installed, so polls() starts at zero for each object. The
  // state is global, so two of these must not be alive at once: the second would reset the first
  // one's count, and either destructor would remove the probe.
  explicit EscapeKey(int held_from) {
    g_polls = 0;
    g_held_from = held_from;
    platform::SetEscapeKeyProbe(&CountingEscapeProbe);
  }
  // Running in the destructor, this also happens when a failed ASSERT leaves the test early.
  ~EscapeKey() { platform::SetEscapeKeyProbe(nullptr); }
  int polls() const { return g_polls; }
};

TEST(ReemitEscape, HeldAtTheStartEmptiesTheWholeBuffer) {
  TJGdata jg;
  Feed(jg, "bz\nlg2\nly3\nci 0 0 5\n0 0 1 1\n");
  jg.S_Init();
  // Output from before S_EntAll, to show that Escape empties the whole buffer and not just what
  // the call itself has added.
  jg.S_Comment(u"earlier output");
  EscapeKey esc(1);
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(esc.polls(), 1);
  // Only the closing layer lines, which the armed flags let through.
  EXPECT_EQ(BufferedLines(jg), (LineList{"lg2", "ly3"}));
  // Interrupting discards written lines, not the held entities.
  EXPECT_EQ(jg.EntN, 2);
}

TEST(ReemitEscape, IsPolledBeforeEveryHundredthEntryOnly) {
  TJGdata jg;
  // The radius starts at 1, as a circle of radius 0 is not one that can be written back.
  for (int k = 0; k < 250; ++k) jg.A_Circle(0, 0, k + 1);
  jg.CurLGrp = 1;
  {
    // With 0 the key is never held, so this run only counts. The block ends its scope before the
    // next EscapeKey is made, because both use the same globals.
    EscapeKey esc(0);
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    // 250 entries are polled at positions 0, 100 and 200.
    EXPECT_EQ(esc.polls(), 3);
    // Four setting lines, 250 circles and the closing "lg1" and "ly0". The layer number is 0
    // throughout, yet "ly0" is written again because it follows a new group.
    EXPECT_EQ(jg.t_MemN, 4 + 250 + 2);
  }
  jg.StopJwwGaibu();
  // The second poll comes at position 100, when the first hundred circles are already in the
  // buffer.
  EscapeKey esc(2);
  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(esc.polls(), 2);
  // The first hundred circles are discarded and the rest never written.
  EXPECT_EQ(BufferedLines(jg), (LineList{"lg1", "ly0"}));
}

TEST(ReemitEscape, EmptySequenceIsNotPolled) {
  TJGdata jg;
  jg.Zusun = true;
  EscapeKey esc(1);
  jg.S_Init();
  jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(esc.polls(), 0);
  // The first call writes "bz" and the layer lines, which the armed flags let through. The second
  // repeats "bz" but not the layer, which is unchanged by then. Had either call polled, the held
  // key would have emptied the buffer.
  EXPECT_EQ(BufferedLines(jg), (LineList{"bz", "lg0", "ly0", "bz"}));
}

TEST(ReemitEscape, AllpPollsOncePerPolylineNotPerCurveNumber) {
  const char* input = "ci 0 0 1\npl\n0 0 1 0\n#\npl\n#\npl\n2 2 3 3\n#\n";
  {
    TJGdata jg;
    Feed(jg, input);
    jg.S_Init();
    EscapeKey esc(0);
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    // Pass 1 walks the three entries and polls once, at position 0. Then each polyline that has
    // lines polls once, which makes two.
    EXPECT_EQ(esc.polls(), 1 + 2);  // curve 2 has no lines
  }
  {
    TJGdata jg;
    Feed(jg, input);
    jg.S_Init();
    EscapeKey esc(3);  // at curve 3, the second with lines
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(esc.polls(), 3);
    // No closing layer lines either: "lg0" and "ly0" were already sent in pass 1, and discarding
    // the buffer does not arm them again.
    EXPECT_EQ(jg.t_MemN, 0);  // pass 1 and curve 1 discarded, curve 3 unseen
  }
  {
    TJGdata jg;
    Feed(jg, input);
    jg.S_Init();
    EscapeKey esc(1);  // in pass 1: the curves are neither polled nor written
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(esc.polls(), 1);
    // Here the poll comes before the circle has sent any settings, so the flags are still armed
    // and the closing layer lines get through, unlike in the case above.
    EXPECT_EQ(BufferedLines(jg), (LineList{"lg0", "ly0"}));
  }
}

// Curve numbers far apart, up to the largest there is: only the two
// polylines are walked, and the walk ends (a count up to INT32_MAX would
// overflow).
TEST(ReemitAllp, LargeCurveNumbersCostOnlyTheirPolylines) {
  TJGdata jg;
  jg.A_Line(0, 0, 1, 0);
  jg.A_Line(1, 0, 1, 1);
  jg.A_Line(5, 5, 6, 6);
  // The first two lines share one number and form one polyline; the third gets the largest int32_t
  // and forms its own. A walk over each number in between would also show in the poll count if it
  // polled per number.
  jg.EntLine[0].CrvNo = 100000000;
  jg.EntLine[1].CrvNo = 100000000;
  jg.EntLine[2].CrvNo = std::numeric_limits<int32_t>::max();
  jg.S_Init();
  EscapeKey esc(0);
  jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  // One poll for the three entries in pass 1 and one for each of the two polylines, however far
  // apart their numbers are.
  EXPECT_EQ(esc.polls(), 1 + 2);
  EXPECT_EQ(BufferedLines(jg),
            (LineList{"lg0", "ly0", "lc1", "lt1", "pl", "0 0 1 0", "1 0 1 1", "#", "pl",
                      "5 5 6 6", "#"}));
}

}  // namespace

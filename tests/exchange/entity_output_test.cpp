// Entity commands: the exact line(s) of each kind, the degenerate entities
// that are dropped at the 1e-10 tolerance, non-finite numbers, the dimension's
// length text, the four-corner solid's decision list and the polyline store.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "JwwGaibu/JwwGaibu.h"
#include "tests/support/exchange_fixtures.h"

namespace {

// Each row pairs a call with the complete list of lines it must leave in the buffer. One call may
// issue several commands, so a dropped command shows only as a line absent from the list, and the
// order of the remaining lines is checked too. The parameterised test runs each row on a TJGdata
// of its own, so no state carries over between rows; the polyline tests at the end instead make
// several calls on one object, because there the stored state is what they check.
struct EntityCase {
  const char* name;
  std::function<void(TJGdata&)> call;
  LineList lines;  // empty: nothing is written
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EntityCase. Without it a failure would print the parameter as raw bytes instead of the row's
// name.
void PrintTo(const EntityCase& c, std::ostream* os) { *os << c.name; }

class EntityLines : public testing::TestWithParam<EntityCase> {};

TEST_P(EntityLines, WritesExactLinesOrNothing) {
  TJGdata jg;
  GetParam().call(jg);
  EXPECT_EQ(BufferedLines(jg), GetParam().lines);
}

// The name becomes part of the test's name, so GoogleTest needs it to be unique within its
// instantiation and made of letters, digits and underscores; a space or hyphen in a row's name is
// rejected.
std::string CaseName(const testing::TestParamInfo<EntityCase>& info) {
  return info.param.name;
}

// The first argument prefixes the test names. Several instantiations share the one fixture, so
// each needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(
    Lines, EntityLines,
    testing::Values(
        EntityCase{"Plain", [](TJGdata& jg) { jg.S_Line(0, 0, 10, 5); },
                   {"0 0 10 5"}},
        EntityCase{"NumberForms",
                   [](TJGdata& jg) { jg.S_Line(1.5, -2.25, 1e15, 1e-5); },
                   {"1.5 -2.25 1E15 1E-5"}},
        EntityCase{"WithinTolerance",
                   [](TJGdata& jg) { jg.S_Line(0, 0, 5e-11, 5e-11); }, {}},
        // Coincident means strictly below 1e-10 in both coordinates.
        EntityCase{"AtTolerance", [](TJGdata& jg) { jg.S_Line(0, 0, 1e-10, 0); },
                   {"0 0 1E-10 0"}},
        EntityCase{"BeyondTolerance",
                   [](TJGdata& jg) { jg.S_Line(0, 0, 2e-10, 0); },
                   {"0 0 2E-10 0"}},
        // Regression: ends 1e-4 apart at 1e12 were written alike, and the
        // host got a line of no length; found by the round-trip fuzzer.
        EntityCase{"EndsWrittenAlike",
                   [](TJGdata& jg) {
                     // Numbers are written with 15 significant digits. 978234221146.4181 has 16
                     // and becomes 978234221146.418, the same text as the other end, so this line
                     // is dropped although the ends are far more than 1e-10 apart. The next call
                     // differs in the 15th digit and is written.
                     jg.S_Line(0, 978234221146.418, 0, 978234221146.4181);
                     jg.S_Line(0, 978234221146.418, 0, 978234221146.419);
                   },
                   {"0 978234221146.418 0 978234221146.419"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    PointsAndMarks, EntityLines,
    testing::Values(
        EntityCase{"Point", [](TJGdata& jg) { jg.S_Ten(1.5, -2); },
                   {"pt 1.5 -2"}},
        EntityCase{"Mark", [](TJGdata& jg) { jg.S_Mark(1, 2, 0.5, 30, 3); },
                   {"pt 1 2 0.5 30 3"}},
        EntityCase{"MarkCodeRange",
                   [](TJGdata& jg) {
                     // -7 and 11 are the outermost codes passed through. One step beyond either
                     // end, -8 and 12, the mark is still written but with code -3.
                     jg.S_Mark(0, 0, 1, 0, -7);
                     jg.S_Mark(0, 0, 1, 0, 11);
                     jg.S_Mark(0, 0, 1, 0, -8);
                     jg.S_Mark(0, 0, 1, 0, 12);
                   },
                   {"pt 0 0 1 0 -7", "pt 0 0 1 0 11", "pt 0 0 1 0 -3",
                    "pt 0 0 1 0 -3"}},
        EntityCase{"MarkZeroSizeIsOne",
                   [](TJGdata& jg) {
                     // A size within 1e-10 of zero, the limit included, is replaced by 1 and the
                     // mark is kept. A clearly negative size such as -0.5 is a valid value and
                     // stays as given.
                     jg.S_Mark(0, 0, 0, 0, 1);
                     jg.S_Mark(0, 0, -1e-10, 0, 1);
                     jg.S_Mark(0, 0, -0.5, 0, 1);
                   },
                   {"pt 0 0 1 0 1", "pt 0 0 1 0 1", "pt 0 0 -0.5 0 1"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    CirclesAndArcs, EntityLines,
    testing::Values(
        EntityCase{"Circle", [](TJGdata& jg) { jg.S_Circle(1, 2, 5); },
                   {"ci 1 2 5"}},
        EntityCase{"CircleZeroOrNegativeRadius",
                   [](TJGdata& jg) {
                     // For a radius the tolerance is inclusive: exactly 1e-10 counts as zero,
                     // while line ends exactly 1e-10 apart are still drawn. Radii have no valid
                     // negative range, so -1 is dropped as well.
                     jg.S_Circle(0, 0, 5e-11);
                     jg.S_Circle(0, 0, 1e-10);
                     jg.S_Circle(0, 0, -1);
                   },
                   {}},
        EntityCase{"ArcAlwaysSevenNumbers",
                   [](TJGdata& jg) { jg.S_Arc(0, 0, 5, 0, 90, 1, 0); },
                   {"ci 0 0 5 0 90 1 0"}},
        EntityCase{"ArcNegativeFlatness",
                   [](TJGdata& jg) { jg.S_Arc(0, 0, 5, 10, 20, -0.5, 30); },
                   {"ci 0 0 5 10 20 -0.5 30"}},
        EntityCase{"ArcDegenerate",
                   [](TJGdata& jg) {
                     // Flatness is judged by its magnitude, so -1e-10 is zero while -0.5 in the
                     // row above is drawn. The last two calls show that the exact form changes
                     // only how numbers are written, not which curves are dropped.
                     jg.S_Arc(0, 0, 5, 0, 90, 0, 0);
                     jg.S_Arc(0, 0, 5, 0, 90, -1e-10, 0);
                     jg.S_Arc(0, 0, 0, 0, 90, 1, 0);
                     jg.S_Arc(0, 0, 5, 0, 90, 0, 0, TRealForm::kExact);
                     jg.S_Circle(0, 0, 5e-11, TRealForm::kExact);
                   },
                   {}},
        // A held curve's own numbers come back as read; the angles are
        // computed and keep 15 digits.
        EntityCase{"CircleOfAHeldCurve",
                   [](TJGdata& jg) { jg.S_Circle(0.1 + 0.2, 2, 5, TRealForm::kExact); },
                   {"ci 0.30000000000000004 2 5"}},
        EntityCase{"ArcOfAHeldCurve",
                   [](TJGdata& jg) {
                     // The exact form is not applied to every argument. The centre keeps 17
                     // digits, as does the last argument, -140.26505038835353, but the start angle
                     // 100/3 is cut to 33.3333333333333.
                     jg.S_Arc(0.1 + 0.2, 0, 5, 100.0 / 3, 90, 0.5, -140.26505038835353,
                              TRealForm::kExact);
                   },
                   {"ci 0.30000000000000004 0 5 33.3333333333333 90 0.5 -140.26505038835353"}},
        EntityCase{"ArcOfAHeldCurveRounded",
                   [](TJGdata& jg) {
                     // The same sum 0.1 + 0.2 as above, now written with 15 digits, loses its
                     // trailing 4 and comes out as 0.3.
                     jg.S_Arc(0.1 + 0.2, 0, 5, 10, 20, -0.5, 30, TRealForm::kRounded);
                   },
                   {"ci 0.3 0 5 10 20 -0.5 30"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Texts, EntityLines,
    testing::Values(
        EntityCase{"CodesByKind",
                   [](TJGdata& jg) {
                     // Codes 1 to 9 each select a command of their own. 0 gives "ch", and so do -1
                     // and 10 on either side of the range: an unknown code falls back and the text
                     // is not lost.
                     for (int no : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
                       jg.S_Text(no, 0, 0, 1, 0, u"a");
                     }
                   },
                   {"ch 0 0 1 0 \"a", "ch 0 0 1 0 \"a", "cv 0 0 1 0 \"a",
                    "cs 0 0 1 0 \"a", "cr 0 0 1 0 \"a", "co 0 0 1 0 \"a",
                    "cp 0 0 1 0 \"a", "ct 0 0 1 0 \"a", "ck 0 0 1 0 \"a",
                    "cz 0 0 1 0 \"a", "c2 0 0 1 0 \"a", "ch 0 0 1 0 \"a"}},
        EntityCase{"SpacesAndQuotesKept",
                   [](TJGdata& jg) {
                     // The text runs from the opening quote to the end of the line. There is no
                     // closing quote, inner quotes are not escaped, and leading and trailing
                     // spaces, here an ideographic one, must not be trimmed.
                     jg.S_Text(2, 1.5, 2, -1, 0, u" a \"b\"\u3000");
                   },
                   {"cs 1.5 2 -1 0 \" a \"b\"\u3000"}},
        EntityCase{"BlankTextDropped",
                   [](TJGdata& jg) {
                     // Ideographic spaces and tabs count as blank just as ordinary spaces do, so
                     // the second text is dropped like the empty one.
                     jg.S_Text(1, 0, 0, 1, 0, u"");
                     jg.S_Text(1, 0, 0, 1, 0, u" \u3000\t ");
                   },
                   {}},
        EntityCase{"ZeroDirectionVector",
                   [](TJGdata& jg) {
                     // The direction is zero only when both components are within 1e-10, the limit
                     // included. (1e-10, -1e-10) is therefore dropped, while (0, 2e-10) has one
                     // component beyond the limit and is written.
                     jg.S_Text(1, 0, 0, 0, 5e-11, u"a");
                     jg.S_Text(1, 0, 0, 1e-10, -1e-10, u"a");
                     jg.S_Text(1, 0, 0, 0, 2e-10, u"b");
                   },
                   {"cv 0 0 0 2E-10 \"b"}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Dimensions, EntityLines,
    testing::Values(
        EntityCase{"GivenText",
                   [](TJGdata& jg) {
                     // A dimension is three lines that belong together: "msg", the line and its
                     // text. Given text is copied with its leading space; only a blank one is
                     // replaced by the length.
                     jg.S_Dim(0, 0, 3, 4, 1, 2, 1, 0, u" 12 mm");
                   },
                   {"msg", "0 0 3 4", "cs 1 2 1 0 \" 12 mm"}},
        EntityCase{"BlankTextIsTheLength",
                   [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 1, 2, 1, 0, u" "); },
                   {"msg", "0 0 3 4", "cs 1 2 1 0 \"5"}},
        // Rounded half up at the tenth decimal: ...90|51 becomes ...91.
        EntityCase{"LengthRoundedToTenDecimals",
                   [](TJGdata& jg) {
                     // The rounding applies to the length text alone. The end point in the line
                     // above it keeps its twelve decimals.
                     jg.S_Dim(0, 0, 0.123456789051, 0, 0, 0, 1, 0, u"");
                   },
                   {"msg", "0 0 0.123456789051 0", "cs 0 0 1 0 \"0.1234567891"}},
        // Regression: length / 1e-10 is beyond any 64-bit integer here.
        EntityCase{"LongLength",
                   [](TJGdata& jg) { jg.S_Dim(0, 0, 3e9, 0, 0, 0, 1, 0, u""); },
                   {"msg", "0 0 3000000000 0", "cs 0 0 1 0 \"3000000000"}},
        // The numbers are finite but the length is not.
        EntityCase{"InfiniteLength",
                   [](TJGdata& jg) {
                     // The difference 2e308 exceeds the largest double, about 1.8e308, and
                     // overflows to infinity. The whole group is dropped, so no "msg" is left
                     // without its line and text.
                     jg.S_Dim(-1e308, 0, 1e308, 0, 0, 0, 1, 0, u"");
                   },
                   {}},
        EntityCase{"Degenerate",
                   [](TJGdata& jg) {
                     // Either part can drop the whole dimension: the first call has coincident
                     // ends even though its text is given, the second a zero text direction.
                     jg.S_Dim(0, 0, 5e-11, 0, 0, 0, 1, 0, u"a");
                     jg.S_Dim(0, 0, 1, 0, 0, 0, 0, 1e-10, u"a");
                   },
                   {}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Solids, EntityLines,
    testing::Values(
        EntityCase{"TwoCorners",
                   [](TJGdata& jg) {
                     jg.S_Solid2(0, 0, 1, 1);
                     jg.S_Solid2(0, 0, 5e-11, 0);
                   },
                   {"sl 0 0 1 1"}},
        EntityCase{"ThreeCorners",
                   [](TJGdata& jg) {
                     // After the good triangle, each call makes a different pair coincide: corners
                     // 1 and 2, then 2 and 3, then 3 and 1. A triangle needs all three pairs
                     // apart.
                     jg.S_Solid3(0, 0, 1, 0, 0, 1);
                     jg.S_Solid3(0, 0, 0, 0, 0, 1);
                     jg.S_Solid3(0, 0, 1, 0, 1, 0);
                     jg.S_Solid3(0, 0, 1, 0, 0, 0);
                   },
                   {"sl 0 0 1 0 0 1"}},
        EntityCase{"CircularSolidCodes",
                   [](TJGdata& jg) {
                     // Only 0, 5, 100 and -1 are accepted. Unlike a mark's code, a bad one is not
                     // replaced: for 3 and 1 nothing is written.
                     for (int cod : {0, 5, 100, -1, 3, 1}) {
                       jg.S_SolidC(0, 0, 5, 1, 0, 0, 360, cod);
                     }
                   },
                   {"sc 0 0 5 1 0 0 360 0", "sc 0 0 5 1 0 0 360 5",
                    "sc 0 0 5 1 0 0 360 100", "sc 0 0 5 1 0 0 360 -1"}},
        EntityCase{"CircularSolidDCodes",
                   [](TJGdata& jg) {
                     // This command takes a narrower set than S_SolidC: 5 and -1 are valid there
                     // but drop the solid here.
                     for (int cod : {0, 100, 5, -1}) {
                       jg.S_SolidD(1, 2, 5, 0.5, 10, 20, 30, cod);
                     }
                   },
                   {"se 1 2 5 0.5 10 20 30 0", "se 1 2 5 0.5 10 20 30 100"}},
        EntityCase{"CircularSolidsDegenerate",
                   [](TJGdata& jg) {
                     jg.S_SolidC(0, 0, 1e-10, 1, 0, 0, 360, 0);
                     jg.S_SolidC(0, 0, 5, 1e-10, 0, 0, 360, 0);
                     jg.S_SolidD(0, 0, -5, 1, 0, 0, 360, 0);
                     jg.S_SolidD(0, 0, 5, 0, 0, 0, 360, 100);
                   },
                   {}},
        EntityCase{"Rings",
                   [](TJGdata& jg) {
                     // The inner radius must lie clearly below the outer one. 5 - 2e-10 is beyond
                     // the tolerance and is still a ring, whereas 5 - 5e-11 in the next row is
                     // not.
                     jg.S_SolidO(0, 0, 5, 1, 0, 0, 360, 2);
                     jg.S_SolidG(0, 0, 5, -1, 0, 0, 360, 5 - 2e-10);
                   },
                   {"so 0 0 5 1 0 0 360 2", "sg 0 0 5 -1 0 0 360 4.9999999998"}},
        EntityCase{"RingsDegenerate",
                   [](TJGdata& jg) {
                     // Both ring commands share one signature, so a member pointer runs the same
                     // six rejections on each.
                     for (auto ring : {&TJGdata::S_SolidO, &TJGdata::S_SolidG}) {
                       (jg.*ring)(0, 0, 5, 1, 0, 0, 360, 5);          // ri = r
                       (jg.*ring)(0, 0, 5, 1, 0, 0, 360, 5 - 5e-11);  // too near
                       (jg.*ring)(0, 0, 5, 1, 0, 0, 360, 6);          // ri > r
                       (jg.*ring)(0, 0, 5, 1, 0, 0, 360, 1e-10);      // ri zero
                       (jg.*ring)(0, 0, 1e-10, 1, 0, 0, 360, -1);     // r zero
                       (jg.*ring)(0, 0, 5, 1e-10, 0, 0, 360, 2);      // h zero
                     }
                   },
                   {}}),
    CaseName);

// Corners of a unit square: P1 (0, 0), P2 (1, 0), P3 (1, 1), P4 (0, 1).
INSTANTIATE_TEST_SUITE_P(
    FourCornerSolid, EntityLines,
    testing::Values(
        EntityCase{"AllDistinct",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1); },
                   {"sl 0 0 1 0 1 1 0 1"}},
        EntityCase{"P1EqualsP2",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 0, 0, 1, 1, 0, 1); },
                   {"sl 0 0 1 1 0 1"}},
        EntityCase{"P3EqualsP1",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 1, 0, 0, 0, 0, 1); },
                   {}},
        EntityCase{"P4EqualsP1",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 0); },
                   {"sl 0 0 1 0 1 1"}},
        EntityCase{"P3EqualsP2",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 1, 0, 1, 0, 0, 1); },
                   {"sl 0 0 1 0 0 1"}},
        EntityCase{"P4EqualsP2",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 1, 0, 1, 1, 1, 0); },
                   {}},
        // Corners written alike count as one, as the host reads them.
        EntityCase{"P2WrittenAsP1",
                   [](TJGdata& jg) {
                     // 1e12 + 1e-4 needs 17 digits and is written as 1000000000000, the same as
                     // P1. The solid then follows the P1 = P2 rule and shrinks to the triangle P1
                     // P3 P4.
                     jg.S_Solid4(1e12, 0, 1e12 + 1e-4, 0, 1, 1, 0, 1);
                   },
                   {"sl 1000000000000 0 1 1 0 1"}},
        EntityCase{"P4EqualsP3",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 1, 0, 1, 1, 1, 1); },
                   {"sl 0 0 1 0 1 1"}},
        // Rule 1 leaves the triangle P1 P3 P4, which has P1 = P3.
        EntityCase{"P1P2P3Equal",
                   [](TJGdata& jg) { jg.S_Solid4(0, 0, 0, 0, 0, 0, 0, 1); },
                   {}}),
    CaseName);

// Regression: a NaN or infinity must never reach the host; such an entity is
// dropped like a degenerate one.
TEST(EntityOutput, NonFiniteNumberDropsTheEntity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each command puts the value into one argument and keeps the others drawable. NaN makes every
  // ordered comparison false, so a test such as "below 1e-10" does not catch it. A new command
  // here must also be drawable with 0.75, which is passed further down.
  const std::function<void(TJGdata&, double)> commands[] = {
      [](TJGdata& jg, double v) { jg.S_Line(0, 0, v, 1); },
      [](TJGdata& jg, double v) { jg.S_Ten(v, 0); },
      [](TJGdata& jg, double v) { jg.S_Mark(0, 0, v, 0, 1); },
      [](TJGdata& jg, double v) { jg.S_Mark(0, 0, 1, v, 1); },
      [](TJGdata& jg, double v) { jg.S_Circle(0, 0, v); },
      [](TJGdata& jg, double v) { jg.S_Arc(0, 0, 5, 0, 90, 1, v); },
      [](TJGdata& jg, double v) { jg.S_Circle(0, v, 1, TRealForm::kExact); },
      [](TJGdata& jg, double v) { jg.S_Arc(0, 0, 5, v, 90, 1, 0, TRealForm::kExact); },
      [](TJGdata& jg, double v) { jg.S_Text(1, v, 0, 1, 0, u"a"); },
      [](TJGdata& jg, double v) { jg.S_Dim(0, 0, 1, 0, 0, v, 1, 0, u"a"); },
      [](TJGdata& jg, double v) { jg.S_Dim(0, 0, v, 0, 0, 0, 1, 0, u""); },
      [](TJGdata& jg, double v) { jg.S_Solid2(0, 0, 1, v); },
      [](TJGdata& jg, double v) { jg.S_Solid3(0, 0, 1, 0, v, 1); },
      [](TJGdata& jg, double v) { jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, v); },
      [](TJGdata& jg, double v) { jg.S_SolidC(0, 0, 5, 1, 0, v, 360, 0); },
      [](TJGdata& jg, double v) { jg.S_SolidD(0, 0, 5, 1, 0, 0, v, 0); },
      [](TJGdata& jg, double v) { jg.S_SolidO(0, 0, 5, 1, v, 0, 360, 2); },
      [](TJGdata& jg, double v) { jg.S_SolidG(0, 0, 5, 1, 0, 0, 360, v); },
  };
  for (size_t i = 0; i < std::size(commands); ++i) {
    for (double bad : {nan, inf, -inf}) {
      TJGdata jg;
      commands[i](jg, bad);
      EXPECT_EQ(BufferedLines(jg), LineList{}) << "command " << i;
      // This proves that the bad value alone caused the drop, not some other argument. Only the
      // count is checked, because the commands write different numbers of lines.
      commands[i](jg, 0.75);  // the same call with a finite value writes
      EXPECT_GT(jg.t_MemN, 0) << "command " << i;
    }
  }
}

TEST(PolylineStore, GroupMarkers) {
  TJGdata jg;
  // The two markers are written unconditionally, even with nothing between them. Choosing whether
  // brackets are needed is left to S_PLine.
  jg.S_PLineStart();
  jg.S_PLineEnd();
  EXPECT_EQ(BufferedLines(jg), (LineList{"pl", "#"}));
}

TEST(PolylineStore, WritesNothingOneLineOrAGroup) {
  TJGdata jg;
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_PLine(); }), LineList{});

  jg.S_PLineSet(0, 0, 1, 0);
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_PLine(); }), LineList{"0 0 1 0"});

  // The store now holds three segments of which two are drawn. Two drawn segments are enough for
  // brackets, and the zero-length one leaves no line inside them.
  jg.S_PLineSet(1, 0, 1, 0);  // zero length: no line, still a segment
  jg.S_PLineSet(1, 0, 1, 1);
  EXPECT_EQ(jg.t_PLineN, 3);
  EXPECT_EQ(jg.t_PLine.size(), 3u);  // one entry per segment
  const LineList group = {"pl", "0 0 1 0", "1 0 1 1", "#"};
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_PLine(); }), group);
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_PLine(); }), group);  // the store stays
}

// The brackets count the segments drawn: an empty "pl" ... "#" group would
// reach the host as a polyline of nothing.
TEST(PolylineStore, SegmentsOfNoLengthCountAsNone) {
  struct Row {
    const char* name;
    std::vector<std::array<double, 4>> segments;
    LineList lines;
  };
  // Brackets depend on the drawn segments, not the stored ones: the last row stores three, draws
  // one and gets a plain line. In the second row 1 + 1e-16 is already 1 as a double, whose spacing
  // there is about 2.2e-16.
  const Row rows[] = {
      {"only zero-length segments", {{1, 0, 1, 0}, {2, 2, 2, 2}}, {}},
      {"ends that are written alike", {{1, 0, 1 + 1e-16, 0}, {3, 3, 3, 3}}, {}},
      {"one drawn among them: a plain line", {{1, 0, 1, 0}, {0, 0, 1, 0}, {2, 2, 2, 2}},
       {"0 0 1 0"}},
  };
  for (const Row& r : rows) {
    TJGdata jg;
    for (const auto& s : r.segments) jg.S_PLineSet(s[0], s[1], s[2], s[3]);
    EXPECT_EQ(LinesOf(jg, [&] { jg.S_PLine(); }), r.lines) << r.name;
  }
}

TEST(PolylineStore, OnlyResetEmptiesIt) {
  TJGdata jg;
  jg.S_PLineSet(0, 0, 1, 0);
  jg.S_PLineSet(1, 0, 1, 1);
  // Neither S_Init nor StopJwwGaibu touches the store, so segments remain until S_PLineReset. A
  // caller starting a new polyline has to reset first, or the old segments are drawn with it.
  jg.S_Init();
  jg.StopJwwGaibu();
  EXPECT_EQ(jg.t_PLineN, 2);
  jg.S_PLineReset();
  EXPECT_EQ(jg.t_PLineN, 0);
  EXPECT_TRUE(jg.t_PLine.empty());
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_PLine(); }), LineList{});
  // After the reset the store is usable again from the start: a single new segment comes out as a
  // plain line, with none of the earlier ones.
  jg.S_PLineSet(2, 2, 3, 3);
  EXPECT_EQ(LinesOf(jg, [&] { jg.S_PLine(); }), LineList{"2 2 3 3"});
}

}  // namespace

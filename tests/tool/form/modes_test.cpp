// The entry condition of each mode: a run whose picks do not suit its mode,
// or that reads an indicated point the host did not deliver, is rejected
// and leaves the exchange file exactly as it was. A point delivered at the
// origin counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_table.h"

namespace {

const RunCase kCases[] = {
    {"Mode4WithOneCircleIsRejected", kForm, {u"4"}, kHeader + Crlf({"ci 0 0 10"}),
     kLeftAsWritten},
    {"Mode6WithCircleOnlyIsRejected", kForm, {u"6"}, kHeader + Crlf({"ci 0 0 10"}),
     kLeftAsWritten},
    // Without its point 2, mode 3 drew two tangents through the origin.
    {"Mode3WithoutPoint2IsRejected", kForm, {u"3"},
     kHeader + Crlf({"hp1 0 -20", "hp3 0 -20", "ci 0 0 10"}), kLeftAsWritten},
    {"Mode3WithPoint2AtTheOriginDraws", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 0", "ci 20 0 10"}), Pen({"-71.6025403784439 -41.3397459621556 101.602540378444 58.6602540378444",
          "101.602540378444 -58.6602540378444 -71.6025403784439 41.3397459621556"})},
    // Without its point 2, mode 6 cut the line as if it were at the origin.
    {"Mode6WithoutPoint2IsRejected", kForm, {u"6"},
     kHeader + Crlf({"hp1 50 0", "hp3 60 0"}) + kLine, kLeftAsWritten},
    {"Mode6WithoutPoint3IsRejected", kForm, {u"6"},
     kHeader + Crlf({"hp2 40 0"}) + kLine, kLeftAsWritten},
    {"Mode7WithoutPoint2IsRejected", kForm, {u"7"},
     kHeader + Crlf({"hp3 60 0"}) + kLine, kLeftAsWritten},
    {"Mode7WithoutPoint3IsRejected", kForm, {u"7"},
     kHeader + Crlf({"hp1 60 0", "hp2 40 0"}) + kLine, kLeftAsWritten},
    {"Mode8WithoutPoint1IsRejected", kForm, {u"8"},
     kHeader + Crlf({"hp2 120 0", "hp3 10 0"}) + kLine, kLeftAsWritten},
    {"Mode8WithoutPoint2IsRejected", kForm, {u"8"},
     kHeader + Crlf({"hp1 90 0"}) + kLine, kLeftAsWritten},
    // Suffixes mark how the host snapped the point; it was delivered.
    {"Mode6WithPointsAtTheOriginAndSuffixesCuts", kForm, {u"6"},
     WithPoints("hp2- 0 0", "hp3ln 40 0"), HdPen({"40 0 100 0"})},
    {"Mode9WithLinesOnlyIsRejected", kForm, {u"9"}, kHeader + Crlf({"hp2 0 -13"}) + kLine,
     kLeftAsWritten},
    {"Mode10WithOneArcIsRejected", kForm, {u"10"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}) + kLine, kLeftAsWritten},
    {"Mode9WithoutPoint2IsRejected", kForm, {u"9"},
     kHeader + Crlf({"hp3 0 -20", "ci 0 0 10"}), kLeftAsWritten},
    // Mode 11 measures from a line and draws on a curve: it needs both.
    {"Mode11WithCurveOnlyIsRejected", kForm, {u"11", u"90"},
     kHeader + Crlf({"ci 0 0 10"}), kLeftAsWritten},
    {"Mode11WithLineOnlyIsRejected", kForm, {u"11", u"90"}, kHeader + kLine,
     kLeftAsWritten},
    {"Mode12WithoutPoint2IsRejected", kForm, {u"12"},
     kHeader + Crlf({"hp3 20 5", "ci 0 0 10"}), kLeftAsWritten},
    {"Mode12WithLinesOnlyIsRejected", kForm, {u"12"}, kHeader + Crlf({"hp2 20 5"}) + kLine,
     kLeftAsWritten},
};

class FormModes : public RunTableTest {};

TEST_P(FormModes, EntryConditionDecidesTheRun) { RunRow(); }

INSTANTIATE_TEST_SUITE_P(Rows, FormModes, ::testing::ValuesIn(kCases), RunCaseName);

// A refused run says why: the picks, a point not delivered, or a line of no
// length to measure an angle from (a run that writes nothing for a curve it
// cannot draw on is accepted).
TEST(FormModes, RefusalSaysWhy) {
  const struct {
    const char* name;
    std::vector<std::u16string> parameters;
    std::string exchange;
    TRefusal refusal;
  } cases[] = {
      {"mode 11, curve only", {u"11"}, kHeader + Crlf({"ci 0 0 10"}), TRefusal::kPicks},
      {"mode 11, line of no length", {u"11"}, kHeader + Crlf({"5 5 5 5", "ci 0 0 10"}),
       TRefusal::kZeroLengthLine},
      {"mode 11, radius 0", {u"11"}, kHeader + Crlf({"0 0 1 0", "ci 0 0 0"}),
       TRefusal::kNone},
      {"mode 12, no point 2", {u"12"}, kHeader + Crlf({"ci 0 0 10"}), TRefusal::kPoints},
      {"mode 12, point at the centre", {u"12"}, kHeader + Crlf({"hp2 0 0", "ci 0 0 10"}),
       TRefusal::kNone},
  };
  ProgramFolder folder;
  ASSERT_TRUE(folder.Ready());
  for (const auto& c : cases) {
    EXPECT_EQ(folder.RunForm(c.parameters, c.exchange, std::nullopt).refusal, c.refusal)
        << c.name;
  }
}

}  // namespace

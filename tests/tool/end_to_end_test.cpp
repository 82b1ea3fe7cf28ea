// Whole runs as the host makes them, by the built program or its form in
// process: one table of exchange file, parameters and the exact lines left
// in JWC_TEMP.TXT (rejected runs: the file as it was). Every number is
// computed with the portable functions, so each build must write the same
// digits, down to the last one.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Encoding.h"
#include "tests/support/e2e.h"
#include "tests/support/output_lines.h"

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

std::string Crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

// A typical host header: sheet 60 x 40 (reach 100), axis 0, layer 0-0,
// colour 1, line type 1, width 1.
const std::string kHeader =
    Crlf({"hzs 60 40", "hk 0", "lg0", "ly0", "lc1", "lt1", "lw1"});

std::vector<std::string> Pen(std::initializer_list<std::string> after) {
  std::vector<std::string> lines{"lg0", "ly0", "lc1", "lt1", "lw1"};
  lines.insert(lines.end(), after);
  return lines;
}

std::vector<std::string> HdPen(std::initializer_list<std::string> after) {
  std::vector<std::string> lines{"hd"};
  const std::vector<std::string> pen = Pen(after);
  lines.insert(lines.end(), pen.begin(), pen.end());
  return lines;
}

// An accepted run that draws nothing still restores layer group and layer.
const std::vector<std::string> kNothingDrawn{"lg0", "ly0"};
// No expected lines: the run is rejected and the file stays as it was.
const std::vector<std::string> kLeftAsWritten{};

// Each program start costs time (the more under Wine): the main case of
// every mode and the runs that concern the process itself start the built
// program; the other cases drive the same form in process.
enum Through { kProgram, kForm };

struct RunCase {
  const char* name;
  Through through;
  std::vector<std::u16string> parameters;
  std::string exchange;             // empty: there is no exchange file
  std::vector<std::string> output;  // the lines left in the exchange file
  std::optional<std::string> settings = std::nullopt;       // before the run
  std::optional<std::string> settingsAfter = std::nullopt;  // exact bytes
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// Circles (0, 0) r 10 and (30, 0) r 5: outer +, outer -, inner +, inner -.
const std::string kFourCircleTangents[] = {
    "-96.9346630516603 26.5267996384994 100.267996384994 -6.80653369483397",
    "100.267996384994 6.80653369483397 -96.9346630516603 -26.5267996384994",
    "-81.6025403784438 58.6602540378444 91.6025403784439 -41.3397459621556",
    "91.6025403784439 41.3397459621556 -81.6025403784438 -58.6602540378444"};

std::vector<std::string> CircleTangentsWithPen() {
  return Pen({kFourCircleTangents[0], kFourCircleTangents[1],
              kFourCircleTangents[2], kFourCircleTangents[3]});
}

const std::string kLine = Crlf({"0 0 100 0"});

std::string WithPoints(std::string_view p2, std::string_view p3) {
  return kHeader + Crlf({p2, p3}) + kLine;
}

const RunCase kCases[] = {
    // ---- Mode 1: tangent at an angle ----
    {"Mode1CircleAtZero", kProgram, {u"1", u"0"}, kHeader + Crlf({"ci 0 0 10"}),
     Pen({"10 100 10 -100"})},
    {"Mode1TiltedEllipse", kForm, {u"1", u"0"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 30"}),
     Pen({"58.6602540378439 -81.6025403784442 -41.3397459621551 91.6025403784442"})},
    {"Mode1CircleWinsOverEarlierArcAndSheetDefaults", kForm, {u"1", u"0"},
     Crlf({"lg0", "ly0", "lc1", "lt1", "ci 50 50 3 0 90 0.5 0", "ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1", "10.0000000000001 2030 10.0000000000001 -2030"}},
    {"Mode1DialogSettingsAndPresetsRewritten", kProgram, {u"1", u"0"},
     kHeader + Crlf({"ci 0 0 10"}),
     {"lg0", "ly0", "lc3", "lt11", "lw25", "10 100 10 -100"},
     Crlf({"70", "80", "3", "10", "25", "5", "C=3 L=5 W=25", "C=0 L=0 W="}),
     std::string(kMark) +
         Crlf({"70", "80", "3", "10", "25", "2", "C=3 L=5 W=25", "C=0 L=0 W="})},
    {"Mode1CurrentRgbColourKeepsItsValue", kForm, {u"1", u"0"},
     Crlf({"hzs 60 40", "lg0", "ly0", "lc10 255", "lt1", "lw1", "ci 0 0 10"}),
     {"lg0", "ly0", "lc10 255", "lt1", "lw1", "10 100 10 -100"}},
    {"Mode1ZeroRadiusDrawsNothing", kForm, {u"1", u"0"}, kHeader + Crlf({"ci 0 0 0"}),
     kNothingDrawn},
    {"Mode1OverflowingEllipseWritesNoLine", kForm, {u"1", u"0"},
     kHeader + Crlf({"ci 0 0 1e300 0 360 0.5 0"}), Pen({})},
    {"Mode1WithLinesOnlyIsRejected", kProgram, {u"1", u"0"}, kHeader + kLine,
     kLeftAsWritten},

    // ---- Mode 2: tangents in a direction ----
    {"Mode2WithoutAngleAndBz", kProgram, {u"2"}, kHeader + Crlf({"bz", "ci 0 0 10"}),
     [] {
       std::vector<std::string> lines =
           Pen({"100 -10 -100 -9.99999999999999", "100 10 -100 10"});
       lines.insert(lines.begin(), "bz");
       return lines;
     }()},
    {"Mode2FromAxisAngle", kForm, {u"2", u"0"},
     Crlf({"hzs 60 40", "hk 30", "lg0", "ly0", "lc1", "lt1", "lw1", "ci 0 0 10"}),
     Pen({"91.6025403784439 41.3397459621556 -81.6025403784439 -58.6602540378444",
          "81.6025403784439 58.6602540378444 -91.6025403784439 -41.3397459621556"})},
    {"Mode2EllipseVertical", kForm, {u"2", u"90"},
     kHeader + Crlf({"ci 0 0 10 0 360 0.5 0"}),
     Pen({"10 100 9.99999999999998 -100", "-9.99999999999999 100 -10 -100"})},
    {"Mode2NegativeFlatnessDrawsNothing", kForm, {u"2", u"0"},
     kHeader + Crlf({"ci 0 0 10 0 360 -0.5 0"}), kNothingDrawn},

    // ---- Mode 3: tangents through indicated point 2 ----
    {"Mode3CircleUtf8", kProgram, {u"3"},
     std::string(kMark) + kHeader + Crlf({"hp2 0 -13", "ci 0 0 5"}),
     Pen({"33.8461538462818 -94.2307692307235 -43.076923077051 90.3846153845545",
          "43.0769230770522 90.3846153845541 -33.8461538462829 -94.230769230723"})},
    {"Mode3PointOnCircleDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 5.000000000001", "ci 0 0 5"}), kNothingDrawn},
    {"Mode3EllipseFromBelow", kProgram, {u"3"},
     kHeader + Crlf({"hp2 0 -20", "ci 0 0 10 0 360 0.5 0"}),
     Pen({"55.5656051396309 87.6023316638639 -36.2006884085938 -90.1023316638639",
          "-55.5656051396309 87.6023316638639 36.2006884085937 -90.1023316638638"})},
    {"Mode3EllipseFromBeside", kForm, {u"3"},
     kHeader + Crlf({"hp2 20 0", "ci 0 0 10 0 360 0.5 0"}),
     Pen({"-91.0768922830524 -32.0651368301831 101.076892283052 23.4048827923387",
          "-91.0768922830523 32.0651368301837 101.076892283052 -23.4048827923393"})},
    {"Mode3PointInsideEllipseDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 5 0", "ci 0 0 10 0 360 0.5 0"}), kNothingDrawn},
    {"Mode3ZeroFlatnessDrawsNothing", kForm, {u"3"},
     kHeader + Crlf({"hp2 0 -20", "ci 0 0 10 0 360 0 0"}), kNothingDrawn},

    // ---- Mode 4: common tangents ----
    {"Mode4TwoCircles", kProgram, {u"4"}, kHeader + Crlf({"ci 0 0 10", "ci 30 0 5"}),
     CircleTangentsWithPen()},
    {"Mode4TwoArcsSmallerFirst", kForm, {u"4"},
     kHeader + Crlf({"ci 30 0 5 0 180 1 0", "ci 0 0 10 0 90 1 0"}),
     CircleTangentsWithPen()},
    {"Mode4FirstCircleWithFirstArc", kForm, {u"4"},
     kHeader + Crlf({"ci 30 0 5 0 180 1 0", "ci 0 0 10", "ci 100 100 1"}),
     CircleTangentsWithPen()},
    {"Mode4NestedCirclesWritePenOnly", kForm, {u"4"},
     kHeader + Crlf({"ci 0 0 10", "ci 2 0 3"}), Pen({})},
    {"Mode4NegativeRadiusDrawsNothing", kForm, {u"4"},
     kHeader + Crlf({"ci 0 0 -10", "ci 30 0 5"}), kNothingDrawn},
    {"Mode4WithOneCircleIsRejected", kForm, {u"4"}, kHeader + Crlf({"ci 0 0 10"}),
     kLeftAsWritten},

    // ---- Mode 5: removal ----
    {"Mode5RemovesPicked", kProgram, {u"5"}, kHeader + kLine, {"hd", "lg0", "ly0"}},
    {"Mode5WithoutExchangeFile", kProgram, {u"5"}, "", kLeftAsWritten},

    // ---- Where the C libraries of Linux and Windows round differently ----
    // Contacts near a multiple of pi/2, huge angles, tilts and axis angles:
    // the lines must carry the same digits on every build. Without a
    // header the reach is 2030.
    {"SineNearHalfTurnSameOnEveryBuild", kForm, {u"1", u"0"}, Crlf({"ci -10 0 10"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1.24301650113456E-13 2030 1.24301650113456E-13 -2030"}},
    {"TangentFromPointNearQuadrantSameOnEveryBuild", kForm, {u"3"},
     Crlf({"hp2 0 -13", "ci -5 0 5"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1351.59793814149 -1510.15463917781 -1369.02061855387 1503.45360824999",
      "-3.48347909070845E-12 2030.00000000001 -3.98068569116228E-12 -2029.99999999999"}},
    {"HugeAngleSameOnEveryBuild", kForm, {u"1", u"1e15"}, Crlf({"ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1",
      "2001.12357342392 341.356246836347 -1997.31311880771 -362.987532576134"}},
    {"HugeReachSameOnEveryBuild", kForm, {u"1", u"0"}, Crlf({"hzs 1E15 0", "ci 0 0 10"}),
     {"lg0", "ly0", "lc1", "lt1", "10.0612323399574 1E15 10.0612323399574 -1E15"}},
    {"HugeTiltSameOnEveryBuild", kForm, {u"1", u"30"},
     Crlf({"ci 0 0 10 0 360 0.5 1e18"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1468.54861007418 -1412.54039095048 -2012.94247796489 -184.444385607949"}},
    {"HugeAxisAngleSameOnEveryBuild", kForm, {u"2", u"30"},
     Crlf({"hk -1e18", "ci 0 0 10 0 360 0.5 20"}),
     {"lg0", "ly0", "lc1", "lt1",
      "1805.26751175438 949.650492234906 -447.842385847363 -1974.81455008699",
      "1786.24590492855 943.661784645618 -466.863992673193 -1980.80325767627"}},

    // ---- Modes 6 to 8: line editing ----
    {"Mode6CutWithOwnAttributes", kProgram, {u"6"},
     kHeader + Crlf({"hp2 30 5", "hp3 70 -5", "lg3", "ly2", "lc5", "lt2",
                     "lw3", "z1"}) + kLine,
     {"hd", "lg3", "ly2", "lc5", "lt2", "lw3", "z1", "0 0 30 0", "70 0 100 0",
      "lg0", "ly0"}},
    {"Mode6RgbLineAndBz", kForm, {u"6"},
     kHeader + Crlf({"bz", "hp2 30 5", "hp3 70 -5", "lc10 16711680"}) + kLine,
     {"hd", "bz", "lg0", "ly0", "lc10 16711680", "lt1", "lw1", "0 0 30 0",
      "70 0 100 0"}},
    {"Mode6FromBeforeStart", kForm, {u"6"}, WithPoints("hp2 -10 0", "hp3 40 0"),
     HdPen({"40 0 100 0"})},
    {"Mode6WholeLineGoes", kForm, {u"6"}, WithPoints("hp2 -10 0", "hp3 110 0"),
     HdPen({})},
    {"Mode6BeyondEndLengthens", kForm, {u"6"}, WithPoints("hp2 120 0", "hp3 130 0"),
     HdPen({"0 0 120 0"})},
    {"Mode6VerticalLine", kForm, {u"6"},
     kHeader + Crlf({"hp2 5 30", "hp3 -5 70", "0 0 0 100"}),
     HdPen({"0 0 1.83697019872103E-15 30", "4.28626379701574E-15 70 0 100"})},
    {"Mode6WithCircleOnlyIsRejected", kForm, {u"6"}, kHeader + Crlf({"ci 0 0 10"}),
     kLeftAsWritten},
    // "hd" removes every picked entity: the ones not edited come back as
    // they were, after the edited line.
    {"Mode6KeepsSecondPickedLine", kForm, {u"6"},
     WithPoints("hp2 30 5", "hp3 70 -5") + Crlf({"lc3", "z2", "10 10 20 20"}),
     HdPen({"0 0 30 0", "70 0 100 0", "lc3", "z2", "10 10 20 20"})},
    {"Mode7KeepsPickedCircleWithItsRgb", kForm, {u"7"},
     WithPoints("hp2 30 5", "hp3 70 -5") +
         Crlf({"lc10 255", "ci 50 50 5", "BL 1 2 blockname"}),
     HdPen({"30 0 70 0", "lc10 255", "ci 50 50 5"})},
    {"Mode7PointsInReverseOrder", kProgram, {u"7"}, WithPoints("hp2 70 -5", "hp3 30 5"),
     HdPen({"30 0 70 0"})},
    // Within 1e-10 of the start counts as before it: S itself is written,
    // not its projection 1e-11 away.
    {"Mode7StartWithinTolerance", kForm, {u"7"},
     WithPoints("hp2 0.00000000001 0", "hp3 40 0"), HdPen({"0 0 40 0"})},
    {"Mode7WholeLineKept", kForm, {u"7"}, WithPoints("hp2 -10 0", "hp3 110 0"),
     HdPen({"0 0 100 0"})},
    {"Mode7BeyondEnd", kForm, {u"7"}, WithPoints("hp2 120 0", "hp3 130 0"),
     HdPen({"120 0 100 0"})},
    {"Mode8EndNearerPoint1", kProgram, {u"8"}, kHeader + Crlf({"hp1 90 3", "hp2 130 7"}) + kLine,
     HdPen({"0 0 130 0"})},
    {"Mode8StartNearerPoint1", kForm, {u"8"}, kHeader + Crlf({"hp1 10 3", "hp2 -20 0"}) + kLine,
     HdPen({"-20 0 100 0"})},
    {"Mode8MidpointMovesEnd", kForm, {u"8"}, kHeader + Crlf({"hp1 50 0", "hp2 80 0"}) + kLine,
     HdPen({"0 0 80 0"})},
};

class EndToEnd : public ::testing::TestWithParam<RunCase> {
 protected:
  static void SetUpTestSuite() { folder_ = new ProgramFolder; }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static ProgramFolder* folder_;
};

ProgramFolder* EndToEnd::folder_ = nullptr;

TEST_P(EndToEnd, RewritesTheExchangeFile) {
  const RunCase& c = GetParam();
  ASSERT_TRUE(folder_->Ready())
      << "cannot copy " << platform::Utf16ToUtf8(BuiltProgramPath());
  const std::optional<std::string> exchange =
      c.exchange.empty() ? std::nullopt : std::optional<std::string>(c.exchange);
  const ProgramRunResult run =
      c.through == kProgram ? folder_->Run(c.parameters, exchange, c.settings)
                            : folder_->RunForm(c.parameters, exchange, c.settings);

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.strayFiles.empty()) << "wrote into the working folder";
  if (c.output.empty()) {
    EXPECT_EQ(run.exchange, exchange);
  } else {
    ASSERT_TRUE(run.exchange.has_value());
    const ExchangeLines out = ReadExchangeLines(*run.exchange);
    EXPECT_EQ(out.utf8Mark, c.exchange.starts_with(kMark));
    EXPECT_TRUE(out.crlfEnded);
    EXPECT_EQ(out.lines, c.output);
  }
  ASSERT_TRUE(run.settings.has_value()) << "the settings file was not saved";
  EXPECT_TRUE(run.settings->starts_with(kMark));
  if (c.settingsAfter) {
    EXPECT_EQ(*run.settings, *c.settingsAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, EndToEnd, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

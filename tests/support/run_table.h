// Runs of the tool as the host makes them, for the tables of the tool's
// tests: an exchange file (and settings file), the parameters, and the exact
// lines the run leaves in JWC_TEMP.TXT (none: the run is rejected and the
// file stays as it was). A row runs through the built program or through its
// form in process; each test file derives its suite from RunTableTest.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/e2e.h"

inline constexpr std::string_view kMark = "\xEF\xBB\xBF";

// The lines, each ended by CR LF.
std::string Crlf(std::initializer_list<std::string_view> lines);

// Inline variables, so that they are set before the tables of any file that
// includes this header are built from them.
// A typical host header: sheet 60 x 40 (reach 100), axis 0, layer 0-0,
// colour 1, line type 1, width 1.
inline const std::string kHeader =
    Crlf({"hzs 60 40", "hk 0", "lg0", "ly0", "lc1", "lt1", "lw1"});
// A picked line from (0, 0) to (100, 0).
inline const std::string kLine = Crlf({"0 0 100 0"});
// The header, indicated points 2 and 3, and the picked line.
std::string WithPoints(std::string_view p2, std::string_view p3);

// The header's pen state as the tool writes it (lg0 ly0 lc1 lt1 lw1), then
// after; HdPen begins with "hd".
std::vector<std::string> Pen(std::initializer_list<std::string> after);
std::vector<std::string> HdPen(std::initializer_list<std::string> after);
// The lines of mode 4 on the circles (0, 0) r 10 and (30, 0) r 5 after the
// header: its pen state, then outer +, outer -, inner +, inner -.
std::vector<std::string> CircleTangentsWithPen();
// Mode 10 on the same circles: the same tangents from contact to contact.
std::vector<std::string> CircleSegmentsWithPen();
// An accepted run that draws nothing still restores layer group and layer.
inline const std::vector<std::string> kNothingDrawn{"lg0", "ly0"};
// No expected lines: the run is rejected and the file stays as it was.
inline const std::vector<std::string> kLeftAsWritten{};

// Each program start costs time (the more under Wine): the runs that
// concern the process itself start the built program; the others drive
// the same form in process.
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

void PrintTo(const RunCase& c, std::ostream* os);
std::string RunCaseName(const ::testing::TestParamInfo<RunCase>& info);

// One program folder for the rows of a suite.
class RunTableTest : public ::testing::TestWithParam<RunCase> {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // Runs the row and checks the exchange file, the settings file and that
  // nothing was written into the working folder.
  void RunRow();

 private:
  static ProgramFolder* folder_;
};

/*
 * Builds the texts for the rows of a run table and carries out one row. Crlf and WithPoints give
 * file bytes with line ends, for input, while Pen and the functions built on it give separate
 * lines without ends, the form in which ReadExchangeLines returns the output. RunRow uses a folder
 * that is made once before the suite's first row and shared by its rows until the suite ends.
 */
#include "tests/support/run_table.h"

#include "platform/Encoding.h"
#include "tests/support/output_lines.h"

std::string Crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) (text += line) += "\r\n";
  return text;
}

std::string WithPoints(std::string_view p2, std::string_view p3) {
  return kHeader + Crlf({p2, p3}) + kLine;
}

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

std::vector<std::string> CircleTangentsWithPen() {
  return Pen({"-96.9346630516603 26.5267996384994 100.267996384994 -6.80653369483397",
              "100.267996384994 6.80653369483397 -96.9346630516603 -26.5267996384994",
              "-81.6025403784439 58.6602540378444 91.6025403784439 -41.3397459621556",
              "91.6025403784439 41.3397459621556 -81.6025403784439 -58.6602540378444"});
}

std::vector<std::string> CircleSegmentsWithPen() {
  return Pen({"1.66666666666667 9.86013297183269 30.8333333333333 4.93006648591635",
              "1.66666666666667 -9.86013297183269 30.8333333333333 -4.93006648591635",
              "5 8.66025403784439 27.5 -4.33012701892219",
              "5 -8.66025403784439 27.5 4.33012701892219"});
}

// GoogleTest finds this by argument-dependent lookup and shows the row's name in messages instead
// of its raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

std::string RunCaseName(const ::testing::TestParamInfo<RunCase>& info) {
  // This becomes part of the test name, so row names must be unique within a suite and hold only
  // characters GoogleTest accepts there.
  return info.param.name;
}

ProgramFolder* RunTableTest::folder_ = nullptr;

void RunTableTest::SetUpTestSuite() { folder_ = new ProgramFolder; }

void RunTableTest::TearDownTestSuite() {
  delete folder_;
  folder_ = nullptr;
}

void RunTableTest::RunRow() {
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
    // Both sides are optional: if there was no file before the run, there must be none after it.
    EXPECT_EQ(run.exchange, exchange);
  } else {
    // Stops the row here, since the next line dereferences the value.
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

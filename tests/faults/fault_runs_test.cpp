// Whole runs of the form, each mode on a file in CP932 and in UTF-8, the
// dialog's OK and Cancel and a first run without settings file, with every
// call of the file layer failed in turn (with each error it can meet),
// stopped before each call, and cut by a power loss after each call. After
// every one JWC_TEMP.TXT holds what the host wrote or the complete output,
// and m517.dat its old or its new content; a failure leaves no temporary
// file, and what a stop leaves changes nothing the next run reads or writes.
// The stops are made in process (the stopped run's calls never reach the
// disk) and, for a few runs, by killing the program itself.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "tests/faults/crash_states.h"
#include "tests/faults/file_faults.h"
#include "tests/support/e2e.h"
#include "tests/support/encoded_bytes.h"
#include "tests/support/run_program.h"
#include "tests/support/run_table.h"
#include "tests/support/scratch.h"
#include "tool/form/Unit1.h"

namespace {

using faults::Call;

constexpr std::u16string_view kExchange = u"JWC_TEMP.TXT";
constexpr std::u16string_view kSettings = u"m517.dat";
// The program, when a test copies it beside the files.
constexpr std::u16string_view kProgram = u"m517";
constexpr std::u16string_view kWindowsProgram = u"m517.exe";

enum class Encoding { kCp932, kUtf8 };
enum class Dialog { kNone, kOk, kCancel };

// A picked text in every file: the run decodes it and, where it re-emits the
// other picks, encodes it again.
const std::string kText = Crlf({"ch 10 10 1 0 \"接線の作図"});

// Settings as an older version wrote them (no mark, ANSI), which every run
// rewrites; and as this version writes them, which a run leaves alone.
std::string OldSettings() {
  return Utf8ToAnsi(
      Crlf({"70", "80", "3", "10", "25", "2", "C=3 L=5 W=25", "C=1 L=2 W=線幅"}));
}
std::string CurrentSettings() {
  return std::string(kMark) +
         Crlf({"70", "80", "3", "10", "25", "2", "C=3 L=5 W=25", "C=1 L=2 W=線幅"});
}

struct FaultCase {
  std::string name;
  std::vector<std::u16string> parameters;
  std::string exchange;
  std::optional<std::string> settings;
  Dialog dialog = Dialog::kNone;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

FaultCase InEncoding(const char* name, std::vector<std::u16string> parameters,
                     const std::string& body, Encoding encoding) {
  const bool utf8 = encoding == Encoding::kUtf8;
  return {std::string(name) + (utf8 ? "Utf8" : "Cp932"), std::move(parameters),
          utf8 ? std::string(kMark) + body : Utf8ToAnsi(body),
          utf8 ? CurrentSettings() : OldSettings()};
}

std::vector<FaultCase> Cases() {
  const std::string twoCircles = kHeader + Crlf({"ci 0 0 10", "ci 30 0 5"}) + kText;
  std::vector<FaultCase> cases;
  for (Encoding e : {Encoding::kCp932, Encoding::kUtf8}) {
    cases.push_back(InEncoding("Mode1", {u"1", u"30"}, kHeader + Crlf({"ci 0 0 10"}) + kText, e));
    cases.push_back(InEncoding("Mode2", {u"2", u"45"}, kHeader + Crlf({"ci 0 0 10"}) + kText, e));
    cases.push_back(InEncoding("Mode3", {u"3"},
                               kHeader + Crlf({"hp2 0 -13", "ci 0 0 5"}) + kText, e));
    cases.push_back(InEncoding("Mode4", {u"4"}, twoCircles, e));
    cases.push_back(InEncoding("Mode5", {u"5"}, kHeader + kLine + kText, e));
    cases.push_back(InEncoding("Mode6", {u"6"}, WithPoints("hp2 30 5", "hp3 70 -5") + kText, e));
    cases.push_back(InEncoding("Mode7", {u"7"}, WithPoints("hp2 70 -5", "hp3 30 5") + kText, e));
    cases.push_back(InEncoding("Mode8", {u"8"},
                               kHeader + Crlf({"hp1 90 3", "hp2 130 7"}) + kLine + kText, e));
  }
  FaultCase ok = InEncoding("DialogOk", {}, twoCircles, Encoding::kCp932);
  ok.dialog = Dialog::kOk;
  FaultCase cancel = InEncoding("DialogCancel", {}, twoCircles, Encoding::kCp932);
  cancel.dialog = Dialog::kCancel;
  FaultCase first = InEncoding("FirstRunWithoutSettingsMode4", {u"4"}, twoCircles,
                               Encoding::kCp932);
  first.settings = std::nullopt;
  cases.insert(cases.end(), {ok, cancel, first});
  return cases;
}

struct Outcome {
  std::optional<std::string> exchange;
  std::optional<std::string> settings;
  std::vector<std::u16string> others;  // every other name in the folder
};

std::optional<std::string> Content(const ScratchDir& dir, std::u16string_view name) {
  if (!dir.Exists(name)) return std::nullopt;
  return dir.ReadFile(name);
}

void Put(const ScratchDir& dir, std::u16string_view name, const std::optional<std::string>& bytes) {
  std::filesystem::remove(std::filesystem::path(dir.Path(name)));
  if (bytes) {
    ASSERT_TRUE(dir.WriteFile(name, *bytes));
  }
}

Outcome Collect(const ScratchDir& dir) {
  Outcome out{Content(dir, kExchange), Content(dir, kSettings), {}};
  for (const std::u16string& name : dir.List()) {
    if (name != kExchange && name != kSettings && name != kProgram && name != kWindowsProgram) {
      out.others.push_back(name);
    }
  }
  return out;
}

// Runs the form as the program does (the dialog closed by the case's
// button) in dir, with the files as they are there.
Outcome RunForm(const ScratchDir& dir, const FaultCase& c) {
  {
    TForm1 form(dir.Path(kProgram), c.parameters);
    form.FormShow();
    if (!form.Form.CloseRequested) {
      c.dialog == Dialog::kOk ? form.Button1Click() : form.Button2Click();
    }
    form.FormClose();
  }
  return Collect(dir);
}

std::string Show(const std::optional<std::string>& bytes) {
  return bytes ? "\"" + *bytes + "\"" : "(none)";
}

class FaultRuns : public ::testing::TestWithParam<FaultCase> {
 protected:
  // The run without faults: its calls, its files after, and the exchange
  // file of the same run without settings (what a run that could not read
  // them writes).
  void SetUp() override {
    const FaultCase& c = GetParam();
    Put(dir_, kExchange, c.exchange);
    faults::Arm();
    const Outcome without = RunForm(dir_, c);
    defaultsOutput_ = without.exchange;
    Prepare();
    faults::Arm();
    const Outcome clean = RunForm(dir_, c);
    calls_ = faults::Recorded();
    output_ = clean.exchange;
    newSettings_ = clean.settings;
    ASSERT_TRUE(clean.others.empty());
    if (c.dialog != Dialog::kCancel) {
      ASSERT_NE(output_, c.exchange) << "the run must write its output";
    }
    // The calls on the settings file before any other: a failure among them
    // leaves this run with the default settings.
    while (settingsReads_ < calls_.size() &&
           calls_[settingsReads_].path == dir_.Path(kSettings)) {
      ++settingsReads_;
    }
  }

  void Prepare() {
    Put(dir_, kExchange, GetParam().exchange);
    Put(dir_, kSettings, GetParam().settings);
  }

  // What is wrong after the run that follows a stop: the host writes its
  // file anew; the settings file and whatever the stop left stay.
  std::string CheckNextRun(const Outcome& stopped) {
    faults::Arm();
    Put(dir_, kExchange, GetParam().exchange);
    const Outcome next = RunForm(dir_, GetParam());
    std::string wrong;
    if (next.exchange != output_) wrong += " then JWC_TEMP.TXT is " + Show(next.exchange) + ";";
    if (next.settings != newSettings_) wrong += " then m517.dat is " + Show(next.settings) + ";";
    if (next.others != stopped.others) wrong += " then the left files changed;";
    for (const std::u16string& name : next.others) {
      std::filesystem::remove(std::filesystem::path(dir_.Path(name)));
    }
    return wrong;
  }

  // What is wrong with the files after a run that failed (or stopped) at
  // call `at`, "" when nothing.
  std::string Check(const Outcome& out, size_t at, bool stopped) const {
    const FaultCase& c = GetParam();
    std::ostringstream wrong;
    const bool withDefaults = !stopped && at <= settingsReads_ && out.exchange == defaultsOutput_;
    if (out.exchange != c.exchange && out.exchange != output_ && !withDefaults) {
      wrong << " JWC_TEMP.TXT is " << Show(out.exchange) << ";";
    }
    if (out.settings != c.settings && out.settings != newSettings_) {
      wrong << " m517.dat is " << Show(out.settings) << ";";
    }
    if (!stopped && !out.others.empty()) {
      wrong << " left " << platform::Utf16ToUtf8(out.others.front()) << ";";
    }
    return wrong.str();
  }

  ScratchDir dir_;
  std::vector<faults::RecordedCall> calls_;
  std::optional<std::string> output_, newSettings_, defaultsOutput_;
  size_t settingsReads_ = 0;
};

// Collects what went wrong, so that a broken write path reports a few
// examples and a count rather than thousands of lines.
class Findings {
 public:
  void Add(const std::string& where, const std::string& wrong) {
    if (wrong.empty()) return;
    if (++count_ <= 10) text_ += "\n  " + where + ":" + wrong;
  }
  void Expect(const std::string& what) const {
    EXPECT_EQ(count_, 0u) << what << text_;
  }

 private:
  size_t count_ = 0;
  std::string text_;
};

std::string Where(size_t at, const faults::RecordedCall& call, const char* what) {
  return "call " + std::to_string(at) + " (" + faults::CallName(call.call) + " " +
         platform::Utf16ToUtf8(call.path.substr(call.path.find_last_of(u"/\\") + 1)) + ") " +
         what;
}

TEST_P(FaultRuns, EachFailingCallKeepsBothFilesWhole) {
  Findings findings;
  size_t runs = 0;
  for (size_t at = 1; at <= calls_.size(); ++at) {
    const faults::RecordedCall& call = calls_[at - 1];
    for (const faults::Failure& failure : faults::FailuresOf(call.call)) {
      Prepare();
      faults::Arm({at, failure, false});
      const Outcome out = RunForm(dir_, GetParam());
      ASSERT_TRUE(faults::Reached()) << Where(at, call, failure.name);
      findings.Add(Where(at, call, failure.name), Check(out, at, false));
      ++runs;
    }
  }
  faults::Arm();
  findings.Expect("failing one call");
  std::cout << GetParam().name << ": " << calls_.size() << " calls, " << runs
            << " runs with a failing call\n";
}

TEST_P(FaultRuns, EachStopKeepsBothFilesWholeAndChangesNoLaterRun) {
  Findings findings;
  for (size_t at = 1; at <= calls_.size(); ++at) {
    const faults::RecordedCall& call = calls_[at - 1];
    Prepare();
    faults::Arm({at, {}, true});
    const Outcome stopped = RunForm(dir_, GetParam());
    findings.Add(Where(at, call, "stop"), Check(stopped, at, true));
    findings.Add(Where(at, call, "stop"), CheckNextRun(stopped));
  }
  faults::Arm();
  findings.Expect("stopping before a call");
  std::cout << GetParam().name << ": " << calls_.size() << " stops\n";
}

TEST_P(FaultRuns, EachPowerLossStateKeepsBothFilesWhole) {
  const FaultCase& c = GetParam();
  const std::u16string exchange = dir_.Path(kExchange);
  const std::u16string settings = dir_.Path(kSettings);
  faults::Disk before{{exchange, c.exchange}};
  if (c.settings) before[settings] = *c.settings;
  auto find = [](const faults::Disk& disk, const std::u16string& name) {
    const auto it = disk.find(name);
    return it == disk.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  Findings findings;
  size_t states = 0;
  faults::ForEachCrashState(before, calls_, [&](const faults::CrashState& s) {
    ++states;
    const std::optional<std::string> x = find(s.disk, exchange);
    const std::optional<std::string> d = find(s.disk, settings);
    std::string wrong;
    if (x != c.exchange && x != output_) wrong += " JWC_TEMP.TXT is " + Show(x) + ";";
    if (d != c.settings && d != newSettings_) wrong += " m517.dat is " + Show(d) + ";";
    // Once the run has ended, its files are on the disk.
    if (s.calls == calls_.size() && s.durableOnly && (x != output_ || d != newSettings_)) {
      wrong += " the finished run's files are not on the disk;";
    }
    const std::string where = "after " + std::to_string(s.calls) + " calls";
    findings.Add(s.calls == 0 ? where : Where(s.calls, calls_[s.calls - 1], "power loss"), wrong);
  });
  findings.Expect("a power loss");
  std::cout << c.name << ": " << states << " power-loss states\n";
}

INSTANTIATE_TEST_SUITE_P(Runs, FaultRuns, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

void SetStopPoint(size_t at) {
  const std::string text = std::to_string(at);
#ifdef _WIN32
  SetEnvironmentVariableA("M517_STOP_AT_CALL", text.c_str());
#else
  setenv("M517_STOP_AT_CALL", text.c_str(), 1);
#endif
}

// The program itself (built to be killed before a chosen call of the file
// layer) killed before each of its calls in turn, until it runs to its end.
// Each start costs time, the more under Wine: a mode run writing both files
// in each encoding.
class KilledProgram : public FaultRuns {};

TEST_P(KilledProgram, EachKillKeepsBothFilesWholeAndChangesNoLaterRun) {
  const std::u16string program = dir_.Path(BuiltProgramPath().ends_with(u".exe") ? kWindowsProgram
                                                                                   : kProgram);
  std::error_code ec;
  std::filesystem::copy_file(std::filesystem::path(BuiltProgramPath(u"m517_stopping")),
                             std::filesystem::path(program), ec);
  ASSERT_FALSE(ec) << ec.message();
  const ScratchDir work;  // the working folder of the host
  Findings findings;
  size_t at = 1;
  for (;; ++at) {
    ASSERT_LT(at, 200u) << "the program never ran to its end";
    Prepare();
    SetStopPoint(at);
    const int exitCode = RunProgram(program, GetParam().parameters, work.Dir());
    if (exitCode == 0) break;  // at is past its last call
    const Outcome killed = Collect(dir_);
    const std::string where = "kill before call " + std::to_string(at);
    findings.Add(where, Check(killed, at, true));
    findings.Add(where, CheckNextRun(killed));
  }
  SetStopPoint(0);
  const Outcome whole = Collect(dir_);
  EXPECT_EQ(whole.exchange, output_);
  EXPECT_EQ(whole.settings, newSettings_);
  EXPECT_TRUE(whole.others.empty());
  EXPECT_GT(at, 20u) << "the program made fewer calls than a run needs";
  findings.Expect("killing the program");
  std::cout << GetParam().name << ": " << at - 1 << " kills of the program\n";
}

std::vector<FaultCase> KilledCases() {
  std::vector<FaultCase> cases;
  for (const FaultCase& c : Cases()) {
    if (c.name == "Mode4Cp932" || c.name == "Mode6Utf8") cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Runs, KilledProgram, ::testing::ValuesIn(KilledCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

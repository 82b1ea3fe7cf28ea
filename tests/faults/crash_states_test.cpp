// The power-loss states find what each careless way of replacing a file can
// lose, and nothing in the careful one: a check that the states the fault
// runs go through are the ones that matter.
#include "tests/faults/crash_states.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using faults::Call;
using faults::RecordedCall;

const std::u16string kFile = u"/d/JWC_TEMP.TXT";
const std::u16string kTemp = u"/d/JWC_TEMP.TXT.tmp1";

RecordedCall Op(Call call, const std::u16string& path, std::string data = "") {
  return {call, path, u"", 0, std::move(data), false};
}
RecordedCall Rename(bool durable = false) {
  return {Call::kRename, kTemp, kFile, 0, "", durable};
}
const RecordedCall kFlushFolder = Op(Call::kFlushFolder, u"/d");

// The first state in which the file is neither old nor new, or the
// finished run is not on the disk; "" when there is none.
std::string FirstLoss(const std::vector<RecordedCall>& calls) {
  std::string loss;
  faults::ForEachCrashState({{kFile, "old"}}, calls, [&](const faults::CrashState& s) {
    const auto it = s.disk.find(kFile);
    const std::optional<std::string> file =
        it == s.disk.end() ? std::nullopt : std::optional<std::string>(it->second);
    const bool whole = file == "old" || file == "new";
    const bool finished = s.calls == calls.size() && s.durableOnly;
    if (loss.empty() && (!whole || (finished && file != "new"))) {
      loss = "after " + std::to_string(s.calls) + " calls: " + (file ? *file : "(none)");
    }
  });
  return loss;
}

TEST(CrashStates, FindWhatEachCarelessReplacementLoses) {
  struct Case {
    const char* name;
    std::vector<RecordedCall> calls;
    bool loses;
  };
  const std::vector<Case> cases = {
      {"through a flushed temporary file, the folder flushed",
       {Op(Call::kCreate, kTemp), Op(Call::kWrite, kTemp, "ne"), Op(Call::kWrite, kTemp, "w"),
        Op(Call::kFlush, kTemp), Op(Call::kClose, kTemp), Rename(), kFlushFolder},
       false},
      {"a rename that reaches the disk as it returns",
       {Op(Call::kCreate, kTemp), Op(Call::kWrite, kTemp, "new"), Op(Call::kFlush, kTemp),
        Rename(true)},
       false},
      {"written in place",
       {Op(Call::kCreate, kFile), Op(Call::kWrite, kFile, "new"), Op(Call::kFlush, kFile)},
       true},
      {"renamed before its data is flushed",
       {Op(Call::kCreate, kTemp), Op(Call::kWrite, kTemp, "ne"), Op(Call::kWrite, kTemp, "w"),
        Rename(), kFlushFolder, Op(Call::kFlush, kTemp)},
       true},
      {"the folder never flushed",
       {Op(Call::kCreate, kTemp), Op(Call::kWrite, kTemp, "new"), Op(Call::kFlush, kTemp),
        Rename()},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string loss = FirstLoss(c.calls);
    EXPECT_EQ(!loss.empty(), c.loses) << loss;
  }
}

}  // namespace

/*
 * Counts and records the calls that arrive through Ask, and makes the one chosen by the armed plan
 * fail, write short or start a stop. Arm puts the plan into a single shared state and resets the
 * rest; Ask then advances the count, compares it with the plan and returns the verdict. Recorded,
 * CallCount and Reached read that state afterwards, so a test arms, runs and only then looks.
 * FailuresOf supplies the failures from which such plans are built, by platform and kind of call.
 */
#include "tests/faults/file_faults.h"

#include <cerrno>

namespace faults {
namespace {

// Codes of the system the file layer passes on; on Windows the values of
// winerror.h (the tests include no system header).
#ifdef _WIN32
constexpr Failure kAccessDenied{"access denied", 5};
constexpr Failure kSharingViolation{"sharing violation", 32};
constexpr Failure kDiskFull{"disk full", 112};
constexpr Failure kIoError{"I/O error", 1117};
#else
constexpr Failure kAccessDenied{"access denied", EACCES};
constexpr Failure kDiskFull{"disk full", ENOSPC};
constexpr Failure kIoError{"I/O error", EIO};
constexpr Failure kInterrupted{"interrupted", EINTR};
constexpr Failure kNotPermitted{"not permitted", EPERM};
#endif
// Code 0 marks this as no system error: Ask then cuts the length of the write and leaves the
// verdict's error unset.
constexpr Failure kShortWrite{"short write", 0};

struct State {
  Plan plan;
  size_t count = 0;
  bool stopped = false;
  std::vector<RecordedCall> recorded;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

std::vector<Failure> FailuresOf(Call call) {
  switch (call) {
#ifdef _WIN32
    case Call::kOpenRead:
      return {kAccessDenied, kSharingViolation, kIoError};
    case Call::kCreate:
      return {kAccessDenied, kDiskFull, kIoError};
    case Call::kExamine:
      return {kAccessDenied, kIoError};
    case Call::kRead:
      return {kIoError};
    case Call::kWrite:
      return {kDiskFull, kIoError, kShortWrite};
    case Call::kFlush:
      return {kDiskFull, kIoError};
    case Call::kClose:
      return {kIoError};
    case Call::kRename:
      return {kAccessDenied, kSharingViolation, kDiskFull, kIoError};
    case Call::kRemove:
      return {kAccessDenied, kSharingViolation, kIoError};
    case Call::kSetMode:
    case Call::kOpenFolder:
    case Call::kFlushFolder:
      return {kAccessDenied, kIoError};
#else
    case Call::kOpenRead:
    case Call::kExamine:
    case Call::kOpenFolder:
      return {kAccessDenied, kIoError};
    case Call::kCreate:
      return {kAccessDenied, kDiskFull, kIoError};
    case Call::kRead:
      return {kIoError, kInterrupted};
    case Call::kWrite:
      return {kDiskFull, kIoError, kInterrupted, kShortWrite};
    case Call::kFlush:
    case Call::kFlushFolder:
      return {kDiskFull, kIoError};
    case Call::kClose:
      return {kIoError};
    case Call::kSetMode:
      return {kNotPermitted, kIoError};
    case Call::kRename:
      return {kAccessDenied, kDiskFull, kIoError};
    case Call::kRemove:
      return {kAccessDenied, kIoError};
#endif
  }
  return {};
}

const char* CallName(Call call) {
  switch (call) {
    case Call::kOpenRead: return "open";
    case Call::kCreate: return "create";
    case Call::kExamine: return "examine";
    case Call::kRead: return "read";
    case Call::kWrite: return "write";
    case Call::kFlush: return "flush";
    case Call::kClose: return "close";
    case Call::kSetMode: return "set mode";
    case Call::kRename: return "rename";
    case Call::kRemove: return "remove";
    case Call::kOpenFolder: return "open folder";
    case Call::kFlushFolder: return "flush folder";
  }
  return "?";
}

// Clearing stopped matters as much as the count: left set, it would fail every call of the next
// run.
void Arm(const Plan& plan) {
  State& s = Current();
  s.plan = plan;
  s.count = 0;
  s.stopped = false;
  s.recorded.clear();
}

size_t CallCount() { return Current().count; }

// The reference is to the shared list, which the next Arm empties; copy it to keep a run's calls.
const std::vector<RecordedCall>& Recorded() { return Current().recorded; }

bool Reached() {
  const State& s = Current();
  // A plan with at 0 would otherwise count as reached before any call. The count may have passed
  // the plan: with at 3 and 7 calls made, this is still true.
  return s.plan.at != 0 && s.count >= s.plan.at;
}

}  // namespace faults

namespace platform::file_gate {

Verdict Ask(const Request& request) {
  faults::State& s = faults::Current();
  ++s.count;
  Verdict verdict;
  // The count is raised first, so the first call is number 1 and a plan with at 0 matches none.
  if (s.count == s.plan.at) {
    if (s.plan.stop) {
      s.stopped = true;
    } else if (s.plan.failure.code != 0) {
      verdict.error = s.plan.failure.code;
    } else if (request.call == Call::kWrite) {
      // Half, rounded up: 5 bytes give 3, and a single byte is still written.
      verdict.limit = (request.data.size() + 1) / 2;
    }
  }
  // A stopped process makes no more calls: none reaches the disk.
#ifdef _WIN32
  if (s.stopped) verdict.error = 1117;
#else
  if (s.stopped) verdict.error = EIO;
#endif
  // A failed or stopped write is recorded with empty data, a short one with just the part let
  // through.
  const std::string_view written =
      verdict.error == 0 ? request.data.substr(0, verdict.limit) : std::string_view();
  s.recorded.push_back({request.call, std::u16string(request.path),
                        std::u16string(request.path2), request.handle,
                        std::string(written), request.durable});
  return verdict;
}

}  // namespace platform::file_gate

// The file gate of the fault tests, linked into their executable in place of
// the program's pass-through one: it counts and records every call of the
// file layer and can make one call fail, or stop the run there as if the
// process were killed (that call and every later one then never reach the
// disk).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_gate.h"

namespace faults {

using platform::file_gate::Call;

struct RecordedCall {
  Call call;
  std::u16string path;
  std::u16string path2;
  uintptr_t handle = 0;
  std::string data;  // what a write was let write
  bool durable = false;
};

// An error a call can fail with: a code of the system, or a short write
// (which writes half of what it was given and succeeds).
struct Failure {
  const char* name;
  int code;  // 0: a short write
};

// The failures that call can meet on this platform.
std::vector<Failure> FailuresOf(Call call);

const char* CallName(Call call);

// What the next run meets: nothing (calls are counted and recorded), a
// failure of call number `at` (counted from 1), or a stop before it.
struct Plan {
  size_t at = 0;
  Failure failure{"", 0};
  bool stop = false;
};

// Starts counting and recording afresh under plan.
void Arm(const Plan& plan = {});

// The calls made since Arm (the ones after a stop included).
size_t CallCount();
const std::vector<RecordedCall>& Recorded();

// True when the run reached the planned call.
bool Reached();

}  // namespace faults

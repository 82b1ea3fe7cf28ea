// The gate that every call of the file layer (files_posix.cpp,
// files_windows.cpp) into the system passes first. The program's own gate
// (file_gate.cpp) lets every call through unchanged. A test executable links
// a gate of its own in its place, which counts and records the calls and can
// make any one of them fail or stop there (tests/faults/); nothing in the
// program can turn that on, as the program contains none of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::file_gate {

enum class Call : uint8_t {
  kOpenRead,     // open an existing file (or examine one through a handle)
  kCreate,       // create a new file for writing, never an existing one
  kExamine,      // attributes, type or size, by name or by handle
  kRead,
  kWrite,
  kFlush,        // the file's data to the disk
  kClose,
  kSetMode,      // permissions of a handle
  kRename,       // path over path2
  kRemove,
  kOpenFolder,   // open a folder to flush it
  kFlushFolder,  // the folder's entries (a rename) to the disk
};

struct Request {
  Call call;
  std::u16string_view path = {};   // the file named, or the one handle was opened on
  std::u16string_view path2 = {};  // the target of a rename
  uintptr_t handle = 0;            // the handle of handle calls
  std::string_view data = {};      // what a write writes
  bool durable = false;       // a rename that reaches the disk before it returns
};

// What the gate lets happen: error 0 lets the call through (a write with at
// most limit bytes); otherwise the call is not made and fails with error
// (an errno value, or a Win32 error code), except that a close still
// releases the handle, as the systems do when they report a failing close.
struct Verdict {
  int error = 0;
  size_t limit = SIZE_MAX;
};

Verdict Ask(const Request& request);

}  // namespace platform::file_gate

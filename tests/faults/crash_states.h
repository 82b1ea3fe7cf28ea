// The states a power loss could leave a folder in, from the calls a run made
// (recorded by the fault gate): after each number of calls, with every
// change that had not reached the disk yet possibly missing. A file's data
// reaches the disk when the file is flushed; an entry of the folder (a new
// file, a rename, a removal) when the folder is flushed or, for a rename that
// says so, when it returns. Entries reach the disk in the order they were
// made, as a journal keeps them; written data that was not flushed may be
// there in part (any number of the writes since the last flush).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/faults/file_faults.h"

namespace faults {

// The files of the folder by full name, with their content.
using Disk = std::map<std::u16string, std::string>;

struct CrashState {
  size_t calls;  // how many of the calls had been made
  bool durableOnly;  // nothing that was not on the disk survived
  Disk disk;
};

// Hands each state to visit, from before the first call to after the last.
// REQUIRES: calls all succeeded.
void ForEachCrashState(const Disk& before, const std::vector<RecordedCall>& calls,
                       const std::function<void(const CrashState&)>& visit);

}  // namespace faults

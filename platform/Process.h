// The running process: its executable's path and its command-line
// parameters, one implementation per platform (process_posix.cpp,
// process_windows.cpp). Nothing here throws.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Full path of the running executable.
std::u16string ExecutablePath();

// The command-line parameters after the program name, as UTF-16.
std::vector<std::u16string> CommandLineParameters(int argc, char** argv);

}  // namespace platform

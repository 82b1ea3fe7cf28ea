// Starting a program and waiting for it, for the tests that run the built
// programs (the tool has no use for it). One implementation per platform.
#pragma once

#include <string>
#include <vector>

// Starts program with the given parameters in folder workdir and waits for
// it; returns its exit code, or -1 when it could not be started. The program
// runs where no one could see a window (without an X display; on Windows in
// a window station that shows none), as the host never starts it in a test:
// a dialog or a message it would show ends at once instead of waiting.
int RunProgram(const std::u16string& program,
               const std::vector<std::u16string>& parameters,
               const std::u16string& workdir);

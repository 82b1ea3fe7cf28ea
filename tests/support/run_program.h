// Starting a program and waiting for it, for the tests that run the built
// programs (the tool has no use for it). One implementation per platform.
#pragma once

#include <string>
#include <vector>

// Starts program with the given parameters in folder workdir and waits for
// it; returns its exit code, or -1 when it could not be started.
int RunProgram(const std::u16string& program,
               const std::vector<std::u16string>& parameters,
               const std::u16string& workdir);

// The file gate of m517_stopping, the program as the tests build it to be
// killed: before call number M517_STOP_AT_CALL (an environment variable;
// counted from 1) of the file layer the process ends at once, as a kill
// ends it. The program itself links the pass-through gate and reads no such
// variable; this one is built with the tests only and never packaged.
#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

#include <cstdlib>

#include "platform/file_gate.h"

namespace platform::file_gate {
namespace {

unsigned long StopAt() {
  static const unsigned long at = [] {
    const char* text = std::getenv("M517_STOP_AT_CALL");
    return text ? std::strtoul(text, nullptr, 10) : 0;
  }();
  return at;
}

void Kill() {
#ifdef _WIN32
  TerminateProcess(GetCurrentProcess(), 9);
#else
  std::raise(SIGKILL);
#endif
}

}  // namespace

Verdict Ask(const Request&) {
  static unsigned long count = 0;
  if (++count == StopAt()) Kill();
  return {};
}

}  // namespace platform::file_gate

// The running process on Linux: the executable's path from /proc, the
// parameters from argv, which are UTF-8.
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/Encoding.h"
#include "platform/Process.h"

namespace platform {

std::u16string ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return Utf8ToUtf16(std::string_view(buffer, static_cast<size_t>(n)));
}

std::vector<std::u16string> CommandLineParameters(int argc, char** argv) {
  std::vector<std::u16string> out;
  for (int i = 1; i < argc; ++i) out.push_back(Utf8ToUtf16(argv[i]));
  return out;
}

}  // namespace platform

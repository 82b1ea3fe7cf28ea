// RunProgram on POSIX systems: fork, chdir and execve with the environment
// less the display variables, with a pipe on which the child reports a
// failed chdir or exec.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Encoding.h"
#include "tests/support/run_program.h"

namespace {

std::string Native(const std::u16string& name) { return platform::Utf16ToUtf8(name); }

// This process's environment without DISPLAY and WAYLAND_DISPLAY.
std::vector<char*> EnvironmentWithoutDisplay() {
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=")) continue;
    env.push_back(*e);
  }
  env.push_back(nullptr);
  return env;
}

}  // namespace

int RunProgram(const std::u16string& program,
               const std::vector<std::u16string>& parameters,
               const std::u16string& workdir) {
  if (program.empty()) return -1;
  std::vector<std::string> args{Native(program)};
  for (const auto& p : parameters) args.push_back(Native(p));
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string dir = Native(workdir);
  std::vector<char*> env = EnvironmentWithoutDisplay();
  // The child reports a failed chdir or exec through this pipe; a successful
  // exec closes it empty.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return -1;
  }
  if (pid == 0) {
    if (dir.empty() || ::chdir(dir.c_str()) == 0) ::execve(argv[0], argv.data(), env.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int error = 0;
  ssize_t n;
  while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (n > 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

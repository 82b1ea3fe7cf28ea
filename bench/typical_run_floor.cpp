// The least a tool run does with a small exchange file, as the floor of its
// start-up time: read the file, write the bytes to a temporary file in the
// same folder, flush that to disk and rename it over the file. Builds for
// Linux and, with mingw-w64 (linked statically), for Windows.
//
// Usage: typical_run_floor FILE       Exit code 0 when the file was replaced.
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <string>

namespace {

#ifdef _WIN32

using Path = std::wstring;

bool ReadAll(const Path& name, std::string& bytes) {
  const HANDLE h =
      CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  char buffer[65536];
  DWORD n = 0;
  bool ok = true;
  while ((ok = ReadFile(h, buffer, sizeof buffer, &n, nullptr)) && n > 0)
    bytes.append(buffer, n);
  CloseHandle(h);
  return ok;
}

bool WriteReplacing(const Path& target, const std::string& bytes) {
  const Path temp = target + L".tmp" + std::to_wstring(GetCurrentProcessId());
  const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr,
                               CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD n = 0;
  bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n,
                      nullptr) &&
            n == bytes.size() && FlushFileBuffers(h);
  ok = CloseHandle(h) && ok;
  ok = ok &&
       MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

#else

using Path = std::string;

bool ReadAll(const Path& name, std::string& bytes) {
  const int fd = ::open(name.c_str(), O_RDONLY);
  if (fd < 0) return false;
  char buffer[65536];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<size_t>(n));
  ::close(fd);
  return n == 0;
}

bool WriteReplacing(const Path& target, const std::string& bytes) {
  const Path temp = target + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) ==
                static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

#endif

bool ReadAndReplace(const Path& file) {
  std::string bytes;
  return ReadAll(file, bytes) && WriteReplacing(file, bytes);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  return argc == 2 && ReadAndReplace(argv[1]) ? 0 : 1;
}
#else
int main(int argc, char** argv) {
  return argc == 2 && ReadAndReplace(argv[1]) ? 0 : 1;
}
#endif

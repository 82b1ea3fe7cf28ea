// The file system on POSIX systems. UTF-16 names are passed to the system as
// UTF-8.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <algorithm>
#include <memory>
#include <string>

#include "platform/Encoding.h"
#include "platform/Files.h"

namespace platform {
namespace {

std::string Native(const std::u16string& name) { return Utf16ToUtf8(name); }

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

std::string TemporaryNameBeside(const std::string& target) {
  static std::mt19937_64 rng{std::random_device{}()};
  return target + ".tmp" + std::to_string(::getpid()) + "_" +
         std::to_string(rng() % 1000000);
}

// Makes a rename in the folder of path durable; best effort.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReadFileInPieces(const std::u16string& name,
                      const std::function<void(std::string_view piece)>& take) {
  if (name.empty()) return false;
  const int fd = ::open(Native(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // No larger than the file (and never filled ahead): a small file costs
  // no megabyte of fresh memory.
  const size_t size = std::min(kFilePiece, static_cast<size_t>(st.st_size) + 1);
  const std::unique_ptr<char[]> buffer(new char[size]);
  for (;;) {
    const ssize_t n = ::read(fd, buffer.get(), size);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    take(std::string_view(buffer.get(), static_cast<size_t>(n)));
  }
  ::close(fd);
  return true;
}

bool WriteFileReplacing(const std::u16string& name,
                        const std::function<void(const PieceWriter& write)>& produce) {
  if (name.empty()) return false;
  const std::string target = Native(name);
  struct stat st {};
  const bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode)) return false;
  const std::string temp = TemporaryNameBeside(target);
  const int fd =
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // The replacement keeps the permissions of the file it replaces.
  bool ok = !existed || ::fchmod(fd, st.st_mode & 07777) == 0;
  produce([&](std::string_view piece) { ok = ok && WriteAll(fd, piece); });
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(target);
  return true;
}

uint64_t FileSize(const std::u16string& name) {
  struct stat st {};
  if (name.empty() || ::stat(Native(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<uint64_t>(st.st_size);
}

bool IsRegularFile(const std::u16string& name) {
  if (name.empty()) return false;
  struct stat st {};
  return ::stat(Native(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RemoveFile(const std::u16string& name) {
  if (name.empty()) return false;
  return ::unlink(Native(name).c_str()) == 0;
}

char16_t PathSeparator() { return u'/'; }

}  // namespace platform

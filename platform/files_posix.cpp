// The file system on POSIX systems. UTF-16 names are passed to the system as
// UTF-8. Every system call goes through the file gate (file_gate.h) first.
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
#include "platform/file_gate.h"

namespace platform {
namespace {

using file_gate::Call;

std::string Native(const std::u16string& name) { return Utf16ToUtf8(name); }

// The gate's verdict on a call; false (with errno set) when it must fail.
bool Allowed(const file_gate::Request& request, size_t* limit = nullptr) {
  const file_gate::Verdict verdict = file_gate::Ask(request);
  if (verdict.error != 0) {
    errno = verdict.error;
    return false;
  }
  if (limit) *limit = std::min(*limit, verdict.limit);
  return true;
}

// An open file with the name it was opened by (for the gate).
struct File {
  int fd = -1;
  const std::u16string* name = nullptr;
  uintptr_t handle() const { return static_cast<uintptr_t>(fd); }
};

File Open(const std::u16string& name, const std::string& native, Call call, int flags,
          mode_t mode = 0) {
  if (!Allowed({call, name})) return {};
  return {::open(native.c_str(), flags | O_CLOEXEC, mode), &name};
}

bool Stat(const std::u16string& name, struct stat& st) {
  return Allowed({Call::kExamine, name}) && ::stat(Native(name).c_str(), &st) == 0;
}

bool Fstat(const File& f, struct stat& st) {
  return Allowed({Call::kExamine, *f.name, {}, f.handle()}) && ::fstat(f.fd, &st) == 0;
}

ssize_t Read(const File& f, char* buffer, size_t size) {
  if (!Allowed({Call::kRead, *f.name, {}, f.handle()})) return -1;
  return ::read(f.fd, buffer, size);
}

ssize_t Write(const File& f, const char* p, size_t size) {
  size_t limit = size;
  if (!Allowed({Call::kWrite, *f.name, {}, f.handle(), {p, size}}, &limit)) return -1;
  return ::write(f.fd, p, limit);
}

bool Flush(const File& f, Call call = Call::kFlush) {
  return Allowed({call, *f.name, {}, f.handle()}) && ::fsync(f.fd) == 0;
}

bool Close(const File& f) {
  const bool allowed = Allowed({Call::kClose, *f.name, {}, f.handle()});
  const int error = errno;
  const bool closed = ::close(f.fd) == 0;
  if (!allowed) errno = error;
  return allowed && closed;
}

bool Rename(const std::u16string& from, const std::u16string& to) {
  return Allowed({Call::kRename, from, to}) &&
         ::rename(Native(from).c_str(), Native(to).c_str()) == 0;
}

bool Unlink(const std::u16string& name) {
  return Allowed({Call::kRemove, name}) && ::unlink(Native(name).c_str()) == 0;
}

bool WriteAll(const File& f, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = Write(f, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Creates a new file beside target for writing; its name goes to temp. A
// name that is taken (a file left by a run that was stopped) is never
// opened: another name is tried.
File CreateTemporaryBeside(const std::u16string& target, std::u16string& temp) {
  static std::mt19937_64 rng{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string suffix = ".tmp" + std::to_string(::getpid()) + "_" +
                               std::to_string(rng() % 1000000);
    temp = target + std::u16string(suffix.begin(), suffix.end());
    const File f = Open(temp, Native(temp), Call::kCreate, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (f.fd >= 0 || errno != EEXIST) return f;
  }
  return {};
}

// A rename is an entry of the folder: it reaches the disk when the folder is
// flushed, not when the renamed file is. Without this a power loss soon after
// the run could bring back the old file, although the host has read the new
// one already. Best effort: the replacement itself has happened.
void SyncFolderOf(const std::u16string& path) {
  const size_t slash = path.rfind(u'/');
  const std::u16string folder =
      slash == std::u16string::npos ? u"." : (slash == 0 ? u"/" : path.substr(0, slash));
  const File f = Open(folder, Native(folder), Call::kOpenFolder, O_RDONLY | O_DIRECTORY);
  if (f.fd < 0) return;
  Flush(f, Call::kFlushFolder);
  Close(f);
}

}  // namespace

bool ReadFileInPieces(const std::u16string& name,
                      const std::function<void(std::string_view piece)>& take) {
  if (!IsUsableName(name)) return false;
  const File f = Open(name, Native(name), Call::kOpenRead, O_RDONLY);
  if (f.fd < 0) return false;
  struct stat st {};
  if (!Fstat(f, st) || !S_ISREG(st.st_mode)) {
    Close(f);
    return false;
  }
  // No larger than the file (and never filled ahead): a small file costs
  // no megabyte of fresh memory.
  const size_t size = std::min(kFilePiece, static_cast<size_t>(st.st_size) + 1);
  const std::unique_ptr<char[]> buffer(new char[size]);
  for (;;) {
    const ssize_t n = Read(f, buffer.get(), size);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Close(f);
      return false;
    }
    take(std::string_view(buffer.get(), static_cast<size_t>(n)));
  }
  // The whole file has been read: a failing close loses nothing of it.
  Close(f);
  return true;
}

bool WriteFileReplacing(const std::u16string& name,
                        const std::function<void(const PieceWriter& write)>& produce) {
  if (!IsUsableName(name)) return false;
  struct stat st {};
  const bool existed = Stat(name, st);
  if (!existed && errno != ENOENT) return false;
  if (existed && S_ISDIR(st.st_mode)) return false;
  std::u16string temp;
  const File f = CreateTemporaryBeside(name, temp);
  if (f.fd < 0) return false;
  // The replacement keeps the permissions of the file it replaces.
  bool ok = !existed ||
            (Allowed({Call::kSetMode, temp, {}, f.handle()}) &&
             ::fchmod(f.fd, st.st_mode & 07777) == 0);
  produce([&](std::string_view piece) { ok = ok && WriteAll(f, piece); });
  // Flushed before the rename: otherwise a power loss could leave the new
  // name on a file whose data never reached the disk.
  ok = ok && Flush(f);
  ok = Close(f) && ok;
  ok = ok && Rename(temp, name);
  if (!ok) {
    Unlink(temp);
    return false;
  }
  SyncFolderOf(name);
  return true;
}

uint64_t FileSize(const std::u16string& name) {
  struct stat st {};
  if (!IsUsableName(name) || !Stat(name, st) || !S_ISREG(st.st_mode)) return 0;
  return static_cast<uint64_t>(st.st_size);
}

bool IsRegularFile(const std::u16string& name) {
  if (!IsUsableName(name)) return false;
  struct stat st {};
  return Stat(name, st) && S_ISREG(st.st_mode);
}

bool NoSuchFile(const std::u16string& name) {
  struct stat st {};
  return IsUsableName(name) && !Stat(name, st) && (errno == ENOENT || errno == ENOTDIR);
}

bool RemoveFile(const std::u16string& name) {
  if (!IsUsableName(name)) return false;
  return Unlink(name);
}

char16_t PathSeparator() { return u'/'; }

}  // namespace platform

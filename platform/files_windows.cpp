// The file system on Windows, through the wide (W) functions only, so that
// every UTF-16 name reaches the system unchanged. Every system call goes
// through the file gate (file_gate.h) first.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/file_gate.h"

namespace platform {
namespace {

using file_gate::Call;

const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

uintptr_t Id(HANDLE h) { return reinterpret_cast<uintptr_t>(h); }

// The gate's verdict on a call; false (with the last error set) when it must
// fail.
bool Allowed(const file_gate::Request& request, DWORD* limit = nullptr) {
  const file_gate::Verdict verdict = file_gate::Ask(request);
  if (verdict.error != 0) {
    SetLastError(static_cast<DWORD>(verdict.error));
    return false;
  }
  if (limit && verdict.limit < *limit) *limit = static_cast<DWORD>(verdict.limit);
  return true;
}

HANDLE OpenFile(const std::u16string& name, Call call, DWORD access, DWORD share,
                DWORD disposition, DWORD flags) {
  if (!Allowed({call, name})) return INVALID_HANDLE_VALUE;
  return CreateFileW(Wide(name), access, share, nullptr, disposition, flags, nullptr);
}

DWORD Attributes(const std::u16string& name) {
  if (!Allowed({Call::kExamine, name})) return INVALID_FILE_ATTRIBUTES;
  return GetFileAttributesW(Wide(name));
}

class Handle {
 public:
  Handle(HANDLE h, const std::u16string& name) : h_(h), name_(name) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool ok() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }
  // The gate's verdict on a call with this handle.
  bool Allows(Call call, std::string_view data = {}, DWORD* limit = nullptr) const {
    return Allowed({call, name_, {}, Id(h_), data}, limit);
  }
  bool Close() {
    if (!ok()) return true;
    const bool allowed = Allows(Call::kClose);
    const DWORD error = GetLastError();
    const bool closed = CloseHandle(h_) != 0;
    if (!allowed) SetLastError(error);
    h_ = INVALID_HANDLE_VALUE;
    return allowed && closed;
  }

 private:
  HANDLE h_;
  const std::u16string& name_;
};

// Attributes of name after following reparse points (symbolic links), or
// INVALID_FILE_ATTRIBUTES.
DWORD TargetAttributes(const std::u16string& name) {
  const DWORD attributes = Attributes(name);
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return attributes;
  }
  // Opening without FILE_FLAG_OPEN_REPARSE_POINT resolves the link;
  // BACKUP_SEMANTICS lets a folder be opened.
  const Handle h(OpenFile(name, Call::kOpenRead, 0,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS),
                 name);
  BY_HANDLE_FILE_INFORMATION info;
  if (!h.ok() || !h.Allows(Call::kExamine) ||
      !GetFileInformationByHandle(h.get(), &info)) {
    return INVALID_FILE_ATTRIBUTES;
  }
  return info.dwFileAttributes;
}

bool WriteAll(const Handle& h, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!h.Allows(Call::kWrite, {p, chunk}, &chunk) ||
        !WriteFile(h.get(), p, chunk, &written, nullptr) || written == 0) {
      return false;
    }
    p += written;
    left -= written;
  }
  return true;
}

// Creates a new file beside target for writing; returns its name in temp.
HANDLE CreateTemporaryBeside(const std::u16string& target, std::u16string& temp) {
  static unsigned counter = 0;
  const std::wstring base = std::to_wstring(GetCurrentProcessId()) + L"_" +
                            std::to_wstring(GetTickCount64() % 1000000);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring suffix = L".tmp" + base + L"_" + std::to_wstring(++counter);
    temp = target + std::u16string(suffix.begin(), suffix.end());
    const HANDLE h =
        OpenFile(temp, Call::kCreate, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

bool ReadFileInPieces(const std::u16string& name,
                      const std::function<void(std::string_view piece)>& take) {
  if (!IsUsableName(name)) return false;
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS.
  const Handle h(OpenFile(name, Call::kOpenRead, GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN),
                 name);
  if (!h.ok() || !h.Allows(Call::kExamine) || GetFileType(h.get()) != FILE_TYPE_DISK) {
    return false;
  }
  // No larger than the file (and never filled ahead): a small file costs
  // no megabyte of fresh memory.
  LARGE_INTEGER file_size{};
  size_t size = kFilePiece;
  if (h.Allows(Call::kExamine) && GetFileSizeEx(h.get(), &file_size) &&
      file_size.QuadPart >= 0 &&
      static_cast<unsigned long long>(file_size.QuadPart) < kFilePiece) {
    size = static_cast<size_t>(file_size.QuadPart) + 1;
  }
  const std::unique_ptr<char[]> buffer(new char[size]);
  for (;;) {
    DWORD read = 0;
    if (!h.Allows(Call::kRead) ||
        !ReadFile(h.get(), buffer.get(), static_cast<DWORD>(size), &read, nullptr)) {
      return false;
    }
    if (read == 0) break;
    take(std::string_view(buffer.get(), read));
  }
  return true;
}

bool WriteFileReplacing(const std::u16string& name,
                        const std::function<void(const PieceWriter& write)>& produce) {
  if (!IsUsableName(name)) return false;
  const DWORD attributes = Attributes(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return false;
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    return false;
  }
  std::u16string temp;
  Handle h(CreateTemporaryBeside(name, temp), temp);
  if (!h.ok()) return false;
  bool ok = true;
  produce([&](std::string_view piece) { ok = ok && WriteAll(h, piece); });
  // Flushed before the rename: otherwise a power loss could leave the new
  // name on a file whose data never reached the disk.
  ok = ok && h.Allows(Call::kFlush) && FlushFileBuffers(h.get());
  ok = h.Close() && ok;
  // MOVEFILE_WRITE_THROUGH returns only once the rename itself is on the
  // disk: a power loss soon after the run cannot bring back the old file
  // that the host has already read past.
  ok = ok && Allowed({Call::kRename, temp, name, 0, {}, true}) &&
       MoveFileExW(Wide(temp), Wide(name), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok && Allowed({Call::kRemove, temp})) DeleteFileW(Wide(temp));
  return ok;
}

uint64_t FileSize(const std::u16string& name) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!IsUsableName(name) || !Allowed({Call::kExamine, name}) ||
      !GetFileAttributesExW(Wide(name), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return 0;
  }
  return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool IsRegularFile(const std::u16string& name) {
  if (!IsUsableName(name)) return false;
  const DWORD attributes = TargetAttributes(name);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool NoSuchFile(const std::u16string& name) {
  if (!IsUsableName(name) || Attributes(name) != INVALID_FILE_ATTRIBUTES) return false;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool RemoveFile(const std::u16string& name) {
  if (!IsUsableName(name)) return false;
  return Allowed({Call::kRemove, name}) && DeleteFileW(Wide(name)) != 0;
}

char16_t PathSeparator() { return u'\\'; }

}  // namespace platform

// The file system on Windows, through the wide (W) functions only, so that
// every UTF-16 name reaches the system unchanged.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Files.h"

namespace platform {
namespace {

const wchar_t* Wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}

class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool ok() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }
  bool Close() {
    if (!ok()) return true;
    const bool closed = CloseHandle(h_) != 0;
    h_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE h_;
};

// Attributes of name after following reparse points (symbolic links), or
// INVALID_FILE_ATTRIBUTES.
DWORD TargetAttributes(const std::u16string& name) {
  const DWORD attributes = GetFileAttributesW(Wide(name));
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return attributes;
  }
  // Opening without FILE_FLAG_OPEN_REPARSE_POINT resolves the link;
  // BACKUP_SEMANTICS lets a folder be opened.
  const Handle h(CreateFileW(Wide(name), 0,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                             nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!h.ok() || !GetFileInformationByHandle(h.get(), &info)) {
    return INVALID_FILE_ATTRIBUTES;
  }
  return info.dwFileAttributes;
}

bool WriteAll(HANDLE h, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(h, p, chunk, &written, nullptr) || written == 0) return false;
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
    const HANDLE h = CreateFileW(Wide(temp), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return h;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

bool ReadFileInPieces(const std::u16string& name,
                      const std::function<void(std::string_view piece)>& take) {
  if (name.empty()) return false;
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS.
  const Handle h(CreateFileW(Wide(name), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!h.ok() || GetFileType(h.get()) != FILE_TYPE_DISK) return false;
  // No larger than the file (and never filled ahead): a small file costs
  // no megabyte of fresh memory.
  LARGE_INTEGER file_size{};
  size_t size = kFilePiece;
  if (GetFileSizeEx(h.get(), &file_size) && file_size.QuadPart >= 0 &&
      static_cast<unsigned long long>(file_size.QuadPart) < kFilePiece) {
    size = static_cast<size_t>(file_size.QuadPart) + 1;
  }
  const std::unique_ptr<char[]> buffer(new char[size]);
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(h.get(), buffer.get(), static_cast<DWORD>(size), &read, nullptr)) return false;
    if (read == 0) break;
    take(std::string_view(buffer.get(), read));
  }
  return true;
}

bool WriteFileReplacing(const std::u16string& name,
                        const std::function<void(const PieceWriter& write)>& produce) {
  if (name.empty()) return false;
  const DWORD attributes = GetFileAttributesW(Wide(name));
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return false;
  }
  std::u16string temp;
  Handle h(CreateTemporaryBeside(name, temp));
  if (!h.ok()) return false;
  bool ok = true;
  produce([&](std::string_view piece) { ok = ok && WriteAll(h.get(), piece); });
  ok = ok && FlushFileBuffers(h.get());
  ok = h.Close() && ok;
  ok = ok && MoveFileExW(Wide(temp), Wide(name),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(Wide(temp));
  return ok;
}

uint64_t FileSize(const std::u16string& name) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (name.empty() || !GetFileAttributesExW(Wide(name), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return 0;
  }
  return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool IsRegularFile(const std::u16string& name) {
  if (name.empty()) return false;
  const DWORD attributes = TargetAttributes(name);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const std::u16string& name) {
  if (name.empty()) return false;
  return DeleteFileW(Wide(name)) != 0;
}

char16_t PathSeparator() { return u'\\'; }

}  // namespace platform

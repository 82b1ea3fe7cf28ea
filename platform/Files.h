// The file system by UTF-16 name, one implementation per platform
// (files_posix.cpp, files_windows.cpp). Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// True when name can be a path: not empty and without U+0000, at which the
// system would cut it short and act on another file. Every function below
// refuses other names (false, 0) without asking the system.
inline bool IsUsableName(std::u16string_view name) {
  return !name.empty() && name.find(u'\0') == std::u16string_view::npos;
}

// Reads the whole file; false when it is missing, a folder or unreadable.
bool ReadWholeFile(const std::u16string& name, std::string& bytes);

// Reads the file from start to end and hands each piece read (up to
// kFilePiece bytes) to take; false when it is missing, a folder, or a read
// fails (then take may have had some pieces already).
inline constexpr size_t kFilePiece = size_t{1} << 20;
bool ReadFileInPieces(const std::u16string& name,
                      const std::function<void(std::string_view piece)>& take);

// Writes bytes to name through a temporary file in the same folder that
// replaces name only once it is completely written and flushed. On failure
// name keeps its previous content and the temporary file is removed.
bool WriteFileReplacing(const std::u16string& name, std::string_view bytes);

// The same with the content in pieces: produce calls write once for each
// piece, in order (a large content need not be held whole).
using PieceWriter = std::function<void(std::string_view piece)>;
bool WriteFileReplacing(const std::u16string& name,
                        const std::function<void(const PieceWriter& write)>& produce);

// True when name is an existing file (following symbolic links), not a folder.
bool IsRegularFile(const std::u16string& name);

// The size in bytes of the file name; 0 when it is no file or cannot be
// examined.
uint64_t FileSize(const std::u16string& name);

// True only when the system reports that nothing is at name (nor, maybe,
// at a folder on its path); false when something is there or name could not
// be examined. A file that could not be read and is not known to be missing
// is one that must not be overwritten with what was made without it.
bool NoSuchFile(const std::u16string& name);

// Deletes the file name; false on any failure.
bool RemoveFile(const std::u16string& name);

// The folder separator of the platform.
char16_t PathSeparator();

}  // namespace platform

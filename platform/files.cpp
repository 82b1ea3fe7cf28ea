// The whole-file forms of reading and writing, on the piece-by-piece ones
// that each platform implements (files_posix.cpp, files_windows.cpp).
#include "platform/Files.h"

namespace platform {

bool ReadWholeFile(const std::u16string& name, std::string& bytes) {
  bytes.clear();
  const bool read = ReadFileInPieces(name, [&](std::string_view piece) { bytes.append(piece); });
  if (!read) bytes.clear();
  return read;
}

bool WriteFileReplacing(const std::u16string& name, std::string_view bytes) {
  return WriteFileReplacing(name, [&](const PieceWriter& write) { write(bytes); });
}

}  // namespace platform

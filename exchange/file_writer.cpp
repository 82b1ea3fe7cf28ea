// Writes the output buffer as the exchange file: every line followed by CR LF,
// "hq" alone for an empty buffer, UTF-8 with a byte-order mark when the host's
// file was UTF-8, otherwise the ANSI code page. The host's file is replaced
// only by a completely written one.
#include <algorithm>
#include <string>

#include "exchange/JwwGaibu.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
// In the ANSI code page lines are converted in pieces of about this many
// bytes, so that a large buffer is never held a second time whole.
constexpr size_t kPieceBytes = size_t{1} << 16;

}  // namespace

void TJGdata::WriteOutput(const platform::PieceWriter& write) const {
  const size_t n = std::min(static_cast<size_t>(std::max(t_MemN, 0)), t_Mem.size());
  if (MojiCode) write(kUtf8Mark);
  if (n == 0) {
    write("hq\r\n");
  } else if (MojiCode) {
    write(t_Mem.Bytes(0, n));  // the lines are kept as UTF-8 already
  } else {
    size_t first = 0;
    while (first < n) {
      size_t last = first + 1;
      const size_t start = t_Mem.Bytes(0, first).size();
      while (last < n && t_Mem.Bytes(0, last).size() - start < kPieceBytes) ++last;
      write(platform::Utf8ToAnsi(t_Mem.Bytes(first, last)));
      first = last;
    }
  }
}

std::string TJGdata::EncodeOutput() const {
  std::string bytes;
  WriteOutput([&](std::string_view piece) { bytes.append(piece); });
  return bytes;
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  return platform::WriteFileReplacing(
      fn, [&](const platform::PieceWriter& write) { WriteOutput(write); });
}

// Writes the output buffer as the exchange file: every line followed by CR LF,
// "hq" alone for an empty buffer, UTF-8 with a byte-order mark when the host's
// file was UTF-8, otherwise the ANSI code page. The host's file is replaced
// only by a completely written one.
#include <algorithm>
#include <string>

#include "JwwGaibu/JwwGaibu.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

void TJGdata::WriteOutput(const platform::PieceWriter& write) const {
  const size_t n = std::min(static_cast<size_t>(std::max(t_MemN, 0)), t_Mem.size());
  if (MojiCode) write(platform::kUtf8Mark);
  if (n == 0) {
    write("hq\r\n");
  } else if (MojiCode) {
    t_Mem.ForEachPiece(0, n, write);  // the lines are kept as UTF-8 already
  } else {
    // One buffer for every piece: no fresh memory (and its page faults,
    // costly under Wine) for each megabyte written.
    std::string ansi;
    t_Mem.ForEachPiece(0, n, [&](std::string_view piece) {
      ansi.clear();
      platform::AppendUtf8AsAnsi(piece, ansi);
      write(ansi);
    });
  }
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  return platform::WriteFileReplacing(
      fn, [&](const platform::PieceWriter& write) { WriteOutput(write); });
}

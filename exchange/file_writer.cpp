// Writes the output buffer as the exchange file: every line followed by CR LF,
// "hq" alone for an empty buffer, UTF-8 with a byte-order mark when the host's
// file was UTF-8, otherwise the ANSI code page. The host's file is replaced
// only by a completely written one.
#include <string>

#include "exchange/JwwGaibu.h"
#include "platform/Encoding.h"
#include "platform/Files.h"

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
constexpr std::u16string_view kLineEnd = u"\r\n";
// Lines are encoded in chunks of about this many UTF-16 units, so a large
// buffer is not held a second time as one UTF-16 text.
constexpr size_t kChunkUnits = 1 << 16;

}  // namespace

std::string TJGdata::EncodeOutput() const {
  std::string (*const encode)(std::u16string_view) =
      MojiCode ? platform::Utf16ToUtf8 : platform::Utf16ToAnsi;
  std::string bytes = MojiCode ? kUtf8Mark : "";
  // Exact for ASCII content; other characters may grow it once more.
  size_t units = 0;
  for (int32_t i = 0; i < t_MemN; ++i) units += t_Mem[i].size();
  bytes.reserve(bytes.size() + units + kLineEnd.size() * (t_MemN + 1));
  std::u16string chunk;
  const auto add_line = [&](std::u16string_view line) {
    chunk.append(line);
    chunk.append(kLineEnd);
    if (chunk.size() >= kChunkUnits) {
      bytes += encode(chunk);
      chunk.clear();
    }
  };
  if (t_MemN == 0) add_line(u"hq");
  for (int32_t i = 0; i < t_MemN; ++i) add_line(t_Mem[i]);
  bytes += encode(chunk);
  return bytes;
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  return platform::WriteFileReplacing(fn, EncodeOutput());
}

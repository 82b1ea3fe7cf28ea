// Exchange bytes -> the reader -> re-emission of everything read (S_EntAll,
// then S_EntAllp, which keeps polylines) -> the file writer. The first write
// normalises (degenerate entities are dropped, blocks are not written back,
// solids lose coincident corners); from then on what is written must read
// back to itself: writing it again gives the same entity counts. (Its bytes
// may differ: the host's current layer, to which a re-emission returns, is
// the first one a file names, and that is a different line in each round.)
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "platform/Encoding.h"

namespace {

using Counts = std::array<int32_t, 16>;

Counts CountsOf(const TJGdata& jg) {
  return {jg.EntN,     jg.EntLineN, jg.EntCircN, jg.EntArcN,  jg.EntTextN, jg.EntPntN,
          jg.EntMarkN, jg.EntDimN,  jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N, jg.EntSld4N,
          jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN};
}

void Read(TJGdata& jg, std::string_view bytes) {
  bool utf8 = false;
  const std::u16string text = platform::DecodeByMark(bytes, utf8);
  jg.MojiCode = utf8;
  jg.ParseText(text);
}

// Reads bytes, writes every entity back and returns the file's bytes.
std::string Rewrite(std::string_view bytes, bool keepPolylines, Counts& read) {
  TJGdata jg;
  Read(jg, bytes);
  read = CountsOf(jg);
  jg.S_Init();
  if (keepPolylines) {
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
  } else {
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
  }
  return jg.EncodeOutput();
}

[[noreturn]] void Fail(const char* what, bool keepPolylines) {
  std::fprintf(stderr, "%s after %s\n", what, keepPolylines ? "S_EntAllp" : "S_EntAll");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const bool keepPolylines : {false, true}) {
    Counts original{}, first{}, second{};
    const std::string once = Rewrite(input, keepPolylines, original);
    const std::string twice = Rewrite(once, keepPolylines, first);
    Rewrite(twice, keepPolylines, second);
    if (first[0] > original[0]) Fail("the written file holds more entities than were read", keepPolylines);
    if (first[8] != 0) Fail("a block reference was written back", keepPolylines);
    if (first != second) Fail("the written file does not read back to the same counts", keepPolylines);
  }
  return 0;
}

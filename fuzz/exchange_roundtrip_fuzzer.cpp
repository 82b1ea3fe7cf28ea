// Exchange bytes -> the reader -> re-emission of everything read (S_EntAll,
// then S_EntAllp, which keeps polylines) -> the file writer. The first write
// normalises (degenerate entities are dropped, blocks are not written back,
// solids lose coincident corners), but where every entity can be written
// back exactly, every number must read back bit for bit, in the order of
// the writing; from then on what is written must read back to itself:
// writing it again gives the same entity counts, and every entity the same
// numbers. (Its bytes may differ: the host's current layer, to which a
// re-emission returns, is the first one a file names, and that is a
// different line in each round.)
// Then the same bytes as the host's file of a line edit (mode 6, 7 or 8 by
// the input's length): an accepted run must give every other pick back, read
// with the host's settings in force and compared field by field; a refused
// run must leave the file as it was, and only when writing the picks back
// would have changed one.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "fuzz_input.h"
#include "platform/Encoding.h"
#include "platform/Files.h"
#include "tests/support/encoded_bytes.h"
#include "tests/support/picks_compare.h"
#include "tool/form/Unit1.h"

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

// Reads bytes into jg, writes every entity back and returns the file's
// bytes.
std::string Rewrite(TJGdata& jg, std::string_view bytes, bool keepPolylines, Counts& read) {
  Read(jg, bytes);
  read = CountsOf(jg);
  jg.S_Init();
  if (keepPolylines) {
    jg.S_EntAllp(kKeepEverything);
  } else {
    jg.S_EntAll(kKeepEverything);
  }
  return EncodeOutput(jg);
}

[[noreturn]] void Fail(const char* what, bool keepPolylines, const std::string& detail = {}) {
  std::fprintf(stderr, "%s after %s\n%s\n", what, keepPolylines ? "S_EntAllp" : "S_EntAll",
               detail.c_str());
  std::abort();
}

[[noreturn]] void FailEdit(const char* what, const std::string& detail) {
  std::fprintf(stderr, "line edit: %s\n%s\n", what, detail.c_str());
  std::abort();
}

void CheckLineEdit(std::string_view input) {
  const std::u16string folder = ScratchFolder();
  const std::u16string exchange = folder + u"JWC_TEMP.TXT";
  platform::RemoveFile(folder + u"m517.dat");
  if (!platform::WriteFileReplacing(exchange, input)) std::abort();
  const int32_t mode = 6 + static_cast<int32_t>(input.size() % 3);
  TForm1 form(folder + u"m517", {IntStr(mode)});
  form.FormShow();
  form.FormClose();
  std::string after;
  if (!platform::ReadWholeFile(exchange, after)) FailEdit("the exchange file is gone", "");

  TJGdata in;
  ReadExchange(in, input);
  if (!form.OKflag) {
    if (after != input) FailEdit("a refused run changed the exchange file", "");
    // An edit that would leave nothing of the line refuses whatever the picks.
    const bool leavesNothing = form.Refusal == TRefusal::kNothingLeft ||
                               form.Refusal == TRefusal::kZeroLengthLine;
    if (in.EntLineN > 0 && !leavesNothing && WhyRefused(input, mode).empty()) {
      FailEdit("refused picks that come back whole", "");
    }
    return;
  }
  TJGdata out;
  ReadExchange(out, after, HostSettingsLines(in));
  const std::string diff = OtherPicksDiffer(in, out);
  if (!diff.empty()) FailEdit("a pick did not come back", diff);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const bool keepPolylines : {false, true}) {
    Counts original{}, first{}, second{};
    TJGdata read, readOnce, readTwice;
    const std::string once = Rewrite(read, input, keepPolylines, original);
    const std::string twice = Rewrite(readOnce, once, keepPolylines, first);
    Rewrite(readTwice, twice, keepPolylines, second);
    if (first[0] > original[0]) Fail("the written file holds more entities than were read", keepPolylines);
    if (first[8] != 0) Fail("a block reference was written back", keepPolylines);
    if (first != second) Fail("the written file does not read back to the same counts", keepPolylines);
    if (AllWriteBackExactly(read)) {
      TJGdata back;
      ReadExchange(back, once, HostSettingsLines(read));
      const std::string lost =
          NumbersDiffer(read, keepPolylines ? GroupedOrder(read) : SequenceOrder(read), back);
      if (!lost.empty()) Fail("a number was not written back bit for bit", keepPolylines, lost);
    }
    const std::string moved = NumbersDiffer(readOnce, SequenceOrder(readOnce), readTwice);
    if (!moved.empty()) Fail("a number moved when written again", keepPolylines, moved);
  }
  CheckLineEdit(input);
  return 0;
}

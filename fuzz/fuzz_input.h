// Shared by the fuzz targets: values decoded from the fuzzer's bytes (with a
// bias towards the numbers that sit on the program's edges), and a private
// folder for the targets that run the tool on real files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

  bool Empty() const { return p_ == end_; }
  uint8_t Byte();
  bool Bool() { return (Byte() & 1) != 0; }
  // 0 <= result < n (n > 0).
  int Below(int n) { return Byte() % n; }
  // Mostly small or edge values (-1, 0..20, 255, 256, 1000, 16777215, the
  // int32 limits), sometimes any 32-bit value.
  int32_t Int();
  // Mostly round, tiny, huge or non-finite values, sometimes any bits.
  double Real();
  // A short text of units chosen to reach the edges: spaces, quotes, line
  // breaks, NUL, half-width katakana, ideographic space, lone surrogates.
  std::u16string Text();
  // The rest of the input.
  std::string_view Rest();

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

// A folder of this process's own on a memory file system where there is one
// (/dev/shm), so that the atomic writes' flushes cost nothing; made once and
// removed at exit. The name ends with the separator.
const std::u16string& ScratchFolder();

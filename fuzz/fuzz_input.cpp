/*
 * Turns a fuzzer's raw bytes into numbers and strings, and supplies a scratch folder for file
 * tests. The readers all consume the same range from the front, so a value depends on the calls
 * made before it. Numbers spend one byte on choosing between a table of edge values and raw bits.
 */
#include "fuzz_input.h"

#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/Encoding.h"

// Past the end this gives 0 without moving, so Int then returns its first edge, -1, and Real
// returns 0.
uint8_t FuzzInput::Byte() { return p_ == end_ ? 0 : *p_++; }

int32_t FuzzInput::Int() {
  static constexpr int32_t kEdges[] = {
      -1, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 15, 16, 20, 100, 255, 256,
      1000, 30000, 30001, 16777215, 16777216, std::numeric_limits<int32_t>::max(),
      std::numeric_limits<int32_t>::min(), -2};
  const uint8_t b = Byte();
  if (b < 200) return kEdges[b % std::size(kEdges)];
  int32_t v = 0;
  // Highest byte first: FF FF FF FE gives -2. Shifting unsigned avoids signed overflow.
  for (int i = 0; i < 4; ++i) v = static_cast<int32_t>((static_cast<uint32_t>(v) << 8) | Byte());
  return v;
}

double FuzzInput::Real() {
  static constexpr double kInf = std::numeric_limits<double>::infinity();
  static constexpr double kEdges[] = {
      0, 1, -1, 0.5, 2, 10, 100, 360, 90, 180, 270, -90, 1e-10, 1e-11, 2e-10,
      -1e-10, 1e-12, 1e15, 1e-300, 1e300, -1e300, 1.7976931348623157e308, 5e-324,
      kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), 3.14159265358979,
      1e6, 1e12, -0.0};
  const uint8_t b = Byte();
  if (b < 200) return kEdges[b % std::size(kEdges)];
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = (bits << 8) | Byte();
  double v = 0;
  // Copies the bits unchanged, so NaNs, infinities and subnormals can come out.
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

std::u16string FuzzInput::Text() {
  static constexpr char16_t kUnits[] = {
      u' ', u'"', u'=', u'\r', u'\n', u'\0', u'\t', u'a', u'0', u'.', u'-',
      u'E', u'#', u'<', u'>', u'\uFF71', u'\u3000', u'\u7DDA',
      u'\uFFFD', u'z', u'l', u'c', char16_t{0xD800}, char16_t{0xDC00}};
  std::u16string s;
  // Without the Empty test, exhausted input would pad the text with spaces, the unit for byte 0.
  for (int n = Below(12); n > 0 && !Empty(); --n) {
    const uint8_t b = Byte();
    s += b < 128 ? kUnits[b % std::size(kUnits)] : static_cast<char16_t>(b);
  }
  return s;
}

// The view points into the fuzzer's buffer, so it must not outlive it.
std::string_view FuzzInput::Rest() {
  std::string_view rest(reinterpret_cast<const char*>(p_), static_cast<size_t>(end_ - p_));
  p_ = end_;
  return rest;
}

namespace {

std::string g_folder;

void RemoveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(g_folder, ec);
}

}  // namespace

// The folder is made on the first call and shared by later ones. It is removed at normal exit;
// abort skips atexit handlers, so a failed run leaves it behind.
const std::u16string& ScratchFolder() {
  static const std::u16string folder = [] {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/m517-fuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) abort();
    g_folder = pattern;
    atexit(RemoveFolder);
    return platform::Utf8ToUtf16(pattern + "/");
  }();
  return folder;
}

// Exchange numbers of colours and line types: the settings dialog's list
// positions converted to exchange numbers (ConvCol, ConvLtp, by the list
// segments of dialog_lists.h) and the RGB value of each exchange colour that
// has one (SxfRGB).
#include <array>
#include <cstdint>

#include "exchange/JwwGaibu.h"
#include "exchange/dialog_lists.h"

namespace {

// Adds in 32-bit wrap-around arithmetic: positions have no upper bound, and an
// overflow must not be undefined behaviour.
int32_t AddWrapping(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) +
                              static_cast<uint32_t>(b));
}

struct Rgb {
  int32_t r, g, b;
};

// The host's line colours 1..9.
constexpr std::array<Rgb, 9> kLineColours{{
    {0, 192, 192}, {0, 0, 0}, {0, 192, 0}, {192, 192, 0}, {192, 0, 192},
    {0, 0, 255}, {0, 128, 128}, {255, 0, 128}, {255, 128, 255},
}};

// SXF colours 1..16 (exchange 101..116); SXF 8 is black, not white.
constexpr std::array<Rgb, 16> kSxfColours{{
    {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255},
    {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {0, 0, 0},
    {192, 0, 128}, {192, 128, 64}, {255, 128, 0}, {128, 192, 128},
    {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128},
}};

int32_t Packed(Rgb c) { return c.r + 256 * c.g + 65536 * c.b; }

}  // namespace

int32_t ExchangeNumberAt(std::span<const TDialogListSegment> segments,
                         int32_t position) {
  int32_t first = 1;  // list position of the segment's first entry
  for (size_t k = 0; k + 1 < segments.size(); ++k) {
    if (position < first + segments[k].count) {
      return segments[k].firstNumber + (position - first);
    }
    first += segments[k].count;
  }
  return AddWrapping(position, segments.back().firstNumber - first);
}

int32_t TJGdata::ConvCol(int32_t index) const {
  return index <= 0 ? CurCol : ExchangeNumberAt(kColourSegments, index);
}

int32_t TJGdata::ConvLtp(int32_t index) const {
  return index <= 0 ? CurLtp : ExchangeNumberAt(kLineTypeSegments, index);
}

int32_t TJGdata::SxfRGB(int32_t n) {
  if (n >= 1 && n <= 9) return Packed(kLineColours[n - 1]);
  if (n >= 101 && n <= 116) return Packed(kSxfColours[n - 101]);
  return 0;
}

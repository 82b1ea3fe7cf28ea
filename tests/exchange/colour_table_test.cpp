// Dialog list positions to exchange colour and line-type numbers, and the RGB
// values of the exchange colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "JwwGaibu/JwwGaibu.h"
#include "tests/support/probe.h"

namespace {

using P = TJGdataProbe;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct Mapping {
  int32_t in, out;
};

TEST(ColourTable, ColourPositionsMapToExchangeColours) {
  TJGdata jg;
  jg.CurCol = 7;
  const Mapping cases[] = {
      {kMin, 7}, {-5, 7}, {0, 7}, {1, 1}, {9, 9}, {10, 101}, {265, 356},
      // Past the list's last entry (SXF-256): no entry, the current colour.
      {266, 7}, {300, 7}, {kMax, 7},
  };
  for (const Mapping& c : cases) {
    EXPECT_EQ(P::ConvCol(jg, c.in), c.out) << "position " << c.in;
  }
}

TEST(ColourTable, LineTypePositionsMapToExchangeLineTypes) {
  TJGdata jg;
  jg.CurLtp = 4;
  const Mapping cases[] = {
      {-1, 4}, {0, 4},   {1, 1},   {9, 9},   {10, 11},         {14, 15},
      {15, 16}, {18, 19}, {19, 31}, {50, 62},
      // Past the list's last entry (SXF-32): the current line type.
      {51, 4}, {99, 4}, {kMax, 4},
  };
  for (const Mapping& c : cases) {
    EXPECT_EQ(P::ConvLtp(jg, c.in), c.out) << "position " << c.in;
  }
}

int32_t Rgb(int32_t r, int32_t g, int32_t b) { return r + 256 * g + 65536 * b; }

TEST(ColourTable, ExchangeColoursGiveTheirRgbValues) {
  const Mapping cases[] = {
      {1, Rgb(0, 192, 192)},    {2, Rgb(0, 0, 0)},
      {3, Rgb(0, 192, 0)},      {5, Rgb(192, 0, 192)},
      {8, Rgb(255, 0, 128)},    {9, Rgb(255, 128, 255)},
      {101, Rgb(0, 0, 0)},      {102, Rgb(255, 0, 0)},
      {104, Rgb(0, 0, 255)},    {108, Rgb(0, 0, 0)},  // black, not white
      {110, Rgb(192, 128, 64)}, {114, Rgb(128, 64, 255)},
      {116, Rgb(128, 128, 128)},
      // No entry: 0.
      {kMin, 0}, {-1, 0}, {0, 0}, {10, 0}, {100, 0}, {117, 0}, {356, 0},
      {kMax, 0},
  };
  for (const Mapping& c : cases) {
    EXPECT_EQ(P::SxfRGB(c.in), c.out) << "colour " << c.in;
  }
}

}  // namespace

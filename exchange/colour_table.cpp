// Exchange numbers of colours and line types: the settings dialog's list
// positions converted to exchange numbers (ConvCol, ConvLtp, by the list
// segments of dialog_lists.h), the mode that selects that conversion, and
// the RGB value of each exchange colour that has one (SxfRGB).
#include <array>
#include <cstdint>

#include "JwwGaibu/JwwGaibu.h"
#include "JwwGaibu/MyFunc.h"
#include "exchange/data_private.h"
#include "exchange/dialog_lists.h"

namespace {

struct Rgb {
  int32_t r, g, b;
};

// The colours of the dialog's first colour segment, the host's line
// colours 1..9, in order.
constexpr std::array<Rgb, 9> kLineColours{{
    {0, 192, 192}, {0, 0, 0}, {0, 192, 0}, {192, 192, 0}, {192, 0, 192},
    {0, 0, 255}, {0, 128, 128}, {255, 0, 128}, {255, 128, 255},
}};

// The first colours of the dialog's SXF segment, SXF 1..16; SXF 8 is
// black, not white. The segment's other colours have no RGB value.
constexpr std::array<Rgb, 16> kSxfColours{{
    {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255},
    {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {0, 0, 0},
    {192, 0, 128}, {192, 128, 64}, {255, 128, 0}, {128, 192, 128},
    {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128},
}};

static_assert(kLineColours.size() == static_cast<size_t>(kColourSegments[0].count));
static_assert(kSxfColours.size() <= static_cast<size_t>(kColourSegments[1].count));

// The place of exchange colour n among the first count colours of segment,
// or -1 when it is not one of them.
int32_t PlaceIn(const TDialogListSegment& segment, size_t count, int32_t n) {
  const int64_t k = int64_t{n} - segment.firstNumber;
  return k >= 0 && k < static_cast<int64_t>(count) ? static_cast<int32_t>(k) : -1;
}

int32_t Packed(const Rgb& c) { return PackRGB(c.r, c.g, c.b); }

// The mode of the colour and line-type commands that gives a list position.
constexpr int32_t kListPositionMode = 1;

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
  return segments.back().firstNumber + (position - first);
}

// Position 0, and any position that is no entry of the list, is the host's
// current one: a position read from a settings file of another version, or
// typed by hand, selects nothing in the dialog and must not draw in a colour
// no list offers.
namespace colour_table {

int32_t ConvCol(const TJGdata& d, int32_t index) {
  return index <= 0 || !IsListPosition(kColourSegments, index)
             ? d.CurCol
             : ExchangeNumberAt(kColourSegments, index);
}

int32_t ConvLtp(const TJGdata& d, int32_t index) {
  return index <= 0 || !IsListPosition(kLineTypeSegments, index)
             ? d.CurLtp
             : ExchangeNumberAt(kLineTypeSegments, index);
}

int32_t ExchangeNumber(const TJGdata& d, int32_t value, int32_t mode,
                       ListConversion convert) {
  return mode == kListPositionMode ? convert(d, value) : value;
}

// A colour of neither table has no RGB value: 0.
int32_t SxfRGB(int32_t n) {
  if (const int32_t k = PlaceIn(kColourSegments[0], kLineColours.size(), n); k >= 0) {
    return Packed(kLineColours[k]);
  }
  if (const int32_t k = PlaceIn(kColourSegments[1], kSxfColours.size(), n); k >= 0) {
    return Packed(kSxfColours[k]);
  }
  return 0;
}

}  // namespace colour_table

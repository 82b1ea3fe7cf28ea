// The settings dialog's colour and line-type lists, segment by segment: the
// label its entries are numbered after, how many there are, and the exchange
// number of the first. The form fills its lists from these tables and
// ConvCol/ConvLtp convert list positions with them, so the two never part.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct TDialogListSegment {
  std::u16string_view label;  // entry k of the segment reads label + k
  int32_t count;
  int32_t firstNumber;  // exchange number of entry 1
};

// Position 0 of each list stands for the host's current colour or line type.
inline constexpr std::u16string_view kCurrentColourEntry = u"現在線色";
inline constexpr std::u16string_view kCurrentLineTypeEntry = u"現在線種";

inline constexpr std::array<TDialogListSegment, 2> kColourSegments{{
    {u"線色", 9, 1},
    {u"SXF-", 256, 101},
}};

// Exchange line types 10 and 20..30 have no entry of their own.
inline constexpr std::array<TDialogListSegment, 4> kLineTypeSegments{{
    {u"線種", 9, 1},
    {u"ランダム線", 5, 11},
    {u"倍長線種", 4, 16},
    {u"SXF-", 32, 31},
}};

// Exchange number of list position `position`.
// REQUIRES: position >= 1. Positions past the last entry continue the last
// segment, in 32-bit wrap-around arithmetic (positions have no upper bound).
int32_t ExchangeNumberAt(std::span<const TDialogListSegment> segments,
                         int32_t position);

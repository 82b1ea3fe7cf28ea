// The settings dialog's lists. Colours and line types segment by segment:
// the label its entries are numbered after, how many there are, and the
// exchange number of the first. The form fills its lists from these tables
// and ConvCol/ConvLtp convert list positions with them, so the two never
// part. Widths as the entries of their list.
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

// The width list's entries, in order. The list can be edited, so any width
// can be typed as well; the empty entry stands for the host's current width.
inline constexpr std::array<std::u16string_view, 12> kWidthEntries{
    u"", u"10", u"15", u"20", u"25", u"30", u"35", u"40", u"45", u"50", u"80", u"100"};

// The number of entries of a list: its position 0 ("current") and every
// segment's entries.
constexpr int32_t ListLength(std::span<const TDialogListSegment> segments) {
  int32_t n = 1;
  for (const TDialogListSegment& s : segments) n += s.count;
  return n;
}

// Returns true for a position of the list, 0 ... ListLength - 1: any other
// selects no entry.
constexpr bool IsListPosition(std::span<const TDialogListSegment> segments,
                              int32_t position) {
  return position >= 0 && position < ListLength(segments);
}

// Exchange number of list position `position`.
// REQUIRES: 1 <= position < ListLength(segments).
int32_t ExchangeNumberAt(std::span<const TDialogListSegment> segments,
                         int32_t position);

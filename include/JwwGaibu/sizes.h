/// @file
/// The sizes of the drawing's tables and the ranges of the numbers that
/// index them: layer groups and layers, text types, indicated points,
/// "hrgb" slots. TJGdata sizes its tables with them, so they are part of
/// the library's interface; the reader, the writer and the builders take
/// their ranges from here.
/// @ingroup sizes
#pragma once

#include <cstdint>

/// @defgroup sizes Sizes
/// The sizes of TJGdata's tables and the ranges of the numbers that index
/// them.
/// @{

/// Layer groups and layers are each numbered 0 ... kLayerNumbers - 1: one
/// hexadecimal digit in the exchange file.
inline constexpr int32_t kLayerNumbers = 16;
/// The layer tables (LayStat, LayName) hold every layer of every group, at
/// group * kLayerNumbers + layer.
inline constexpr int32_t kLayerSlots = kLayerNumbers * kLayerNumbers;

/// Text types 1 ... kMaxTextType are the drawing's table; 0 is a free size.
/// The table (Mojisyu) is indexed by type, its slot 0 unused.
inline constexpr int32_t kMaxTextType = 10;
inline constexpr int32_t kTextTypeSlots = kMaxTextType + 1;  ///< Slots of Mojisyu.

/// Indicated points are numbered 1 ... kMaxIndicatedPoint; their table
/// (IPoints) is indexed by number, its slot 0 unused.
inline constexpr int32_t kMaxIndicatedPoint = 99;
inline constexpr int32_t kIndicatedPointSlots = kMaxIndicatedPoint + 1;  ///< Slots of IPoints.

/// "hrgb" values fill slots 1 ... kMaxRgbSlot of RGB, its slot 0 unused;
/// further values are dropped.
inline constexpr int32_t kMaxRgbSlot = 356;
inline constexpr int32_t kRgbSlots = kMaxRgbSlot + 1;  ///< Slots of RGB.

/// @}

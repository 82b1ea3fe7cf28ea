// Constants shared by the reader, the writer and the builders. The sizes of
// the tables and the ranges that index them are in sizes.h; the drawing
// tolerance with which they take coincident points and zero radii lives with
// the other tolerances.
#pragma once

#include <cstdint>

#include "util/tolerances.h"

// The host's default font "<ＭＳ ゴシック>": nine UTF-16 units, the space
// between the full-width letters and the katakana being an ordinary one.
inline constexpr char16_t kDefaultFont[] =
    u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// The line colour whose RGB value travels with it ("lc10 255").
inline constexpr int32_t kRgbColour = 10;

// The largest "cc" value: the reader takes a larger one as 0, and the
// commands write 0 for it.
inline constexpr int32_t kMaxCc = 8;


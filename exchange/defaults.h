// Constants shared by the reader, the writer and the builders. The drawing
// tolerance with which they take coincident points and zero radii lives with
// the other tolerances.
#pragma once

#include "util/tolerances.h"

// The host's default font "<ＭＳ ゴシック>": nine UTF-16 units, the space
// between the full-width letters and the katakana being an ordinary one.
inline constexpr char16_t kDefaultFont[] =
    u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";


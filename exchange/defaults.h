// Constants shared by the reader, the writer and the builders.
#pragma once

// The host's default font "<ＭＳ ゴシック>": nine UTF-16 units, the space
// between the full-width letters and the katakana being an ordinary one.
inline constexpr char16_t kDefaultFont[] =
    u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// Tolerance of the output commands and builders for coincident points and
// zero radii.
inline constexpr double kDrawTol = 1e-10;

// The small text pieces an SVG file is made of: numbers with a fixed number
// of decimals (the same digits on every machine, whatever the locale) and
// text escaped for XML.
#pragma once

#include <string>
#include <string_view>

namespace figures {

// v with two decimals, trailing zeros dropped: "12.5", "-3", "0" (never
// "-0"). Positions in pixels need no more; fewer keep the files small and
// keep changes in a drawing's last digits out of them.
std::string Num(double v);

// text with &, <, >, " and ' written as XML entities.
std::string XmlEscape(std::string_view text);

}  // namespace figures

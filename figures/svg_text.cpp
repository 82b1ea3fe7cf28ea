// Numbers and escaped text for SVG.
#include "figures/svg_text.h"

#include <charconv>
#include <cmath>

namespace figures {

std::string Num(double v) {
  if (!std::isfinite(v)) v = 0;
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  // A number too long for buf, such as 1e300, sets ec; the view is then empty and the result "0".
  std::string_view s(buf, ec == std::errc() ? end - buf : 0);
  if (s.find('.') != std::string_view::npos) {
    // 12.50 becomes "12.5"; 3.00 becomes "3." and then loses its point.
    s = s.substr(0, s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.remove_suffix(1);
  }
  // -0.001 prints as "-0.00" and is trimmed to "-0", hence this test.
  return s.empty() || s == "-0" ? std::string("0") : std::string(s);
}

// One pass over the input, so the & of an entity just written is not escaped again.
std::string XmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace figures

/*
 * Cuts a command line in one pass from left to right. The helpers share the index i and leave it
 * just past what they took, so the program's name must be read first; in it a backslash is an
 * ordinary character.
 */
#include "platform/command_line.h"

namespace platform {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The program's name from line[i], to the closing quote or the first blank.
std::u16string ProgramName(std::u16string_view line, size_t& i) {
  std::u16string name;
  if (i < line.size() && line[i] == u'"') {
    const size_t close = line.find(u'"', i + 1);
    const size_t end = close == std::u16string_view::npos ? line.size() : close;
    name.assign(line.substr(i + 1, end - i - 1));
    i = close == std::u16string_view::npos ? line.size() : close + 1;
  }
  while (i < line.size() && !IsBlank(line[i])) name += line[i++];
  return name;
}

// One argument from line[i] on (no blank there).
std::u16string Argument(std::u16string_view line, size_t& i) {
  std::u16string arg;
  bool quoted = false;
  while (i < line.size() && (quoted || !IsBlank(line[i]))) {
    const char16_t c = line[i];
    if (c == u'\\') {
      size_t n = 0;
      while (i < line.size() && line[i] == u'\\') ++n, ++i;
      if (i < line.size() && line[i] == u'"') {
        arg.append(n / 2, u'\\');
        // Three backslashes and a quote give one backslash and a literal quote; after two, the
        // quote stays unread and the next pass switches quoted.
        if (n % 2 == 1) {
          arg += u'"';
          ++i;
        }
      } else {
        arg.append(n, u'\\');
      }
    } else if (c == u'"') {
      if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
        arg += u'"';
        ++i;
      }
      // A doubled quote ends the part here too: "a""b c gives a"b, then c.
      quoted = !quoted;
      ++i;
    } else {
      arg += c;
      ++i;
    }
  }
  return arg;
}

}  // namespace

std::vector<std::u16string> SplitCommandLine(std::u16string_view line) {
  std::vector<std::u16string> args;
  size_t i = 0;
  args.push_back(ProgramName(line, i));
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Trailing blanks add no argument, while "" adds an empty one.
    if (i >= line.size()) return args;
    args.push_back(Argument(line, i));
  }
}

}  // namespace platform

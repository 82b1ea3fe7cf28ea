// The Windows command line taken apart into its arguments, by the rules the
// C runtime documents for argv, so that the program needs no shell library
// to read its parameters. Portable: the tests run it on every platform.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments of line, the program's name first: that runs to the next
// quote when it begins with one (the quote dropped), else to the first space
// or tab. The others are separated by spaces and tabs; a quoted part may hold
// them; backslashes are themselves except before a quote, where each pair
// gives one backslash and an odd one makes the quote a character; a pair of
// quotes inside a quoted part gives one quote and ends the part.
std::vector<std::u16string> SplitCommandLine(std::u16string_view line);

}  // namespace platform

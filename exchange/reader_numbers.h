// Number fields of exchange lines, read from the line's bytes. ReadReal gives
// exactly StrToFloatSafe's result; it converts the plain decimals the host
// writes (sign, up to 15 digits, a full stop) directly and leaves every other
// text to StrToFloatSafe.
#pragma once

#include <string_view>

double ReadReal(std::string_view token);

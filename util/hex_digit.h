// The value of one hexadecimal digit, for every reader of hexadecimal text:
// the integers of the exchange file ("$1F", StrToIntSafe) and the layer
// group and layer digits of "lgA" and "lyf". Internal to the library.
#pragma once

// Returns 0 ... 15 for 0-9, A-F and a-f, -1 for any other unit (bytes and
// UTF-16 units alike; a unit at or above 0x80 is never a digit).
template <class Char>
constexpr int HexDigitValue(Char c) {
  if (c >= Char('0') && c <= Char('9')) return static_cast<int>(c - Char('0'));
  if (c >= Char('A') && c <= Char('F')) return static_cast<int>(c - Char('A')) + 10;
  if (c >= Char('a') && c <= Char('f')) return static_cast<int>(c - Char('a')) + 10;
  return -1;
}

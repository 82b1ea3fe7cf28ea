/// @file
/// MyFunc: helpers shared by the exchange library and the tools. Text and
/// number conversions whose behaviour at bad input is part of the exchange
/// format, zero-based text slicing, character classes, angles and plane
/// geometry, whose results depend on their arguments alone; and small
/// platform wrappers, which read or change the system's state (files, the
/// Escape key) but keep none of their own. Positions count UTF-16 units
/// from 0. Coordinates are doubles in drawing units with the y axis up;
/// positive angles turn counterclockwise. No function throws.
/// @ingroup myfunc
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// @defgroup myfunc MyFunc
/// Helpers for tools and the library alike: numbers and texts as the
/// exchange file writes them, zero-based text slicing, character classes,
/// small platform wrappers, angles and plane geometry.
/// @{

/// @name Numbers and texts
///@{

/// Returns the integer written in s, or 0 when s is not exactly an
/// integer: leading spaces (U+0020), optional sign, then decimal digits or a
/// hexadecimal prefix ($, x, X, 0x, 0X) with hex digits, and nothing after
/// them. Decimal values must lie in the int32 range; hex values up to
/// FFFFFFFF are taken as a 32-bit pattern ($FFFFFFFF is -1, -$1 is -1),
/// larger ones are invalid. "12" 12, "  -7" -7, "$A" 10, "0x1F" 31; "12 ",
/// "1.5", "2147483648" 0.
int32_t StrToIntSafe(std::u16string_view s);
/// The same for 8-bit text in which every byte below 0x80 is the ASCII
/// character of its value (UTF-8, the ANSI code pages): a byte at or above
/// 0x80 is never part of a number, just as its character would not be.
int32_t StrToIntSafe(std::string_view s);

/// Returns text a person typed into the tool (the angle parameter, a width
/// field) as the exchange file's number syntax reads it: spaces U+0020 and
/// U+3000 before and after dropped, full-width digits, signs, full stop and
/// exponent letters (as an input method gives them) and the minus sign
/// U+2212 in their ASCII forms; every other unit is left as it is, so a
/// comma or a letter still makes the text no number. The exchange file's
/// own numbers never go through this.
std::u16string TypedNumberText(std::u16string_view s);
/// Returns StrToFloatSafe of TypedNumberText(s): 0 when it is no number
/// ("30,5", "abc", empty). "３０" and " 30 " are 30.
double TypedFloat(std::u16string_view s);
/// Returns StrToIntSafe of TypedNumberText(s): 0 when it is no number.
int32_t TypedInt(std::u16string_view s);
/// Returns the integer of TypedNumberText(s) when that is written in
/// decimal (an optional sign, then the digits 0 to 9 only) and fits in 32
/// bits, else 0: "４" and " 4 " are 4; "$4", "0x4", "x4", "4.0" and "4 4"
/// are 0.
int32_t TypedDecimalInt(std::u16string_view s);
/// Returns TypedFloat of s, a degree sign after the number (U+00B0 "°" or
/// U+309C "゜", which an input method may give for it) taken away: "30°",
/// "３０°" and " 30° " are 30.
double TypedAngle(std::u16string_view s);

/// Returns the decimal text of a, with a minus sign for negatives and no
/// leading zeros.
std::u16string IntStr(int32_t a);

/// Returns the real written in s, rounded to the nearest double, or 0.0
/// when s is not exactly a number: leading spaces (U+0020), optional sign,
/// digits with an optional full stop and fraction (at least one digit in
/// all), optional exponent E/e with optional sign and digits. No INF/NAN,
/// comma, hex or trailing space. A value beyond the range of a double
/// (1e400) reads as 0.0, so the result is always finite.
double StrToFloatSafe(std::u16string_view s);
/// The same for 8-bit text, as StrToIntSafe(std::string_view).
double StrToFloatSafe(std::string_view s);

/// Returns the shortest text of x with at most 15 significant digits,
/// correctly rounded: the form of every real in the exchange file. Fixed
/// notation for 0.0001 <= |x| < 1e15 after rounding ("12.5", "-0.0001"),
/// otherwise scientific with an uppercase E and no plus sign ("1E-5",
/// "1.5E20"). The decimal separator is always a full stop, whatever the
/// regional settings, because the exchange reader accepts no other. Zero
/// (either sign) gives "0"; NaN and infinities, which no drawing may hold,
/// also give "0".
std::u16string FloatStr(double x);
/// Appends FloatStr(x) to out.
void AppendFloatStr(std::u16string& out, double x);
/// Appends FloatStr(x) to out, as ASCII.
void AppendFloatStr(std::string& out, double x);

/// Returns a text of x that reads back (StrToFloatSafe, or any correctly rounding
/// reader) as exactly x, for numbers that go back to where they came from:
/// FloatStr(x) wherever that reads back as x, which every value of at most
/// 15 significant digits does; otherwise the shortest digits that read back
/// (16 or 17 of them, never rounded further), in FloatStr's notation: fixed
/// for 0.0001 <= |x| < 1e15, else scientific with E and no plus sign
/// (1.0000000000000002E20, 1.2345678901234567E-5). Always a full stop.
/// Zero of either sign gives "0", so -0 reads back as +0; NaN and
/// infinities, which no drawing may hold, give "0". The same bytes on every
/// platform: the digits come from std::to_chars, the same code in both
/// builds' standard library.
std::u16string ExactFloatStr(double x);
/// Appends ExactFloatStr(x) to out.
void AppendExactFloatStr(std::u16string& out, double x);
/// Appends ExactFloatStr(x) to out, as ASCII.
void AppendExactFloatStr(std::string& out, double x);

/// Swaps a and b.
void ExchangeReals(double& a, double& b);

///@}
/// @name Zero-based text helpers
///@{

/// Returns the number of UTF-16 units of s.
int32_t StrLen(std::u16string_view s);
/// Returns the one-unit text of unit i of s. REQUIRES: 0 <= i < StrLen(s);
/// an index out of range gives the empty text instead of reading outside
/// s.
std::u16string CharAt(std::u16string_view s, int32_t i);
/// Returns the position of the first sub in s; -1 when absent or either
/// text is empty. StrPos0(u"ln", u"hp3ln") is 3.
int32_t StrPos0(std::u16string_view sub, std::u16string_view s);
/// Returns the units from start to the end; a negative start counts as 0,
/// a start at or beyond the end gives the empty text.
std::u16string SubStrFrom(std::u16string_view s, int32_t start);
/// Returns at most count units from start (a negative start counts as 0);
/// a start at or beyond the end or a negative count gives the empty text.
std::u16string SubStr(std::u16string_view s, int32_t start, int32_t count);
/// Returns s without spaces U+0020, ideographic spaces U+3000 and units
/// below U+0020; empty for a text the output takes as blank.
std::u16string StripSpaces(std::u16string_view s);

/// Calls on_line(std::basic_string_view<Char>) for each line of text, in
/// order: CR LF, a lone CR and a lone LF each end a line, and a break at
/// the very end adds no empty line (empty lines elsewhere are passed on).
/// The exchange and the settings file are both split so; the exchange
/// reader splits the file's bytes, in which CR and LF are only ever
/// themselves.
template <class Char, class OnLine>
void ForEachLineIn(std::basic_string_view<Char> text, OnLine&& on_line) {
  size_t start = 0;
  size_t pos = 0;
  const size_t end = text.size();
  for (; pos < end; ++pos) {
    const Char c = text[pos];
    if (c > Char('\r') || (c != Char('\r') && c != Char('\n'))) continue;
    on_line(text.substr(start, pos - start));
    if (c == Char('\r') && pos + 1 < end && text[pos + 1] == Char('\n')) ++pos;
    start = pos + 1;
  }
  if (pos > start) on_line(text.substr(start, pos - start));
}

/// ForEachLineIn for a UTF-16 text.
template <class OnLine>
void ForEachLine(std::u16string_view text, OnLine&& on_line) {
  ForEachLineIn(text, on_line);
}

/// ForEachLineIn for bytes.
template <class OnLine>
void ForEachLine(std::string_view bytes, OnLine&& on_line) {
  ForEachLineIn(bytes, on_line);
}

///@}
/// @name Character classes
///@{

/// Returns true for printable ASCII U+0020 ... U+007E and half-width
/// katakana U+FF61 ... U+FF9F: the text form looks at its first unit, and
/// an empty text gives false. Tab, CR, LF and other controls are not
/// half-width.
bool IsHalfWidth(std::u16string_view c);
/// IsHalfWidth of the unit c.
bool IsHalfWidth(char16_t c);
/// Returns, of the first unit of c, 1 for a high surrogate (U+D800 ...
/// U+DBFF), 2 for a low surrogate (U+DC00 ... U+DFFF), 0 otherwise.
/// REQUIRES: c is not empty (empty gives 0).
int SurrogateKind(std::u16string_view c);

///@}
/// @name Platform wrappers
///@{

/// Returns true when name is an existing file (not a folder), following
/// symbolic links; false for an empty name or one holding U+0000.
bool FileExistsSafe(const std::u16string& name);
/// Deletes the file and returns true; false on any failure (no such file,
/// no access, in use, a folder), for an empty name and for a name holding
/// U+0000 (which the system would cut short and so name another file).
bool DeleteFileSafe(const std::u16string& name);
/// Returns true while the Escape key is held down (the desktop's key state
/// on Windows; always false on Linux, which has no keyboard source).
bool EscPressed();
/// Returns r + 256 g + 65536 b in 32-bit arithmetic, unchecked (wraps on
/// overflow): for components 0 ... 255 the RGB value of colour 10 and of
/// solids.
int32_t PackRGB(int32_t r, int32_t g, int32_t b);

///@}
/// @name Angles
/// pi, a whole turn, and the conversions between degrees and radians: every
/// value of them that the library and the tool use, in one place. The
/// conversions keep their order of operations, deg / 180 * pi and
/// rad * 180 / pi, which decides the last bit of every angle and so the
/// digits written. Two operations of the host's own are matched to the last
/// bit with its shorter pi, kHostPi; a third value, the part of pi / 180
/// beyond a double, serves arithmetic in double-double precision.
///@{

inline constexpr double kPi = 3.14159265358979323846;  ///< pi.
inline constexpr double kTwoPi = 2 * kPi;              ///< A whole turn, radians.
/// Returns deg in radians, deg / 180 * kPi.
inline double DegToRad(double deg) { return deg / 180 * kPi; }
/// Returns rad in degrees, rad * 180 / kPi.
inline double RadToDeg(double rad) { return rad * 180 / kPi; }

/// pi cut after 15 significant digits, 3.14159265358979, as the host
/// computes with it: RotatePointDeg turns by a * kHostRadPerDeg and
/// VectorAngle adds kHostTurn to a negative direction, so that turned
/// points and directions agree with the host's to the last bit. Not pi to
/// the precision of a double: it is 3.2e-15 short.
inline constexpr double kHostPi = 3.14159265358979;
/// kHostPi / 180, the factor of RotatePointDeg (the same double as the
/// product of a division by 180 and kPi only for some angles).
inline constexpr double kHostRadPerDeg = kHostPi / 180;
/// 2 kHostPi, 6.28318530717958: the turn VectorAngle adds.
inline constexpr double kHostTurn = 2 * kHostPi;
/// pi / 180 - kPi / 180 (the double nearest pi / 180 is kPi / 180): with
/// kPi / 180 the pair gives pi / 180 to about 32 digits, for arithmetic in
/// double-double precision.
inline constexpr double kRadPerDegTail = 0x1.5c1d8becdd291p-62;

///@}
/// @name Plane geometry
///@{

/// Sets (x, y) to (px, py) turned about (cx, cy) by a radians,
/// counterclockwise.
void RotatePointRad(double px, double py, double cx, double cy, double a,
                    double& x, double& y);
/// RotatePointRad with a in degrees.
void RotatePointDeg(double px, double py, double cx, double cy, double a,
                    double& x, double& y);
/// Returns the direction of (dx, dy) in radians, 0 <= result < 2 pi; 0 for
/// a zero vector (both parts below 1e-14) and for angles within 1e-10 of 0.
double VectorAngle(double dx, double dy);
/// Returns x (degrees) brought into 0 <= x < 360 by whole turns; values
/// within 1e-10 of a whole turn give 0. Ends for every input: NaN and
/// infinities give 0, and huge values are reduced by the exact remainder
/// of a division by 360.
double NormalizeDeg(double x);
/// Returns the distance of (x1, y1) and (x2, y2).
double PointDistance(double x1, double y1, double x2, double y2);
/// Sets (x, y) to the point of the ellipse (centre (cx, cy), radius r,
/// flatness he, tilt ka radians, as TJwwEntArc) at the parameter angle t,
/// radians.
void EllipsePoint(double cx, double cy, double r, double he, double ka,
                  double t, double& x, double& y);
/// EllipsePoint with ka and t in degrees (the units of TJwwEntArc).
void EllipsePointDeg(double cx, double cy, double r, double he, double ka,
                     double t, double& x, double& y);
/// Returns true when |a - b| <= 1e-10.
bool SameReal(double a, double b);
/// Intersects circle 1 (centre (cx1, cy1), radius r1) with circle 2 and
/// returns the number of points: 0, 1 (touching) or 2; 0 also for equal
/// centres. The first point (x1, y1) lies left of the direction from
/// centre 2 to centre 1; when touching, both are the touching point.
/// Intermediates are rounded to a grid of 1e-10. The outputs are untouched
/// when the result is 0.
int32_t CircleIntersect(double cx1, double cy1, double r1, double cx2,
                        double cy2, double r2, double& x1, double& y1,
                        double& x2, double& y2);

///@}

/// @}

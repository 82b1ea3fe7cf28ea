// MyFunc: stateless helpers shared by the exchange library and the tool.
// Text and number conversions whose behaviour at bad input is part of the
// exchange format, zero-based text slicing, character classes, small platform
// wrappers and plane geometry. Positions count UTF-16 units from 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---- Numbers <-> text -------------------------------------------------------

// Returns the integer written in s, or 0 when s is not exactly an integer:
// leading spaces, optional sign, decimal digits or a hexadecimal prefix
// ($, x, X, 0x, 0X) with hex digits. Decimal values must fit in 32 bits; hex
// values are taken as a 32-bit pattern ($FFFFFFFF is -1).
int32_t StrToIntSafe(std::u16string_view s);

// Decimal text of a, with a minus sign for negatives.
std::u16string IntStr(int32_t a);

// Returns the real written in s, or 0.0 when s is not exactly a number:
// leading spaces, optional sign, digits with an optional full stop and
// fraction, optional exponent. No INF/NAN, comma, hex or trailing space.
// A value beyond the range of a double reads as 0.0.
double StrToFloatSafe(std::u16string_view s);

// Shortest text of x with at most 15 significant digits; fixed notation for
// 0.0001 <= |x| < 1e15, otherwise scientific (1E-5, 1E20). Always a full stop.
std::u16string FloatStr(double x);

// Swaps a and b.
void ExchangeReals(double& a, double& b);

// ---- Zero-based text helpers ----------------------------------------------

int32_t StrLen(std::u16string_view s);
// REQUIRES: 0 <= i < StrLen(s).
std::u16string CharAt(std::u16string_view s, int32_t i);
// Position of the first sub in s; -1 when absent or either text is empty.
int32_t StrPos0(std::u16string_view sub, std::u16string_view s);
// Units from start to the end; a negative start counts as 0.
std::u16string SubStrFrom(std::u16string_view s, int32_t start);
// At most count units from start; negative count gives the empty text.
std::u16string SubStr(std::u16string_view s, int32_t start, int32_t count);
// s without spaces, ideographic spaces and control characters.
std::u16string StripSpaces(std::u16string_view s);

// True for printable ASCII (space included) and half-width katakana.
bool IsHalfWidth(std::u16string_view c);
bool IsHalfWidth(char16_t c);
// 1 for a high surrogate, 2 for a low surrogate, 0 otherwise.
// REQUIRES: c is not empty.
int SurrogateKind(std::u16string_view c);

// ---- Platform wrappers -----------------------------------------------------

// True when name is an existing file (not a folder); false for an empty name.
bool FileExistsSafe(const std::u16string& name);
// Deletes the file; false on any failure or for an empty name.
bool DeleteFileSafe(const std::u16string& name);
// True while the Escape key is held down.
bool EscPressed();
// r + 256*g + 65536*b in 32-bit arithmetic, unchecked.
int32_t PackRGB(int32_t r, int32_t g, int32_t b);

// ---- Plane geometry --------------------------------------------------------

void RotatePointRad(double px, double py, double cx, double cy, double a,
                    double& x, double& y);
void RotatePointDeg(double px, double py, double cx, double cy, double a,
                    double& x, double& y);
// Direction of (dx, dy) in radians, 0 <= result < 2*pi; 0 for a zero vector.
double VectorAngle(double dx, double dy);
// x brought into 0 <= x < 360; ends for every input.
double NormalizeDeg(double x);
double PointDistance(double x1, double y1, double x2, double y2);
// Point of the ellipse (centre, radius r, flatness he, tilt ka) at the
// parameter angle t; radians here, degrees in EllipsePointDeg.
void EllipsePoint(double cx, double cy, double r, double he, double ka,
                  double t, double& x, double& y);
void EllipsePointDeg(double cx, double cy, double r, double he, double ka,
                     double t, double& x, double& y);
// |a - b| <= 1e-10.
bool SameReal(double a, double b);
// Intersections of circle 1 with circle 2: 0, 1 (touching) or 2. The first
// point lies left of the direction from centre 2 to centre 1. Outputs are
// untouched when the result is 0.
int32_t CircleIntersect(double cx1, double cy1, double r1, double cx2,
                        double cy2, double r2, double& x1, double& y1,
                        double& x2, double& y2);
